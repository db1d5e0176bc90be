// The playing screen frame by frame, as the main loop runs it: the rules
// between two fields, the first frame of each game mode, the restart of a
// battle against a new opponent, the end of every search, and a game mode
// word that names no game.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Playing/CPU/Name/a.hpp"
#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Playing/a.hpp"
#include "support/LoopPass.hpp"
#include "support/OwnProcess.hpp"
#include "support/PlayDriver.hpp"
#include "support/Threads.hpp"

namespace {

using Draws = std::vector<DxLib::Test::DrawCall>;
using Field = GameStatusOfTarvelle;
using test_support::InOwnProcess;

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The main mode handle of the process: fields keep the handle they were
// built with for the life of the program, as the game's loop keeps one.
ModeHandle& Main()
{
  static ModeHandle handle("SystemMode", "playing");
  return handle;
}

// What the title hands over: the lists, and the mode "playing".
void Choose(const std::vector<std::string>& strings, const std::vector<int>& ints)
{
  ModeHandle& h = Main();
  while (h.m_strings.m_size > 0) h.m_strings.pop_back();
  while (h.m_ints.m_size > 0) h.m_ints.pop_back();
  for (const std::string& s : strings) h.m_strings.push_back(s);
  for (const int i : ints) h.m_ints.push_back(i);
  h = "playing";
}

// One pass of the main loop on the playing screen with these keys held;
// returns what the screen drew.
Draws Frame(std::initializer_list<int> held = {})
{
  return test_support::RunLoopPass(held, [] { PlayingMode(Main()); });
}

std::vector<std::string> Texts(const Draws& draws)
{
  std::vector<std::string> texts;
  for (const auto& call : draws) {
    if (!call.text.empty()) texts.push_back(call.text);
  }
  return texts;
}

bool Shows(const Draws& draws, const std::string& utf8)
{
  for (const auto& call : draws) {
    if (call.text == utf8) return true;
  }
  return false;
}

// The x of each field's score texts, in drawing order: one per field drawn.
std::vector<int> FieldsDrawnAt(const Draws& draws)
{
  const std::string speed = Utf8(u8"落下速度");
  std::vector<int> xs;
  for (const auto& call : draws) {
    if (call.text.rfind(speed, 0) == 0) xs.push_back(static_cast<int>(call.args[0]));
  }
  return xs;
}

const std::string& ModeOf(const FieldOfPlaying& field) { return field.m_status->m_game_mode.m_mode; }

class PlayingModeTest : public test_support::HeadlessKitTest {
protected:
  void SetUp() override
  {
    DxLib::Test::SetRandomSeed(20240611u);
    DxLib::Test::SetRecording(true);
    Field::IsPause() = false;
  }
};

TEST(PlayingRules, CheckPointLeavesTheLeaderAtZeroAndTheOtherAtMinusTheDifference)
{
  struct Case {
    int first, second;
    int first_after, second_after;
  };
  const Case cases[] = {
      {5, 12, -7, 0}, {12, 5, 0, -7}, {3, 3, 0, 0}, {-8, 0, -8, 0}, {0, -8, 0, -8}, {-3, -10, 0, -7},
  };
  for (const Case& c : cases) {
    int first = c.first, second = c.second;
    CheckPoint(first, second);
    EXPECT_EQ(first, c.first_after) << c.first << ", " << c.second;
    EXPECT_EQ(second, c.second_after) << c.first << ", " << c.second;
  }
}

TEST_F(PlayingModeTest, CheckFinishEndsTheOtherFieldWhenExactlyOneIsLosing)
{
  struct Case {
    const char* first;
    const char* second;
    bool battle;
    const char* first_after;
    const char* second_after;
  };
  const Case cases[] = {
      {"falling", "erasing", true, "falling", "erasing"},
      {"losing", "falling", true, "losing", "winning"},
      {"dropping", "losing", true, "winning", "losing"},
      {"losing", "losing", true, "losing", "losing"},
      {"losing", "winning", true, "losing", "winning"},
      {"falling", "erasing", false, "falling", "erasing"},
      {"losing", "falling", false, "losing", "losing"},
      {"sliding", "losing", false, "losing", "losing"},
      {"losing", "losing", false, "losing", "losing"},
  };
  ModeHandle main("SystemMode", "playing");
  int point1 = 0, point2 = 0;
  Field first(main, point1, false, true);
  Field second(main, point2, false, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ", " + c.second + (c.battle ? ", battle" : ""));
    first.m_game_mode = c.first;
    second.m_game_mode = c.second;
    CheckFinish(first, second, c.battle);
    EXPECT_EQ(first.m_game_mode.m_mode, c.first_after);
    EXPECT_EQ(second.m_game_mode.m_mode, c.second_after);
  }
}

// Builds its set from the lists, advances every field and opponent and draws
// every field, all in that one frame; no field restarts.
TEST_F(PlayingModeTest, TheFirstFrameOfEachGameModeBuildsItsSetAndRunsTheWholeFrame)
{
  InOwnProcess("every game mode", [] {
    struct Case {
      std::string word;
      std::vector<std::string> names;
      std::vector<int> levels;
      std::vector<std::string> shown;  // the players' texts, UTF-8
      std::vector<int> at;             // each field's place on the screen
    };
    const Case cases[] = {
        {"SolitaireSingle", {}, {}, {Utf8(u8"あなた")}, {775}},
        {"SolitaireDouble", {}, {}, {Utf8(u8"あなた"), Utf8(u8"あなた")}, {338, 788}},
        {"Battle", {ImoutoChan()}, {2}, {Utf8(u8"あなた"), Utf8(u8"CPU：妹ちゃん"), Utf8(u8"レベル：スムース")}, {338, 788}},
        {"ObserveSolitaire", {TsubaroSan()}, {0}, {Utf8(u8"CPU：ツバロさん"), Utf8(u8"レベル：ノーマル")}, {775}},
        {"ObserveBattle",
         {OniiChan(), MikeraSan()},
         {1, 3},
         {Utf8(u8"CPU：お兄ちゃん"), Utf8(u8"レベル：レギュラー"), Utf8(u8"CPU：ミケラさん"),
          Utf8(u8"レベル：ノンシンギュラー")},
         {338, 788}},
    };
    const int threads = test_support::BaselineThreadCount();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.word);
      std::vector<std::string> strings{c.word};
      strings.insert(strings.end(), c.names.begin(), c.names.end());
      Choose(strings, c.levels);
      ASSERT_EQ(to_SetOfPlaying(c.word), nullptr);
      const Draws draws = Frame();
      const SetOfPlaying* const set = to_SetOfPlaying(c.word);
      ASSERT_NE(set, nullptr);
      ASSERT_EQ(set->m_count, c.at.size());
      EXPECT_EQ(FieldsDrawnAt(draws), c.at);
      for (const std::string& text : c.shown) EXPECT_TRUE(Shows(draws, text)) << text;
      unsigned int opponents = 0;
      for (unsigned int i = 0; i < set->m_count; ++i) {
        const FieldOfPlaying& field = set->m_fields[i];
        // A fresh field, advanced by one frame of its slide.
        EXPECT_EQ(ModeOf(field), Field::Sliding());
        EXPECT_FALSE(field.m_status->m_transition.m_not_started);
        EXPECT_EQ(field.m_status->step, 1);
        if (field.m_cpu == nullptr) continue;
        // Its opponent, built from its names and levels, started its first
        // search in this frame.
        EXPECT_EQ(field.m_cpu->m_name, c.names[opponents]);
        EXPECT_EQ(field.m_cpu->m_evaluation.m_level, static_cast<unsigned int>(c.levels[opponents]));
        EXPECT_NE(field.m_cpu->m_evaluation.flag.load(), StatusOfSearch::NotStartedYet);
        EXPECT_TRUE(field.m_cpu->m_evaluation.HasThread());
        ++opponents;
      }
      EXPECT_EQ(opponents, c.names.size());
    }
    // The end of the program stops and joins every search.
    QuitPlayingMode();
    for (const char* word : {"Battle", "ObserveSolitaire", "ObserveBattle"}) {
      const SetOfPlaying* const set = to_SetOfPlaying(word);
      for (unsigned int i = 0; i < set->m_count; ++i) {
        if (const CPUOfTarvelle* const cpu = set->m_fields[i].m_cpu) {
          EXPECT_FALSE(cpu->m_evaluation.HasThread()) << word;
          EXPECT_FALSE(cpu->m_evaluation.m_computing.load()) << word;
        }
      }
    }
    EXPECT_EQ(test_support::ThreadCount(), threads);
  });
}

// In the frames of the two-field game modes the end rule sees what the last
// frame left; the scores are set off in battles only.
TEST_F(PlayingModeTest, TheEndRuleAndTheScoreExchangeRunInTheFramesOfTheirGameModes)
{
  InOwnProcess("every game mode", [] {
    struct Case {
      std::vector<std::string> strings;
      std::vector<int> ints;
      std::vector<int> points_after;  // after 5 and 12
      const char* first_after;        // once the second field is losing
    };
    const Case cases[] = {
        {{"SolitaireSingle"}, {}, {5}, nullptr},
        {{"SolitaireDouble"}, {}, {5, 12}, "losing"},
        {{"Battle", OniiChan()}, {0}, {-7, 0}, "winning"},
        {{"ObserveSolitaire", OniiChan()}, {0}, {5}, nullptr},
        {{"ObserveBattle", ImoutoChan(), TsubaroSan()}, {0, 0}, {-7, 0}, "winning"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.strings[0]);
      Choose(c.strings, c.ints);
      Frame();
      const SetOfPlaying& set = *to_SetOfPlaying(c.strings[0]);
      const int given[] = {5, 12};
      for (unsigned int i = 0; i < set.m_count; ++i) *set.m_fields[i].m_point = given[i];
      Frame();
      std::vector<int> points;
      for (unsigned int i = 0; i < set.m_count; ++i) points.push_back(*set.m_fields[i].m_point);
      EXPECT_EQ(points, c.points_after);
      if (set.m_count == 2) {
        // The second field loses during its frame: the first is ended on
        // the next frame, before it is advanced.
        set.m_fields[1].m_status->m_game_mode = Field::Losing();
        EXPECT_EQ(ModeOf(set.m_fields[0]), Field::Sliding());
        Frame();
        EXPECT_EQ(ModeOf(set.m_fields[0]), c.first_after);
        EXPECT_EQ(ModeOf(set.m_fields[1]), Field::Losing());
      }
    }
    QuitPlayingMode();
  });
}

// Battle against one opponent, given up, left; then Battle against another:
// the first frame rebuilds the opponent from the new name and level before
// the computer field, which shows them, and both counters start from 0.
TEST_F(PlayingModeTest, ARestartAfterABattleRebuildsTheOpponentFromTheNewChoice)
{
  InOwnProcess("battle", [] {
    Choose({"Battle", ImoutoChan()}, {4});
    Frame();
    const SetOfPlaying& set = *to_SetOfPlaying("Battle");
    const FieldOfPlaying& human = set.m_fields[0];
    const FieldOfPlaying& computer = set.m_fields[1];
    for (int i = 0; i < 10; ++i) Frame();
    // Space pauses; Escape during the pause gives up; the opponent's field
    // wins on the next frame.
    Frame({DxLib::KEY_INPUT_SPACE});
    Frame({DxLib::KEY_INPUT_ESCAPE});
    EXPECT_EQ(ModeOf(human), Field::Losing());
    Frame();
    EXPECT_EQ(ModeOf(computer), Field::Winning());
    // Obstacles owed by the loser are shown with the results.
    *human.m_point = -16;
    const Draws ended = Frame();
    EXPECT_TRUE(Shows(ended, Utf8(u8"×4")));
    EXPECT_TRUE(Shows(ended, Utf8(u8"ゲームオーバーです。")));
    EXPECT_TRUE(Shows(ended, Utf8(u8"ゲームクリアです。")));
    // Escape leaves: both fields ask to restart, the lists are emptied and
    // the first field leads to the title.
    Frame({DxLib::KEY_INPUT_ESCAPE});
    EXPECT_EQ(Main().m_mode, "title");
    EXPECT_EQ(Main().m_strings.m_size, 0u);
    EXPECT_EQ(Main().m_ints.m_size, 0u);
    EXPECT_TRUE(human.m_status->m_transition.m_not_started);
    EXPECT_TRUE(computer.m_status->m_transition.m_not_started);

    Choose({"Battle", MikeraSan()}, {0});
    const Draws again = Frame();
    EXPECT_EQ(to_SetOfPlaying("Battle"), &set);  // the same objects, rebuilt in place
    EXPECT_EQ(computer.m_cpu->m_name, MikeraSan());
    EXPECT_EQ(computer.m_cpu->m_evaluation.m_level, 0u);
    EXPECT_EQ(computer.m_status->m_player_name, MikeraSan());
    EXPECT_EQ(computer.m_status->m_level_name, NormalLevel());
    EXPECT_TRUE(Shows(again, Utf8(u8"CPU：ミケラさん")));
    EXPECT_TRUE(Shows(again, Utf8(u8"レベル：ノーマル")));
    EXPECT_FALSE(Shows(again, Utf8(u8"CPU：妹ちゃん")));
    EXPECT_FALSE(Shows(again, Utf8(u8"×4")));
    EXPECT_EQ(*human.m_point, 0);
    EXPECT_EQ(*computer.m_point, 0);
    for (const FieldOfPlaying* field : {&human, &computer}) {
      EXPECT_EQ(ModeOf(*field), Field::Sliding());
      EXPECT_FALSE(field->m_status->m_transition.m_not_started);
      EXPECT_EQ(field->m_status->m_erased_total, 0u);
    }
    // The new opponent plays: its first search started in this frame.
    EXPECT_NE(computer.m_cpu->m_evaluation.flag.load(), StatusOfSearch::NotStartedYet);
    EXPECT_TRUE(computer.m_cpu->m_evaluation.HasThread());
    QuitPlayingMode();
  });
}

TEST_F(PlayingModeTest, AWordThatNamesNoGameModeMemorisesUnknownInfoAndDrawsNothing)
{
  // A game in progress, which the frames of an unknown word leave alone.
  Choose({"SolitaireSingle"}, {});
  for (int i = 0; i < 3; ++i) Frame();
  const Field& field = *to_SetOfPlaying("SolitaireSingle")->m_fields[0].m_status;
  const int step = field.step;
  const std::string mode = field.m_game_mode.m_mode;

  for (const char* word : {"Tetris", "", "battle", "Battle ", "SolitaireSingle\n"}) {
    SCOPED_TRACE(word);
    Choose({word}, {});
    const Draws draws = Frame();
    EXPECT_TRUE(draws.empty()) << testing::PrintToString(Texts(draws));
    EXPECT_EQ(Main().m_mode, "Unknown info");
    EXPECT_EQ(Main().m_file, "Playing/a.cpp");
    EXPECT_EQ(Main().m_line, 182);
    EXPECT_EQ(Main().m_function, "void PlayingMode(ModeHandle&)");
    EXPECT_FALSE(Main().m_locked);
    EXPECT_EQ(to_SetOfPlaying(word), nullptr);
  }
  EXPECT_EQ(field.step, step);
  EXPECT_EQ(field.m_game_mode.m_mode, mode);
}

}  // namespace
