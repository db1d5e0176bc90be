/*
 * Moves the search's grids between the list-of-lists form and fixed flat blocks of kFieldRows by
 * kFieldColumns, and simulates the two landing steps that are not erasing. to_FlatWeightGrid reads
 * a list into a block, and AssignFlatGrid writes a block back, in place or by rebuilding.
 * PutPairOnEntryRows takes its two cells from EntryCellsOfPair and writes them only after a bounds
 * check. DropPieces then runs one gravity pass, reporting whether anything moved, so a caller can
 * alternate it with erasing until it returns false.
 */
#include "Playing/CPU/FlatField/a.hpp"

#include "Utility/VLArray/a_Body.hpp"

FlatFieldGrid<unsigned int> to_FlatWeightGrid(const VLArray<VLArray<unsigned int>>& grid)
{
  FlatFieldGrid<unsigned int> flat{};
  // With enough rows the rows are walked by iterator; a shorter grid is read through the index
  // operator, so the grid's own indexing handles the rows it lacks.
  if (grid.m_size >= kFieldRows) {
    auto row = grid.begin();
    for (unsigned int r = 0; r < kFieldRows; ++r, ++row) {
      // A short row falls back to the index operator for the same reason.
      if (row->m_size >= kFieldColumns) {
        auto cell = row->begin();
        for (unsigned int c = 0; c < kFieldColumns; ++c, ++cell) {
          flat[r][c] = *cell;
        }
        continue;
      }
      for (unsigned int c = 0; c < kFieldColumns; ++c) {
        flat[r][c] = (*row)[c];
      }
    }
    return flat;
  }
  for (unsigned int r = 0; r < kFieldRows; ++r) {
    for (unsigned int c = 0; c < kFieldColumns; ++c) {
      flat[r][c] = grid[r][c];
    }
  }
  return flat;
}

template <typename T>
void AssignFlatGrid(VLArray<VLArray<T>>& grid, const FlatFieldGrid<T>& flat)
{
  // A grid counts as shaped only when its row count and every row's length match exactly, so a
  // larger grid is rebuilt as well.
  bool shaped = grid.m_size == kFieldRows;
  for (auto row = grid.begin(); shaped && row != grid.end(); ++row) {
    shaped = row->m_size == kFieldColumns;
  }
  if (shaped) {
    auto row = grid.begin();
    for (unsigned int r = 0; r < kFieldRows; ++r, ++row) {
      auto cell = row->begin();
      for (unsigned int c = 0; c < kFieldColumns; ++c, ++cell) {
        *cell = flat[r][c];
      }
    }
    return;
  }
  while (grid.m_size > 0) {
    grid.pop_back();
  }
  // Each row is appended empty and filled where it stands, so no row is
  // copied.
  const VLArray<T> empty;
  for (unsigned int r = 0; r < kFieldRows; ++r) {
    grid.push_back(empty);
    // The last element is the row just pushed, so it is filled in the list.
    VLArray<T>& row = *--grid.end();
    for (unsigned int c = 0; c < kFieldColumns; ++c) {
      row.push_back(flat[r][c]);
    }
  }
}

// Only these two element types are instantiated here, so other types fail to link.
template void AssignFlatGrid(VLArray<VLArray<int>>&, const FlatFieldGrid<int>&);
template void AssignFlatGrid(VLArray<VLArray<unsigned int>>&, const FlatFieldGrid<unsigned int>&);

void EntryCellsOfPair(const unsigned int& column, const Angle& angle, unsigned int& axis_row,
                      unsigned int& second_column, unsigned int& second_row)
{
  // By default both pieces sit in row 1 of the given column, which is what any residue outside the
  // four quarters keeps. Example: column 3 at 0 gives axis (1,3) and other (1,4).
  axis_row = 1;
  second_row = 1;
  second_column = column;
  switch (angle.m_residue) {
  case 0:
    second_column = column + 1;
    break;
  case 90:
    second_row = 0;
    break;
  case 180:
    // Column 0 at 180 wraps to the largest unsigned value, which the bounds check in
    // PutPairOnEntryRows rejects.
    second_column = column - 1;
    break;
  case 270:
    axis_row = 0;
    break;
  default:
    break;
  }
}

bool PutPairOnEntryRows(FlatImageGrid& image, const unsigned int& column, const Angle& angle,
                        const int& axis, const int& second)
{
  unsigned int axis_row = 0;
  unsigned int second_column = 0;
  unsigned int second_row = 0;
  EntryCellsOfPair(column, angle, axis_row, second_column, second_row);
  // Rows are only ever 0 or 1, so only the columns need checking. Example: column 7 at angle 0
  // gives second column 8, so false and nothing is written.
  if (column >= kFieldColumns || second_column >= kFieldColumns) {
    return false;
  }
  image[axis_row][column] = axis;
  // When both cells coincide, the second piece overwrites the axis piece.
  image[second_row][second_column] = second;
  return true;
}

bool DropPieces(FlatImageGrid& image)
{
  // A piece can fall exactly when some cell of rows 1 to 12 is empty under
  // an occupied cell; the occupancy of each row as a byte tells at once.
  static_assert(kFieldColumns == 8, "a row's occupancy is read cell by cell into a byte");
  unsigned int holes = 0;
  unsigned int above = 0;
  for (unsigned int r = 0; r < kFieldRows; ++r) {
    const std::array<int, kFieldColumns>& row = image[r];
    const auto at = [&](const unsigned int c) { return (row[c] != 0 ? 1u : 0u) << c; };
    // Example: pieces in columns 0 and 2 give occupied = 0b101.
    const unsigned int occupied = at(0) | at(1) | at(2) | at(3) | at(4) | at(5) | at(6) | at(7);
    // A set bit marks a column whose cell in the row above is occupied and whose cell here is
    // empty. Example: above 0b101 and occupied 0b001 add 0b100, column 2.
    holes |= above & ~occupied;
    above = occupied;
  }
  if (holes == 0) {
    return false;
  }
  // Only the columns with a hole under a piece change.
  for (unsigned int c = 0; c < kFieldColumns; ++c) {
    if ((holes >> c & 1u) == 0) {
      continue;
    }
    // bottom is the lowest cell not yet filled in this column, scanning upward from the last row.
    int bottom = kFieldBottomRow;
    for (int r = kFieldBottomRow; r >= 0; --r) {
      const int piece = image[static_cast<unsigned int>(r)][c];
      if (piece == 0) {
        continue;
      }
      if (r != bottom) {
        image[static_cast<unsigned int>(bottom)][c] = piece;
        image[static_cast<unsigned int>(r)][c] = 0;
      }
      // bottom moves up after every piece, moved or not, so the pieces keep their order and end up
      // packed at the bottom.
      --bottom;
    }
  }
  return true;
}
