// The frame cycle of a field: the shared pause, giving up, the end of a game
// with its result box and its leave keys, an unknown mode on the error
// screen, and the frames that leave the pairs' pixels alone.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FieldFrame.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/System/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

using field_frame::HasText;
using Field = GameStatusOfTarvelle;

constexpr int kSpace = DxLib::KEY_INPUT_SPACE;
constexpr int kEscape = DxLib::KEY_INPUT_ESCAPE;
constexpr int kDelete = DxLib::KEY_INPUT_DELETE;
constexpr int kReturn = DxLib::KEY_INPUT_RETURN;

// Everything a frame of play can move: the mode, the counters and requests,
// the current pair's cell and every pair's motion and pieces.
std::string Snapshot(const Field& field)
{
  std::ostringstream out;
  out << field.m_game_mode.m_mode << ' ' << field.step << ' ' << field.DBV << '/' << field.DBP
      << '/' << field.DBS << ' ' << field.m_column << ',' << field.m_row << ','
      << field.m_angle.m_residue << ' ' << field.m_switch_offset;
  for (const PlopetPair& pair : field.m_handle_table.m_pairs) {
    out << " [" << pair.m_x << ',' << pair.m_y << ',' << pair.m_vx << ',' << pair.m_vy << ' '
        << pair.m_axis.m_x << ',' << pair.m_axis.m_y << ' ' << pair.m_second.m_x << ','
        << pair.m_second.m_y << ']';
  }
  return out.str();
}

// The pieces' pixel positions of every pair.
std::vector<int> Pieces(const Field& field)
{
  std::vector<int> pieces;
  for (const PlopetPair& pair : field.m_handle_table.m_pairs) {
    pieces.insert(pieces.end(), {pair.m_axis.m_x, pair.m_axis.m_y, pair.m_second.m_x,
                                 pair.m_second.m_y});
  }
  return pieces;
}

class FrameTest : public field_frame::FieldFrameTest {
protected:
  ModeHandle m_main{"SystemMode", "playing"};
  int m_left_point = 0;
  int m_right_point = 0;

  // One frame of a two-field game, the first field first, with these keys.
  static void Frame(Field& left, Field& right, const std::vector<int>& keys)
  {
    Hold(keys);
    left.Update();
    right.Update();
  }

  static void End(Field& field, const std::string& mode)
  {
    Memorise(field.m_game_mode, mode, "test", 1, "end");
  }
};

TEST_F(FrameTest, PauseFreezesBothFieldsOnTheFramePressedAndResumesBoth)
{
  Field left(m_main, m_left_point, false, true);
  Field right(m_main, m_right_point, false, false);
  for (int i = 0; i < 3; ++i) {
    Frame(left, right, {});
  }
  std::string before_left = Snapshot(left);
  std::string before_right = Snapshot(right);
  Frame(left, right, {});
  ASSERT_NE(Snapshot(left), before_left) << "a running field moves every frame";
  ASSERT_NE(Snapshot(right), before_right);

  before_left = Snapshot(left);
  before_right = Snapshot(right);
  Frame(left, right, {kSpace});
  EXPECT_TRUE(Field::IsPause());
  EXPECT_EQ(Snapshot(left), before_left);
  EXPECT_EQ(Snapshot(right), before_right);
  // Held on, released, other keys: still paused, nothing moves.
  for (const std::vector<int>& keys : std::vector<std::vector<int>>{
           {kSpace}, {kSpace}, {}, {DxLib::KEY_INPUT_LEFT, DxLib::KEY_INPUT_DOWN}, {kReturn}, {}}) {
    Frame(left, right, keys);
  }
  EXPECT_TRUE(Field::IsPause());
  EXPECT_EQ(Snapshot(left), before_left);
  EXPECT_EQ(Snapshot(right), before_right);

  Frame(left, right, {kSpace});
  EXPECT_FALSE(Field::IsPause());
  EXPECT_NE(Snapshot(left), before_left);
  EXPECT_NE(Snapshot(right), before_right);
}

TEST_F(FrameTest, OnlyTheFirstFieldReadsThePauseKey)
{
  Field right(m_main, m_right_point, false, false);
  Hold({kSpace});
  const std::string before = Snapshot(right);
  right.Update();
  EXPECT_FALSE(Field::IsPause());
  EXPECT_NE(Snapshot(right), before);
}

TEST_F(FrameTest, GivingUpDuringThePause)
{
  for (const int key : {kEscape, kDelete}) {
    SCOPED_TRACE(key);
    Field left(m_main, m_left_point, false, true);
    Field right(m_main, m_right_point, false, false);
    Frame(left, right, {});
    // Outside the pause the give-up keys do nothing.
    Frame(left, right, {key});
    EXPECT_NE(left.m_game_mode.m_mode, Field::Losing());
    Frame(left, right, {});
    Frame(left, right, {kSpace});
    Frame(left, right, {});
    const std::string before_left = Snapshot(left);
    const std::string before_right = Snapshot(right);
    Frame(left, right, {key});
    // The first field has lost; the pause is over, so the other field runs
    // on this very frame (the playing screen's end check ends it later).
    EXPECT_EQ(left.m_game_mode.m_mode, Field::Losing());
    EXPECT_EQ(left.m_game_mode.m_file, "Playing/GameStatus/./System/a.cpp");
    EXPECT_EQ(left.m_game_mode.m_line, 97);
    EXPECT_EQ(left.m_game_mode.m_function, "void GameStatusOfTarvelle::CheckPause(bool* const&)");
    EXPECT_FALSE(Field::IsPause());
    EXPECT_NE(Snapshot(right), before_right);
    // Nothing but the mode changed in the field that gave up.
    std::string rest = Snapshot(left);
    EXPECT_EQ(rest.substr(rest.find(' ')), before_left.substr(before_left.find(' ')));
    EXPECT_EQ(m_main.m_mode, "playing");
  }
}

TEST_F(FrameTest, ResultBoxToggledAndAFinishedFieldIsNeverPaused)
{
  for (const std::string& mode : {Field::Losing(), Field::Winning()}) {
    SCOPED_TRACE(mode);
    Hold({});
    Field left(m_main, m_left_point, false, true);
    End(left, mode);
    const std::string frozen = Snapshot(left);
    struct Step {
      std::vector<int> keys;
      bool shown;
    };
    const Step steps[] = {
        {{kReturn}, false}, {{kReturn}, false}, {{}, false},     {{kSpace}, true},
        {{}, true},         {{kSpace}, false},  {{kSpace}, false}, {{kReturn, kSpace}, true},
    };
    for (const Step& step : steps) {
      Hold(step.keys);
      left.Update();
      EXPECT_EQ(left.m_show_result, step.shown);
      EXPECT_FALSE(Field::IsPause());
    }
    EXPECT_EQ(Snapshot(left), frozen);
    EXPECT_FALSE(left.m_transition.m_not_started);
    EXPECT_EQ(m_main.m_mode, "playing");
  }
}

TEST_F(FrameTest, LeavingAFinishedTwoFieldGame)
{
  for (const int key : {kEscape, kDelete}) {
    SCOPED_TRACE(key);
    m_main.m_strings.push_back("SolitaireDouble");
    m_main.m_ints.push_back(2);
    Memorise(m_main, "playing", "here", 3, "there");
    Field left(m_main, m_left_point, false, true);
    Field right(m_main, m_right_point, false, false);
    End(left, Field::Losing());
    End(right, Field::Winning());

    Hold({key});
    left.Update();
    EXPECT_TRUE(left.m_transition.m_not_started);
    EXPECT_EQ(m_main.m_strings.m_size, 0u);
    EXPECT_EQ(m_main.m_ints.m_size, 0u);
    EXPECT_EQ(m_main.m_mode, "title");
    EXPECT_EQ(m_main.m_file, "Playing/GameStatus/./Finishing/a.cpp");
    EXPECT_EQ(m_main.m_line, 22);
    EXPECT_EQ(m_main.m_function, "void GameStatusOfTarvelle::FinishTarvelle()");
    // The second field asks to restart too, but leaves the system mode to
    // the first.
    Memorise(m_main, "playing", "here", 3, "there");
    right.Update();
    EXPECT_TRUE(right.m_transition.m_not_started);
    EXPECT_EQ(m_main.m_mode, "playing");
    EXPECT_EQ(m_main.m_file, "here");

    // Held on the next frame, the key acts no more: once per press.
    left.m_transition.m_not_started = false;
    right.m_transition.m_not_started = false;
    m_main.m_strings.push_back("SolitaireDouble");
    Frame(left, right, {key});
    EXPECT_FALSE(left.m_transition.m_not_started);
    EXPECT_FALSE(right.m_transition.m_not_started);
    EXPECT_EQ(m_main.m_mode, "playing");
    EXPECT_EQ(m_main.m_strings.m_size, 1u);
    m_main.m_strings.pop_back();
  }
}

TEST_F(FrameTest, LeavingRestartsByAssignment)
{
  Field field(m_main, m_left_point, true, true);
  for (int i = 0; i < 40; ++i) {
    Hold({});
    field.Update();
  }
  End(field, Field::Losing());
  m_left_point = 13;
  Hold({kEscape});
  field.Update();
  ASSERT_TRUE(field.m_transition.m_not_started);
  // What the playing screen does before the field's next frame.
  field = Field(m_main, m_left_point, true, true);
  EXPECT_FALSE(field.m_transition.m_not_started);
  EXPECT_EQ(field.m_game_mode.m_mode, Field::Sliding());
  EXPECT_EQ(m_left_point, 0);
  const std::string before = Snapshot(field);
  Hold({});
  field.Update();
  EXPECT_NE(Snapshot(field), before);
}

TEST_F(FrameTest, AnUnknownFieldModeReachesTheErrorScreen)
{
  Field field(m_main, m_left_point, true, true);
  Memorise(field.m_game_mode, "bouncing", "Playing/GameStatus/./Nowhere/a.cpp", 7,
           "void Nowhere()");
  field.DBS = "necessary to check fallability";
  Hold({});
  field.Update();
  EXPECT_EQ(m_main.m_name, "GameMode");
  EXPECT_EQ(m_main.m_mode, "bouncing");
  EXPECT_EQ(m_main.m_file, "Playing/GameStatus/./Nowhere/a.cpp");
  EXPECT_EQ(m_main.m_line, 7);

  // The system's dispatch shows it from the next frame on.
  DxLib::Test::SetRecording(true);
  CheckSystemMode(m_main);
  const std::vector<field_frame::DrawCall> calls = DxLib::Test::TakeRecordedCalls();
  DxLib::Test::SetRecording(false);
  EXPECT_TRUE(HasText(calls, "200,200:Error"));
  EXPECT_TRUE(HasText(calls, "220,220:Playing/GameStatus/./Nowhere/a.cpp:7 in the call of"));
  EXPECT_TRUE(HasText(calls, "200,400:The GameMode assigns the following message:"));
  EXPECT_TRUE(HasText(calls, "220,420:bouncing"));
}

TEST_F(FrameTest, ErasingAndReloadingFramesLeaveThePairsPixelsAlone)
{
  Field field(m_main, m_left_point, true, true);
  // Every piece somewhere a synchronisation would never put it.
  int odd = 1001;
  for (PlopetPair& pair : field.m_handle_table.m_pairs) {
    pair.m_axis.m_x = odd++;
    pair.m_axis.m_y = odd++;
    pair.m_second.m_x = odd++;
    pair.m_second.m_y = odd++;
  }
  const std::vector<int> pieces = Pieces(field);

  field.m_game_mode = Field::Erasing();
  Hold({});
  field.Update();
  EXPECT_EQ(field.step, 1);  // a frame of the erase animation ran
  EXPECT_EQ(Pieces(field), pieces);

  // Reloading: the pair that enters the queue is made anew; the four ahead
  // of it keep their pixels.
  field.step = 0;
  field.m_game_mode = Field::Reloading();
  Hold({});
  field.Update();
  EXPECT_EQ(field.m_game_mode.m_mode, Field::Sliding());
  const std::vector<int> after = Pieces(field);
  for (unsigned int i = 0; i < Field::m_BCTmax; ++i) {
    const unsigned int pair = field.m_queue[i];
    for (unsigned int k = 0; k < 4; ++k) {
      EXPECT_EQ(after[4 * pair + k], pieces[4 * pair + k]) << "pair " << pair;
    }
  }

  // The next frame slides, and the pairs in play are brought into line.
  Hold({});
  field.Update();
  const PlopetPair& waiting = field.m_handle_table.m_pairs[field.m_queue[1]];
  EXPECT_EQ(waiting.m_axis.m_x, waiting.m_x);
  EXPECT_EQ(waiting.m_axis.m_y, waiting.m_y);
  EXPECT_EQ(waiting.m_second.m_y, waiting.m_y - field.m_plopet_size);
}

}  // namespace
