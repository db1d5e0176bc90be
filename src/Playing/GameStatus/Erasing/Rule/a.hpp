#pragma once
// The erase rule: which pieces of an image grid are erased.
//
// Four cells form a window, each position k of it expecting one colour. A line
// window runs straight in one of the eight directions and expects the first,
// second, third and fourth colour in that order; a square window reads its top
// row and then its bottom row and expects the colour order started at any of
// the four colours. Row 0, the hidden row above the field, is in no window.
//
// The game's mode marks with 4 the cells of every window that matches
// completely. The graded mode, which the computer player runs, also grades
// partial matches: a cell's mark is raised to the length of the longest run of
// consecutive matching positions, in any window, that contains it. In both
// modes the erasable flag is raised (never cleared) when some window matches
// completely, and marks are only ever raised.
//
// Everything here reads nothing but its arguments, so the computer player's
// search can run it on its own thread on grids of its own.
#include <array>

#include "Utility/VLArray/a.hpp"

class GameStatusOfTarvelle;

// The size of every grid of a field and of the computer player's
// simulations: 8 columns, and 13 rows from row 0, hidden above the field, to
// the bottom row 12.
constexpr unsigned int kFieldColumns = 8;
constexpr unsigned int kFieldRows = 13;
constexpr unsigned int kFieldBottomRow = kFieldRows - 1;

// A field grid as one block, [row][column].
template <typename T>
using FlatFieldGrid = std::array<std::array<T, kFieldColumns>, kFieldRows>;
typedef FlatFieldGrid<int> FlatImageGrid;
typedef FlatFieldGrid<unsigned int> FlatMarkGrid;

// The image handles of the four colours, first to fourth.
typedef std::array<int, 4> ErasableColours;

// Entries 0 to 3 of an image table, read through its index operator (a table
// of fewer than four entries is reported there).
ErasableColours to_ErasableColours(const VLArray<const int>& table);

// A copy of an image grid in one block, every row included. A grid smaller
// than the field's is reported by the list's index operator.
FlatImageGrid to_FlatImageGrid(const VLArray<VLArray<int>>& image);

// The whole rule on flat grids: the fast core. Image 0 (an empty cell) and any
// handle that is none of the four colours (the obstacle) never match.
// mode: true for the game's mode, false for the graded mode.
void CheckErasability_Flat(const ErasableColours& colours, const FlatImageGrid& image,
                           FlatMarkGrid& marks, bool& erasable, const bool& mode);

// The whole rule on the field's kind of grids, with the field's image table:
// the same result as visiting every window one by one, in both modes. Rows 1
// to 12 are read once each into flat copies, so the cost does not grow with
// the list walks of cell-by-cell indexing. The field runs it; the computer
// player's search, which keeps its grids flat, runs CheckErasability_Flat.
void CheckErasability_Grid(const VLArray<const int>& table, const VLArray<VLArray<int>>& image,
                           VLArray<VLArray<unsigned int>>& marks, bool& erasable, const bool& mode);

// The rule one window at a time, cell by cell through the index operators.
// The game does not call these; they are the plain statement of the rule,
// against which the fast forms are tested.
//
// Every line window of the direction (dx, dy), each -1, 0 or +1 and not both
// 0, that lies within rows 1 to 12: start rows from the highest down, start
// columns upward. The image table is the field's.
void CheckLinearGroebner(const GameStatusOfTarvelle& field, const int& dx, const int& dy,
                         const VLArray<VLArray<int>>& image, VLArray<VLArray<unsigned int>>& marks,
                         bool& erasable, const bool& mode);
// Every square window of one rotation (0 to 3): top rows 11 down to 1, left
// columns 0 to 6.
void CheckGrandeGroebner(const GameStatusOfTarvelle& field, const unsigned int& rotation,
                         const VLArray<VLArray<int>>& image, VLArray<VLArray<unsigned int>>& marks,
                         bool& erasable, const bool& mode);
// The same two visits with the image table given directly.
void CheckLinearGroebner_Body(const VLArray<const int>& table, const int& dx, const int& dy,
                              const VLArray<VLArray<int>>& image,
                              VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                              const bool& mode);
void CheckGrandeGroebner_Body(const VLArray<const int>& table, const unsigned int& rotation,
                              const VLArray<VLArray<int>>& image,
                              VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                              const bool& mode);

// One line window starting at (row, column) with steps (dx, dy): _1 in the
// game's mode, _2 in the graded mode.
void CheckLinearGroebner_Body_1(const int& column, const int& row, const int& dx, const int& dy,
                                const VLArray<VLArray<int>>& image,
                                VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                                const VLArray<const int>& table);
void CheckLinearGroebner_Body_2(const int& column, const int& row, const int& dx, const int& dy,
                                const VLArray<VLArray<int>>& image,
                                VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                                const VLArray<const int>& table);
// One square window with its top-left cell at (row, column) and a rotation 0
// to 3: _1 in the game's mode, _2 in the graded mode.
void CheckGrandeGroebner_Body_1(const int& column, const int& row, const unsigned int& rotation,
                                const VLArray<VLArray<int>>& image,
                                VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                                const VLArray<const int>& table);
void CheckGrandeGroebner_Body_2(const int& column, const int& row, const unsigned int& rotation,
                                const VLArray<VLArray<int>>& image,
                                VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                                const VLArray<const int>& table);
