// The whole program, headless, played from the keyboard as a person would:
// the real loop from the opening through the title to every game mode, each
// game played or given up, left, and chosen again, until the program ends,
// and every way out of the program while computer opponents search. A
// player reacts to what the last frame drew, so the games of the computer
// opponents, whose searches run at their own pace, need no fixed timing.
//
// Each session runs in a process of its own: the title and the playing
// screen keep the main handle, the images and the fields of their first
// frame for the life of the process.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Error/a.hpp"
#include "Playing/CPU/Name/a.hpp"
#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Playing/a.hpp"
#include "Utility/System/a.hpp"
#include "support/LoopPlayer.hpp"
#include "support/OwnProcess.hpp"
#include "support/Threads.hpp"

namespace {

using test_support::Count;
using test_support::Draws;
using test_support::InOwnProcess;
using test_support::kTitleClosing;
using test_support::Shows;
using test_support::Utf8;
using Player = test_support::LoopPlayer;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

const std::string& kOpening = test_support::kOpeningText;
const std::string& kTitle = test_support::kTitleText;
const std::string kYou = Utf8(u8"あなた");
const std::string kLost = Utf8(u8"ゲームオーバーです。");
const std::string kWon = Utf8(u8"ゲームクリアです。");

constexpr int kReturn = DxLib::KEY_INPUT_RETURN;
constexpr int kEscape = DxLib::KEY_INPUT_ESCAPE;
constexpr int kSpace = DxLib::KEY_INPUT_SPACE;
constexpr int kDown = DxLib::KEY_INPUT_DOWN;

// Every opponent the playing screen built.
std::vector<const CPUOfTarvelle*> Opponents()
{
  std::vector<const CPUOfTarvelle*> opponents;
  for (const char* word : {"Battle", "ObserveSolitaire", "ObserveBattle"}) {
    if (const SetOfPlaying* const set = to_SetOfPlaying(word)) {
      for (unsigned int i = 0; i < set->m_count; ++i) {
        if (set->m_fields[i].m_cpu != nullptr) opponents.push_back(set->m_fields[i].m_cpu);
      }
    }
  }
  return opponents;
}

// No search is left: every opponent's thread is joined and the process has
// no thread but the ones it had before the game.
void ExpectEverySearchJoined(const int threads)
{
  for (const CPUOfTarvelle* cpu : Opponents()) {
    EXPECT_FALSE(cpu->m_evaluation.HasThread());
    EXPECT_FALSE(cpu->m_evaluation.m_computing.load());
  }
  EXPECT_EQ(test_support::ThreadCount(), threads);
}

// One field alone, played by holding Down so that every pair drops at once
// where it slides in, until the field is full; the result box is hidden and
// shown again, and Escape leads back to the title. Then two fields, given up
// at once, and "終了", "たるべ！" ends the program.
TEST(WholeGame, ASolitaireGamePlayedToItsEndAndLeft)
{
  InOwnProcess("solitaire", [] {
    const int threads = test_support::BaselineThreadCount();
    Player player;
    player.WaitFor(kOpening, 3).Press(kReturn);
    player.Choose({0, 0});  // "１人練習", "シングル"
    player.WaitFor(kYou, kTitleClosing).Do([](const Draws& d) { EXPECT_EQ(Count(d, kYou), 1); });
    player.WaitFor(kLost, 4000, {kDown});
    player.Press(kReturn).Do([](const Draws& d) { EXPECT_FALSE(Shows(d, kLost)); });
    player.Press(kReturn).Do([](const Draws& d) { EXPECT_TRUE(Shows(d, kLost)); });
    player.Press(kEscape).WaitFor(kTitle, 3);
    player.Choose({0, 1});  // "１人練習", "ダブル"
    player.WaitFor(kYou, kTitleClosing).Do([](const Draws& d) { EXPECT_EQ(Count(d, kYou), 2); });
    player.Press(kSpace).Press(kEscape).WaitFor(kLost, 3).Do([](const Draws& d) {
      EXPECT_EQ(Count(d, kLost), 2);  // the other field loses with the first
    });
    player.Press(kEscape).WaitFor(kTitle, 3);
    player.Choose({3, 0});  // "終了", "たるべ！"
    EXPECT_EQ(player.Play(20000), 0);
    EXPECT_EQ(player.Failure(), "");
    EXPECT_TRUE(player.Done());
    const SetOfPlaying* const single = to_SetOfPlaying("SolitaireSingle");
    ASSERT_NE(single, nullptr);
    // Leaving the game asked for a restart of its field.
    EXPECT_TRUE(single->m_fields[0].m_status->m_transition.m_not_started);
    ExpectEverySearchJoined(threads);
  });
}

// A battle against the strongest level given up at once, while the
// opponent's first search runs; then a battle against another opponent,
// which the field shows from its first frame, given up in its turn; then
// "終了", "たるべ…" (back to the menu), and "終了", "たるべ！" ends the program
// with every search joined.
TEST(WholeGame, ABattleGivenUpAtOnceAndChosenAgainAgainstAnotherOpponent)
{
  InOwnProcess("battle", [] {
    const int threads = test_support::BaselineThreadCount();
    Player player;
    player.WaitFor(kOpening, 3).Press(kReturn);
    player.Choose({1, 0, 4});  // "CPU対戦", "妹ちゃん", "ベースフィールド"
    player.WaitFor(Utf8(u8"CPU：妹ちゃん"), kTitleClosing).Do([](const Draws& d) {
      EXPECT_TRUE(Shows(d, Utf8(u8"レベル：ベースフィールド")));
      EXPECT_TRUE(Shows(d, kYou));
    });
    player.Press(kSpace).Press(kEscape).WaitFor(kWon, 3).Do([](const Draws& d) {
      EXPECT_TRUE(Shows(d, kLost));
    });
    player.Press(kEscape).WaitFor(kTitle, 3);
    player.Choose({1, 3, 0});  // "CPU対戦", "ミケラさん", "ノーマル"
    player.WaitFor(Utf8(u8"CPU：ミケラさん"), kTitleClosing).Do([](const Draws& d) {
      EXPECT_TRUE(Shows(d, Utf8(u8"レベル：ノーマル")));
      EXPECT_FALSE(Shows(d, Utf8(u8"CPU：妹ちゃん")));
      EXPECT_FALSE(Shows(d, kWon));
    });
    player.Wait(60).Press(kSpace).Press(kEscape).WaitFor(kWon, 3);
    player.Press(kEscape).WaitFor(kTitle, 3);
    player.Choose({3, 1});  // "終了", "たるべ…": back to the mode box
    player.Wait(5).Press(kReturn).Press(kReturn);  // "終了", "たるべ！"
    EXPECT_EQ(player.Play(4000), 0);
    EXPECT_EQ(player.Failure(), "");
    EXPECT_TRUE(player.Done());
    const SetOfPlaying* const battle = to_SetOfPlaying("Battle");
    ASSERT_NE(battle, nullptr);
    const CPUOfTarvelle& cpu = *battle->m_fields[1].m_cpu;
    EXPECT_EQ(cpu.m_name, MikeraSan());
    EXPECT_EQ(cpu.m_evaluation.m_level, 0u);
    ExpectEverySearchJoined(threads);
  });
}

// Two computers battle for thousands of frames (fewer in the sanitizer
// builds, which are slower), watched; the close button, answered yes, ends
// the program while they search.
TEST(WholeGame, AnObserveBattleBetweenTwoComputersForThousandsOfFrames)
{
  InOwnProcess("observe battle", [] {
    const int threads = test_support::BaselineThreadCount();
    const int frames = kSanitized ? 2000 : 3000;
    const std::string first = Utf8(u8"CPU：ツバロさん");
    const std::string second = Utf8(u8"CPU：お兄ちゃん");
    int both_drawn = 0;
    bool error_screen = false;
    Player player;
    player.m_every_frame = [&](const Draws& d) {
      both_drawn += Shows(d, first) && Shows(d, second);
      error_screen = error_screen || Shows(d, "Error");
    };
    player.WaitFor(kOpening, 3).Press(kReturn);
    // "CPU鑑賞", "対戦", "ツバロさん", "ベースフィールド", "お兄ちゃん", "ノンシンギュラー"
    player.Choose({2, 1, 2, 4, 1, 3});
    player.WaitFor(first, kTitleClosing).Wait(frames);
    player.Do([](const Draws&) { DxLib::Test::ClickCloseButton(); }).Wait(5);
    EXPECT_EQ(player.Play(frames + 400), 0);
    EXPECT_EQ(player.Failure(), "");
    EXPECT_GE(both_drawn, frames);
    EXPECT_FALSE(error_screen);
    ASSERT_EQ(player.Questions().size(), 1u);
    EXPECT_EQ(player.Questions()[0].answer, IDYES);
    ExpectEverySearchJoined(threads);
  });
}

// A computer watched alone, at the strongest level; once its search runs,
// the program is ended by SIGINT, by SIGTERM, or by an error of the game on
// the main thread (the hand-over lists emptied under the playing screen).
// Each way out stops and joins the search before the loop returns.
TEST(WholeGame, EveryWayOutStopsAndJoinsTheSearches)
{
  struct WayOut {
    const char* name;
    std::function<void()> take;
    int status;  // -1: an error leaves the loop
  };
  const WayOut ways[] = {
      {"SIGINT", [] { std::raise(SIGINT); }, 130},
      {"SIGTERM", [] { std::raise(SIGTERM); }, 143},
      {"an error",
       [] {
         ModeHandle& main = to_SetOfPlaying("ObserveSolitaire")->m_fields[0].m_status->m_handle;
         while (main.m_strings.m_size > 0) main.m_strings.pop_back();
       },
       -1},
  };
  for (const WayOut& way : ways) {
    InOwnProcess(way.name, [&way] {
      const int threads = test_support::BaselineThreadCount();
      Player player;
      player.WaitFor(kOpening, 3).Press(kReturn);
      player.Choose({2, 0, 1, 4});  // "CPU鑑賞", "シングル", "お兄ちゃん", "ベースフィールド"
      player.WaitFor(Utf8(u8"CPU：お兄ちゃん"), kTitleClosing).Wait(kSanitized ? 100 : 300);
      // The lookahead grows with every pair, so a search of the later pairs
      // takes a while: wait for a frame in which one runs.
      player.WaitUntil("a running search", [] {
        return Opponents().front()->m_evaluation.m_computing.load();
      }, 3000);
      player.Do([&way](const Draws&) { way.take(); }).Wait(5);
      int status = -1;
      testing::internal::CaptureStdout();
      try {
        status = player.Play(5000);
      } catch (const ErrorType&) {
        status = -1;
      }
      const std::string printed = testing::internal::GetCapturedStdout();
      EXPECT_EQ(status, way.status);
      EXPECT_EQ(player.Failure(), "");
      if (way.status == -1) {
        // The report of the missing game mode word.
        EXPECT_NE(printed.find("indicated at"), std::string::npos) << printed;
      }
      ExpectEverySearchJoined(threads);
    });
  }
}

}  // namespace
