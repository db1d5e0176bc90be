#include <SDL.h>
#include <gtest/gtest.h>

#include "Error/BreakPoint/a.hpp"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/Controller/Mouse/a.hpp"
#include "Utility/Display/ToolkitFixture.hpp"

namespace {

using toolkit_test::ToolkitTest;
using Script = std::vector<std::vector<int>>;
constexpr int A = DxLib::KEY_INPUT_C;
constexpr int B = DxLib::KEY_INPUT_RETURN;

// Counts the keyboard once per frame over the script, as the main loop does,
// and gives the push times of A and B after each count.
std::vector<std::pair<unsigned int, unsigned int>> PushTimes(KeyBoard& k, const std::size_t& frames)
{
  std::vector<std::pair<unsigned int, unsigned int>> out;
  for (std::size_t i = 0; i < frames; ++i) {
    k.Count();
    out.emplace_back(k.GetPushTime(A), k.GetPushTime(B));
    DxLib::ScreenFlip();
  }
  return out;
}

using KeyBoardTest = ToolkitTest;

TEST_F(KeyBoardTest, PushTimesFollowTheScriptFrameByFrame)
{
  // A is held before the keyboard exists, released on frame 3 and pressed
  // again on frame 4; B goes down on frame 1 and stays.
  DxLib::Test::SetKeyScript(Script{{A}, {A, B}, {A, B}, {B}, {A, B}, {A, B}});
  KeyBoard k;
  EXPECT_EQ(k.GetPushTime(A), 0u);
  EXPECT_TRUE(k.CheckHit(A));  // read at construction, not counted
  const std::vector<std::pair<unsigned int, unsigned int>> expected = {
      {1, 0}, {2, 1}, {3, 2}, {0, 3}, {1, 4}, {2, 5}, {0, 0}};
  EXPECT_EQ(PushTimes(k, 7), expected);
}

// A fast sender taps a key within one frame, ten times, a frame apart: the
// window sees each press and release before the keyboard is counted, and
// every tap is still one press of the game.
TEST_F(KeyBoardTest, EveryTapBetweenTwoFramesIsOnePress)
{
  const auto push = [](SDL_Scancode scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  };
  KeyBoard k;
  std::vector<unsigned int> times;
  for (int frame = 0; frame < 20; ++frame) {
    DxLib::ScreenFlip();
    if (frame % 2 == 0) {
      push(SDL_SCANCODE_C, true);
      push(SDL_SCANCODE_C, false);
    }
    ASSERT_EQ(DxLib::ProcessMessage(), 0);
    k.Count();
    times.push_back(k.GetPushTime(A));
  }
  std::vector<unsigned int> expected;
  for (int tap = 0; tap < 10; ++tap) expected.insert(expected.end(), {1u, 0u});
  EXPECT_EQ(times, expected);
}

TEST_F(KeyBoardTest, CheckHitTellsTheLastCountNotTheLiveKey)
{
  DxLib::Test::SetKeyScript(Script{{A}, {}});
  KeyBoard k;
  k.Count();
  DxLib::ScreenFlip();  // A is up from here on
  EXPECT_TRUE(k.CheckHit(A));
  EXPECT_FALSE(k.CheckHit(B));
  k.Count();
  EXPECT_FALSE(k.CheckHit(A));
}

TEST_F(KeyBoardTest, Code255IsAKeyAndCode256AFault)
{
  KeyBoard k;
  k.Count();
  EXPECT_FALSE(k.CheckHit(255));
  EXPECT_EQ(k.GetPushTime(255), 0u);

  struct Case {
    bool push_time;
    int line;
    const char* function;
  };
  for (const Case& c : {Case{false, 49, "virtual bool KeyBoard::CheckHit(const uint&) const"},
                        Case{true, 62,
                             "virtual const uint& KeyBoard::GetPushTime(const uint&) const"}}) {
    const int report = LastReportNumber() + 1;
    const std::uint32_t error = NextErrorNumber();
    testing::internal::CaptureStdout();
    bool thrown = false;
    try {
      if (c.push_time) {
        k.GetPushTime(256);
      } else {
        k.CheckHit(256);
      }
    } catch (const FaultInCoding&) {
      thrown = true;
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              toolkit_test::FaultInCodingReport(report, "../Utility/Controller/Key/a.cpp", c.line,
                                                c.function)
                  + test_support::SolvedLines(error));
  }
}

TEST_F(KeyBoardTest, TheSingletonIsOneKeyboardForEveryReader)
{
  KeyBoard& k = SingletonType<KeyBoard>::GetUniqueObject();
  EXPECT_EQ(&k, &SingletonType<KeyBoard>::GetUniqueObject());
  DxLib::Test::SetKeyScript(Script{{B}});
  k.Count();
  const StateOfKey& source = SingletonType<KeyBoard>::GetUniqueObject();
  EXPECT_GE(source.GetPushTime(B), 1u);
  EXPECT_TRUE(source.CheckHit(B));
}

using StateOfMouseTest = ToolkitTest;

TEST_F(StateOfMouseTest, ButtonsAreCountedLikeKeysAndButton2IsAFault)
{
  StateOfMouse m;
  DxLib::Test::SetMouseButtons(DxLib::MOUSE_INPUT_LEFT);
  m.Count();
  m.Count();
  DxLib::Test::SetMouseButtons(DxLib::MOUSE_INPUT_LEFT | DxLib::MOUSE_INPUT_RIGHT);
  m.Count();
  EXPECT_TRUE(m.m_left_button);
  EXPECT_TRUE(m.m_right_button);
  EXPECT_EQ(m.GetPushTime(0), 3u);
  EXPECT_EQ(m.GetPushTime(1), 1u);
  DxLib::Test::SetMouseButtons(0);
  m.Count();
  EXPECT_EQ(m.GetPushTime(0), 0u);

  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  testing::internal::CaptureStdout();
  EXPECT_THROW(m.GetPushTime(2), FaultInCoding);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            toolkit_test::FaultInCodingReport(report, "../Utility/Controller/Mouse/a.cpp", 61,
                                              "const uint& StateOfMouse::GetPushTime(const uint&)")
                + test_support::SolvedLines(error));
}

}  // namespace
