// The main loop, driven headless through the real kit: the set-up, the order
// of one pass, the ways the loop ends and the close question.
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "Utility/System/SystemHarness.hpp"

namespace system_test {
namespace {

// One pass of the loop as the kit records it: flip, pump messages, then clear the whole draw
// screen; the tests build every expected call list from it.
const std::vector<std::string> kPass{"ScreenFlip", "ProcessMessage", "ClearDrawScreen(whole)"};

// Repeats kPass n times in order, so Passes(2) gives six calls; an n of zero or less gives an
// empty list.
std::vector<std::string> Passes(long n) {
  std::vector<std::string> calls;
  for (long i = 0; i < n; ++i) calls.insert(calls.end(), kPass.begin(), kPass.end());
  return calls;
}

// Takes a by value and returns it with b appended, so calls nest, as in Concat(Concat(setUp,
// Passes(2)), tail).
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A handle already in the "Unknown info" mode, memorised with a place and function, so the loop
// draws the error screen on each pass until the mode changes.
ModeHandle UnknownMode() {
  ModeHandle mode("SystemMode", "Unknown info");
  Memorise(mode, "Unknown info", "Playing/a.cpp", 182, "void PlayingMode(ModeHandle&)");
  return mode;
}

TEST_F(SystemTest, SetsUpTheKitInOrderAndOpensTheWindow) {
  std::string caption;
  DxLib::Test::Size size;
  // The window only exists after DxLib_Init, so its caption and size are sampled at each flip
  // while the loop runs.
  DxLib::Test::SetFlipCallback([&](long) {
    caption = DxLib::Test::WindowCaption();
    size = DxLib::Test::WindowSize();
  });
  // Two frames go through; the third ScreenFlip fails and ends the loop.
  DxLib::Test::SetFrameLimit(2);
  // The size is passed as 1000 by 640, yet the set-up below expects SetGraphMode(999, 639, ...)
  // from System.
  ASSERT_EQ(System("Tarvelle", 1000, 640, 32), 0);

  const std::vector<std::string> setUp{
      "SetOutApplicationLogValidFlag(0)",
      "ChangeWindowMode(1)",
      "SetDrawScreen(-2)",
      "SetGraphMode(999, 639, 32, 60)",
      "SetMainWindowText(Tarvelle)",
      "SetMouseDispFlag(1)",
      "SetWindowSizeChangeEnableFlag(0, 1)",
      "SetWindowUserCloseEnableFlag(0)",
      "SetDXArchiveExtension(dat)",
      "SetAlwaysRunFlag(1)",
      "DxLib_Init",
  };
  // Two passes, the third flip fails, and the kit is shut down once.
  EXPECT_EQ(Recorded().calls, Concat(Concat(setUp, Passes(2)), {"ScreenFlip", "DxLib_End"}));
  // The opened window carries the passed title and the size the kit was given.
  EXPECT_EQ(caption, "Tarvelle");
  EXPECT_EQ(size.width, 999);
  EXPECT_EQ(size.height, 639);
}

TEST_F(SystemTest, SetModeOfDxLibKeepsTheSizesAsPassed) {
  // Called directly, the mode set-up passes 1000 and 640 unchanged and makes no DxLib_Init.
  SetModeOfDxLib("Tarvelle", 1000, 640, 32);
  EXPECT_EQ(Recorded().calls, (std::vector<std::string>{
                                  "SetOutApplicationLogValidFlag(0)",
                                  "ChangeWindowMode(1)",
                                  "SetDrawScreen(-2)",
                                  "SetGraphMode(1000, 640, 32, 60)",
                                  "SetMainWindowText(Tarvelle)",
                                  "SetMouseDispFlag(1)",
                                  "SetWindowSizeChangeEnableFlag(0, 1)",
                                  "SetWindowUserCloseEnableFlag(0)",
                                  "SetDXArchiveExtension(dat)",
                              }));
}

// The error screen memorises "finished" on the pass Return goes down; the
// next pass flips, pumps and clears, then the loop ends before any screen.
TEST_F(SystemTest, FinishedEndsTheLoopAfterOneMoreFrameOfKitCalls) {
  ModeHandle mode = UnknownMode();
  // One key set per pass, with Return down only on pass 3; the 100 is the frame limit, far beyond
  // the passes needed.
  ASSERT_EQ(Run(mode, {{}, {}, {DxLib::KEY_INPUT_RETURN}, {}}, 100), 0);

  EXPECT_EQ(mode.m_mode, "finished");
  // Pass 4 still flips, pumps and clears, because the mode only turns to "finished" during pass 3.
  EXPECT_EQ(LoopCalls(), Concat(Passes(4), {"DxLib_End"}));
  // modeAtFlip holds the mode seen at each flip, so only the fourth flip sees "finished".
  EXPECT_EQ(Recorded().modeAtFlip, (std::vector<std::string>{"Unknown info", "Unknown info", "Unknown info",
                                                              "finished"}));
  // The error screen drew on passes 1 to 3 and nothing was drawn on pass 4.
  for (long pass = 1; pass <= 3; ++pass) EXPECT_TRUE(FindText(DrawsOfPass(pass), "Error")) << pass;
  EXPECT_TRUE(DrawsOfPass(4).empty());
}

// Which kit call fails, the Script member that sets the pass it fails on, and the calls of that
// last pass up to and including the failing one.
struct FailingCall {
  const char* name;
  // A pointer to member lets one test set any of the three failure fields.
  long Script::*field;
  std::vector<std::string> lastPass;
};

class FailingFrameCall : public SystemTest, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(FailingFrameCall, EndsTheLoopAndStopsTheCallsBehindIt) {
  // The chosen call fails on pass 3, so passes 1 and 2 run whole.
  ScriptOfRun().*(GetParam().field) = 3;
  ModeHandle mode = UnknownMode();
  ASSERT_EQ(Run(mode, {}, 100), 0);

  // Calls after the failing one in pass 3 are never made; a failing clear still leaves the whole
  // of kPass recorded.
  EXPECT_EQ(LoopCalls(), Concat(Concat(Passes(2), GetParam().lastPass), {"DxLib_End"}));
  EXPECT_TRUE(FindText(DrawsOfPass(2), "Error"));
  // Even when the clear is the call that fails, pass 3 draws nothing: the loop ends before the
  // screen runs.
  EXPECT_TRUE(DrawsOfPass(3).empty());
}

INSTANTIATE_TEST_SUITE_P(
    EachCall, FailingFrameCall,
    ::testing::Values(FailingCall{"ScreenFlip", &Script::failFlipAt, {"ScreenFlip"}},
                      FailingCall{"ProcessMessage", &Script::failMessageAt, {"ScreenFlip", "ProcessMessage"}},
                      FailingCall{"ClearDrawScreen", &Script::failClearAt, kPass}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemTest, CloseAnsweredNoGoesOnAndYesEndsAfterTheNextFlip) {
  {
    SCOPED_TRACE("no");
    AnswerQuestionWithKey(DxLib::KEY_INPUT_N);
    // The N key answers the question, which is raised by a close request on pass 2.
    ScriptOfRun().closeAt = 2;
    ModeHandle mode = UnknownMode();
    ASSERT_EQ(Run(mode, {}, 6), 0);
    // With a frame limit of 6, a No lets the loop run on until the flip of pass 7 fails.
    EXPECT_EQ(Recorded().passes, 7);  // six passes and the failing flip
    EXPECT_EQ(mode.m_mode, "Unknown info");
    const auto questions = DxLib::Test::TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, Utf8(u8"Tarvelleを終了しますか？"));
    EXPECT_EQ(questions[0].caption, "Tarvelle");
    EXPECT_EQ(questions[0].type, MB_YESNO);
    EXPECT_EQ(questions[0].answer, IDNO);
    EXPECT_EQ(questions[0].shownBy, "drawn");
  }
  // Resets the harness so the yes case starts from an empty record within the same test.
  TearDown();
  SetUp();
  {
    SCOPED_TRACE("yes");
    AnswerQuestionWithKey(DxLib::KEY_INPUT_Y);
    ScriptOfRun().closeAt = 2;
    ModeHandle mode = UnknownMode();
    ASSERT_EQ(Run(mode, {}, 100), 0);
    // A Yes on pass 2 ends the loop after pass 3's kit calls, and pass 3 draws nothing.
    EXPECT_EQ(LoopCalls(), Concat(Passes(3), {"DxLib_End"}));
    EXPECT_TRUE(FindText(DrawsOfPass(2), "Error"));  // the pass that asked ran its screen first
    EXPECT_TRUE(DrawsOfPass(3).empty());
    const auto questions = DxLib::Test::TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].answer, IDYES);
  }
}

// A signal ends the loop at the next ProcessMessage, shuts the kit down as a
// quit does and gives the status a shell expects: 128 plus the signal.
TEST_F(SystemTest, ATerminationSignalEndsTheLoopWithoutAskingAndWithItsStatus) {
  // 128 plus the POSIX signal number: SIGTERM 15 gives 143, SIGINT 2 gives 130, SIGHUP 1 gives
  // 129.
  for (const auto& [signal, status] : {std::pair{SIGTERM, 143}, std::pair{SIGINT, 130}, std::pair{SIGHUP, 129}}) {
    SCOPED_TRACE(signal);
    // Sent on pass 3, the signal is seen at that pass's ProcessMessage, so its clear never runs.
    ScriptOfRun().signalAt = 3;
    ScriptOfRun().signal = signal;
    ModeHandle mode = UnknownMode();
    ASSERT_EQ(Run(mode, {}, 100), status);
    EXPECT_EQ(LoopCalls(), Concat(Concat(Passes(2), {"ScreenFlip", "ProcessMessage"}), {"DxLib_End"}));
    // A signal ends the loop without showing the close question.
    EXPECT_TRUE(DxLib::Test::TakeQuestions().empty());
    // Each signal case resets the harness by hand before the next one.
    TearDown();
    SetUp();
  }
}

TEST_F(SystemTest, ASignalWhileTheQuestionIsOpenEndsItAndTheLoop) {
  // The signal arrives while the question is open; it is recorded as a No, yet the loop still ends
  // with 143.
  AnswerQuestionWithSignal(SIGTERM);
  ScriptOfRun().closeAt = 2;
  ModeHandle mode = UnknownMode();
  ASSERT_EQ(Run(mode, {}, 100), 143);
  EXPECT_EQ(LoopCalls(), Concat(Concat(Passes(2), {"ScreenFlip", "ProcessMessage"}), {"DxLib_End"}));
  const auto questions = DxLib::Test::TakeQuestions();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].answer, IDNO);
}

TEST_F(SystemTest, AnEscapingErrorShutsTheKitDownAndLeavesTheLoop) {
  // The throw comes on pass 2 after its clear; DxLib_End still runs before the exception leaves
  // Run.
  ScriptOfRun().throwAt = 2;
  ModeHandle mode = UnknownMode();
  EXPECT_THROW(Run(mode, {}, 100), std::runtime_error);
  EXPECT_EQ(LoopCalls(), Concat(Concat(Passes(1), {"ScreenFlip", "ProcessMessage", "ClearDrawScreen(whole)"}),
                                {"DxLib_End"}));
}

TEST_F(SystemTest, AKitThatCannotStartEndsWithAFailureStatus) {
  // DxLib_Init fails: Run returns 1 after one line on stderr, still calls DxLib_End and never
  // enters the loop.
  ScriptOfRun().failInit = true;
  ModeHandle mode = UnknownMode();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run(mode, {}, 100), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarvelle: the kit could not be started\n");
  EXPECT_EQ(Recorded().calls.back(), "DxLib_End");
  EXPECT_TRUE(LoopCalls().empty());
}

}  // namespace
}  // namespace system_test
