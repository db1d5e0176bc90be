#include "Playing/GameStatus/Erasing/Rule/a.hpp"

#include <cstdint>

#include "Utility/VLArray/a_Body.hpp"

namespace {

// Rows 1 to 12 as one 96-bit board, bit (row - 1) * 8 + column: every window
// of one kind is then tested at all its places at once. A window's position
// k lies offset[k] bits after its start.
__extension__ typedef unsigned __int128 Board;

constexpr Board Places(const int first_row, const int last_row, const int first_column,
                       const int last_column)
{
  Board board = 0;
  for (int r = first_row; r <= last_row; ++r) {
    for (int c = first_column; c <= last_column; ++c) {
      board |= Board(1) << ((r - 1) * 8 + c);
    }
  }
  return board;
}

// A kind of window: the places where it fits within rows 1 to 12, the bit
// offsets of its positions and the colour each position expects.
struct WindowKind {
  Board places;
  int offset[4];
  unsigned int expect[4];
};

// Each line is read both ways; a square in its four rotations.
constexpr WindowKind kKinds[12] = {
    {Places(1, 12, 0, 4), {0, 1, 2, 3}, {0, 1, 2, 3}},    // across
    {Places(1, 12, 0, 4), {0, 1, 2, 3}, {3, 2, 1, 0}},
    {Places(1, 9, 0, 7), {0, 8, 16, 24}, {0, 1, 2, 3}},   // down
    {Places(1, 9, 0, 7), {0, 8, 16, 24}, {3, 2, 1, 0}},
    {Places(1, 9, 0, 4), {0, 9, 18, 27}, {0, 1, 2, 3}},   // down and right
    {Places(1, 9, 0, 4), {0, 9, 18, 27}, {3, 2, 1, 0}},
    {Places(1, 9, 3, 7), {0, 7, 14, 21}, {0, 1, 2, 3}},   // down and left
    {Places(1, 9, 3, 7), {0, 7, 14, 21}, {3, 2, 1, 0}},
    {Places(1, 11, 0, 6), {0, 1, 8, 9}, {0, 1, 2, 3}},    // squares
    {Places(1, 11, 0, 6), {0, 1, 8, 9}, {1, 2, 3, 0}},
    {Places(1, 11, 0, 6), {0, 1, 8, 9}, {2, 3, 0, 1}},
    {Places(1, 11, 0, 6), {0, 1, 8, 9}, {3, 0, 1, 2}},
};

// The cells of positions first to last of the windows that start in starts.
inline Board Spread(const WindowKind& kind, const Board starts, const int first, const int last)
{
  Board cells = 0;
  for (int k = first; k <= last; ++k) {
    cells |= starts << kind.offset[k];
  }
  return cells;
}

inline int CountTrailingZeros(const Board board)
{
  const auto low = static_cast<unsigned long long>(board);
  return low != 0 ? __builtin_ctzll(low)
                  : 64 + __builtin_ctzll(static_cast<unsigned long long>(board >> 64));
}

// Reads cells [0, 8) of a row; a short row is read through the index operator
// so that the missing cell is reported as the list reports it.
template <typename T>
void ReadRow(const VLArray<T>& row, std::array<T, 8>& out)
{
  if (row.m_size >= 8) {
    auto it = row.begin();
    for (T& value : out) {
      value = *it;
      ++it;
    }
    return;
  }
  for (unsigned int c = 0; c < 8; ++c) {
    out[c] = row[c];
  }
}

// Calls f(row index, row) for rows [first, 13) of a grid, walking it once; a
// grid of too few rows goes through the index operator as above.
template <typename Grid, typename F>
void ForRows(Grid& grid, const unsigned int first, F&& f)
{
  if (grid.m_size >= 13) {
    auto it = grid.begin();
    for (unsigned int r = 0; r < first; ++r) {
      ++it;
    }
    for (unsigned int r = first; r < 13; ++r, ++it) {
      f(r, *it);
    }
    return;
  }
  for (unsigned int r = first; r < 13; ++r) {
    f(r, grid[r]);
  }
}

// Colour of position k of a window, by the literal comparison of handles.
bool Holds(const int& image, const VLArray<const int>& table, const unsigned int& k)
{
  return image != 0 && image == table[k];
}

void CheckWindow_Body(const int (&rows)[4], const int (&columns)[4], const unsigned int (&expect)[4],
                      const VLArray<VLArray<int>>& image, VLArray<VLArray<unsigned int>>& marks,
                      bool& erasable, const VLArray<const int>& table, const bool& mode)
{
  const auto cell = [&](const int k) -> const int& {
    return image[static_cast<unsigned int>(rows[k])][static_cast<unsigned int>(columns[k])];
  };
  const auto mark = [&](const int k) -> unsigned int& {
    return marks[static_cast<unsigned int>(rows[k])][static_cast<unsigned int>(columns[k])];
  };
  if (mode) {
    for (int k = 0; k < 4; ++k) {
      if (!Holds(cell(k), table, expect[k])) {
        return;
      }
    }
    erasable = true;
    for (int k = 0; k < 4; ++k) {
      mark(k) = 4;
    }
    return;
  }
  int k = 0;
  while (k < 4) {
    int end = k;
    while (end < 4 && Holds(cell(end), table, expect[end])) {
      ++end;
    }
    const unsigned int g = static_cast<unsigned int>(end - k);
    if (g == 4) {
      erasable = true;
    }
    for (int j = k; j < end; ++j) {
      if (mark(j) < g) {
        mark(j) = g;
      }
    }
    k = end + 1;
  }
}

void CheckLinearWindow(const int& column, const int& row, const int& dx, const int& dy,
                       const VLArray<VLArray<int>>& image, VLArray<VLArray<unsigned int>>& marks,
                       bool& erasable, const VLArray<const int>& table, const bool& mode)
{
  const int rows[4] = {row, row + dy, row + 2 * dy, row + 3 * dy};
  const int columns[4] = {column, column + dx, column + 2 * dx, column + 3 * dx};
  const unsigned int expect[4] = {0, 1, 2, 3};
  CheckWindow_Body(rows, columns, expect, image, marks, erasable, table, mode);
}

void CheckSquareWindow(const int& column, const int& row, const unsigned int& rotation,
                       const VLArray<VLArray<int>>& image, VLArray<VLArray<unsigned int>>& marks,
                       bool& erasable, const VLArray<const int>& table, const bool& mode)
{
  const int rows[4] = {row, row, row + 1, row + 1};
  const int columns[4] = {column, column + 1, column, column + 1};
  const unsigned int expect[4] = {rotation % 4, (rotation + 1) % 4, (rotation + 2) % 4,
                                  (rotation + 3) % 4};
  CheckWindow_Body(rows, columns, expect, image, marks, erasable, table, mode);
}

}  // namespace

ErasableColours to_ErasableColours(const VLArray<const int>& table)
{
  return {table[0], table[1], table[2], table[3]};
}

FlatImageGrid to_FlatImageGrid(const VLArray<VLArray<int>>& image)
{
  FlatImageGrid flat{};
  ForRows(image, 0, [&](const unsigned int r, const VLArray<int>& row) { ReadRow(row, flat[r]); });
  return flat;
}

void CheckErasability_Flat(const ErasableColours& colours, const FlatImageGrid& image,
                           FlatMarkGrid& marks, bool& erasable, const bool& mode)
{
  // Where each colour lies, built in two 64-bit halves. Image 0 is empty and
  // matches nothing.
  std::uint64_t half[4][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  for (int r = 1; r < 13; ++r) {
    for (int c = 0; c < 8; ++c) {
      const int i = (r - 1) * 8 + c;
      const int v = image[r][c];
      for (int k = 0; k < 4; ++k) {
        half[k][i >> 6] |= static_cast<std::uint64_t>(v != 0 && v == colours[k]) << (i & 63);
      }
    }
  }
  Board colour[4];
  for (int k = 0; k < 4; ++k) {
    colour[k] = (Board(half[k][1]) << 64) | half[k][0];
  }
  // cells[g]: the cells of runs of length g (cells[4]: of complete windows).
  Board cells[5] = {0, 0, 0, 0, 0};
  for (const WindowKind& kind : kKinds) {
    // p[k]: the places whose position k holds the colour it expects.
    Board p[4];
    for (int k = 0; k < 4; ++k) {
      p[k] = kind.places & (colour[kind.expect[k]] >> kind.offset[k]);
    }
    cells[4] |= Spread(kind, p[0] & p[1] & p[2] & p[3], 0, 3);
    if (mode) {
      continue;
    }
    cells[3] |= Spread(kind, p[0] & p[1] & p[2] & ~p[3], 0, 2)
                | Spread(kind, ~p[0] & p[1] & p[2] & p[3], 1, 3);
    cells[2] |= Spread(kind, p[0] & p[1] & ~p[2], 0, 1)
                | Spread(kind, ~p[0] & p[1] & p[2] & ~p[3], 1, 2)
                | Spread(kind, ~p[1] & p[2] & p[3], 2, 3);
    cells[1] |= Spread(kind, p[0] & ~p[1], 0, 0) | Spread(kind, ~p[0] & p[1] & ~p[2], 1, 1)
                | Spread(kind, ~p[1] & p[2] & ~p[3], 2, 2) | Spread(kind, ~p[2] & p[3], 3, 3);
  }
  if (cells[4] != 0) {
    erasable = true;
  }
  if (mode) {
    for (Board rest = cells[4]; rest != 0; rest &= rest - 1) {
      const int i = CountTrailingZeros(rest);
      marks[i / 8 + 1][i % 8] = 4;
    }
    return;
  }
  for (Board rest = cells[1] | cells[2] | cells[3] | cells[4]; rest != 0; rest &= rest - 1) {
    const int i = CountTrailingZeros(rest);
    const Board bit = Board(1) << i;
    const unsigned int g = (cells[4] & bit) != 0 ? 4 : (cells[3] & bit) != 0 ? 3
                           : (cells[2] & bit) != 0 ? 2 : 1;
    unsigned int& mark = marks[i / 8 + 1][i % 8];
    if (mark < g) {
      mark = g;
    }
  }
}

void CheckErasability_Grid(const VLArray<const int>& table, const VLArray<VLArray<int>>& image,
                           VLArray<VLArray<unsigned int>>& marks, bool& erasable, const bool& mode)
{
  const ErasableColours colours = to_ErasableColours(table);
  // Row 0 is in no window: it is neither read nor written.
  FlatImageGrid flat_image{};
  FlatMarkGrid flat_marks{};
  ForRows(image, 1, [&](const unsigned int r, const VLArray<int>& row) { ReadRow(row, flat_image[r]); });
  ForRows(marks, 1,
          [&](const unsigned int r, const VLArray<unsigned int>& row) { ReadRow(row, flat_marks[r]); });
  const FlatMarkGrid before = flat_marks;
  CheckErasability_Flat(colours, flat_image, flat_marks, erasable, mode);
  ForRows(marks, 1, [&](const unsigned int r, VLArray<unsigned int>& row) {
    if (flat_marks[r] == before[r]) {
      return;
    }
    if (row.m_size >= 8) {
      auto it = row.begin();
      for (unsigned int c = 0; c < 8; ++c, ++it) {
        *it = flat_marks[r][c];
      }
      return;
    }
    for (unsigned int c = 0; c < 8; ++c) {
      row[c] = flat_marks[r][c];
    }
  });
}

void CheckLinearGroebner_Body(const VLArray<const int>& table, const int& dx, const int& dy,
                              const VLArray<VLArray<int>>& image,
                              VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                              const bool& mode)
{
  const int first_column = dx < 0 ? 3 : 0;
  const int last_column = dx > 0 ? 4 : 7;
  const int highest_row = dy < 0 ? 12 : (dy == 0 ? 12 : 9);
  const int lowest_row = dy < 0 ? 4 : 1;
  for (int row = highest_row; row >= lowest_row; --row) {
    for (int column = first_column; column <= last_column; ++column) {
      CheckLinearWindow(column, row, dx, dy, image, marks, erasable, table, mode);
    }
  }
}

void CheckGrandeGroebner_Body(const VLArray<const int>& table, const unsigned int& rotation,
                              const VLArray<VLArray<int>>& image,
                              VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                              const bool& mode)
{
  for (int row = 11; row >= 1; --row) {
    for (int column = 0; column <= 6; ++column) {
      CheckSquareWindow(column, row, rotation, image, marks, erasable, table, mode);
    }
  }
}

void CheckLinearGroebner_Body_1(const int& column, const int& row, const int& dx, const int& dy,
                                const VLArray<VLArray<int>>& image,
                                VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                                const VLArray<const int>& table)
{
  CheckLinearWindow(column, row, dx, dy, image, marks, erasable, table, true);
}

void CheckLinearGroebner_Body_2(const int& column, const int& row, const int& dx, const int& dy,
                                const VLArray<VLArray<int>>& image,
                                VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                                const VLArray<const int>& table)
{
  CheckLinearWindow(column, row, dx, dy, image, marks, erasable, table, false);
}

void CheckGrandeGroebner_Body_1(const int& column, const int& row, const unsigned int& rotation,
                                const VLArray<VLArray<int>>& image,
                                VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                                const VLArray<const int>& table)
{
  CheckSquareWindow(column, row, rotation, image, marks, erasable, table, true);
}

void CheckGrandeGroebner_Body_2(const int& column, const int& row, const unsigned int& rotation,
                                const VLArray<VLArray<int>>& image,
                                VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                                const VLArray<const int>& table)
{
  CheckSquareWindow(column, row, rotation, image, marks, erasable, table, false);
}
