/*
 * Tests TextBox and FixedHeightTextBox. A style name selects the frame mode, frame colour, text
 * colour and board colour. Set, Add and Buf fill the wrapped Text and fix the box height, and
 * recorded draw calls show the drawing order and blend state. For FixedHeightTextBox the tests
 * cover the line limit, the overflow triangle, assignment and drawing inside a Fade. The tests
 * read members such as m_text.m_t.m_lines and m_height directly, and the last test saves the drawn
 * frame as a picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Utility/Display/Colour/a.hpp"
#include "Utility/Display/Fade/a_Body.hpp"
#include "Utility/Display/Frame/a.hpp"
#include "Utility/Display/TextBox/FixedHeight/a.hpp"
#include "Utility/Display/ToolkitFixture.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

using toolkit_test::ToolkitTest;
using Calls_t = std::vector<DxLib::Test::DrawCall>;

// Copies the wrapped lines held by the box's inner Text.
std::vector<std::string> Lines(const TextBox& box)
{
  return std::vector<std::string>(box.m_text.m_t.m_lines.begin(), box.m_text.m_t.m_lines.end());
}

// Filters a list already taken, because Calls() empties the recording and one result often has to
// be split by function several times.
Calls_t Only(const Calls_t& calls, const std::string& function)
{
  Calls_t out;
  for (const DxLib::Test::DrawCall& call : calls) {
    if (call.function == function) {
      out.push_back(call);
    }
  }
  return out;
}

// kTooShort is the single line that replaces all text when the box is too narrow. kPlaceholder is
// the line shown before any Set.
const std::string kTooShort = "テキストボックスの長さが短すぎます。";
const std::string kPlaceholder = "表示文字列が設定されていません。";

using TextBoxStyleTest = ToolkitTest;

TEST_F(TextBoxStyleTest, TheStyleNameDecidesFrameTextAndBoard)
{
  const unsigned int purple = DxLib::GetColor(128, 0, 128);
  const unsigned int green = DxLib::GetColor(0, 255, 0);
  struct Case {
    const char* style;
    const char* frame_mode;
    int r, g, b;
    unsigned int text, board;
  };
  // Names other than the first five fall back to "unknown frame mode", frame colour (100,150,200)
  // and a green board. Their text is purple, except for WhiteBoardlessTextless, which gets text
  // colour 0. A board colour of 0 means that no board box is drawn.
  const Case cases[] = {
      {"BlackBoard", "GrayFrame", 255, 255, 255, *white(), *black()},
      {"BoardlessBlackText", "GrayFrame", 255, 255, 255, *black(), 0},
      {"BoardlessWhiteText", "GrayFrame", 255, 255, 255, *white(), 0},
      {"WhiteBoard", "GrayFrame", 255, 255, 255, *black(), *white()},
      {"WhiteBoardTextless", "GrayFrame", 255, 255, 255, purple, *white()},
      {"WhiteBoardlessTextless", "unknown frame mode", 100, 150, 200, 0, green},
      {"FramelessBoardlessWhiteText", "unknown frame mode", 100, 150, 200, purple, green},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextBoxBody::to_FrameMode(c.style), c.frame_mode) << c.style;
    EXPECT_EQ(TextBoxBody::to_FrameColourR(c.style), c.r) << c.style;
    EXPECT_EQ(TextBoxBody::to_FrameColourG(c.style), c.g) << c.style;
    EXPECT_EQ(TextBoxBody::to_FrameColourB(c.style), c.b) << c.style;
    EXPECT_EQ(TextBoxBody::to_TextColour(c.style), c.text) << c.style;
    EXPECT_EQ(TextBoxBody::to_BoxColour(c.style), c.board) << c.style;
  }
}

using TextBoxTest = ToolkitTest;

TEST_F(TextBoxTest, ShowsThePlaceholderUntilSetAndSetMakesTheHeightFollowTheLines)
{
  // With frame thickness 0 and a side margin of 16, the text width is 600 - 2*16 = 568.
  TextBox box("BoardlessWhiteText", 40, 40, 600, 0, 0, 16, 16, FontHandle());
  EXPECT_EQ(Lines(box), std::vector<std::string>{kPlaceholder});
  EXPECT_FALSE(box.m_text.m_t.m_set);
  EXPECT_FALSE(box.m_text.m_not_started);
  EXPECT_EQ(box.m_text.m_max, 0u);
  EXPECT_EQ(box.m_text.m_t.m_width, 568);
  EXPECT_EQ(box.m_height, 0);
  box.Add("a");
  box.Add("b");
  // The height counts three 16-pixel lines, so Add keeps the placeholder and appends after it.
  // Before any Set or Add the height is 0.
  EXPECT_EQ(box.m_height, 3 * 16);
  box.Set("one line");
  EXPECT_TRUE(box.m_text.m_t.m_set);
  EXPECT_EQ(Lines(box), std::vector<std::string>{"one line"});
  // Set replaces every line, and the height drops back to one line.
  EXPECT_EQ(box.m_height, 16);
  box.Add("c");
  box.Add("d");
  EXPECT_EQ(box.m_height, 3 * 16);
}

TEST_F(TextBoxTest, ABoardlessWhiteBoxDrawsWhiteTextAndAWhiteRamp)
{
  TextBox box("BoardlessWhiteText", 100, 50, 300, 3, 2, 4, 16, FontHandle());
  box.Set("hello");
  Record();
  box.Display(0, 255, 0, 255);
  const Calls_t calls = Calls();
  const Calls_t strings = Only(calls, "DrawString");
  ASSERT_EQ(strings.size(), 1u);
  // x = 100 + frame thickness 3 + side margin 4, and y = 50 + frame 3 + top margin 2.
  EXPECT_EQ(strings[0].args[0], 100 + 3 + 4);
  EXPECT_EQ(strings[0].args[1], 50 + 3 + 2);
  EXPECT_EQ(strings[0].args[2], double(*white()));
  const Calls_t boxes = Only(calls, "DrawBox");
  ASSERT_EQ(boxes.size(), 3u);  // the frame's three outlines, no board
  // One line of 16 plus 3+2 above and below gives 26.
  const int height = 16 + 2 * 5;
  // The innermost outline starts one pixel left of and above the box and ends 2 pixels short of
  // its right and bottom edges. It gets factor 0, which is black.
  EXPECT_EQ(boxes[0].args, (std::vector<double>{99, 49, 100 + 300 - 2, 50 + height - 2,
                                                double(DxLib::GetColor(0, 0, 0)), 0}));
  // With thickness 3, both outer outlines get 255*2/3 = 170 of the white frame colour.
  EXPECT_EQ(boxes[1].args[4], double(DxLib::GetColor(170, 170, 170)));
  EXPECT_EQ(boxes[2].args[4], double(DxLib::GetColor(170, 170, 170)));

  TextBox frameless("BoardlessWhiteText", 100, 50, 300, 0, 2, 4, 16, FontHandle());
  frameless.Display(0, 255, 0, 255);
  // A frame thickness of 0 draws no outlines, and this style has no board, so no DrawBox is
  // recorded at all.
  EXPECT_TRUE(Only(Calls(), "DrawBox").empty());
}

TEST_F(TextBoxTest, TextBlendIsSetAroundTheTextOnly)
{
  TextBox box("BlackBoard", 0, 0, 200, 0, 0, 0, 16, FontHandle());
  box.Set("hi");
  Record();
  box.Display(0, 255, 1, 90);
  const Calls_t calls = Calls();
  // The board is drawn unblended first. Only the string sits between SetDrawBlendMode(1,90) and
  // SetDrawBlendMode(0,90), and thickness 0 adds no outlines.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].function, "DrawBox");
  EXPECT_EQ(calls[0].blendMode, 0);
  EXPECT_EQ(calls[1].args, (std::vector<double>{1, 90}));
  EXPECT_EQ(calls[2].function, "DrawString");
  EXPECT_EQ(calls[2].blendParam, 90);
  EXPECT_EQ(calls[3].args, (std::vector<double>{0, 90}));
}

using FixedHeightTextBoxTest = ToolkitTest;

// The default buffer nobuf() means no line is held back.
FixedHeightTextBox Question(const std::string& buf = FixedHeightTextBox::nobuf())
{
  // height 200, spacing 80, top offset 40: room for two lines
  return FixedHeightTextBox("BlackBoard", 300, 100, 400, 200, 20, 20, 30, 80, FontHandle(), buf);
}

TEST_F(FixedHeightTextBoxTest, ShowsTheLinesThatFitAndMarksTheRest)
{
  FixedHeightTextBox box = Question();
  EXPECT_EQ(box.m_text_height, 200);
  EXPECT_EQ(box.m_max_lines, 2);
  EXPECT_EQ(box.m_buf, FixedHeightTextBox::nobuf());
  box.Set("first");
  box.Add("second");
  EXPECT_FALSE(box.CheckOver());
  Record();
  box.Display(0, 255, 0, 255);
  // Both lines fit within m_max_lines 2, so no overflow triangle is drawn.
  EXPECT_TRUE(Only(Calls(), "DrawTriangle").empty());

  box.Add("third");
  // A third line exceeds the two that fit, so only two strings are drawn and a triangle marks the
  // rest.
  EXPECT_TRUE(box.CheckOver());
  box.Display(0, 255, 0, 255);
  const Calls_t calls = Calls();
  EXPECT_EQ(Only(calls, "DrawString").size(), 2u);
  const Calls_t triangles = Only(calls, "DrawTriangle");
  ASSERT_EQ(triangles.size(), 1u);
  // With r = 700 and b = 300, the vertices are (570,300), (700,180) and (700,300), filled in
  // white.
  const double r = 300 + 400, b = 100 + 200;
  EXPECT_EQ(triangles[0].args, (std::vector<double>{r - 80 - 50, b, r, b - 80 - 40, r, b,
                                                    double(*white()), 1}));
  // board, text, triangle, then the frame
  EXPECT_EQ(calls.front().function, "DrawBox");
  // The board spans x to x+w-1 and y to y+h-1, which is 300,100 to 699,299, filled black.
  EXPECT_EQ(calls.front().args, (std::vector<double>{300, 100, 699, 299, double(*black()), 1}));
  EXPECT_EQ(calls.back().function, "DrawBox");
  // This counts one board plus the 20 outlines of a thickness-20 frame.
  EXPECT_EQ(Only(calls, "DrawBox").size(), 1u + 20u);
}

TEST_F(FixedHeightTextBoxTest, TheBufferedLineCountsForTheMarkAndIsCommittedByTheNext)
{
  FixedHeightTextBox box = Question();
  box.Set("question");
  // The first Buf only holds its line in m_buf. The held line still counts toward CheckOver:
  // question plus answer 1 makes 2, which is not over.
  box.Buf("answer 1");
  EXPECT_EQ(Lines(box), std::vector<std::string>{"question"});
  EXPECT_FALSE(box.CheckOver());
  box.Buf("answer 2");
  // The next Buf commits the held line to the text and holds the new one. Together with the held
  // line there are now 3 lines, more than 2.
  EXPECT_EQ(Lines(box), (std::vector<std::string>{"question", "answer 1"}));
  EXPECT_EQ(box.m_buf, "answer 2");
  EXPECT_TRUE(box.CheckOver());
  // Set also drops any held line back to nobuf().
  box.Set("again");
  EXPECT_EQ(box.m_buf, FixedHeightTextBox::nobuf());
  EXPECT_FALSE(box.CheckOver());
}

TEST_F(FixedHeightTextBoxTest, AnUnknownStyleGetsPurpleTextAGreenBoardAndABlueRamp)
{
  // Frame thickness 2 gives one black outline at factor 0, then one at the full fallback colour.
  FixedHeightTextBox box("FramelessBoardlessWhiteText", 10, 10, 200, 100, 2, 0, 0, 16,
                         FontHandle());
  box.Set("x");
  Record();
  box.Display(0, 255, 0, 255);
  const Calls_t calls = Calls();
  const Calls_t boxes = Only(calls, "DrawBox");
  ASSERT_EQ(boxes.size(), 3u);
  // The board comes first in green, then the two outlines from the inside out.
  EXPECT_EQ(boxes[0].args[4], double(DxLib::GetColor(0, 255, 0)));
  EXPECT_EQ(boxes[1].args[4], double(DxLib::GetColor(0, 0, 0)));
  EXPECT_EQ(boxes[2].args[4], double(DxLib::GetColor(100, 150, 200)));
  EXPECT_EQ(Only(calls, "DrawString")[0].args[2], double(DxLib::GetColor(128, 0, 128)));
}

TEST_F(FixedHeightTextBoxTest, BoxesKeepTheirHeightAndWithNoRoomNeverWrapAround)
{
  struct Case {
    int width, height, top_margin, vspace;
    int max_lines;
    bool message;  // the text became the one too-short line
  };
  // A negative height is kept as given: the box shows no lines, but its text
  // stays; only a box too narrow for a character gets the too-short line.
  for (const Case& c : {Case{400, -50, 20, 80, 0, false}, Case{400, -1, 0, 40, 0, false},
                        Case{400, -1, -20, 16, 0, false}, Case{40, 200, 20, 80, 2, true},
                        Case{400, 10, 20, 80, 0, false}}) {
    // The arguments in order are width, height, frame 20, the case's top margin, side margin 30
    // and the case's spacing.
    FixedHeightTextBox box("BlackBoard", 0, 0, c.width, c.height, 20, c.top_margin, 30, c.vspace,
                           FontHandle());
    box.Set("あいうえお");
    box.Add("かきくけこ");
    EXPECT_EQ(box.m_fixed_height, c.height);
    // The board and frame keep their bottom edges at height-1 and height-2 even when the height is
    // negative.
    EXPECT_EQ(box.m_box.m_y2, c.height - 1);
    EXPECT_EQ(box.m_frame.m_y2, c.height - 2);
    // m_max_lines never goes below 0, even when the height is smaller than the top offset, as with
    // -50 against 20+20.
    EXPECT_EQ(box.m_max_lines, c.max_lines) << c.height;
    EXPECT_GE(box.m_text_height, 0);
    const std::vector<std::string> expected =
        c.message ? std::vector<std::string>{kTooShort}
                  : std::vector<std::string>{"あいうえお", "かきくけこ"};
    EXPECT_EQ(Lines(box), expected) << c.width << " " << c.height;
    // CheckOver is true exactly when the text holds more lines than fit, so it is true for the
    // two-line text when the box has room for none.
    EXPECT_EQ(box.CheckOver(), int(Lines(box).size()) > c.max_lines);
    Record();
    box.Display(0, 255, 0, 255);
    // Display draws at most m_max_lines strings.
    EXPECT_EQ(Only(Calls(), "DrawString").size(), std::min<std::size_t>(c.max_lines, Lines(box).size()))
        << c.height;
  }
  // A spacing of 0 gives no room for lines rather than a division by zero.
  FixedHeightTextBox flat("BlackBoard", 0, 0, 400, 100, 0, 0, 0, 0, FontHandle());
  EXPECT_EQ(flat.m_max_lines, 0);
}

TEST_F(FixedHeightTextBoxTest, AssignmentCopiesAndRestartsTheTextOpen)
{
  FixedHeightTextBox box = Question();
  // The constructor's last argument starts the buffer at "b". The Set below clears it, and Buf
  // then holds "held".
  FixedHeightTextBox other("BoardlessWhiteText", 0, 0, 100, 100, 0, 0, 0, 16, FontHandle(), "b");
  other.Set("copied");
  other.Buf("held");
  other.m_text.m_closing = true;
  other.m_text.m_finished = true;
  // Assignment copies the lines, the held line and the style colours; this style's board colour is
  // 0. It then leaves m_closing, m_finished and m_not_started all false.
  box = other;
  EXPECT_EQ(Lines(box), std::vector<std::string>{"copied"});
  EXPECT_EQ(box.m_buf, "held");
  EXPECT_EQ(box.m_box_colour, 0u);
  EXPECT_FALSE(box.m_text.m_closing);
  EXPECT_FALSE(box.m_text.m_finished);
  EXPECT_FALSE(box.m_text.m_not_started);
}

TEST_F(FixedHeightTextBoxTest, AFadeDrawsTheBoxWithItsBoardBlended)
{
  Fade<FixedHeightTextBox> fade(10, -1, "BlackBoard", 300, 100, 400, 200, 20, 20, 30, 80,
                                FontHandle());
  // These members are set directly to put the fade into its drawing state without stepping it.
  fade.m_not_started = false;
  fade.m_count = 10;
  Record();
  fade.Display(1, 128);
  Calls_t calls = Calls();
  ASSERT_GE(calls.size(), 3u);
  // Passing a blend mode to the fade wraps the board in SetDrawBlendMode(1,128) and
  // SetDrawBlendMode(0,128).
  EXPECT_EQ(calls[0].args, (std::vector<double>{1, 128}));
  EXPECT_EQ(calls[1].function, "DrawBox");
  EXPECT_EQ(calls[2].args, (std::vector<double>{0, 128}));
  fade.Display();
  calls = Calls();
  // With no arguments, the board is drawn under blend mode 0.
  EXPECT_EQ(calls[0].function, "DrawBox");
  EXPECT_EQ(calls[0].blendMode, 0);
}

// A frame of the toolkit saved as a picture: a text box in each style, a
// frame on its own and a half-faded box. TARVELLE_SHOT names the file.
TEST_F(TextBoxTest, ScreenshotOfEveryStyle)
{
  const char* styles[] = {"BlackBoard", "BoardlessBlackText", "BoardlessWhiteText", "WhiteBoard",
                          "WhiteBoardTextless", "WhiteBoardlessTextless",
                          "FramelessBoardlessWhiteText"};
  // Fills the whole 999x639 screen with a background so the boxes stand out in the picture.
  DxLib::DrawBox(0, 0, 999, 639, DxLib::GetColor(40, 70, 110), TRUE);
  int i = 0;
  for (const char* style : styles) {
    // Four boxes per row, 240 pixels apart, with rows 200 pixels apart.
    const int x = 30 + (i % 4) * 240;
    const int y = 30 + (i / 4) * 200;
    FixedHeightTextBox box(style, x, y, 220, 110, 6, 6, 8, 20, FontHandle());
    box.Set(style);
    box.Add("あいうえおかきくけこさしすせそ");
    box.Add("三行目");
    box.Buf("四行目");
    // Both Buf calls leave one line held, which adds to the lines already beyond the two that fit,
    // so the mark is drawn.
    box.Buf("held back: the mark shows");
    // The alignment cycles left, centre, right across the boxes.
    box.m_text.m_t.m_alignment = i % 3 == 0 ? "left" : i % 3 == 1 ? "centre" : "right";
    box.Display(0, 255, 0, 255);
    ++i;
  }
  TextBox grown("BlackBoard", 30, 430, 300, 4, 4, 8, 16, FontHandle());
  grown.Set("伸びる箱: a TextBox grows with its text, wrapped at 300 pixels.");
  grown.Display(0, 255, 0, 255);
  Frame(400, 450, 560, 560, 20, 255, 200, 0).Display();
  Fade<FixedHeightTextBox> fade(10, -1, "BlackBoard", 620, 430, 340, 160, 10, 10, 20, 30,
                                FontHandle());
  fade.m_t.Set("半分フェード");
  fade.m_t.Add("count 5 of 10");
  fade.m_not_started = false;
  fade.m_count = 5;
  fade.Display();
  const char* path = std::getenv("TARVELLE_SHOT");
  // The picture goes to TARVELLE_SHOT if it is set, otherwise to the test temp directory.
  EXPECT_TRUE(DxLib::Test::SaveFramePng(path != nullptr ? std::string(path)
                                                        : testing::TempDir() + "toolkit_textboxes.png"));
  // (130,130) lies inside the first box, whose style is BlackBoard, so its board shows opaque
  // black there.
  const DxLib::Test::Rgba board = *DxLib::Test::ReadPixel(30 + 100, 30 + 100);
  EXPECT_EQ(board, (DxLib::Test::Rgba{0, 0, 0, 255}));
}

}  // namespace
