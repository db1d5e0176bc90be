// Rules of play on small fixtures: the slide of a new pair, the fall, shifts,
// rotations and switches, landing and dropping, erasing in chains, score,
// speed, obstacle pairs and the end of a game. Fields are driven frame by
// frame with scripted keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "support/ErrorReports.hpp"
#include "support/PlayDriver.hpp"

namespace {

using test_support::RunPlayFrame;
using test_support::RunUntilMode;
using test_support::ScriptedKeys;

constexpr int kLeft = DxLib::KEY_INPUT_LEFT;
constexpr int kRight = DxLib::KEY_INPUT_RIGHT;
constexpr int kDown = DxLib::KEY_INPUT_DOWN;
constexpr int kRotateLeft = DxLib::KEY_INPUT_C;
constexpr int kRotateRight = DxLib::KEY_INPUT_Z;
constexpr int kSwitch = DxLib::KEY_INPUT_X;

class PlayTest : public test_support::HeadlessKitTest {
protected:
  void SetUp() override
  {
    DxLib::Test::SetRandomSeed(20240611u);
    GameStatusOfTarvelle::IsPause() = false;
  }
  void TearDown() override
  {
    // No rule of play may send the program to its error screen.
    EXPECT_EQ(m_main.m_mode, "playing");
    test_support::SettleErrors();
  }

  GameStatusOfTarvelle& NewField(const bool single = true)
  {
    m_field = std::make_unique<GameStatusOfTarvelle>(m_main, m_point, single, true);
    m_field->m_key_source = &m_keys;
    return *m_field;
  }

  // A new field whose first pair has slid in and is falling.
  GameStatusOfTarvelle& FallingField(const bool single = true)
  {
    GameStatusOfTarvelle& field = NewField(single);
    RunUntilMode(field, m_keys, "falling");
    return field;
  }

  void Frame(std::initializer_list<int> held = {}) { RunPlayFrame(*m_field, m_keys, held); }
  void Frames(const int n, std::initializer_list<int> held = {})
  {
    for (int i = 0; i < n; ++i) {
      Frame(held);
    }
  }
  int UntilMode(const std::string& mode, const int limit = 2000)
  {
    return RunUntilMode(*m_field, m_keys, mode, limit);
  }

  static int Colour(const unsigned int k) { return GameStatusOfTarvelle::PlopetImageTableTemplate()[k]; }
  static int Obstacle() { return Colour(GameStatusOfTarvelle::m_ZorbetNumber); }

  void Put(const unsigned int row, const unsigned int column, const int image)
  {
    m_field->m_image[row][column] = image;
    m_field->m_movability[row][column] = false;
  }

  // As if a pair had just landed on the grid as it is now: the turn runs on
  // from the landing's droppability check.
  void Land()
  {
    m_field->DBS = "not fallable";
    m_field->CheckDroppability();
    const std::string next = m_field->DBS;
    m_field->DBS = "nothing";
    Memorise(m_field->m_game_mode, next, "test", 0, "Land");
  }

  PlopetHandle& Current() { return *m_field->CurrentPlopetHandle(0); }
  PlopetPair& CurrentPair() { return static_cast<PlopetPair&>(Current()); }

  ModeHandle m_main{"SystemMode", "playing"};
  int m_point = 0;
  ScriptedKeys m_keys;
  std::unique_ptr<GameStatusOfTarvelle> m_field;
};

// --- Sliding in -------------------------------------------------------------------

TEST_F(PlayTest, FirstSlideOfALargeField)
{
  GameStatusOfTarvelle& field = NewField(true);
  int arrived = 0;
  int frames = 0;
  while (field.m_game_mode.m_mode == "sliding" && frames < 200) {
    Frame({kLeft, kRotateLeft});  // keys do nothing during a slide
    ++frames;
    if (arrived == 0 && field.step != 0 && field.step % 210 == 0) {
      arrived = frames;
    }
  }
  EXPECT_EQ(arrived, 31);
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(field.step, 0);
  EXPECT_EQ(field.DBV, "nothing");
  EXPECT_EQ(field.DBS, "nothing");
  EXPECT_EQ(field.m_game_mode.m_file, "Playing/GameStatus/./Sliding/a.cpp");
  EXPECT_EQ(field.m_game_mode.m_line, 118);
  const int xs[4] = {300, 821, 871, 921};
  const int ys[4] = {20, 245, 240, 345};
  for (unsigned int p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(field.CurrentPlopetHandle(p)->m_x, xs[p]);
    EXPECT_EQ(field.CurrentPlopetHandle(p)->m_y, ys[p]);
  }
  EXPECT_EQ(Current().m_vx, 0.0f);
  EXPECT_EQ(Current().m_vy, 1.25f);  // five Down steps at speed 0
}

TEST_F(PlayTest, SlideOfASmallFieldAndOfAnObstaclePair)
{
  NewField(false);
  EXPECT_EQ(UntilMode("falling"), 27);

  NewField(true);
  m_field->m_handle_table.m_pairs[0].m_acceleration = 0.2f;
  EXPECT_EQ(UntilMode("falling"), 48);
}

TEST_F(PlayTest, StartingFallSpeed)
{
  struct Case {
    bool single;
    int point;
    unsigned int speed;
    float vy;
  };
  const Case cases[] = {
      {true, 0, 0, 1.25f},    {true, 5, 0, 1.25f},  {true, -7, 0, 1.25f},
      {true, -17, 3, 4.375f}, {false, 0, 100, 12.5f}, {true, -80000, 0, 25.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    NewField(c.single);
    m_point = c.point;
    m_field->m_falling_speed = c.speed;
    UntilMode("falling");
    EXPECT_EQ(Current().m_vy, c.vy);
  }
}

// --- Falling and landing ------------------------------------------------------------

TEST_F(PlayTest, APairFallsRowByRowAndLandsUpright)
{
  GameStatusOfTarvelle& field = FallingField();
  const unsigned int pair = field.m_queue[0];
  int frames = 0;
  while (field.m_game_mode.m_mode == "falling" && frames < 1000) {
    Frame({kDown});
    ++frames;
  }
  EXPECT_EQ(field.m_game_mode.m_mode, "reloading");
  EXPECT_EQ(field.m_game_mode.m_line, 60);
  const PlopetPair& landed = field.m_handle_table.m_pairs[pair];
  EXPECT_EQ(field.m_image[12][0], landed.m_axis.m_image_handle);
  EXPECT_EQ(field.m_image[11][0], landed.m_second.m_image_handle);
  EXPECT_FALSE(field.m_movability[12][0]);
  EXPECT_FALSE(field.m_movability[11][0]);
  EXPECT_TRUE(field.m_movability[10][0]);
  Frame();
  EXPECT_EQ(field.m_game_mode.m_mode, "sliding");
  EXPECT_EQ(field.m_queue[4], pair);  // the pair just played enters again
}

TEST_F(PlayTest, DownCountsOnlyWithoutAnotherRequest)
{
  GameStatusOfTarvelle& field = FallingField();
  const float vy = Current().m_vy;
  Frame({kDown, kLeft});  // a left shift in column 0: refused, and no hurry either
  EXPECT_EQ(Current().m_vy, vy);
  EXPECT_EQ(field.m_game_mode.m_mode, "falling");
  Frame({kDown});
  EXPECT_EQ(Current().m_vy, vy + 0.25f);
}

// --- Shifting ------------------------------------------------------------------------

TEST_F(PlayTest, TappedShiftsMoveOneColumn)
{
  GameStatusOfTarvelle& field = FallingField();
  Frame({kRight});
  Frame({kRight});
  EXPECT_EQ(field.m_game_mode.m_mode, "right shifting");
  std::vector<int> xs;
  while (field.m_game_mode.m_mode != "falling") {
    const int x = Current().m_x;
    Frame();
    xs.push_back(Current().m_x - x);
  }
  // A tapped right shift creeps 1 pixel a frame.
  EXPECT_EQ(xs, std::vector<int>(50, 1));
  EXPECT_EQ(field.m_column, 1u);
  EXPECT_EQ(CurrentPair().m_second_column, 1u);
  EXPECT_EQ(Current().m_x, 350);
  EXPECT_EQ(Current().m_vx, 0.0f);

  Frame({kLeft});
  Frame({kLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "left shifting");
  EXPECT_EQ(field.m_column, 0u);  // a left shift counts its target at once
  xs.clear();
  while (field.m_game_mode.m_mode != "falling") {
    const int x = Current().m_x;
    Frame();
    xs.push_back(Current().m_x - x);
  }
  // ...and a tapped left shift 2 pixels a frame.
  EXPECT_EQ(xs[2], -2);
  EXPECT_EQ(field.m_column, 0u);
  EXPECT_EQ(Current().m_x, 300);
}

TEST_F(PlayTest, ShiftsAreRefusedAtWallsAndByBothKeys)
{
  GameStatusOfTarvelle& field = FallingField();
  for (const std::initializer_list<int> keys : {std::initializer_list<int>{kLeft},
                                                std::initializer_list<int>{kLeft, kRight}}) {
    Frame(keys);
    EXPECT_EQ(field.m_game_mode.m_mode, "falling");
    EXPECT_EQ(field.DBS, "nothing");
    EXPECT_EQ(Current().m_vx, 0.0f);
    EXPECT_EQ(field.m_column, 0u);
  }
}

TEST_F(PlayTest, AHeldShiftStopsAtAPieceInItsColumn)
{
  GameStatusOfTarvelle& field = FallingField();
  for (unsigned int r = 1; r <= 12; ++r) {
    Put(r, 2, Obstacle());
  }
  int frames = 0;
  bool bounced = false;
  while (!(field.m_column == 1 && field.m_game_mode.m_mode == "falling") && frames < 300) {
    Frame({kRight});
    bounced = bounced || field.m_game_mode.m_mode == "left shifting";
    ++frames;
  }
  EXPECT_FALSE(bounced);  // too slow to bounce: it stops exactly in its column
  EXPECT_EQ(field.m_column, 1u);
  EXPECT_EQ(Current().m_x, 350);
  Frames(5, {kRight});
  EXPECT_EQ(field.m_game_mode.m_mode, "falling");
  EXPECT_EQ(field.m_column, 1u);
}

TEST_F(PlayTest, AFastShiftBouncesOffTheWall)
{
  GameStatusOfTarvelle& field = FallingField();
  bool bounced = false;
  int frames = 0;
  while (!(field.m_column == 7 && field.m_game_mode.m_mode == "falling") && frames < 300) {
    Frame({kRight});
    bounced = bounced || field.m_game_mode.m_mode == "left shifting";
    ++frames;
  }
  EXPECT_TRUE(bounced);
  EXPECT_EQ(field.m_column, 7u);  // a right shift rests in the column it reached
  EXPECT_EQ(Current().m_x, 650);

  // Back to the left wall: the bounce rests one column right of it, and the
  // held key then starts a slow shift into column 0.
  bounced = false;
  frames = 0;
  while (!bounced && frames < 300) {
    Frame({kLeft});
    bounced = field.m_game_mode.m_mode == "right shifting";
    ++frames;
  }
  ASSERT_TRUE(bounced);
  UntilMode("falling");
  EXPECT_EQ(field.m_column, 1u);
  EXPECT_EQ(Current().m_x, 350);
  Frame({kLeft});
  Frame({kLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "left shifting");
  EXPECT_EQ(field.m_column, 0u);
}

// --- Rotating and switching ---------------------------------------------------------

TEST_F(PlayTest, RotationsTakeAQuarterTurn)
{
  GameStatusOfTarvelle& field = FallingField();
  // Left rotation of an upright pair in column 0: refused by the wall.
  Frame({kRotateLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "falling");
  EXPECT_EQ(field.m_angular_velocity, 0.0f);
  // Right rotation: 90 down to 0 in 18 frames, the second piece to the right.
  Frame({kRotateRight});
  EXPECT_EQ(field.m_game_mode.m_mode, "right rotating");
  Frame();
  EXPECT_EQ(field.m_angle.m_residue, 85);
  const int frames = 1 + UntilMode("falling");
  EXPECT_EQ(frames, 18);
  EXPECT_EQ(field.m_angle.m_residue, 0);
  EXPECT_EQ(field.m_angular_velocity, 0.0f);
  EXPECT_EQ(CurrentPair().m_second_row, field.m_row);
  EXPECT_EQ(CurrentPair().m_second_column, 1u);
  EXPECT_EQ(field.DBV, "nothing");
  EXPECT_EQ(field.m_game_mode.m_line, 33);

  // A second press during the turn speeds it up: 4 frames at 5, 7 at 10.
  Frame({kRotateLeft});
  Frame();
  Frames(3);
  Frame({kRotateLeft});
  EXPECT_EQ(field.m_angular_velocity, 10.0f);
  EXPECT_EQ(5 + UntilMode("falling"), 11);
  EXPECT_EQ(field.m_angle.m_residue, 90);
}

TEST_F(PlayTest, RotationsAreRefusedByPiecesAndTheWall)
{
  GameStatusOfTarvelle& field = FallingField();
  // Shift to the right wall: a right rotation of an upright pair is refused.
  int frames = 0;
  while (!(field.m_column == 7 && field.m_game_mode.m_mode == "falling") && frames < 300) {
    Frame({kRight});
    ++frames;
  }
  Frame({kRotateRight});
  EXPECT_EQ(field.m_game_mode.m_mode, "falling");
  // A left rotation there is fine unless the cell to the left is taken.
  Put(field.m_row, 6, Obstacle());
  Frame({kRotateLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "falling");
  EXPECT_EQ(field.m_angular_velocity, 0.0f);
  field.m_image[field.m_row][6] = 0;
  field.m_movability[field.m_row][6] = true;
  Frame();  // a rotation key acts on the frame it goes down
  Frame({kRotateLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "left rotating");
  UntilMode("falling");
  EXPECT_EQ(field.m_angle.m_residue, 180);
  EXPECT_EQ(CurrentPair().m_second_column, 6u);
}

// A rotation request dropped on the frame the pair passes a row keeps its
// speed; a later key of the other direction may not outweigh it, and then the
// pair turns the way its speed points. That turn is the one checked.
TEST_F(PlayTest, ALeftoverSpeedTurnsThePairTheOtherWayOnlyWhereItFits)
{
  GameStatusOfTarvelle& field = FallingField();
  Frame({kRotateRight});
  UntilMode("falling");
  ASSERT_EQ(field.m_angle.m_residue, 0);

  field.m_angular_velocity = -10.0f;  // two right turns left behind
  Put(field.m_row + 1, 0, Obstacle());
  Frame({kRotateLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "falling");
  EXPECT_EQ(field.m_angular_velocity, 0.0f);
  EXPECT_EQ(field.m_angle.m_residue, 0);

  // With no speed left the key's own way is tested: a further press during
  // the turn would turn the pair that way.
  field.m_angular_velocity = -5.0f;
  Frame();
  Frame({kRotateRight});
  EXPECT_EQ(field.m_game_mode.m_mode, "falling");
  field.m_angular_velocity = -5.0f;
  Frame();
  Frame({kRotateLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "left rotating");
  EXPECT_EQ(field.m_angular_velocity, 0.0f);
  UntilMode("falling");
  EXPECT_EQ(field.m_angle.m_residue, 0);

  field.m_image[field.m_row + 1][0] = 0;
  field.m_movability[field.m_row + 1][0] = true;
  field.m_angular_velocity = -10.0f;
  Frame();
  Frame({kRotateLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "left rotating");
  UntilMode("falling");
  EXPECT_EQ(field.m_angle.m_residue, 270);
  EXPECT_EQ(CurrentPair().m_second_row, field.m_row + 1);
}

TEST_F(PlayTest, ASwitchExchangesThePieces)
{
  GameStatusOfTarvelle& field = FallingField();
  const int axis = CurrentPair().m_axis.m_image_handle;
  Frame({kSwitch});
  EXPECT_EQ(field.m_game_mode.m_mode, "switching");
  const int y = Current().m_y;
  std::vector<int> offsets;
  while (field.m_game_mode.m_mode == "switching") {
    Frame();
    offsets.push_back(field.m_switch_offset);
  }
  EXPECT_EQ(offsets.size(), 25u);
  EXPECT_EQ(offsets[0], 2);  // 2.5 pixels a frame, truncated
  EXPECT_EQ(offsets[1], 4);
  // The axis piece now stands in row 0, above the second piece.
  EXPECT_EQ(field.m_angle.m_residue, 270);
  EXPECT_EQ(field.m_row, 0u);
  EXPECT_EQ(CurrentPair().m_second_row, 1u);
  EXPECT_EQ(Current().m_y, y - 50);
  EXPECT_EQ(CurrentPair().m_axis.m_image_handle, axis);
  EXPECT_EQ(field.m_switch_offset, 0);
  EXPECT_EQ(field.m_switch_velocity, 0.0f);
}

// An upright pair switched with its axis in row 1 has the axis in row 0; two
// left rotations would then lift the second piece above row 0 and out of the
// field. The second one is refused like any other refused rotation.
TEST_F(PlayTest, NoRotationLiftsAPieceAboveTheHiddenRow)
{
  GameStatusOfTarvelle& field = FallingField();
  Frame({kSwitch});
  UntilMode("falling");
  ASSERT_EQ(field.m_row, 0u);
  ASSERT_EQ(field.m_angle.m_residue, 270);
  Frame({kRotateLeft});
  UntilMode("falling");
  ASSERT_EQ(field.m_angle.m_residue, 0);
  ASSERT_EQ(field.m_row, 0u);
  Frame({kRotateLeft});
  EXPECT_EQ(field.m_game_mode.m_mode, "falling");
  EXPECT_EQ(field.m_angle.m_residue, 0);
  EXPECT_EQ(field.m_angular_velocity, 0.0f);
  EXPECT_EQ(field.DBP, "nothing");
  // Shifting on afterwards is safe, and so is the rest of the fall.
  testing::internal::CaptureStdout();
  Frames(60, {kRight});
  while (field.m_game_mode.m_mode != "reloading") {
    Frame({kDown});
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// --- Dropping -------------------------------------------------------------------------

TEST_F(PlayTest, DropTimingPerCell)
{
  struct Case {
    bool single;
    std::vector<int> frames;
  };
  for (const Case& c : {Case{true, {36, 14, 10}}, Case{false, {27, 9, 8}}}) {
    SCOPED_TRACE(c.single);
    GameStatusOfTarvelle& field = NewField(c.single);
    Put(8, 3, Colour(0));
    Put(9, 3, Colour(1));
    Land();
    ASSERT_EQ(field.m_game_mode.m_mode, "dropping");
    EXPECT_TRUE(field.m_dropping[10][3]);
    EXPECT_TRUE(field.m_dropping[9][3]);
    EXPECT_TRUE(field.m_movability[10][3]);
    EXPECT_EQ(field.m_image[10][3], Colour(1));
    EXPECT_EQ(field.m_image[8][3], 0);
    std::vector<int> frames;
    int count = 0;
    unsigned int row = 10;
    while (field.m_game_mode.m_mode == "dropping" && count < 200) {
      Frame();
      ++count;
      if (row < 12 && field.m_dropping[row + 1][3]) {
        frames.push_back(count);
        count = 0;
        ++row;
      }
    }
    frames.push_back(count);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(field.m_game_mode.m_mode, "reloading");
    EXPECT_EQ(field.m_game_mode.m_line, 52);
    EXPECT_EQ(field.m_image[12][3], Colour(1));
    EXPECT_EQ(field.m_image[11][3], Colour(0));
    EXPECT_FALSE(field.m_movability[12][3]);
    EXPECT_FALSE(field.m_dropping[12][3]);
    EXPECT_EQ(field.step, 0);
    EXPECT_EQ(field.m_drop_velocity, 0.0f);
  }
}

TEST_F(PlayTest, AHorizontalPairOverAGapDropsBeforeTheEraseTest)
{
  GameStatusOfTarvelle& field = FallingField();
  Put(12, 0, Obstacle());
  Frame({kRotateRight});
  UntilMode("falling");
  while (field.m_game_mode.m_mode == "falling") {
    Frame({kDown});
  }
  EXPECT_EQ(field.m_game_mode.m_mode, "dropping");
  EXPECT_FALSE(field.m_movability[11][0]);
  EXPECT_TRUE(field.m_dropping[12][1]);
  UntilMode("reloading");
  EXPECT_FALSE(field.m_movability[12][1]);
  EXPECT_TRUE(field.m_movability[11][1]);
}

// --- Erasing, chains and score ------------------------------------------------------------

TEST_F(PlayTest, ScoreOfATurn)
{
  struct Case {
    const char* name;
    bool chain;     // a second line forms after the first one is erased
    bool leftover;  // an obstacle piece stays behind
    int score;
    unsigned int max_chain;
    unsigned int all_clear_count;
  };
  const Case cases[] = {
      {"single", false, true, 4, 1, 0},
      {"single, all clear", false, false, 20, 1, 1},
      {"chain of two", true, true, 16, 2, 0},
      {"chain of two, all clear", true, false, 48, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameStatusOfTarvelle& field = NewField();
    for (unsigned int k = 0; k < 4; ++k) {
      Put(12, k, Colour(k));
    }
    if (c.chain) {
      // After the drop: _ first second third fourth.
      Put(11, 1, Colour(0));
      Put(11, 2, Colour(1));
      Put(11, 3, Colour(2));
      Put(12, 4, Colour(3));
    }
    if (c.leftover) {
      Put(12, 7, Obstacle());
    }
    Land();
    ASSERT_EQ(field.m_game_mode.m_mode, "erasing");
    EXPECT_EQ(UntilMode("reloading"), c.chain ? 51 + 36 + 51 : 51);
    EXPECT_EQ(m_point, 0);  // scored at the reload
    Frame();
    EXPECT_EQ(field.m_game_mode.m_mode, "sliding");
    EXPECT_EQ(m_point, c.score);
    EXPECT_EQ(field.m_all_clear, c.all_clear_count == 1);
    EXPECT_EQ(field.m_all_clear_count, c.all_clear_count);
    EXPECT_EQ(field.m_max_chain, c.max_chain);
    EXPECT_EQ(field.m_chain, 0u);
    EXPECT_EQ(field.m_erased, 0u);
    EXPECT_EQ(field.m_erased_total, c.chain ? 8u : 4u);
    for (unsigned int k = 0; k < 7; ++k) {
      EXPECT_EQ(field.m_image[12][k], 0);
      EXPECT_TRUE(field.m_movability[12][k]);
      EXPECT_EQ(field.m_erase_degree[12][k], 1u);
    }
    m_point = 0;
  }
}

TEST_F(PlayTest, ATurnWithoutAnEraseScoresNothingAndTheAllClearTextGoesWithTheSlide)
{
  GameStatusOfTarvelle& field = NewField();
  m_point = 7;
  field.m_all_clear = true;
  field.m_all_clear_count = 1;
  Put(12, 0, Colour(0));
  Put(12, 1, Colour(0));
  Land();
  ASSERT_EQ(field.m_game_mode.m_mode, "reloading");
  Frame();
  EXPECT_EQ(m_point, 7);
  EXPECT_TRUE(field.m_all_clear);
  EXPECT_EQ(field.m_all_clear_count, 1u);
  UntilMode("falling");
  EXPECT_FALSE(field.m_all_clear);
}

TEST_F(PlayTest, EraseFadeCountsFirstAndRemovesOnItsLastFrame)
{
  GameStatusOfTarvelle& field = NewField();
  for (unsigned int k = 0; k < 4; ++k) {
    Put(12, k, Colour(k));
  }
  Land();
  EXPECT_EQ(field.m_chain, 1u);
  Frame();
  EXPECT_EQ(field.m_erased, 4u);
  EXPECT_EQ(field.step, 1);
  Frames(49);
  EXPECT_EQ(field.step, 50);
  EXPECT_FALSE(field.m_movability[12][0]);
  Frame();
  EXPECT_TRUE(field.m_movability[12][0]);
  EXPECT_EQ(field.m_game_mode.m_mode, "reloading");
  EXPECT_EQ(field.m_game_mode.m_line, 96);
}

TEST_F(PlayTest, SpeedStepsAtTheFiftyPieceBoundary)
{
  struct Case {
    unsigned int total;
    unsigned int speed;
    unsigned int expected;
  };
  const Case cases[] = {
      {45, 0, 0},  {46, 0, 1},    {96, 0, 1},  // at most one step per erase step
      {146, 2, 3}, {9000, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    GameStatusOfTarvelle& field = NewField();
    field.m_erased_total = c.total;
    field.m_falling_speed = c.speed;
    for (unsigned int k = 0; k < 4; ++k) {
      Put(12, k, Colour(k));
    }
    Land();
    Frame();
    EXPECT_EQ(field.m_falling_speed, c.expected);
    EXPECT_EQ(field.DBV, c.expected != c.speed ? "speed up" : "nothing");
    UntilMode("sliding");
    EXPECT_EQ(field.DBV, "nothing");
  }
}

// --- Reloading ------------------------------------------------------------------------

TEST_F(PlayTest, ObstaclePairsEnterWhileTheFieldIsBehind)
{
  struct Case {
    int point;
    std::vector<bool> obstacles;  // per reload
    int after;
    float start_vy;  // of the pair that slides in after the last reload
  };
  const Case cases[] = {
      {-8, {true, false}, 0, 1.25f},
      {-7, {false}, -7, 1.25f},
      {-20, {true, true, false}, -4, 1.25f},
      {-40, {true}, -32, 2.25f},  // 5 + 4 steps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    GameStatusOfTarvelle& field = NewField();
    m_point = c.point;
    for (const bool obstacle : c.obstacles) {
      Memorise(field.m_game_mode, "reloading", "test", 0, "reload");
      Frame();
      ASSERT_EQ(field.m_game_mode.m_mode, "sliding");
      const PlopetPair& entered = field.m_handle_table.m_pairs[field.m_queue[4]];
      EXPECT_EQ(entered.m_acceleration, obstacle ? 0.2f : 0.5f);
      EXPECT_EQ(entered.m_axis.m_image_handle == Obstacle(), obstacle);
      EXPECT_EQ(entered.m_second.m_image_handle == Obstacle(), obstacle);
      EXPECT_EQ(entered.m_x, field.m_slot_x[4]);
      EXPECT_EQ(entered.m_y, field.m_slot_y[4]);
    }
    EXPECT_EQ(m_point, c.after);
    UntilMode("falling");
    EXPECT_EQ(Current().m_vy, c.start_vy);
  }
}

TEST_F(PlayTest, TheGameIsLostWhenTheEntryCellIsTaken)
{
  GameStatusOfTarvelle& field = NewField();
  Put(0, 0, Obstacle());  // the hidden cell above it does not count
  Memorise(field.m_game_mode, "reloading", "test", 0, "reload");
  Frame();
  EXPECT_EQ(field.m_game_mode.m_mode, "sliding");
  EXPECT_EQ(field.m_game_mode.m_line, 61);

  NewField();
  Put(1, 0, Obstacle());
  Memorise(m_field->m_game_mode, "reloading", "test", 0, "reload");
  Frame();
  EXPECT_EQ(m_field->m_game_mode.m_mode, "losing");
  EXPECT_EQ(m_field->m_game_mode.m_file, "Playing/GameStatus/./Reloading/a.cpp");
  EXPECT_EQ(m_field->m_game_mode.m_line, 65);
}

TEST_F(PlayTest, ReloadMovesTheQueueOn)
{
  GameStatusOfTarvelle& field = NewField();
  field.m_column = 4;
  field.m_row = 9;
  field.m_angle = Angle(180);
  Memorise(field.m_game_mode, "reloading", "test", 0, "reload");
  Frame();
  EXPECT_EQ(std::vector<unsigned int>(field.m_queue.begin(), field.m_queue.end()),
            (std::vector<unsigned int>{1, 2, 3, 4, 0}));
  EXPECT_EQ(std::vector<bool>(field.m_in_use.begin(), field.m_in_use.end()),
            std::vector<bool>(5, true));
  EXPECT_EQ(field.m_column, 0u);
  EXPECT_EQ(field.m_row, 1u);
  EXPECT_EQ(field.m_angle.m_residue, 90);
}

// --- Faults in the grids -------------------------------------------------------------

TEST_F(PlayTest, ContradictoryGridsGoToTheErrorScreen)
{
  GameStatusOfTarvelle& field = NewField();
  Put(5, 2, Colour(0));
  field.m_dropping[6][2] = true;
  field.CheckDroppability();
  EXPECT_EQ(m_main.m_mode, "Unknown behaviour on checking droppability");
  EXPECT_EQ(m_main.m_file, "Playing/GameStatus/./Dropping/a.cpp");
  EXPECT_EQ(m_main.m_line, 87);

  m_main = ModeHandle("SystemMode", "playing");
  NewField();
  Put(7, 1, Colour(0));
  m_field->m_dropping[7][1] = true;
  m_field->UpdateDroppability();
  EXPECT_EQ(m_main.m_mode, "Unknown behaviour on updating droppability");
  EXPECT_EQ(m_main.m_line, 125);

  m_main = ModeHandle("SystemMode", "playing");
  NewField();
  m_field->DBS = "something else";
  m_field->UpdateShiftingPlopetStatus();
  EXPECT_EQ(m_main.m_mode, "Unknown behaviour on the shifting status");
  EXPECT_EQ(m_main.m_line, 68);
  m_main = ModeHandle("SystemMode", "playing");
  m_field->DBS = "something else";
  m_field->UpdateFallingPlopetStatus();
  EXPECT_EQ(m_main.m_mode, "Unknown behaviour on the falling status");
  EXPECT_EQ(m_main.m_line, 84);
  m_main = ModeHandle("SystemMode", "playing");
}

}  // namespace
