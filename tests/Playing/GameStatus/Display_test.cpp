// Drawing a field: the layout of the three placements the game uses, the
// cells by mode, the erase fade, the obstacle count and the boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldFrame.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

using field_frame::Calls;
using field_frame::DrawCall;
using field_frame::HasText;
using field_frame::Texts;
using field_frame::Utf8;
using Field = GameStatusOfTarvelle;

// Tests how a field draws itself by capturing the draw calls that DrawnBy records and picking them
// out by function name and leading arguments. Each test sets the state of a field, such as its
// mode, step, counters, the static pause flag or the shared point value, then compares the
// captured texts, rectangles, colours and blend settings, and in two tests the pixels read back
// from the screen. The fixture's fields are built on m_main and m_point. The field keeps reading
// m_point after it is built, and IsPause is static, so tests that change either one put it back
// after drawing.
class DisplayTest : public field_frame::FieldFrameTest {
protected:
  ModeHandle m_main{"SystemMode", "playing"};
  // The fields keep reading this after they are built: setting it to -8 before a draw makes the
  // field show an obstacle count of ×2, so every test that changes it sets it back to 0.
  int m_point = 0;

  // The image handle at `index` of the template table; tests compare a drawn graph's fifth
  // argument against it.
  static int Image(const unsigned int& index) { return Field::PlopetImageTableTemplate()[index]; }

  // Puts a piece at rest in a cell, not movable and with the given image, so that the field draws
  // it as a piece lying on the board.
  static void Occupy(Field& field, const unsigned int& row, const unsigned int& column,
                     const int& image)
  {
    field.m_movability[row][column] = false;
    field.m_image[row][column] = image;
  }

  // The leading arguments of a box or graph call; Calls matches on these even though the captured
  // DrawBox calls carry colour and fill after them.
  static std::vector<double> Rect(const int& x1, const int& y1, const int& x2, const int& y2)
  {
    return {double(x1), double(y1), double(x2), double(y2)};
  }
};

// The form in which Texts reports a drawn string: "x,y:text".
std::string At(const int& x, const int& y, const std::string& text)
{
  return std::to_string(x) + "," + std::to_string(y) + ":" + text;
}

// The expected screen positions of one layout; `single` and `first` are the constructor flags, and
// each four-number array is x1, y1, x2, y2.
struct Placement {
  const char* name;
  bool single;
  bool first;
  int score_x, score_y;
  int name_x, name_y;
  int cpu_x, cpu_y, level_y;
  int turn_x, speed_y, chain_y, clear_y;
  int icon[4];
  int count_x, count_y;
  int shade[4];
  int lost_x, lost_y, leave_x, leave_y;
  int mask1[4];
  int mask2[4];
  int field_frame[4];
  int next_frame[4];
};

// The two layouts that share the screen differ only by 450 pixels in x: the score is at 338
// against 788, and the shade runs from 88 against 538.
const Placement kPlacements[] = {
    {"alone", true, true, 775, 20, 820, 370, 750, 370, 390, 820, 520, 540, 560,
     {1000, 270, 1026, 296}, 1035, 270, {275, -30, 1174, 669}, 450, 320, 350, 340,
     {960, 120, 1175, 430}, {780, 330, 1175, 430}, {299, 19, 698, 618}, {799, 119, 948, 318}},
    {"left of two", false, true, 338, 100, 360, 325, 325, 325, 345, 360, 400, 420, 440,
     {450, 275, 463, 288}, 467, 275, {88, 75, 537, 424}, 225, 250, 125, 270,
     {430, 200, 537, 355}, {340, 305, 537, 355}, {99, 99, 298, 398}, {349, 199, 423, 298}},
    {"right of two", false, false, 788, 100, 810, 325, 775, 325, 345, 810, 400, 420, 440,
     {900, 275, 913, 288}, 917, 275, {538, 75, 987, 424}, 675, 250, 575, 270,
     {880, 200, 987, 355}, {790, 305, 987, 355}, {549, 99, 748, 398}, {799, 199, 873, 298}},
};

TEST_F(DisplayTest, LayoutOfTheThreePlacements)
{
  const unsigned int white = DxLib::GetColor(255, 255, 255);
  const unsigned int black = DxLib::GetColor(0, 0, 0);
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    Field field(m_main, m_point, p.single, p.first);
    field.m_falling_speed = 3;
    field.m_erased_total = 57;
    field.m_max_chain = 2;
    field.m_all_clear_count = 1;
    field.DBV = Field::SpeedUp();
    field.m_all_clear = true;
    // The point and the pause are set only around the draw and restored before any ASSERT, so a
    // failed assertion that returns early never leaves the static pause on for later tests.
    m_point = -8;
    Field::IsPause() = true;
    const std::vector<DrawCall> calls = DrawnBy(field);
    Field::IsPause() = false;
    m_point = 0;

    // The counters, with their full-width spaces.
    const std::vector<std::string> texts = Texts(calls);
    // The four counters come first among the texts, in this order, each at 20 pixels below the one
    // before.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], At(p.score_x, p.score_y, Utf8(u8"落下速度：　　　　 3")));
    EXPECT_EQ(texts[1], At(p.score_x, p.score_y + 20, Utf8(u8"昇華プロペット数：　 57")));
    EXPECT_EQ(texts[2], At(p.score_x, p.score_y + 40, Utf8(u8"最大連続昇華回数： 2")));
    EXPECT_EQ(texts[3], At(p.score_x, p.score_y + 60, Utf8(u8"全昇華回数：　　　 1")));
    // Every string on the field, of either drawing function, is white.
    for (const DrawCall& call : calls) {
      if (call.function == "DrawString" || call.function == "DrawFormatString") {
        EXPECT_EQ(call.args[2], white) << call.text;
      }
    }

    EXPECT_TRUE(HasText(calls, At(p.name_x, p.name_y, Utf8(u8"あなた"))));
    EXPECT_TRUE(HasText(calls, At(p.turn_x, p.speed_y, Utf8(u8"スピードアップ！"))));
    EXPECT_TRUE(HasText(calls, At(p.turn_x, p.clear_y, Utf8(u8"全昇華！！"))));

    // The masks, filled black, after every piece and before the frames,
    // whose innermost outline lies on the given rectangle.
    const std::vector<DrawCall> mask1 = Calls(calls, "DrawBox", Rect(p.mask1[0], p.mask1[1], p.mask1[2], p.mask1[3]));
    const std::vector<DrawCall> mask2 = Calls(calls, "DrawBox", Rect(p.mask2[0], p.mask2[1], p.mask2[2], p.mask2[3]));
    ASSERT_EQ(mask1.size(), 1u);
    ASSERT_EQ(mask2.size(), 1u);
    EXPECT_EQ(mask1[0].args[4], black);
    // A sixth argument of 1 fills the box, so the masks cover whatever lies under them.
    EXPECT_EQ(mask1[0].args[5], 1);
    EXPECT_EQ(mask2[0].args[5], 1);
    // Finds the last piece (any graph drawn left of the obstacle icon), the first mask and the
    // last black outline on the field frame. The three indices must come in that order, which
    // shows that the masks cover the pieces and the frames are drawn over the masks.
    std::size_t last_piece = 0;
    std::size_t first_mask = calls.size();
    std::size_t first_frame = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const std::vector<double>& a = calls[i].args;
      if (calls[i].function == "DrawExtendGraph" && a[0] < p.icon[0]) {
        last_piece = i;
      }
      if (calls[i].function == "DrawBox" && a == mask1[0].args && first_mask == calls.size()) {
        first_mask = i;
      }
      if (calls[i].function == "DrawBox"
          && a == std::vector<double>{double(p.field_frame[0]), double(p.field_frame[1]),
                                      double(p.field_frame[2]), double(p.field_frame[3]), double(black), 0}) {
        first_frame = i;
      }
    }
    EXPECT_LT(last_piece, first_mask);
    EXPECT_LT(first_mask, first_frame);
    EXPECT_LT(first_frame, calls.size());
    EXPECT_EQ(Calls(calls, "DrawBox",
                    Rect(p.next_frame[0], p.next_frame[1], p.next_frame[2], p.next_frame[3]))
                  .size(),
              1u);

    // The obstacle icon and count: 8 points owed are two pieces.
    const std::vector<DrawCall> icon =
        Calls(calls, "DrawExtendGraph", Rect(p.icon[0], p.icon[1], p.icon[2], p.icon[3]));
    ASSERT_EQ(icon.size(), 1u);
    // The icon uses the obstacle's image from the template table.
    EXPECT_EQ(icon[0].args[4], Image(Field::m_ZorbetNumber));
    EXPECT_EQ(icon[0].args[5], 1);
    EXPECT_TRUE(HasText(calls, At(p.count_x, p.count_y, Utf8(u8"×2"))));

    // The pause: a translucent black box over the field; the texts only on
    // the first field, at the same place whatever the layout.
    const std::vector<DrawCall> shade =
        Calls(calls, "DrawBox", Rect(p.shade[0], p.shade[1], p.shade[2], p.shade[3]));
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_EQ(shade[0].args[4], black);
    EXPECT_EQ(shade[0].args[5], 1);
    // Blend mode 1 with parameter 100 makes the shade translucent rather than opaque.
    EXPECT_EQ(shade[0].blendMode, 1);
    EXPECT_EQ(shade[0].blendParam, 100);
    const std::string pause1 = At(300, 500, Utf8(u8"     一時停止中です。再開するにはSpaceキーを、"));
    const std::string pause2 =
        At(300, 540, Utf8(u8"中断するにはEscapeキーまたはDeleteキーを押して下さい。"));
    EXPECT_EQ(HasText(calls, pause1), p.first);
    EXPECT_EQ(HasText(calls, pause2), p.first);
    // The blend mode is put back after the box.
    ASSERT_FALSE(Calls(calls, "SetDrawBlendMode").empty());
    // The last blend call sets mode 0 with parameter 100, so the drawing that follows is opaque.
    EXPECT_EQ(Calls(calls, "SetDrawBlendMode").back().args, (std::vector<double>{0, 100}));

    // A computer field names its player and level instead.
    field.m_is_cpu = true;
    field.m_player_name = Field::Template_PlayerLevel(2);
    field.m_level_name = Field::Template_PlayerLevel(4);
    const std::vector<DrawCall> cpu = DrawnBy(field);
    EXPECT_TRUE(HasText(cpu, At(p.cpu_x, p.cpu_y, Utf8(u8"CPU：スムース"))));
    EXPECT_TRUE(HasText(cpu, At(p.cpu_x, p.level_y, Utf8(u8"レベル：ベースフィールド"))));
    // The name slot of a human player stays unused on a computer field.
    EXPECT_FALSE(HasText(cpu, At(p.name_x, p.name_y, Utf8(u8"スムース"))));

    // The chain text while erasing.
    field.m_game_mode = Field::Erasing();
    field.m_chain = 2;
    EXPECT_TRUE(HasText(DrawnBy(field), At(p.turn_x, p.chain_y, Utf8(u8"2 連昇華！"))));

    // The result box of a lost and of a won game.
    const std::string leave = Utf8(u8"EscapeキーまたはDeleteキーを押して終了して下さい。");
    field.m_game_mode = Field::Losing();
    const std::vector<DrawCall> lost = DrawnBy(field);
    EXPECT_TRUE(HasText(lost, At(p.lost_x, p.lost_y, Utf8(u8"ゲームオーバーです。"))));
    EXPECT_TRUE(HasText(lost, At(p.leave_x, p.leave_y, leave)));
    // A finished game draws the same shade box as the pause.
    EXPECT_EQ(Calls(lost, "DrawBox", Rect(p.shade[0], p.shade[1], p.shade[2], p.shade[3])).size(), 1u);
    field.m_game_mode = Field::Winning();
    EXPECT_TRUE(HasText(DrawnBy(field), At(p.lost_x, p.lost_y, Utf8(u8"ゲームクリアです。"))));
    // Hidden, the field is drawn without box or texts.
    field.m_show_result = false;
    const std::vector<DrawCall> hidden = DrawnBy(field);
    EXPECT_FALSE(HasText(hidden, At(p.leave_x, p.leave_y, leave)));
    EXPECT_TRUE(Calls(hidden, "DrawBox", Rect(p.shade[0], p.shade[1], p.shade[2], p.shade[3])).empty());
  }
}

// A field with no speed-up, no all-clear, no chain and no pause draws just its four counters and
// the player's name.
TEST_F(DisplayTest, NoTurnTextsOnAPlainField)
{
  Field field(m_main, m_point, true, true);
  const std::vector<std::string> texts = Texts(DrawnBy(field));
  // The four counters and the name, nothing else.
  EXPECT_EQ(texts.size(), 5u);
  // A first erase step draws no chain text.
  field.m_game_mode = Field::Erasing();
  field.m_chain = 1;
  EXPECT_EQ(Texts(DrawnBy(field)).size(), 5u);
}

// Cell (12, 0) is marked for erasing and (12, 1) is not. With cells 50 pixels wide and row 12 at y
// 570, they sit at x 300 and x 350.
TEST_F(DisplayTest, EraseFadeBrightness)
{
  Field field(m_main, m_point, true, true);
  field.m_game_mode = Field::Erasing();
  Occupy(field, 12, 0, Image(0));
  field.m_erase_degree[12][0] = 4;
  Occupy(field, 12, 1, Image(1));
  const std::vector<double> marked = Rect(300, 570, 350, 620);
  const std::vector<double> rest = Rect(350, 570, 400, 620);
  struct Case {
    int step;
    int red;
    int green_blue;
  };
  // Red fades linearly, green and blue with the square: through red to black.
  for (const Case& c : {Case{0, 255, 255}, Case{25, 127, 63}, Case{50, 0, 0}}) {
    SCOPED_TRACE(c.step);
    field.step = c.step;
    const std::vector<DrawCall> calls = DrawnBy(field);
    const std::vector<DrawCall> faded = Calls(calls, "DrawExtendGraph", marked);
    ASSERT_EQ(faded.size(), 1u);
    EXPECT_EQ(faded[0].args[4], Image(0));
    EXPECT_EQ(faded[0].brightRed, c.red);
    EXPECT_EQ(faded[0].brightGreen, c.green_blue);
    EXPECT_EQ(faded[0].brightBlue, c.green_blue);
    const std::vector<DrawCall> plain = Calls(calls, "DrawExtendGraph", rest);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].brightRed, 255);
    EXPECT_EQ(plain[0].brightGreen, 255);
    const std::vector<DrawCall> brights = Calls(calls, "SetDrawBright");
    // The brightness is set once, for the fading cell, and then put back to full white, so the
    // unmarked cell is drawn at 255.
    ASSERT_EQ(brights.size(), 2u);
    EXPECT_EQ(brights[0].args, (std::vector<double>{double(c.red), double(c.green_blue), double(c.green_blue)}));
    EXPECT_EQ(brights[1].args, (std::vector<double>{255, 255, 255}));
  }
}

// The count is the debt divided by four and rounded down, as −15 giving ×3 shows. Nothing at all
// is drawn below a debt of 8, even though −7 would give 1.
TEST_F(DisplayTest, ObstacleCountOnlyFromEightPointsBehind)
{
  Field field(m_main, m_point, true, true);
  struct Case {
    int point;
    const char8_t* count;  // nullptr: no icon
  };
  for (const Case& c : {Case{-8, u8"×2"}, Case{-20, u8"×5"}, Case{-15, u8"×3"}, Case{-7, nullptr},
                        Case{0, nullptr}, Case{12, nullptr}}) {
    SCOPED_TRACE(c.point);
    m_point = c.point;
    const std::vector<DrawCall> calls = DrawnBy(field);
    const std::vector<DrawCall> icon = Calls(calls, "DrawExtendGraph", Rect(1000, 270, 1026, 296));
    if (c.count == nullptr) {
      EXPECT_TRUE(icon.empty());
      for (const std::string& text : Texts(calls)) {
        EXPECT_EQ(text.find(Utf8(u8"×")), std::string::npos) << text;
      }
    } else {
      EXPECT_EQ(icon.size(), 1u);
      EXPECT_TRUE(HasText(calls, At(1035, 270, Utf8(c.count))));
    }
  }
  m_point = 0;
}

// Checks which modes draw the resting cells and the current pair.
TEST_F(DisplayTest, CellsByMode)
{
  Field field(m_main, m_point, true, true);
  Occupy(field, 12, 7, Image(2));
  Occupy(field, 0, 3, Image(1));  // the hidden row is drawn above the frame
  // The current pair's pieces at a known place: drawn over their cell and
  // one pixel more.
  PlopetPair& current = field.m_handle_table.m_pairs[field.m_queue[0]];
  current.m_axis.m_x = 300;
  current.m_axis.m_y = 120;
  current.m_second.m_x = 300;
  current.m_second.m_y = 70;
  // A piece's y is its bottom edge: the axis piece at y 120 covers 70 to 121, so this rectangle
  // matches only the axis piece.
  const std::vector<double> pair_piece = Rect(300, 70, 351, 121);
  // Cell (12, 7) lies at x 300 + 7 × 50 = 650. The hidden cell (0, 3) lies at x 450 and y 570 − 12
  // × 50 = −30, above the frame.
  const std::vector<double> resting = Rect(650, 570, 700, 620);
  const std::vector<double> hidden_row = Rect(450, -30, 500, 20);
  struct Case {
    const std::string& mode;
    bool cells;
    bool pair;
  };
  const Case cases[] = {
      {Field::Sliding(), true, true},    {Field::Falling(), true, true},
      {Field::LeftRotating(), true, true}, {Field::Switching(), true, true},
      {Field::Reloading(), true, false}, {Field::Erasing(), true, false},
      {Field::Dropping(), true, false},  {Field::Losing(), true, true},
      {Field::Winning(), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    field.m_game_mode = c.mode;
    const std::vector<DrawCall> calls = DrawnBy(field);
    EXPECT_EQ(Calls(calls, "DrawExtendGraph", resting).size(), c.cells ? 1u : 0u);
    EXPECT_EQ(Calls(calls, "DrawExtendGraph", hidden_row).size(), c.cells ? 1u : 0u);
    EXPECT_EQ(Calls(calls, "DrawExtendGraph", pair_piece).size(), c.pair ? 1u : 0u);
  }

  // A name that is not a mode draws no cells and no current pair; the three
  // waiting pairs are drawn whatever the mode, the pair that entered last
  // never.
  field.m_game_mode = std::string("bogus");
  const std::vector<DrawCall> calls = DrawnBy(field);
  // Six graphs are drawn: the three waiting pairs, two pieces each, and nothing else.
  EXPECT_EQ(Calls(calls, "DrawExtendGraph").size(), 6u);
  for (unsigned int i = 1; i <= 3; ++i) {
    const PlopetPair& waiting = field.m_handle_table.m_pairs[field.m_queue[i]];
    EXPECT_EQ(Calls(calls, "DrawExtendGraph",
                    Rect(waiting.m_axis.m_x, waiting.m_axis.m_y - 50, waiting.m_axis.m_x + 51,
                         waiting.m_axis.m_y + 1))
                  .size(),
              1u);
  }
}

// The moving piece is drawn at y 520 + step, from row 11 at step 0 down to row 12 at step 50.
TEST_F(DisplayTest, ADroppingPieceIsDrawnOnlyInFlight)
{
  Field field(m_main, m_point, true, true);
  field.m_game_mode = Field::Dropping();
  // The piece is written into its destination (12, 2), which stays free
  // while it drops from (11, 2).
  field.m_image[12][2] = Image(3);
  field.m_dropping[12][2] = true;
  for (const int step : {0, 20, 50}) {
    SCOPED_TRACE(step);
    field.step = step;
    const std::vector<DrawCall> calls = DrawnBy(field);
    const std::vector<DrawCall> moving =
        Calls(calls, "DrawExtendGraph", Rect(400, 520 + step, 450, 570 + step));
    ASSERT_EQ(moving.size(), 1u);
    EXPECT_EQ(moving[0].args[4], Image(3));
    // At step 50 the moving rectangle is the destination cell itself, so the check that the cell
    // stays empty is skipped there.
    if (step != 50) {
      EXPECT_TRUE(Calls(calls, "DrawExtendGraph", Rect(400, 570, 450, 620)).empty());
    }
  }
}

TEST_F(DisplayTest, BothFieldsShadeThemselvesOnlyTheFirstExplains)
{
  int other_point = 0;
  Field left(m_main, m_point, false, true);
  Field right(m_main, other_point, false, false);
  Occupy(left, 12, 0, Image(0));
  Occupy(right, 12, 7, Image(3));
  Field::IsPause() = true;
  DxLib::ClearDrawScreen();
  const std::vector<DrawCall> drawn_left = DrawnBy(left);
  const std::vector<DrawCall> drawn_right = DrawnBy(right);
  Field::IsPause() = false;
  const std::string pause = At(300, 500, Utf8(u8"     一時停止中です。再開するにはSpaceキーを、"));
  EXPECT_TRUE(HasText(drawn_left, pause));
  EXPECT_FALSE(HasText(drawn_right, pause));
  EXPECT_EQ(Calls(drawn_left, "DrawBox", Rect(88, 75, 537, 424)).size(), 1u);
  EXPECT_EQ(Calls(drawn_right, "DrawBox", Rect(538, 75, 987, 424)).size(), 1u);
  // The frame's bright middle outline (ten pixels out) shows through the
  // shade, dimmed by its alpha of 100.
  const DxLib::Test::Rgba dimmed = *DxLib::Test::ReadPixel(89, 200);
  EXPECT_NEAR(dimmed.r, 155, 2);
  EXPECT_NEAR(dimmed.g, 155, 2);
  // Keeps an image of the two paused fields in the test's temporary folder; the save itself must
  // succeed.
  EXPECT_TRUE(DxLib::Test::SaveFramePng(::testing::TempDir() + "tarvelle_two_fields_paused.png"));
}

TEST_F(DisplayTest, MasksHideThePairsSlidingUpTheQueue)
{
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first);
    Field field(m_main, m_point, false, first);
    // Play to the first frame of the slide after a reload: the last waiting
    // pair still stands at the slot where pairs enter, outside the box.
    for (int frame = 0; frame < 2000; ++frame) {
      const bool reloading = field.m_game_mode.m_mode == Field::Reloading();
      Hold({DxLib::KEY_INPUT_DOWN});
      field.Update();
      if (reloading) {
        break;
      }
    }
    Hold({});
    // One more update with no key held brings the field to the first frame of the slide.
    field.Update();
    ASSERT_EQ(field.m_game_mode.m_mode, Field::Sliding());
    const PlopetPair& last = field.m_handle_table.m_pairs[field.m_queue[3]];
    // The last pair still stands at least 16/5 of a piece to the right of the queue's start, in
    // the slot where pairs enter.
    ASSERT_GE(last.m_axis.m_x, field.m_next_x0 + 16 * field.m_plopet_size / 5);

    DxLib::ClearDrawScreen();
    const std::vector<DrawCall> calls = DrawnBy(field);
    EXPECT_EQ(Calls(calls, "DrawExtendGraph",
                    Rect(last.m_axis.m_x, last.m_axis.m_y - 25, last.m_axis.m_x + 26,
                         last.m_axis.m_y + 1))
                  .size(),
              1u);
    // The pair's graph is still drawn, at half size, but the pixel at its middle reads back black:
    // the mask is drawn over it.
    EXPECT_EQ(*DxLib::Test::ReadPixel(last.m_axis.m_x + 12, last.m_axis.m_y - 12),
              (DxLib::Test::Rgba{0, 0, 0, 255}));
  }
}

}  // namespace
