/*
 * Tests Text. A line wraps when the summed widths of single characters pass the width, and a
 * two-byte character is never split. A first character wider than the width replaces everything
 * with the too-short line. The tests also cover alignment within the width, a pixel limit that
 * admits whole lines only, measuring and drawing through a font handle of its own, and removing
 * lines from either end. Expected widths are measured with the kit's default font, the same font
 * that Make gives the Text.
 */
#include <gtest/gtest.h>

#include "Utility/Display/Colour/a.hpp"
#include "Utility/Display/Text/a.hpp"
#include "Utility/Display/ToolkitFixture.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

using toolkit_test::ToolkitTest;

std::vector<std::string> Lines(const Text& t)
{
  return std::vector<std::string>(t.m_lines.begin(), t.m_lines.end());
}

int Width(const std::string& s)
{
  // Measures with the default font, as a Text built by Make does.
  return DxLib::GetDrawStringWidth(s.c_str(), static_cast<int>(s.size()), FALSE);
}

class TextTest : public ToolkitTest {
protected:
  // Builds white text with the given width and spacing in the default font.
  Text Make(const int& width, const int& vspace = 16) const
  {
    return Text(*white(), width, vspace, FontHandle());
  }
};

TEST_F(TextTest, WrapsAtTheWidthByTheSumOfSingleCharacterWidths)
{
  const int a = Width("A");
  const int j = Width("あ");
  ASSERT_GT(a, 0);
  ASSERT_GT(j, a);
  struct Case {
    int width;
    std::string text;
    std::vector<std::string> lines;
  };
  // In the first case 2a fits within 2.5a but 3a does not, so lines break after every two letters.
  // In the second case a width of exactly 2a still fits two letters.
  const std::vector<Case> cases = {
      {2 * a + a / 2, "ABCDE", {"AB", "CD", "E"}},
      {2 * a, "ABCD", {"AB", "CD"}},
      {a + j, "AあBいC", {"Aあ", "Bい", "C"}},
      // a two-byte character is never split, and goes whole to the next line
      {2 * j - 1, "あいう", {"あ", "い", "う"}},
      {j + a, "ABあ", {"AB", "あ"}},
      // a character wider than the width that is not the first stands alone
      {a, "AあB", {"A", "あ", "B"}},
      // a lead byte at the very end counts as one character
      {10 * j, "A\x82", {"A\x82"}},
      {10 * j, "", {""}},
  };
  for (const Case& c : cases) {
    Text t = Make(c.width);
    t.Add(c.text);
    EXPECT_EQ(Lines(t), c.lines) << "width " << c.width << " text " << c.text;
  }
}

TEST_F(TextTest, EveryAddStartsNewLinesAndATooWideFirstCharacterReplacesThemAll)
{
  const int j = Width("あ");
  Text t = Make(j);
  t.Add("A");
  t.Add("B");
  EXPECT_EQ(Lines(t), (std::vector<std::string>{"A", "B"}));
  // Narrowing below the width of one two-byte character makes the first character too wide, so all
  // lines, including earlier ones, become the too-short line.
  t.m_width = j - 1;
  t.Add("あA");
  EXPECT_EQ(Lines(t), (std::vector<std::string>{"テキストボックスの長さが短すぎます。"}));
  // A negative width leaves no room even for "A".
  Text negative = Make(-4);
  negative.Add("A");
  EXPECT_EQ(Lines(negative), (std::vector<std::string>{"テキストボックスの長さが短すぎます。"}));
}

TEST_F(TextTest, LinesAreAlignedInTheirWidth)
{
  Text t = Make(300);
  t.Add("ABC");
  t.Add("いろは");
  struct Case {
    const char* alignment;
    std::vector<double> xs;
  };
  const int abc = Width("ABC");
  const int iroha = Width("いろは");
  Record();
  // Centring uses integer (300 - w)/2 from x = 10, and right alignment puts the line end at
  // 10+300. An unknown alignment such as "middle" draws nothing.
  for (const Case& c : {Case{"left", {10, 10}},
                        Case{"centre", {double(10 + (300 - abc) / 2), double(10 + (300 - iroha) / 2)}},
                        Case{"right", {double(10 + 300 - abc), double(10 + 300 - iroha)}}, Case{"middle", {}}}) {
    t.m_alignment = c.alignment;
    t.Display(10, 50, 1000);
    std::vector<double> xs;
    for (const DxLib::Test::DrawCall& call : Calls("DrawString")) {
      xs.push_back(call.args[0]);
      // Each line is drawn 16 pixels below the previous one.
      EXPECT_EQ(call.args[1], 50 + 16 * double(xs.size() - 1));
      EXPECT_EQ(call.args[2], double(*white()));
    }
    EXPECT_EQ(xs, c.xs) << c.alignment;
  }
  // Colour 0 draws nothing even with a valid alignment.
  t.m_colour = 0;
  t.m_alignment = "left";
  t.Display(10, 50, 1000);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TextTest, ALimitAllowsWholeLinesOnly)
{
  Text t = Make(300);
  for (int i = 0; i < 70; ++i) {
    t.Add("x");
  }
  Record();
  // The limit is in pixels, and a line counts only if all 16 of its pixels fit. 992 = 62*16 allows
  // 62 lines, 991 allows 61, and 15 allows none. 1000 also stops at 62 of the 70 lines.
  for (const auto& [limit, lines] : std::vector<std::pair<unsigned int, std::size_t>>{
           {1000, 62}, {992, 62}, {991, 61}, {16, 1}, {15, 0}, {0, 0}}) {
    t.Display(0, 0, limit);
    EXPECT_EQ(Calls().size(), lines) << "limit " << limit;
  }
}

TEST_F(TextTest, AFontOfItsOwnMeasuresAndDrawsThroughItsHandle)
{
  const FontHandle font("title small font", 30, 3, 2);
  // A named font is not the default and has a valid handle, so measuring and drawing go through
  // the handle calls.
  ASSERT_FALSE(font.m_default_font);
  ASSERT_NE(font.m_font_handle, -1);
  Text t(*white(), 400, 40, font);
  t.m_alignment = "right";
  t.Add("１人練習");
  Record();
  t.Display(5, 6, 1000);
  const std::vector<DxLib::Test::DrawCall> calls = Calls("DrawStringToHandle");
  ASSERT_EQ(calls.size(), 1u);
  const std::string line = Lines(t)[0];
  const int width = DxLib::GetDrawStringWidthToHandle(line.c_str(), static_cast<int>(line.size()),
                                                      font.m_font_handle, FALSE);
  // Right alignment uses the width measured through the handle: x = 5 + 400 - width.
  EXPECT_EQ(calls[0].args[0], 5 + 400 - width);
  EXPECT_EQ(calls[0].text, reinterpret_cast<const char*>(u8"１人練習"));  // recorded in UTF-8
  EXPECT_GT(width, Width(line));  // 30 pixels against the default 16
}

TEST_F(TextTest, LinesAreRemovedFromEitherEndButNeverMoreThanThereAre)
{
  Text t = Make(1000);
  // Each empty string adds a blank line, giving two blank lines at the front and two at the back.
  for (const char* s : {"", "", "a", "b", "", "c", "", ""}) {
    t.Add(s);
  }
  EXPECT_TRUE(t.CheckFrontBlank());
  EXPECT_TRUE(t.CheckBackBlank());
  t.pop_front_blank();
  t.pop_back_blank();
  EXPECT_EQ(Lines(t), (std::vector<std::string>{"a", "b", "", "c"}));
  // A count larger than the number of lines (5 against 4) removes nothing, and a count of 0
  // removes nothing either.
  t.pop_back(5);
  t.pop_front(0);
  EXPECT_EQ(Lines(t).size(), 4u);
  t.pop_front(1);
  t.pop_back(2);
  EXPECT_EQ(Lines(t), (std::vector<std::string>{"b"}));
  EXPECT_EQ(t.GetString(), "b");
  t.pop_back(1);
  // With no lines left, GetString returns "empty text", and neither blank check holds.
  EXPECT_EQ(t.GetString(), "empty text");
  EXPECT_FALSE(t.CheckFrontBlank());
  EXPECT_FALSE(t.CheckBackBlank());
  t.pop_back_blank();  // nothing to remove, nothing reported
}

}  // namespace
