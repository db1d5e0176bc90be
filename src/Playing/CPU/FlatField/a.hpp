#pragma once
// The search's grids in flat form: one block of the field's size instead of
// a list of lists, and the two steps of a simulated landing that are not the
// erase rule: putting a pair on the entry rows and letting pieces fall.
#include "Playing/GameStatus/Erasing/Rule/a.hpp"
#include "Utility/Mod/Angle/a.hpp"
#include "Utility/VLArray/a.hpp"

// A grid of unsigned values (weights, marks) in one block, every row
// included. A grid smaller than the field's is reported by the list's index
// operator.
FlatFieldGrid<unsigned int> to_FlatWeightGrid(const VLArray<VLArray<unsigned int>>& grid);

// Makes grid the rows and columns of flat: in place when it already has
// that shape, otherwise built anew.
template <typename T>
void AssignFlatGrid(VLArray<VLArray<T>>& grid, const FlatFieldGrid<T>& flat);

// The two cells of a pair put on the entry rows, as the field's pairs place
// themselves given row 1: at 90 the axis piece in row 1 and the other above
// it in row 0, at 270 the axis piece in row 0 and the other in row 1, at 0
// and 180 both in row 1 with the other piece in the next or the previous
// column (a column left of 0 wraps to a huge one, as unsigned columns do).
// Between the quarters both pieces fall on the axis cell.
void EntryCellsOfPair(const unsigned int& column, const Angle& angle, unsigned int& axis_row,
                      unsigned int& second_column, unsigned int& second_row);

// Writes a pair's two pieces over the entry rows, the axis piece first,
// whatever the cells held. Returns false, writing nothing, when a cell lies
// outside the grid.
bool PutPairOnEntryRows(FlatImageGrid& image, const unsigned int& column, const Angle& angle,
                        const int& axis, const int& second);

// One gravity cycle: in every column each piece falls to the lowest free
// cell below it, rows 0 to 12, keeping the column's order. Returns whether
// any piece moved.
bool DropPieces(FlatImageGrid& image);
