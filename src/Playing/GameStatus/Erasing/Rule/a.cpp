#include "Playing/GameStatus/Erasing/Rule/a.hpp"

#include <cstdint>

#include "Utility/VLArray/a_Body.hpp"

namespace {

constexpr int kRows = 13;
constexpr int kColumns = 8;
constexpr int kCells = kRows * kColumns;

constexpr int CellIndex(const int row, const int column)
{
  return row * kColumns + column;
}

// The windows, by the cells they cover. A line and its reverse cover the same
// four cells, so each line is kept once, in the order in which it reads first
// to fourth forward (the reverse reads fourth to first forward); a square is
// kept once and tried in its four rotations.
struct Windows {
  std::array<std::array<std::uint8_t, 4>, 222> lines{};
  std::array<std::array<std::uint8_t, 4>, 77> squares{};
};

constexpr Windows MakeWindows()
{
  Windows w;
  int n = 0;
  // Steps (dx, dy) of the four directions read downward or to the right, with
  // the start cells that keep the window within rows 1 to 12.
  constexpr int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
  for (const auto& step : steps) {
    const int dx = step[0];
    const int dy = step[1];
    const int last_row = dy == 0 ? 12 : 9;
    const int first_column = dx < 0 ? 3 : 0;
    const int last_column = dx > 0 ? 4 : 7;
    for (int r = 1; r <= last_row; ++r) {
      for (int c = first_column; c <= last_column; ++c) {
        for (int k = 0; k < 4; ++k) {
          w.lines[n][k] = static_cast<std::uint8_t>(CellIndex(r + k * dy, c + k * dx));
        }
        ++n;
      }
    }
  }
  n = 0;
  for (int r = 1; r <= 11; ++r) {
    for (int c = 0; c <= 6; ++c) {
      w.squares[n++] = {static_cast<std::uint8_t>(CellIndex(r, c)),
                        static_cast<std::uint8_t>(CellIndex(r, c + 1)),
                        static_cast<std::uint8_t>(CellIndex(r + 1, c)),
                        static_cast<std::uint8_t>(CellIndex(r + 1, c + 1))};
    }
  }
  return w;
}

constexpr Windows kWindows = MakeWindows();

// For a pattern of matching positions (bit k: position k matches), the length
// of the maximal run of consecutive matching positions that holds position k,
// 0 where position k does not match.
constexpr std::array<std::array<std::uint8_t, 4>, 16> MakeRuns()
{
  std::array<std::array<std::uint8_t, 4>, 16> runs{};
  for (int p = 0; p < 16; ++p) {
    int k = 0;
    while (k < 4) {
      if (((p >> k) & 1) == 0) {
        ++k;
        continue;
      }
      int end = k;
      while (end < 4 && ((p >> end) & 1) != 0) {
        ++end;
      }
      for (int j = k; j < end; ++j) {
        runs[p][j] = static_cast<std::uint8_t>(end - k);
      }
      k = end;
    }
  }
  return runs;
}

constexpr auto kRuns = MakeRuns();

// A four-bit colour mask turned right by k places: bit s of the result is bit
// (s + k) mod 4 of the mask. For the square position k, bit s then tells
// whether the cell holds the colour that rotation s expects there.
constexpr std::uint8_t TurnRight(const unsigned mask, const unsigned k)
{
  return static_cast<std::uint8_t>(((mask >> k) | (mask << (4 - k))) & 15u);
}

// The line pattern read in reverse: bit j tells whether position j holds the
// colour (3 - j).
inline unsigned ReversePattern(const unsigned a, const unsigned b, const unsigned c,
                               const unsigned d)
{
  return ((a >> 3) & 1u) | (((b >> 2) & 1u) << 1) | (((c >> 1) & 1u) << 2) | ((d & 1u) << 3);
}

inline void RaiseRuns(const unsigned pattern, const std::array<std::uint8_t, 4>& cells,
                      unsigned int* const marks, bool& erasable)
{
  if (pattern == 0) {
    return;
  }
  if (pattern == 15) {
    erasable = true;
  }
  const auto& run = kRuns[pattern];
  for (int k = 0; k < 4; ++k) {
    unsigned int& mark = marks[cells[k]];
    if (mark < run[k]) {
      mark = run[k];
    }
  }
}

inline void MarkWhole(const std::array<std::uint8_t, 4>& cells, unsigned int* const marks,
                      bool& erasable)
{
  erasable = true;
  for (const std::uint8_t cell : cells) {
    marks[cell] = 4;
  }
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
  // Per cell, which colours it holds (bit k: colour k); per square position
  // k, the same turned right by k (see TurnRight).
  std::array<std::uint8_t, kCells> mask{};
  for (int r = 1; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const int v = image[r][c];
      if (v != 0) {
        mask[CellIndex(r, c)] = static_cast<std::uint8_t>(
            (v == colours[0] ? 1u : 0u) | (v == colours[1] ? 2u : 0u) |
            (v == colours[2] ? 4u : 0u) | (v == colours[3] ? 8u : 0u));
      }
    }
  }
  unsigned int* const flat_marks = marks[0].data();
  static_assert(sizeof(FlatMarkGrid) == sizeof(unsigned int) * kCells,
                "the mark grid must be one block");

  if (mode) {
    for (const auto& cells : kWindows.lines) {
      const unsigned a = mask[cells[0]], b = mask[cells[1]], c = mask[cells[2]], d = mask[cells[3]];
      if (((a & 1u) | (b & 2u) | (c & 4u) | (d & 8u)) == 15u || ReversePattern(a, b, c, d) == 15u) {
        MarkWhole(cells, flat_marks, erasable);
      }
    }
    for (const auto& cells : kWindows.squares) {
      const unsigned any = TurnRight(mask[cells[0]], 0) & TurnRight(mask[cells[1]], 1) &
                           TurnRight(mask[cells[2]], 2) & TurnRight(mask[cells[3]], 3);
      if (any != 0) {
        MarkWhole(cells, flat_marks, erasable);
      }
    }
    return;
  }

  for (const auto& cells : kWindows.lines) {
    const unsigned a = mask[cells[0]], b = mask[cells[1]], c = mask[cells[2]], d = mask[cells[3]];
    RaiseRuns((a & 1u) | (b & 2u) | (c & 4u) | (d & 8u), cells, flat_marks, erasable);
    RaiseRuns(ReversePattern(a, b, c, d), cells, flat_marks, erasable);
  }
  for (const auto& cells : kWindows.squares) {
    const unsigned t[4] = {TurnRight(mask[cells[0]], 0), TurnRight(mask[cells[1]], 1),
                           TurnRight(mask[cells[2]], 2), TurnRight(mask[cells[3]], 3)};
    const unsigned rotations = t[0] | t[1] | t[2] | t[3];
    for (unsigned s = 0; s < 4; ++s) {
      if (((rotations >> s) & 1u) != 0) {
        const unsigned pattern = ((t[0] >> s) & 1u) | (((t[1] >> s) & 1u) << 1) |
                                 (((t[2] >> s) & 1u) << 2) | (((t[3] >> s) & 1u) << 3);
        RaiseRuns(pattern, cells, flat_marks, erasable);
      }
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
