// The title's timeline: the whole screen's fade-in, when Return is taken,
// the menu's closing and the screen's fade-out after a choice, frame by
// frame up to the move to "playing", and the title met again after a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Playing/GameStatus/a.hpp"
#include "Title/TitleDriver.hpp"
#include "support/OwnProcess.hpp"

namespace title_test {
namespace {

using test_support::InOwnProcess;

// The whole screen fades in over 10 frames and reads no key meanwhile:
// Return going down on any of them is lost, and on the 11th it opens the
// menu at once.
TEST_F(TitleTest, ReturnIsIgnoredWhileTheScreenFadesIn)
{
  for (int pressed : {1, 5, 10, 11}) {
    SCOPED_TRACE(pressed);
    for (int frame = 1; frame <= 12; ++frame) {
      const Shown shown = Read(Frame(frame == pressed ? std::initializer_list<int>{kReturn}
                                                      : std::initializer_list<int>{}));
      EXPECT_EQ(shown.screenAlpha, frame < 10 ? int(frame * 255 / 10) : 255) << frame;
      EXPECT_EQ(shown.darkLayer, pressed == 11 && frame >= 11) << frame;
    }
    if (pressed != 11) Press(kReturn);
    Frames(20);
    Rest(1, 0);
  }
}

// The logo moves only while the screen is shown, and its motion starts
// afresh every 90 of those frames.
TEST_F(TitleTest, TheLogoStandsStillWhileTheScreenFadesAndRepeatsEveryNinetyFrames)
{
  std::vector<std::vector<double>> corners{{}};  // [frame]
  for (int frame = 1; frame <= 190; ++frame) corners.push_back(Read(Frame()).logoCorners);
  for (int frame = 2; frame <= 10; ++frame) EXPECT_EQ(corners[std::size_t(frame)], corners[1]) << frame;
  EXPECT_NE(corners[12], corners[11]);
  for (int frame = 11; frame <= 100; ++frame) {
    EXPECT_EQ(corners[std::size_t(frame + 90)], corners[std::size_t(frame)]) << frame;
  }
  Frame({kReturn});
  Frames(19);
  Rest(1, 0);
}

// The logo's rectangle on frames of its first cycle, worked out from its
// motion. It takes its first step on the first frame after the fade-in, so
// on the title's frame 10 + j it has taken j steps. Its centre is then
// (500 + 1.0 sin(0.05 j pi), 150 + 1.2 sin(0.06 j pi)) and its half sizes
// 250 + a_w sin(p_w pi) and 100 + a_h sin(p_h pi). Each half size's phase p
// goes through two pulses: it rises by 1/7.5 a step for steps 1 to 3, falls
// by 1/22.5 (a third as fast) for steps 4 to 14, and the second pulse is
// armed at step 15 with the amplitude a multiplied by R. Across (a_w from 18,
// R 0.83) p rises for steps 15 to 18, falls for 19 to 26, rises by 1/6.225
// for 27 and 28 with a_w at 18 x 0.83 x 0.83, and then stands; down (a_h from
// 30, R 0.5) it rises for steps 15 and 16, falls for 17 to 21, rises by
// 1/3.75 for 22 and 23 with a_h at 7.5, and then stands.
TEST_F(TitleTest, TheLogoWobblesAndPulsesByItsAmplitudesAndPulses)
{
  InOwnProcess("the first cycle", [] {
    struct Expected {
      int frame;
      double x, y, w, h;
    };
    const Expected expected[] = {
        {10, 500, 150, 250, 100},                      // still
        {11, 500.1564, 150.2249, 257.3213, 112.2021},  // p_w = p_h = 1/7.5
        {13, 500.4540, 150.6430, 267.1190, 128.5317},  // p_w = p_h = 0.4, the top of the swell
        {18, 500.9511, 151.1976, 259.5385, 115.8976},  // p_w = p_h = 0.4 - 5/22.5
        {28, 500.3090, 149.7016, 264.7130, 104.1346},  // p_w = 4/9 at a_w 14.94; p_h = 0.8/9 at 15
        {33, 499.5460, 148.8843, 259.6032, 107.4954},  // p_w = 2/9 at 14.94; p_h = 4.4/9 at 7.5
        {50, 500.0000, 151.1413, 261.9097, 107.4954},  // p_w = 0.41017 at 12.4002; p_h as at 33
    };
    int frame = 0;
    for (const Expected& e : expected) {
      Shown shown;
      while (frame < e.frame) {
        shown = Read(Frame());
        ++frame;
      }
      SCOPED_TRACE(frame);
      ASSERT_EQ(shown.logoCorners.size(), 4u);
      EXPECT_NEAR(shown.logoCorners[0], e.x - e.w, 1e-3);
      EXPECT_NEAR(shown.logoCorners[1], e.y - e.h, 1e-3);
      EXPECT_NEAR(shown.logoCorners[2], e.x + e.w, 1e-3);
      EXPECT_NEAR(shown.logoCorners[3], e.y + e.h, 1e-3);
    }
  });
}

// The menu takes answers once its transition is full, 20 frames after the
// frame that opened it; a Return before that is lost.
TEST_F(TitleTest, TheMenuTakesAnswersFromTheTwentiethFrameAfterItOpened)
{
  for (int after : {1, 19, 20}) {
    SCOPED_TRACE(after);
    Frames(10);
    Frame({kReturn});
    Frames(after - 1);
    const Shown shown = Read(Frame({kReturn}));
    EXPECT_EQ(shown.boards.size(), after >= 20 ? 1u : 0u);
    Frames(3);
    EXPECT_EQ(Read(LastDraws()).boards.size(), after >= 20 ? 1u : 0u);
    if (after < 20) {
      Frames(20);
      Press(kReturn);
    }
    Answer({});
    ASSERT_TRUE(RunToPlaying());
    BackToTitle();
  }
}

// After the last answer (frame 0): the menu, its boxes and the cursor fade
// out over the menu's 20 frames, the whole screen then fades out from frame
// 21 to 31 under a dark layer that stays at alpha 200, the fade is over on
// frame 32, and on frame 33 the title resets itself (the menu closes, so
// the layer is gone) and memorises "playing". The choice is in the lists
// from frame 0.
TEST_F(TitleTest, AfterAChoiceTheTitleFadesOutAndHandsOverOnTheThirtyThirdFrame)
{
  OpenMenu();
  Answers({{kDown}, {kDown}});
  Press(kDown);
  Frame({kReturn});
  EXPECT_EQ(Strings(MainHandle()), (std::vector<std::string>{"Battle", "お兄ちゃん"}));
  EXPECT_EQ(Ints(MainHandle()), (std::vector<int>{1}));
  for (int frame = 1; frame <= 33; ++frame) {
    SCOPED_TRACE(frame);
    const std::string before = MainHandle().m_mode;
    const Shown shown = Read(Frame());
    EXPECT_EQ(before, "title");
    EXPECT_EQ(MainHandle().m_mode, frame < 33 ? "title" : "playing");
    EXPECT_EQ(shown.darkLayer, frame < 33);
    if (frame < 33) {
      EXPECT_EQ(shown.darkAlpha, 200);
    }
    const int count = frame <= 21 ? 10 : frame <= 31 ? 31 - frame : 0;
    EXPECT_EQ(shown.screenAlpha, count * 255 / 10);
    // The boxes and the cursor fade out with the menu, under their own fades.
    if (frame >= 21 && frame < 33) {
      EXPECT_EQ(shown.lastIconAlpha, 0);
    }
  }
  const ModeHandle& h = MainHandle();
  EXPECT_EQ(h.m_file, "Title/a.cpp");
  EXPECT_EQ(h.m_line, 58);
  EXPECT_EQ(h.m_function, "void UpdateTitle(ModeHandle&, TitleStatus&)");
  EXPECT_EQ(Strings(h), (std::vector<std::string>{"Battle", "お兄ちゃん"}));
  BackToTitle();
}

// A back key while the menu closes after a choice is not acted on: the
// cursor keeps every level, the title still hands the stored choice over on
// the 33rd frame, and Return is not taken either.
TEST_F(TitleTest, ABackKeyWhileTheMenuClosesStillLeadsToTheGame)
{
  struct Case {
    int key;
    int frame;  // after the last answer
  };
  for (const Case& c : {Case{kEscape, 1}, Case{kDelete, 10}, Case{kBack, 20}, Case{kEscape, 25}}) {
    SCOPED_TRACE(c.frame);
    OpenMenu();
    Answers({{kDown}, {kDown}});
    Press(kDown);
    Frame({kReturn});
    for (int frame = 1; frame <= 33; ++frame) {
      const Shown shown = Read(Frame(frame == c.frame ? std::initializer_list<int>{c.key}
                                     : frame == c.frame + 2 ? std::initializer_list<int>{kReturn}
                                                            : std::initializer_list<int>{}));
      if (frame < 33) {
        EXPECT_EQ(shown.icons.size(), 3u) << frame;
        EXPECT_EQ(shown.boards.size(), 2u) << frame;
      }
      EXPECT_EQ(MainHandle().m_mode, frame < 33 ? "title" : "playing") << frame;
    }
    EXPECT_EQ(Strings(MainHandle()), (std::vector<std::string>{"Battle", "お兄ちゃん"}));
    EXPECT_EQ(Ints(MainHandle()), (std::vector<int>{1}));
    BackToTitle();
  }
}

// Back from a game, as a field leaves it (emptying the hand-over lists and
// setting the title): the title fades in again from nothing with the menu
// closed, and the menu opens on "１人練習" whatever was chosen before.
TEST_F(TitleTest, BackFromAGameTheTitleFadesInWithTheMenuClosedAndTheListsEmpty)
{
  OpenMenu();
  Answers({Times(2, kDown), {}, {kDown}, {kDown}});
  ASSERT_TRUE(RunToPlaying());
  ASSERT_EQ(Strings(MainHandle()).size(), 2u);

  int point = 0;
  GameStatusOfTarvelle field(MainHandle(), point, true, true);
  field.Initialise();
  Memorise(MainHandle(), "title", "Playing/GameStatus/./Finishing/a.cpp", 22, "void GameStatusOfTarvelle::FinishTarvelle()");
  EXPECT_TRUE(Strings(MainHandle()).empty());
  EXPECT_TRUE(Ints(MainHandle()).empty());

  for (int frame = 1; frame <= 10; ++frame) {
    const Shown shown = Read(Frame());
    EXPECT_EQ(shown.screenAlpha, frame < 10 ? frame * 255 / 10 : 255) << frame;
    EXPECT_FALSE(shown.darkLayer) << frame;
  }
  const Shown opened = Read(Frame({kReturn}));
  EXPECT_TRUE(opened.darkLayer);
  EXPECT_EQ(opened.icons, (std::vector<Point>{{295, 145}}));
  EXPECT_EQ(opened.boxLines.size(), 1u);
  Frames(19);
  Rest(1, 0);
}

}  // namespace
}  // namespace title_test
