/*
 * Tests the step counter behind transitions and the fade that draws a drawable with alpha taken
 * from that count. Transition rises by one per Update to m_max, holds there, falls once m_closing
 * is set, and sets m_finished one step after reaching zero. Fade<T> draws through a free
 * DisplayInFade found for T, sets the blend mode around that draw and sets it back to none
 * afterwards. Before it is started it reports an illegal input, unless another report is already
 * pending. Each draw is checked through the calls the kit records.
 */
#include <gtest/gtest.h>

#include "Error/IllegalCall/a.hpp"
#include "Error/IllegalImput/a.hpp"
#include "Utility/Display/Fade/a_Body.hpp"
#include "Utility/Display/Text/a.hpp"
#include "Utility/Display/ToolkitFixture.hpp"
#include "Utility/System/Transition/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

using toolkit_test::ToolkitTest;

// A drawable that draws one small box.
struct Probe {
  // One box in a fixed colour, so each faded draw leaves exactly one DrawBox to inspect.
  void Display() const { DxLib::DrawBox(0, 0, 4, 4, DxLib::GetColor(9, 9, 9), TRUE); }
};
// The free function the fade calls; Probe's own Display runs only through it.
void DisplayInFade(const Probe& probe)
{
  probe.Display();
}

// A fade draws only what its drawable declares a DisplayInFade for: a
// Display of the drawable's own is not a way to draw it.
struct Undeclared {
  void Display() const {}
};
// DrawableInFade<T, Args...> holds when DisplayInFade can be called with T and those arguments, so
// Text needs two or three ints.
static_assert(DrawableInFade<Probe>);
static_assert(!DrawableInFade<Undeclared>);
static_assert(DrawableInFade<Text, int, int> && DrawableInFade<Text, int, int, int>);
static_assert(!DrawableInFade<Text>);

// The blend mode and parameter in force when the probe drew, and whether the
// fade touched the blend mode at all.
struct Drawn {
  int mode, param;
  bool blended;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// Drops earlier records and draws once, then keeps the blend mode and parameter of the last
// DrawBox and whether SetDrawBlendMode came at all; -1 means no box was drawn.
Drawn DrawOnce(const Fade<Probe>& fade)
{
  DxLib::Test::TakeRecordedCalls();
  fade.Display();
  Drawn d{-1, -1, false};
  for (const DxLib::Test::DrawCall& call : DxLib::Test::TakeRecordedCalls()) {
    if (call.function == "DrawBox") {
      d.mode = call.blendMode;
      d.param = call.blendParam;
    } else if (call.function == "SetDrawBlendMode") {
      d.blended = true;
    }
  }
  return d;
}

using TransitionTest = ToolkitTest;

TEST_F(TransitionTest, RunsUpToItsSpanAndBackAndFinishesOneStepAfterZero)
{
  Transition t;
  // Default span 20; a new transition is not started.
  EXPECT_EQ(t.m_max, 20u);
  EXPECT_TRUE(t.m_not_started);
  // Marked started to avoid the illegal-call report the next test checks.
  t.m_not_started = false;
  t.m_max = 3;
  std::vector<unsigned int> counts;
  for (int i = 0; i < 4; ++i) {
    t.Update();
    counts.push_back(t.m_count);
  }
  t.m_closing = true;
  for (int i = 0; i < 3; ++i) {
    t.Update();
    counts.push_back(t.m_count);
    EXPECT_FALSE(t.m_finished);
  }
  // With m_max 3, four steps give 1, 2, 3 and a held 3; after closing, three steps give 2, 1, 0,
  // not yet finished at 0.
  EXPECT_EQ(counts, (std::vector<unsigned int>{1, 2, 3, 3, 2, 1, 0}));
  // Only the step after zero sets finished; later steps keep the count at 0.
  t.Update();
  EXPECT_TRUE(t.m_finished);
  t.Update();
  EXPECT_EQ(t.m_count, 0u);
  EXPECT_TRUE(t.m_finished);
}

TEST_F(TransitionTest, SteppingANotStartedTransitionIsReportedAndStillCounts)
{
  Transition t;
  const int report = LastReportNumber() + 1;
  testing::internal::CaptureStdout();
  t.Update();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            test_support::IllegalCallReport(report, "../Utility/System/Transition/a.cpp", 11,
                                            "void Transition::Update()"));
  // The report does not stop the step: the count still reaches 1.
  EXPECT_EQ(t.m_count, 1u);
}

using FadeTest = ToolkitTest;

TEST_F(FadeTest, AlphaFollowsTheCountWhileOpeningAndClosing)
{
  // Span 5 and wait limit -1; the wait starts at 0.
  Fade<Probe> fade(5, -1);
  EXPECT_EQ(fade.m_wait, 0);
  EXPECT_EQ(fade.m_wait_limit, -1);
  fade.m_not_started = false;
  DxLib::Test::SetRecording(true);
  std::vector<Drawn> opening;
  for (int i = 0; i <= 5; ++i) {
    opening.push_back(DrawOnce(fade));
    fade.Update();
  }
  // The parameter is 255 times count over span, so count 2 gives 102; at the full count it draws
  // unblended, with mode 0.
  EXPECT_EQ(opening, (std::vector<Drawn>{{1, 0, true}, {1, 51, true}, {1, 102, true},
                                         {1, 153, true}, {1, 204, true}, {0, 255, false}}));
  fade.m_closing = true;
  std::vector<Drawn> closing;
  while (!fade.m_finished) {
    closing.push_back(DrawOnce(fade));
    fade.Update();
  }
  // Closing from the top draws 255 blended, then falls by 51 to 0; the loop stops once finished,
  // after six draws.
  EXPECT_EQ(closing, (std::vector<Drawn>{{1, 255, true}, {1, 204, true}, {1, 153, true},
                                         {1, 102, true}, {1, 51, true}, {1, 0, true}}));
  // After every faded draw the blend mode is back to none.
  fade.Display();
  const std::vector<DxLib::Test::DrawCall> calls = DxLib::Test::TakeRecordedCalls();
  ASSERT_FALSE(calls.empty());
  // The last recorded call sets blend mode 0 with parameter 255.
  EXPECT_EQ(calls.back().args, (std::vector<double>{0, 255}));
}

TEST_F(FadeTest, AClosingFadeOfSpanZeroDrawsAtAlphaZero)
{
  // With span 0 an opening fade is already full and unblended, while a closing one draws blended
  // at 0.
  Fade<Probe> fade(0, -1);
  fade.m_not_started = false;
  DxLib::Test::SetRecording(true);
  EXPECT_EQ(DrawOnce(fade), (Drawn{0, 255, false}));
  fade.m_closing = true;
  EXPECT_EQ(DrawOnce(fade), (Drawn{1, 0, true}));
}

// Takes the recorded calls, clearing them, and counts the DrawString calls among them.
int StringsDrawn()
{
  int strings = 0;
  for (const DxLib::Test::DrawCall& call : DxLib::Test::TakeRecordedCalls()) {
    strings += call.function == "DrawString" ? 1 : 0;
  }
  return strings;
}

TEST_F(FadeTest, ANotStartedFadeIsReportedBeforeItDrawsAnything)
{
  Fade<Text> fade(0, -1, DxLib::GetColor(255, 255, 255),
                  200, 16, FontHandle());
  fade.m_t.Add("x");
  DxLib::Test::SetRecording(true);
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  testing::internal::CaptureStdout();
  // The unstarted fade throws IllegalImput with its arguments in the report, and the kit records
  // no draw.
  EXPECT_THROW(fade.Display(10, -20), IllegalImput);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            test_support::IllegalImputReport(
                report, "../Utility/Display/TextBox/Body/../../Fade/a_Body.hpp", 135,
                "void Fade<T>::Display(const ARGS& ...) const [with ARGS = {int, int}; T = Text]",
                "      with parameters `( s , args... ) == ( \"Dummy\" , 10 , -20 )'")
                + test_support::SolvedLines(error));
  EXPECT_TRUE(DxLib::Test::TakeRecordedCalls().empty());
}

TEST_F(FadeTest, ANotStartedFadeIsOnlyRecordedAndDrawnWhileAnotherReportIsInProgress)
{
  Fade<Text> fade(0, -1, DxLib::GetColor(255, 255, 255), 200, 16, FontHandle());
  fade.m_t.Add("x");
  DxLib::Test::SetRecording(true);
  testing::internal::CaptureStdout();
  // An illegal call leaves an error pending; the fade then prints nothing, makes no new report and
  // draws its one line.
  IndicateIllegalCall("../Utility/System/Transition/a.cpp", 11, "void Transition::Update()");
  testing::internal::GetCapturedStdout();
  const int report = LastReportNumber();
  testing::internal::CaptureStdout();
  EXPECT_NO_THROW(fade.Display(10, -20));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(LastReportNumber(), report);
  EXPECT_EQ(StringsDrawn(), 1);
  // The record names the report function's own place, printed when the
  // pending error is solved.
  testing::internal::CaptureStdout();
  { ErrorType solve; }
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "However, there is some error ignored at \n  Error/IllegalImput/a_Body.hpp:27 "
                "in the call of\n"),
            std::string::npos);
}

TEST_F(FadeTest, ATextFadeDrawsWithin1000PixelsOrAGivenHeight)
{
  Fade<Text> fade(0, -1, DxLib::GetColor(255, 255, 255), 200, 16, FontHandle());
  fade.m_not_started = false;
  for (int i = 0; i < 70; ++i) {
    fade.m_t.Add("x");
  }
  DxLib::Test::SetRecording(true);
  struct Case {
    int height;  // -1: no height given
    int lines;
  };
  // Each line takes 16 pixels here: no height gives 1000 / 16, or 62, of the 70 lines; 48 gives 3,
  // 47 gives 2, and 15 or a negative height gives none.
  for (const Case& c : {Case{-1, 62}, Case{48, 3}, Case{47, 2}, Case{15, 0}, Case{-5, 0}}) {
    DxLib::Test::TakeRecordedCalls();
    if (c.height == -1) {
      fade.Display(0, 0);
    } else {
      fade.Display(0, 0, c.height);
    }
    EXPECT_EQ(int(DxLib::Test::TakeRecordedCalls().size()), c.lines) << "height " << c.height;
  }
}

}  // namespace
