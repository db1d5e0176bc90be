// The opponent as a key source: its names, preferences and weights, the keys
// it answers for, and the key choice of one frame (the waiting moves, the
// walk to the chosen column, the turn, and the drop's rhythm).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Playing/CPU/Name/a.hpp"
#include "Playing/CPU/OpponentFixture.hpp"

namespace {

using namespace opponent_test;
using Field = GameStatusOfTarvelle;

static_assert(!std::is_copy_constructible_v<CPUOfTarvelle>);

std::vector<unsigned int> Row(const VLArray<VLArray<unsigned int>>& weights, const unsigned int r)
{
  std::vector<unsigned int> row;
  for (const unsigned int& w : weights[r]) {
    row.push_back(w);
  }
  return row;
}

class KeySourceTest : public OpponentTest {
protected:
  // The state a frame's key choice reads, then the choice itself.
  struct Scene {
    unsigned int level = 4;
    StatusOfSearch status = StatusOfSearch::Computed;
    std::string mode = "falling";
    unsigned int x = 0;        // the pair's column
    unsigned int target = 0;   // the chosen column
    int chosen_angle = 90;
    int angle = 90;            // the pair's angle
    unsigned int n = 100;      // the frame count after this frame's step
    std::vector<unsigned int> taken = {};  // columns taken in the pair's row
    int point = 0;
    // The chosen strategy's weight and chain sum.
    std::uint32_t w = ValueOfStrategy::m_unset;
    std::uint32_t ac = 0;
  };

  std::string Keys(const Scene& s)
  {
    Field& field = NewGame(ImoutoChan(), s.level);
    field.m_game_mode = s.mode;
    field.m_column = s.x;
    field.m_row = 5;
    field.m_angle = Angle(s.angle);
    for (const unsigned int c : s.taken) {
      field.m_movability[5][c] = false;
    }
    m_point = s.point;
    Search().flag = s.status;
    Search().xn_best = s.target;
    Search().c_best = Angle(s.chosen_angle);
    Search().m_value.w = s.w;
    Search().m_value.ac = s.ac;
    m_cpu->m_frame_count = s.n - 1;
    m_cpu->PushKey(field);
    EXPECT_EQ(m_cpu->m_frame_count, s.n);
    return HeldKeys(*m_cpu);
  }
};

// --- Names, preferences and weights -------------------------------------------------

TEST_F(KeySourceTest, WeightTablesOfTheFourNames)
{
  struct Case {
    const std::string& name;
    const char* preference;
    std::vector<unsigned int> top;     // row 1
    std::vector<unsigned int> bottom;  // row 12
  };
  const Case cases[] = {
      {ImoutoChan(), "right", {107, 95, 83, 71, 59, 47, 35, 23}, {85, 73, 61, 49, 37, 25, 13, 1}},
      {OniiChan(), "down", {97, 96, 95, 94, 93, 92, 91, 90}, {9, 8, 7, 6, 5, 4, 3, 2}},
      {TsubaroSan(), "centre", {141, 117, 93, 69, 45, 57, 81, 105}, {97, 73, 49, 25, 1, 13, 37, 61}},
      {MikeraSan(), "right down", {173, 161, 149, 137, 125, 113, 101, 89},
       {85, 73, 61, 49, 37, 25, 13, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preference);
    const CPUOfTarvelle cpu(8, 12, c.name, 2);
    EXPECT_EQ(cpu.m_name, c.name);
    EXPECT_EQ(cpu.m_preference, c.preference);
    ASSERT_EQ(cpu.m_weights.m_size, 13u);
    EXPECT_EQ(Row(cpu.m_weights, 0), std::vector<unsigned int>(8, 0));
    EXPECT_EQ(Row(cpu.m_weights, 1), c.top);
    EXPECT_EQ(Row(cpu.m_weights, 12), c.bottom);
    EXPECT_EQ(cpu.m_evaluation.m_level, 2u);
  }
  // Any other name, the menus' "anyone" among them, weighs nothing.
  for (const std::string& name : {AnyOne(), std::string(""), ImoutoChan() + " "}) {
    const CPUOfTarvelle cpu(8, 12, name, 0);
    EXPECT_EQ(cpu.m_preference, "");
    for (unsigned int r = 0; r < 13; ++r) {
      EXPECT_EQ(Row(cpu.m_weights, r), std::vector<unsigned int>(8, 0));
    }
  }
}

TEST_F(KeySourceTest, ARandomNameIsOneOfTheFour)
{
  const std::set<std::string> four = {ImoutoChan(), OniiChan(), TsubaroSan(), MikeraSan()};
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(CPUOfTarvelle::NormaliseName());
  }
  EXPECT_EQ(seen, four);
}

TEST_F(KeySourceTest, AComputerFieldShowsItsPlayersNameAndLevel)
{
  const std::string levels[] = {NormalLevel(), RegularLevel(), SmoothLevel(),
                                NonSingularLevel(), BaseFieldLevel()};
  for (unsigned int level = 0; level <= 4; ++level) {
    const Field& field = NewGame(TsubaroSan(), level);
    EXPECT_TRUE(field.m_is_cpu);
    EXPECT_EQ(field.m_key_source, static_cast<StateOfKey*>(m_cpu.get()));
    EXPECT_EQ(field.m_player_name, TsubaroSan());
    EXPECT_EQ(field.m_level_name, levels[level]);
  }
}

// --- The key source -------------------------------------------------------------------

TEST_F(KeySourceTest, AFreshOpponentHoldsNothingForAnyKeyCode)
{
  Field& field = NewGame(OniiChan(), 4);
  EXPECT_EQ(HeldKeys(*m_cpu), "");
  for (const unsigned int key : {0u, 28u, 35u, 42u, 203u, 205u, 208u, 255u, 256u, 1000u, ~0u}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(m_cpu->CheckHit(key));
    EXPECT_EQ(m_cpu->GetPushTime(key), 0u);
  }
  EXPECT_EQ(Search().flag, StatusOfSearch::NotStartedYet);
  EXPECT_EQ(m_cpu->m_frame_count, 0u);
  // Its first choice, n = 1, presses nothing.
  field.m_game_mode = "falling";
  m_cpu->PushKey(field);
  m_cpu->Count();
  EXPECT_EQ(HeldKeys(*m_cpu), "");
  EXPECT_EQ(m_cpu->m_frame_count, 1u);
}

TEST_F(KeySourceTest, TheSixKeysAndTheirPushTimes)
{
  const std::vector<unsigned int> codes = {208, 203, 205, 28, 42, 35};
  const std::vector<std::string> names = {"DOWN", "LEFT", "RIGHT", "RETURN", "LSHIFT", "H"};
  EXPECT_EQ(std::vector<unsigned int>(CPUOfTarvelle::KeyTable().begin(),
                                      CPUOfTarvelle::KeyTable().end()),
            codes);
  EXPECT_EQ(std::vector<std::string>(CPUOfTarvelle::KeyNameTable().begin(),
                                     CPUOfTarvelle::KeyNameTable().end()),
            names);
  NewGame(ImoutoChan(), 0);
  // A key held over three counts, released, then held again; a key outside
  // the six is never counted.
  const bool held[] = {true, true, true, false, true};
  const unsigned int times[] = {1, 2, 3, 0, 1};
  for (int frame = 0; frame < 5; ++frame) {
    m_cpu->m_key_state[205] = held[frame];
    m_cpu->m_key_state[57] = true;
    m_cpu->Count();
    EXPECT_EQ(m_cpu->GetPushTime(205), times[frame]);
    EXPECT_EQ(m_cpu->CheckHit(205), held[frame]);
    EXPECT_EQ(m_cpu->GetPushTime(57), 0u);
  }
}

// --- One frame's keys -------------------------------------------------------------------

TEST_F(KeySourceTest, WaitingForItsSearchItKeepsThePairMovingNearTheLeftWall)
{
  struct Case {
    unsigned int n;
    unsigned int level;
    StatusOfSearch status;
    const char* mode;
    unsigned int x;
    std::vector<unsigned int> taken;
    const char* keys;
  };
  const StatusOfSearch computing = StatusOfSearch::Computing;
  const Case cases[] = {
      // Nothing on the first frame, nor before 60 / (level + 1).
      {1, 4, computing, "falling", 0, {}, ""},
      {11, 4, computing, "falling", 0, {}, ""},
      {12, 4, computing, "falling", 0, {}, "RIGHT"},
      {59, 0, computing, "falling", 0, {}, ""},
      {60, 0, computing, "falling", 0, {}, "RIGHT"},
      {29, 1, computing, "falling", 0, {}, ""},
      {30, 1, computing, "falling", 0, {}, "RIGHT"},
      {19, 2, computing, "falling", 0, {}, ""},
      {20, 2, computing, "falling", 0, {}, "RIGHT"},
      {14, 3, computing, "falling", 0, {}, ""},
      {15, 3, computing, "falling", 0, {}, "RIGHT"},
      // Falling: right from the wall, back left where two cells are free.
      {40, 4, computing, "falling", 1, {}, "RIGHT"},
      {40, 4, computing, "falling", 1, {2}, "LEFT"},
      {40, 4, computing, "falling", 2, {}, "LEFT"},
      {40, 4, computing, "falling", 5, {}, "LEFT"},
      {40, 4, computing, "falling", 5, {4}, "RIGHT"},
      {40, 4, computing, "falling", 5, {3}, "RIGHT"},
      {40, 4, computing, "falling", 7, {6}, "RIGHT"},
      // Other moving modes.
      {40, 4, computing, "right shifting", 3, {}, "RIGHT"},
      {40, 4, computing, "left shifting", 3, {}, "LEFT"},
      {40, 4, computing, "left rotating", 0, {}, "LEFT"},
      {40, 4, computing, "right rotating", 0, {}, "LEFT"},
      {40, 4, computing, "switching", 0, {}, "LEFT"},
      // Every status short of a taken result waits alike.
      {40, 4, StatusOfSearch::NotStartedYet, "falling", 0, {}, "RIGHT"},
      {40, 4, StatusOfSearch::Waiting, "falling", 0, {}, "RIGHT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.level) + " " + c.mode + " "
                 + std::to_string(c.x));
    Scene s;
    s.n = c.n;
    s.level = c.level;
    s.status = c.status;
    s.mode = c.mode;
    s.x = c.x;
    s.target = 7;
    s.taken = c.taken;
    EXPECT_EQ(Keys(s), c.keys);
    EXPECT_EQ(Search().flag, c.status);
  }
}

TEST_F(KeySourceTest, WithTheResultItWalksThePairToTheChosenColumn)
{
  struct Case {
    const char* mode;
    unsigned int x;
    unsigned int target;
    const char* keys;
    StatusOfSearch after;
  };
  const StatusOfSearch computed = StatusOfSearch::Computed;
  const StatusOfSearch ready = StatusOfSearch::Ready;
  // Level 0 at frame 7 with an unknown value: DOWN is not due.
  const Case cases[] = {
      {"falling", 5, 3, "LEFT", computed},
      {"falling", 4, 3, "LEFT", computed},
      {"falling", 1, 3, "RIGHT", computed},
      {"falling", 2, 3, "RIGHT", computed},
      {"right shifting", 4, 3, "LEFT", computed},
      {"left shifting", 2, 3, "RIGHT", computed},
      {"left shifting", 5, 3, "LEFT", computed},
      // A last shift under way onto the target is let finish, but only the
      // target column itself is the placement reached.
      {"left shifting", 4, 3, "", computed},
      {"right shifting", 2, 3, "", computed},
      {"falling", 3, 3, "", ready},
      {"left shifting", 3, 3, "", ready},
      {"switching", 3, 3, "", ready},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.x) + " to "
                 + std::to_string(c.target));
    Scene s;
    s.level = 0;
    s.n = 7;
    s.mode = c.mode;
    s.x = c.x;
    s.target = c.target;
    EXPECT_EQ(Keys(s), c.keys);
    EXPECT_EQ(Search().flag, c.after);
  }
  // "ready" stays.
  Scene s;
  s.status = ready;
  s.level = 0;
  s.n = 7;
  s.x = 3;
  s.target = 3;
  EXPECT_EQ(Keys(s), "");
  EXPECT_EQ(Search().flag, ready);
}

TEST_F(KeySourceTest, TheTurnIsPressedOnlyOnMultiplesOfThirty)
{
  const struct {
    int chosen;
    const char* key;
  } turns[] = {{0, "LSHIFT"}, {180, "RETURN"}, {270, "H"}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.chosen);
    for (unsigned int n = 1; n <= 95; ++n) {
      Scene s;
      s.n = n;
      s.x = 3;
      s.target = 3;
      s.chosen_angle = turn.chosen;
      ASSERT_EQ(Keys(s), n % 30 == 0 ? turn.key : "") << n;
      ASSERT_EQ(Search().flag, StatusOfSearch::Computed) << n;
    }
    // One column short, the last shift under way: nothing yet.
    Scene s;
    s.n = 60;
    s.mode = "left shifting";
    s.x = 4;
    s.target = 3;
    s.chosen_angle = turn.chosen;
    EXPECT_EQ(Keys(s), "");
  }
  // Turned (or a switch about to end: its angle changes only when it ends),
  // the pair has its placement.
  Scene turned;
  turned.x = 3;
  turned.target = 3;
  turned.chosen_angle = 0;
  turned.angle = 0;
  turned.n = 60;
  turned.point = -1;  // behind: DOWN on every frame at level 4
  EXPECT_EQ(Keys(turned), "DOWN");
  EXPECT_EQ(Search().flag, StatusOfSearch::Ready);

  Scene ending = turned;
  ending.angle = 90;
  ending.chosen_angle = 270;
  ending.mode = "switching";
  Keys(ending);  // builds the scene
  for (const auto& [offset, velocity, ready] :
       {std::tuple{39, 5.0f, false}, std::tuple{40, 5.0f, true}, std::tuple{0, 25.0f, true}}) {
    SCOPED_TRACE(offset);
    Field& field = *m_field;
    Search().flag = StatusOfSearch::Computed;
    field.m_switch_offset = offset;
    field.m_switch_velocity = velocity;
    m_cpu->m_frame_count = 59;
    m_cpu->PushKey(field);
    EXPECT_EQ(HeldKeys(*m_cpu), ready ? "DOWN" : "H");
    EXPECT_EQ(Search().flag, ready ? StatusOfSearch::Ready : StatusOfSearch::Computed);
  }
}

TEST_F(KeySourceTest, TheDropsRhythm)
{
  // Frames 1 to 20 in place, by level and score: behind, w is 5.
  struct Case {
    unsigned int level;
    int point;
    std::uint32_t w;
    std::uint32_t ac;
    const char* downs;  // one character per frame, 'D' where DOWN is held
  };
  const Case cases[] = {
      {4, -1, 0, 0, "DDDDDDDDDDDDDDDDDDDD"},
      {0, -8, 0, 0, "....D....D....D....D"},
      {2, -8, 0, 0, "DD..DDD..DDD..DDD..D"},
      // Not behind: w = value.w / (ac * 800 + 500) + 5, here 12, 12 and 6.
      {1, 0, 3500, 0, "D..........DD......."},
      {1, 0, 10000, 1, "D..........DD......."},
      {0, 3, 3000, 2, ".....D.....D.....D.."},
      // The row-1 penalty: w = 2005, so DOWN is rare.
      {4, 0, 1000000, 0, "DDDD................"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downs);
    std::string downs;
    for (unsigned int n = 1; n <= 20; ++n) {
      Scene s;
      s.level = c.level;
      s.point = c.point;
      s.w = c.w;
      s.ac = c.ac;
      s.n = n;
      s.x = 6;
      s.target = 6;
      downs += Keys(s) == "DOWN" ? 'D' : '.';
    }
    EXPECT_EQ(downs, c.downs);
  }
  // Frames 2005 to 2010 of the penalty.
  std::string late;
  for (unsigned int n = 2004; n <= 2010; ++n) {
    Scene s;
    s.w = 1000000;
    s.n = n;
    late += Keys(s) == "DOWN" ? 'D' : '.';
  }
  EXPECT_EQ(late, ".DDDDD.");
}

}  // namespace
