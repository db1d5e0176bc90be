#include "Playing/GameStatus/Erasing/Rule/a.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Utility/VLArray/a_Body.hpp"

namespace {

// The rule is tested on two boards of eight rows each, rows 1 to 8 and rows 5
// to 12, with bit 8 * (row - first row) + column: no window spans more than
// four rows, so every window lies whole on one of the two, and every kind of
// window is tested at all its places on a board at once. A window's position
// k lies offset[k] bits after its start.
typedef std::uint64_t Board;
static_assert(kFieldColumns == 8 && kFieldRows == 13,
              "a row of the field is one byte of a board, and two boards cover rows 1 to 12");

constexpr Board Places(const int first_row, const int last_row, const int first_column,
                       const int last_column)
{
  Board board = 0;
  for (int r = first_row; r <= last_row; ++r) {
    for (int c = first_column; c <= last_column; ++c) {
      board |= Board(1) << (r * 8 + c);
    }
  }
  return board;
}

// A kind of window: the places where it fits on a board of eight rows (0 to
// 7), the bit offsets of its positions and the colour each position expects.
struct WindowKind {
  Board places;
  int offset[4];
  unsigned int expect[4];
};

// Each line is read both ways; a square in its four rotations.
constexpr WindowKind kKinds[12] = {
    {Places(0, 7, 0, 4), {0, 1, 2, 3}, {0, 1, 2, 3}},    // across
    {Places(0, 7, 0, 4), {0, 1, 2, 3}, {3, 2, 1, 0}},
    {Places(0, 4, 0, 7), {0, 8, 16, 24}, {0, 1, 2, 3}},  // down
    {Places(0, 4, 0, 7), {0, 8, 16, 24}, {3, 2, 1, 0}},
    {Places(0, 4, 0, 4), {0, 9, 18, 27}, {0, 1, 2, 3}},  // down and right
    {Places(0, 4, 0, 4), {0, 9, 18, 27}, {3, 2, 1, 0}},
    {Places(0, 4, 3, 7), {0, 7, 14, 21}, {0, 1, 2, 3}},  // down and left
    {Places(0, 4, 3, 7), {0, 7, 14, 21}, {3, 2, 1, 0}},
    {Places(0, 6, 0, 6), {0, 1, 8, 9}, {0, 1, 2, 3}},    // squares
    {Places(0, 6, 0, 6), {0, 1, 8, 9}, {1, 2, 3, 0}},
    {Places(0, 6, 0, 6), {0, 1, 8, 9}, {2, 3, 0, 1}},
    {Places(0, 6, 0, 6), {0, 1, 8, 9}, {3, 0, 1, 2}},
};

// The cells of one board that lie in runs of at least 2, 3 and 4 matching
// positions of some window.
struct Runs {
  Board at_least[5];  // [2], [3] and [4] are used
};

// One kind of window on one board. Its offsets and colours are constants, so
// every shift is by a fixed count.
template <std::size_t I>
inline void TestKind(const Board (&colour)[4], Runs& runs, const bool graded)
{
  constexpr WindowKind kind = kKinds[I];
  constexpr int o0 = kind.offset[0];
  constexpr int o1 = kind.offset[1];
  constexpr int o2 = kind.offset[2];
  constexpr int o3 = kind.offset[3];
  // p_k: the places whose position k holds the colour it expects.
  const Board p0 = kind.places & (colour[kind.expect[0]] >> o0);
  const Board p1 = kind.places & (colour[kind.expect[1]] >> o1);
  const Board p2 = kind.places & (colour[kind.expect[2]] >> o2);
  const Board p3 = kind.places & (colour[kind.expect[3]] >> o3);
  const Board whole = p0 & p1 & p2 & p3;
  runs.at_least[4] |= whole << o0 | whole << o1 | whole << o2 | whole << o3;
  if (!graded) {
    return;
  }
  const Board first3 = p0 & p1 & p2;
  const Board last3 = p1 & p2 & p3;
  runs.at_least[3] |= first3 << o0 | (first3 | last3) << o1 | (first3 | last3) << o2 | last3 << o3;
  const Board pair01 = p0 & p1;
  const Board pair12 = p1 & p2;
  const Board pair23 = p2 & p3;
  runs.at_least[2] |= pair01 << o0 | (pair01 | pair12) << o1 | (pair12 | pair23) << o2
                      | pair23 << o3;
}

template <std::size_t... I>
inline void TestKinds(const Board (&colour)[4], Runs& runs, const bool graded,
                      std::index_sequence<I...>)
{
  (TestKind<I>(colour, runs, graded), ...);
}

// Reads the field's columns of a row; a short row is read through the index
// operator so that the missing cell is reported as the list reports it.
template <typename T>
void ReadRow(const VLArray<T>& row, std::array<T, kFieldColumns>& out)
{
  if (row.m_size >= kFieldColumns) {
    auto it = row.begin();
    for (T& value : out) {
      value = *it;
      ++it;
    }
    return;
  }
  for (unsigned int c = 0; c < kFieldColumns; ++c) {
    out[c] = row[c];
  }
}

// Calls f(row index, row) for the field's rows from first on, walking the
// grid once; a grid of too few rows goes through the index operator as above.
template <typename Grid, typename F>
void ForRows(Grid& grid, const unsigned int first, F&& f)
{
  if (grid.m_size >= kFieldRows) {
    auto it = grid.begin();
    for (unsigned int r = 0; r < first; ++r) {
      ++it;
    }
    for (unsigned int r = first; r < kFieldRows; ++r, ++it) {
      f(r, *it);
    }
    return;
  }
  for (unsigned int r = first; r < kFieldRows; ++r) {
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
  // Where each colour lies, a byte per row. Image 0 is empty and matches
  // nothing, so a colour of image 0 lies nowhere.
  std::uint8_t rows[4][13] = {};
  for (int k = 0; k < 4; ++k) {
    const int colour = colours[k];
    if (colour == 0) {
      continue;
    }
    for (int r = 1; r < 13; ++r) {
      const std::array<int, 8>& row = image[r];
      const auto at = [&](const int c) { return (row[c] == colour ? 1u : 0u) << c; };
      rows[k][r] =
          static_cast<std::uint8_t>(at(0) | at(1) | at(2) | at(3) | at(4) | at(5) | at(6) | at(7));
    }
  }
  // Board 0 holds rows 1 to 8, board 1 rows 5 to 12.
  const int first_row[2] = {1, 5};
  Runs runs[2] = {};
  for (int b = 0; b < 2; ++b) {
    Board colour[4];
    for (int k = 0; k < 4; ++k) {
      const std::uint8_t* const bytes = &rows[k][first_row[b]];
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&colour[k], bytes, sizeof(Board));
      } else {
        colour[k] = 0;
        for (int i = 0; i < 8; ++i) {
          colour[k] |= Board(bytes[i]) << (8 * i);
        }
      }
    }
    TestKinds(colour, runs[b], !mode, std::make_index_sequence<12>());
  }
  // The runs of a row of the grid, from whichever board holds it.
  const auto row_of = [&](const int g, const int r) -> unsigned int {
    unsigned int bits = 0;
    if (r <= 8) {
      bits |= static_cast<unsigned int>(runs[0].at_least[g] >> (8 * (r - 1))) & 0xFFu;
    }
    if (r >= 5) {
      bits |= static_cast<unsigned int>(runs[1].at_least[g] >> (8 * (r - 5))) & 0xFFu;
    }
    return bits;
  };
  if ((runs[0].at_least[4] | runs[1].at_least[4]) != 0) {
    erasable = true;
  }
  // The marks are written without a branch per cell: which cells change is
  // as good as random.
  for (int r = 1; r < 13; ++r) {
    const unsigned int four = row_of(4, r);
    std::array<unsigned int, 8>& row = marks[r];
    if (mode) {
      if (four == 0) {
        continue;
      }
      for (int c = 0; c < 8; ++c) {
        row[c] = (four >> c & 1u) != 0 ? 4u : row[c];
      }
      continue;
    }
    // Every piece of a colour is position k of some square, in the rotation
    // that expects its colour there: it lies in a run of at least 1.
    const unsigned int one = rows[0][r] | rows[1][r] | rows[2][r] | rows[3][r];
    if (one == 0) {
      continue;
    }
    const unsigned int two = row_of(2, r);
    const unsigned int three = row_of(3, r);
    for (int c = 0; c < 8; ++c) {
      // 0 off the pieces, where no mark is raised.
      const unsigned int g = (one >> c & 1u)
                             * (1 + (two >> c & 1u) + (three >> c & 1u) + (four >> c & 1u));
      row[c] = row[c] < g ? g : row[c];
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
    if (row.m_size >= kFieldColumns) {
      auto it = row.begin();
      for (unsigned int c = 0; c < kFieldColumns; ++c, ++it) {
        *it = flat_marks[r][c];
      }
      return;
    }
    for (unsigned int c = 0; c < kFieldColumns; ++c) {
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
