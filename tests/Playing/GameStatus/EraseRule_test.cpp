/*
 * Tests the rule that marks erasable cells on a grid of 13 rows by 8 columns. Cases are drawn as
 * text, turned into image handles by Image, run through CheckErasability_Grid, and the marks are
 * turned back into text by MarkText for comparison. Each case is also run through RunLiteral,
 * which calls the window functions one at a time, so the two forms must agree on both the flag and
 * every mark. Mode true marks only complete windows with 4; mode false also raises marks for
 * partial runs. The flat form, row 0 and a grid one row short are tested separately.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Error/a.hpp"
#include "Playing/GameStatus/Erasing/Rule/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "support/ErrorReports.hpp"

namespace {

// Four colours and the obstacle, as an image table holds them.
const VLArray<const int> kTable(101, 102, 103, 104, 105);

// A grid from rows drawn as text, the last string being row 12: '.' empty,
// '1' to '4' the colours, 'Z' the obstacle. Rows not given are empty.
VLArray<VLArray<int>> Image(const std::vector<std::string>& rows)
{
  // Indexed grid[row][column], with 13 rows (0 at the top, 12 at the bottom) of 8 columns, all
  // empty (0).
  VLArray<VLArray<int>> grid = to_VLMatrix(8u, 13u, 0);
  // Drawn rows sit at the bottom: four strings give top 9, so they fill rows 9 to 12. Each string
  // needs at least 8 characters, and there can be at most 13 strings.
  const unsigned int top = 13 - static_cast<unsigned int>(rows.size());
  for (unsigned int i = 0; i < rows.size(); ++i) {
    for (unsigned int c = 0; c < 8; ++c) {
      const char ch = rows[i][c];
      // '1' gives 101, which is kTable[0]; 'Z' gives 105, which is kTable[4].
      grid[top + i][c] = ch == '.' ? 0 : (ch == 'Z' ? 105 : 100 + (ch - '0'));
    }
  }
  return grid;
}

// The marks as text, drawn like Image: a digit per cell, '.' for 1.
std::vector<std::string> MarkText(const VLArray<VLArray<unsigned int>>& marks, std::size_t rows)
{
  std::vector<std::string> text;
  // Only the bottom rows are printed, so the text lines up with the rows of a case.
  for (unsigned int r = 13 - static_cast<unsigned int>(rows); r < 13; ++r) {
    std::string line;
    for (unsigned int c = 0; c < 8; ++c) {
      const unsigned int m = marks[r][c];
      // A mark of 1 is the untouched value, so an unmarked cell prints as '.' and a fully marked
      // cell prints as '4'.
      line += m == 1 ? '.' : static_cast<char>('0' + m);
    }
    text.push_back(line);
  }
  return text;
}

struct Result {
  bool erasable = false;
  // Marks start at 1, the value the rule leaves on any cell it does not raise.
  VLArray<VLArray<unsigned int>> marks = to_VLMatrix(8u, 13u, 1u);
};

Result RunRule(const VLArray<VLArray<int>>& image, const bool mode)
{
  Result result;
  // The rule writes into result.marks and may set result.erasable; GradedModeOnlyRaisesMarks shows
  // that it never clears the flag.
  CheckErasability_Grid(kTable, image, result.marks, result.erasable, mode);
  return result;
}

// The rule visited window by window, in the order and form the rule is stated.
void RunLiteral(const VLArray<VLArray<int>>& image, VLArray<VLArray<unsigned int>>& marks,
                bool& erasable, const bool mode)
{
  // All eight unit steps are used, so every line window is tried in both directions.
  const int steps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (const auto& step : steps) {
    CheckLinearGroebner_Body(kTable, step[0], step[1], image, marks, erasable, mode);
  }
  // The four rotations of the square window.
  for (unsigned int s = 0; s < 4; ++s) {
    CheckGrandeGroebner_Body(kTable, s, image, marks, erasable, mode);
  }
}

struct Case {
  const char* name;
  std::vector<std::string> image;
  bool erasable;
  std::vector<std::string> marks;  // same rows as image
};

void ExpectCases(const std::vector<Case>& cases, const bool mode)
{
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VLArray<VLArray<int>> image = Image(c.image);
    // Each run gets a fresh Result, so the marks start at all 1.
    const Result result = RunRule(image, mode);
    EXPECT_EQ(result.erasable, c.erasable);
    // Only the drawn rows are compared here; the loop below checks the rows above them.
    EXPECT_EQ(MarkText(result.marks, c.marks.size()), c.marks);
    // Nothing outside the drawn rows is marked.
    for (unsigned int r = 0; r < 13 - c.marks.size(); ++r) {
      for (unsigned int col = 0; col < 8; ++col) {
        EXPECT_EQ(result.marks[r][col], 1u) << "row " << r << " column " << col;
      }
    }
    // The window-by-window statement of the rule agrees.
    Result literal;
    // A fresh Result again, so the literal run starts from the same all-1 marks as the fast run.
    RunLiteral(image, literal.marks, literal.erasable, mode);
    EXPECT_EQ(literal.erasable, c.erasable);
    EXPECT_EQ(MarkText(literal.marks, c.marks.size()), c.marks);
  }
}

}  // namespace

// In this mode only complete windows count: "1234" becomes "4444", while "1243" and a line broken
// by a gap or an obstacle leave every mark at 1. A cell shared by two windows still reads 4, as in
// the overlapping line and column.
TEST(EraseRule, GameModeMatchesCompleteWindowsOnly)
{
  const std::vector<Case> cases = {
      {"empty grid", {"........"}, false, {"........"}},
      {"across, left to right", {"1234...."}, true, {"4444...."}},
      {"across, right to left", {"..4321.."}, true, {"..4444.."}},
      {"across, third and fourth swapped", {"1243...."}, false, {"........"}},
      {"across at the right wall", {"....1234"}, true, {"....4444"}},
      {"down", {"1.......", "2.......", "3.......", "4......."}, true,
       {"4.......", "4.......", "4.......", "4......."}},
      {"up", {".......4", ".......3", ".......2", ".......1"}, true,
       {".......4", ".......4", ".......4", ".......4"}},
      {"down and right", {"1.......", ".2......", "..3.....", "...4...."}, true,
       {"4.......", ".4......", "..4.....", "...4...."}},
      {"up and left", {"4.......", ".3......", "..2.....", "...1...."}, true,
       {"4.......", ".4......", "..4.....", "...4...."}},
      {"down and left", {".......1", "......2.", ".....3..", "....4..."}, true,
       {".......4", "......4.", ".....4..", "....4..."}},
      {"up and right", {".......4", "......3.", ".....2..", "....1..."}, true,
       {".......4", "......4.", ".....4..", "....4..."}},
      {"diagonal with an obstacle", {"1.......", ".2......", "..Z.....", "...4...."}, false,
       {"........", "........", "........", "........"}},
      {"line with a gap", {"12.4...."}, false, {"........"}},
      {"line broken by an obstacle", {"12Z34..."}, false, {"........"}},
      {"square, rotation 0", {"12......", "34......"}, true, {"44......", "44......"}},
      {"square, rotation 1", {"..23....", "..41...."}, true, {"..44....", "..44...."}},
      {"square, rotation 2", {"....34..", "....12.."}, true, {"....44..", "....44.."}},
      {"square, rotation 3", {"......41", "......23"}, true, {"......44", "......44"}},
      {"square with its bottom row swapped", {"12......", "43......"}, false,
       {"........", "........"}},
      {"mirror image of a square", {"21......", "43......"}, false, {"........", "........"}},
      {"overlapping line and column", {"...1....", "...2....", "...3....", "1234...."}, true,
       {"...4....", "...4....", "...4....", "4444...."}},
      {"two lines end to end", {"12344321"}, true, {"44444444"}},
      {"line and square sharing cells", {"..12....", "1234...."}, true,
       {"..44....", "4444...."}},
  };
  // true selects the mode that marks complete windows only.
  ExpectCases(cases, true);
}

// A window touching row 0 never erases in either mode. In mode true every mark stays 1; in mode
// false only row 0 is checked, because rows 1 to 3 of the column may form a raised partial run.
TEST(EraseRule, RowZeroIsInNoWindow)
{
  // Row 0 completes a line across, a column downward and a square; rows 1 to
  // 3 alone complete nothing.
  VLArray<VLArray<int>> image = to_VLMatrix(8u, 13u, 0);
  // Colours 1 to 4 across row 0, in columns 0 to 3.
  image[0][0] = 101; image[0][1] = 102; image[0][2] = 103; image[0][3] = 104;
  // With the cell at row 0, column 0 above them, these make colours 1 to 4 down column 0.
  image[1][0] = 102; image[2][0] = 103; image[3][0] = 104;
  // A square in rows 0 and 1, columns 5 and 6, in rotation 0.
  image[0][5] = 101; image[0][6] = 102; image[1][5] = 103; image[1][6] = 104;
  for (const bool mode : {true, false}) {
    SCOPED_TRACE(mode);
    const Result result = RunRule(image, mode);
    EXPECT_FALSE(result.erasable);
    for (unsigned int c = 0; c < 8; ++c) {
      EXPECT_EQ(result.marks[0][c], 1u);
    }
    if (mode) {
      EXPECT_EQ(MarkText(result.marks, 13), MarkText(to_VLMatrix(8u, 13u, 1u), 13));
    }
  }
  // One row lower the same column erases.
  const Result lower = RunRule(Image({"1.......", "2.......", "3.......", "4......."}), true);
  EXPECT_TRUE(lower.erasable);
}

// In mode false, a run of k matching window positions raises its cells to k: "12" gives 22 and
// "123" gives 333, while a lone piece stays 1. A run need not start at the first colour ("32" read
// leftward), and an obstacle ends it ("12Z4" gives "22").
TEST(EraseRule, GradedModeRaisesPartialRuns)
{
  const std::vector<Case> cases = {
      {"empty grid", {"........"}, false, {"........"}},
      {"first two positions of a line", {"12......"}, false, {"22......"}},
      {"three of a line", {"123....."}, false, {"333....."}},
      {"run cut by an obstacle", {"12Z4...."}, false, {"22......"}},
      {"run read backward", {"...32..."}, false, {"...22..."}},
      {"bottom row of a square", {"..Z.....", "..12...."}, false, {"........", "..22...."}},
      {"diagonal run of a square", {".2......", "3......."}, false, {".2......", "2......."}},
      {"complete line", {"1234...."}, true, {"4444...."}},
      {"complete square beside a partial line", {"12......", "34..123."}, true,
       {"44......", "44..333."}},
      {"single pieces", {"4..3..2."}, false, {"........"}},
  };
  ExpectCases(cases, false);
}

TEST(EraseRule, GradedModeOnlyRaisesMarks)
{
  // "12" alone would raise both cells to 2.
  const VLArray<VLArray<int>> image = Image({"12......"});
  Result result;
  // A mark above the run's value stays put: 3 remains 3, not 2.
  result.marks[12][0] = 3;
  result.marks[12][1] = 1;
  // Column 5 is empty, so its preset 4 must stay 4.
  result.marks[12][5] = 4;
  CheckErasability_Grid(kTable, image, result.marks, result.erasable, false);
  EXPECT_EQ(result.marks[12][0], 3u);
  EXPECT_EQ(result.marks[12][1], 2u);
  EXPECT_EQ(result.marks[12][5], 4u);
  EXPECT_FALSE(result.erasable);
  // The flag is never cleared by the test.
  result.erasable = true;
  // An empty grid in mode true leaves the flag at true, because the rule never resets it.
  CheckErasability_Grid(kTable, Image({"........"}), result.marks, result.erasable, true);
  EXPECT_TRUE(result.erasable);
}

TEST(EraseRule, AgreesWithWindowByWindowOnRandomGrids)
{
  // A fixed seed makes the 1500 trials repeatable.
  std::mt19937 random(20240611u);
  const int handles[6] = {0, 101, 102, 103, 104, 105};
  for (int trial = 0; trial < 1500; ++trial) {
    // From sparse to full, with some obstacles.
    const int empty_weight = static_cast<int>(random() % 6);
    VLArray<VLArray<int>> image = to_VLMatrix(8u, 13u, 0);
    for (VLArray<int>& row : image) {
      for (int& cell : row) {
        const int pick = static_cast<int>(random() % (6 + empty_weight));
        cell = pick >= 6 ? 0 : handles[pick];
      }
    }
    for (const bool mode : {true, false}) {
      Result fast;
      Result literal;
      // Marks that are not all 1 show that both only ever raise them.
      if (trial % 3 == 0) {
        for (unsigned int r = 0; r < 13; ++r) {
          for (unsigned int c = 0; c < 8; ++c) {
            const unsigned int m = 1 + random() % 4;
            fast.marks[r][c] = m;
            literal.marks[r][c] = m;
          }
        }
      }
      CheckErasability_Grid(kTable, image, fast.marks, fast.erasable, mode);
      RunLiteral(image, literal.marks, literal.erasable, mode);
      // ASSERT stops at the first mismatch, and the message names the trial and mode to reproduce.
      ASSERT_EQ(fast.erasable, literal.erasable) << "trial " << trial << " mode " << mode;
      ASSERT_EQ(MarkText(fast.marks, 13), MarkText(literal.marks, 13))
          << "trial " << trial << " mode " << mode;
    }
  }
}

TEST(EraseRule, FlatFormMatchesGridForm)
{
  // Three drawn rows fill rows 10 to 12, so flat[12][4] holds '1' (101) and flat[11][4] holds 'Z'
  // (105). The flat form keeps the grid's row and column indexing.
  const VLArray<VLArray<int>> image = Image({"41......", "2345Z..1", "12341234"});
  const FlatImageGrid flat = to_FlatImageGrid(image);
  EXPECT_EQ(flat[12][4], 101);
  EXPECT_EQ(flat[11][4], 105);
  EXPECT_EQ(flat[0][0], 0);
  for (const bool mode : {true, false}) {
    FlatMarkGrid marks;
    for (auto& row : marks) {
      row.fill(1u);
    }
    bool erasable = false;
    // The table is converted by to_ErasableColours for the flat form, and each cell of the result
    // is then compared with the grid form in both modes.
    CheckErasability_Flat(to_ErasableColours(kTable), flat, marks, erasable, mode);
    const Result grid = RunRule(image, mode);
    EXPECT_EQ(erasable, grid.erasable);
    for (unsigned int r = 0; r < 13; ++r) {
      for (unsigned int c = 0; c < 8; ++c) {
        EXPECT_EQ(marks[r][c], grid.marks[r][c]) << r << "," << c;
      }
    }
  }
}

TEST(EraseRule, ShortGridIsReportedByTheList)
{
  test_support::SettleErrors();
  // Only 12 rows, so reading row index 12 fails inside VLArray's operator[].
  const VLArray<VLArray<int>> image = to_VLMatrix(8u, 12u, 0);
  VLArray<VLArray<unsigned int>> marks = to_VLMatrix(8u, 13u, 1u);
  bool erasable = false;
  // The expected report and error numbers are read before the call that produces them.
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  testing::internal::CaptureStdout();
  bool thrown = false;
  try {
    CheckErasability_Grid(kTable, image, marks, erasable, true);
  } catch (const ErrorType&) {
    thrown = true;
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(thrown);
  const std::string function =
      "const T& VLArray<T>::operator[](const uint&) const [with T = VLArray<int>; uint = unsigned int]";
  // The whole captured output must equal the report for index 12 followed by the lines for that
  // error.
  EXPECT_EQ(out, test_support::IllegalImputReport(report, "Utility/VLArray/a_Body.hpp", 230, function,
                                                  "      with a parameter `i == 12'")
                     + test_support::SolvedLines(error));
  // The failure leaves the flag false and every mark at 1.
  EXPECT_FALSE(erasable);
  EXPECT_EQ(MarkText(marks, 13), MarkText(to_VLMatrix(8u, 13u, 1u), 13));
}
