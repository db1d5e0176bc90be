// Keys, mouse, random numbers, the frame cap, the window and its close
// button, termination signals and the main-thread rule.
#include <signal.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>
#include <thread>

#include "KitInternal.hpp"
#include "kit/KitFixture.hpp"

using namespace DxLib;
namespace Hooks = DxLib::Test;
using kit_test::KitTest;

namespace {

// Reads the whole 256-entry key table in one call and returns the codes whose entry is nonzero, so
// tests compare held keys as a set; a nonzero return from the read is recorded as a failure.
std::set<int> HeldKeys() {
  char keys[256];
  EXPECT_EQ(GetHitKeyStateAll(keys), 0);
  std::set<int> held;
  for (int i = 0; i < 256; ++i) {
    if (keys[i] != 0) held.insert(i);
  }
  return held;
}

// Queues a key event addressed to the kit's window; it reaches the key table only when
// ProcessMessage takes events. The ASSERT_EQ returns from this helper only, not from the calling
// test.
void PushKey(SDL_Scancode scancode, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  event.key.windowID = SDL_GetWindowID(Internal::Window());
  ASSERT_EQ(SDL_PushEvent(&event), 1);
}

}  // namespace

TEST_F(KitTest, KeyScriptAdvancesAtEachFlip) {
  EXPECT_TRUE(HeldKeys().empty());
  // One set of codes per frame: frame 0 holds Return, frame 1 nothing, frame 2 Z and Left, while
  // 300 and -1 are dropped as outside the 256-entry table.
  Hooks::SetKeyScript({{KEY_INPUT_RETURN}, {}, {KEY_INPUT_Z, KEY_INPUT_LEFT, 300, -1}});
  EXPECT_EQ(HeldKeys(), (std::set<int>{KEY_INPUT_RETURN}));
  EXPECT_EQ(HeldKeys(), (std::set<int>{KEY_INPUT_RETURN})) << "reading does not advance";
  ASSERT_EQ(ScreenFlip(), 0);
  EXPECT_TRUE(HeldKeys().empty());
  ASSERT_EQ(ScreenFlip(), 0);
  EXPECT_EQ(HeldKeys(), (std::set<int>{KEY_INPUT_Z, KEY_INPUT_LEFT})) << "codes outside 0-255 are ignored";
  // Two flips have moved the script to index 2, its third entry.
  EXPECT_EQ(Hooks::KeyScriptPosition(), 2u);
  ASSERT_EQ(ScreenFlip(), 0);
  EXPECT_TRUE(HeldKeys().empty()) << "past the end nothing is held";
  Hooks::ClearKeyScript();
  EXPECT_TRUE(HeldKeys().empty());
  // A null buffer is refused with -1.
  EXPECT_EQ(GetHitKeyStateAll(nullptr), -1);
}

TEST_F(KitTest, KeysAreKnownByPhysicalPosition) {
  // Each pair is an SDL scancode and the kit code expected for that physical key, e.g. Escape 1,
  // Return 28, Up 200.
  const std::pair<SDL_Scancode, int> keys[] = {
      {SDL_SCANCODE_ESCAPE, 1},     {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_TAB, 15},     {SDL_SCANCODE_T, 20},
      {SDL_SCANCODE_Y, 21},         {SDL_SCANCODE_U, 22},         {SDL_SCANCODE_I, 23},       {SDL_SCANCODE_RETURN, 28},
      {SDL_SCANCODE_F, 33},         {SDL_SCANCODE_G, 34},         {SDL_SCANCODE_H, 35},       {SDL_SCANCODE_J, 36},
      {SDL_SCANCODE_K, 37},         {SDL_SCANCODE_LSHIFT, 42},    {SDL_SCANCODE_Z, 44},       {SDL_SCANCODE_X, 45},
      {SDL_SCANCODE_C, 46},         {SDL_SCANCODE_V, 47},         {SDL_SCANCODE_B, 48},       {SDL_SCANCODE_N, 49},
      {SDL_SCANCODE_M, 50},         {SDL_SCANCODE_RSHIFT, 54},    {SDL_SCANCODE_SPACE, 57},   {SDL_SCANCODE_CAPSLOCK, 58},
      {SDL_SCANCODE_UP, 200},       {SDL_SCANCODE_LEFT, 203},     {SDL_SCANCODE_RIGHT, 205},  {SDL_SCANCODE_DOWN, 208},
      {SDL_SCANCODE_DELETE, 211},
  };
  for (const auto& [scancode, code] : keys) {
    EXPECT_EQ(Internal::KeyCodeFromScancode(scancode), code) << SDL_GetScancodeName(scancode);
  }
  EXPECT_NE(Internal::KeyCodeFromScancode(SDL_SCANCODE_KP_ENTER), KEY_INPUT_RETURN);
  EXPECT_EQ(Internal::KeyCodeFromScancode(SDL_SCANCODE_UNKNOWN), 0);
  // Unknown and out-of-range scancodes both give 0.
  EXPECT_EQ(Internal::KeyCodeFromScancode(static_cast<SDL_Scancode>(-3)), 0);

  // The window's key events: held while down, CapsLock included; keypad
  // Enter is not Return.
  PushKey(SDL_SCANCODE_CAPSLOCK, true);
  PushKey(SDL_SCANCODE_KP_ENTER, true);
  // ProcessMessage takes the two queued presses into the key table.
  ASSERT_EQ(ProcessMessage(), 0);
  const std::set<int> held = HeldKeys();
  EXPECT_TRUE(held.count(KEY_INPUT_CAPSLOCK));
  EXPECT_FALSE(held.count(KEY_INPUT_RETURN));
  // Exactly two codes are held: CapsLock and whatever keypad Enter maps to.
  EXPECT_EQ(held.size(), 2u);
  PushKey(SDL_SCANCODE_CAPSLOCK, false);
  PushKey(SDL_SCANCODE_KP_ENTER, false);
  // Flip first, so the releases are taken in a new frame, as in the game loop.
  ASSERT_EQ(ScreenFlip(), 0);
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_TRUE(HeldKeys().empty());

  // A key held when the window loses focus is let go.
  PushKey(SDL_SCANCODE_Z, true);
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(HeldKeys(), (std::set<int>{KEY_INPUT_Z}));
  // The flip puts Z's press in an earlier frame, so the empty table below comes from the focus
  // loss and not from the end of a tap.
  ASSERT_EQ(ScreenFlip(), 0);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  focus.window.windowID = SDL_GetWindowID(Internal::Window());
  SDL_PushEvent(&focus);
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_TRUE(HeldKeys().empty());
}

// Frame by frame as the game's loop runs (flip, then events, then the keys
// are read): a key pressed and released between two frames is held in the
// next frame, at every read of it, and in no other.
TEST_F(KitTest, AKeyTappedBetweenTwoFramesIsHeldInTheNextFrameOnly) {
  // The events pushed after the frame's flip, and the codes both reads in that frame must return.
  struct Frame {
    std::vector<std::pair<SDL_Scancode, bool>> events;  // pushed before the frame's events are taken
    std::set<int> held;
  };
  const std::vector<Frame> frames = {
      {{{SDL_SCANCODE_Z, true}, {SDL_SCANCODE_Z, false}}, {KEY_INPUT_Z}},
      {{}, {}},
      // Two keys tapped, and one pressed, in one frame.
      {{{SDL_SCANCODE_C, true}, {SDL_SCANCODE_C, false}, {SDL_SCANCODE_LEFT, true},
        {SDL_SCANCODE_X, true}, {SDL_SCANCODE_X, false}},
       {KEY_INPUT_C, KEY_INPUT_X, KEY_INPUT_LEFT}},
      {{}, {KEY_INPUT_LEFT}},
      // Released and tapped again within one frame: still down in it.
      {{{SDL_SCANCODE_LEFT, false}, {SDL_SCANCODE_LEFT, true}, {SDL_SCANCODE_LEFT, false}}, {KEY_INPUT_LEFT}},
      {{}, {}},
  };
  // Each pass follows the game loop: ScreenFlip opens the frame, its events are pushed and taken,
  // then the table is read twice.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(ScreenFlip(), 0);
    for (const auto& [scancode, down] : frames[i].events) PushKey(scancode, down);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(HeldKeys(), frames[i].held);
    EXPECT_EQ(HeldKeys(), frames[i].held) << "a second read in the same frame";
  }
}

TEST_F(KitTest, MouseButtonsFromTheScript) {
  EXPECT_EQ(GetMouseInput(), 0);
  Hooks::SetMouseButtons(MOUSE_INPUT_LEFT | MOUSE_INPUT_RIGHT);
  // Left and Right are separate bits; together they read as 3.
  EXPECT_EQ(GetMouseInput(), 3);
  // Removing the script brings the reading back to 0.
  Hooks::SetMouseButtons(std::nullopt);
  EXPECT_EQ(GetMouseInput(), 0);
}

TEST_F(KitTest, RandomNumbersAreInclusiveAndFollowTheSeed) {
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(GetRand(1000));
  // Reseeding with the same value replays the same 50 draws.
  Hooks::SetRandomSeed(12345u);
  std::vector<int> again;
  for (int i = 0; i < 50; ++i) again.push_back(GetRand(1000));
  EXPECT_EQ(first, again) << "the fixture seeds with 12345 at DxLib_Init";

  // A new session with the same seed repeats the numbers.
  ASSERT_EQ(DxLib_End(), 0);
  ASSERT_EQ(DxLib_Init(), 0);
  std::vector<int> nextSession;
  for (int i = 0; i < 50; ++i) nextSession.push_back(GetRand(1000));
  EXPECT_EQ(first, nextSession);

  // Counts each result of GetRand(3); with 400 draws every value 0 to 3 must appear, showing both
  // bounds are inclusive.
  std::array<int, 4> seen{};
  for (int i = 0; i < 400; ++i) {
    EXPECT_EQ(GetRand(0), 0);
    const int r = GetRand(3);
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 3);
    ++seen[static_cast<std::size_t>(r)];
  }
  for (int count : seen) EXPECT_GT(count, 0);
  // A negative limit gives -1.
  EXPECT_EQ(GetRand(-1), -1);
  // With the largest int as limit the inclusive range holds 2^31 values; the result must still be
  // non-negative.
  const int big = GetRand(2147483647);
  EXPECT_GE(big, 0);
}

TEST_F(KitTest, FrameCapMakesScreenFlipFail) {
  // Three flips are allowed; the fourth and later return -1.
  Hooks::SetFrameLimit(3);
  std::vector<long> flipped;
  // The callback gets the zero-based index of each successful flip; failed flips do not call it,
  // which leaves {0, 1, 2}.
  Hooks::SetFlipCallback([&](long frame) { flipped.push_back(frame); });
  EXPECT_EQ(ScreenFlip(), 0);
  EXPECT_EQ(ScreenFlip(), 0);
  EXPECT_EQ(ScreenFlip(), 0);
  EXPECT_EQ(ScreenFlip(), -1);
  EXPECT_EQ(ScreenFlip(), -1);
  // Failed flips are not counted as frames.
  EXPECT_EQ(Hooks::FrameCount(), 3);
  EXPECT_EQ(flipped, (std::vector<long>{0, 1, 2}));
  Hooks::SetFrameLimit(std::nullopt);
  EXPECT_EQ(ScreenFlip(), 0);
}

TEST_F(KitTest, TheFlipCallbackSeesTheFrameBeforeItIsCleared) {
  // Runs inside ScreenFlip before the buffer is cleared, so pixel (1,1), inside the 0-5 box, is
  // still opaque green.
  Hooks::SetFlipCallback([](long) { EXPECT_EQ(kit_test::Pixel(1, 1), (kit_test::Rgba{0, 255, 0, 255})); });
  ASSERT_EQ(DrawBox(0, 0, 5, 5, GetColor(0, 255, 0), TRUE), 0);
  ASSERT_EQ(ScreenFlip(), 0);
  // An empty function removes the callback so later flips do not run it.
  Hooks::SetFlipCallback({});
}

TEST_F(KitTest, WindowHasTheGamesSizeAndCaption) {
  EXPECT_EQ(Hooks::WindowCaption(), "Tarvelle");
  EXPECT_EQ(Hooks::WindowSize().width, 999);
  EXPECT_EQ(Hooks::WindowSize().height, 639);
  EXPECT_NE(GetMainWindowHandle(), nullptr);
  // The mode accepted before init cannot be changed while the session is open.
  EXPECT_EQ(SetGraphMode(1000, 640, 32), -1) << "the mode is fixed once open";
  // A Shift-JIS caption reaches the window as UTF-8.
  ASSERT_EQ(SetMainWindowText("タルヴェル＼ソ"), 0);
  EXPECT_EQ(Hooks::WindowCaption(), reinterpret_cast<const char*>(u8"タルヴェル＼ソ"));
}

// Without the fixture: settings called before DxLib_Init are accepted and kept, then applied when
// the window opens.
TEST(KitSetup, SetUpCallsAreStoredUntilInit) {
  Hooks::Reset();
  Hooks::SetHeadless(true);
  EXPECT_EQ(SetOutApplicationLogValidFlag(FALSE), 0);
  EXPECT_EQ(ChangeWindowMode(TRUE), 0);
  EXPECT_EQ(SetDrawScreen(DX_SCREEN_BACK), 0);
  // Only the back screen is a valid draw target; 0 is refused.
  EXPECT_EQ(SetDrawScreen(0), -1);
  EXPECT_EQ(SetGraphMode(320, 200, 32, 60), 0);
  // A zero width and a 7-bit depth are each refused while valid values are kept.
  EXPECT_EQ(SetGraphMode(0, 200, 32, 60), -1);
  EXPECT_EQ(SetGraphMode(320, 200, 7, 60), -1);
  EXPECT_EQ(SetMainWindowText("Small"), 0);
  EXPECT_EQ(SetMainWindowText(nullptr), -1);
  EXPECT_EQ(SetMouseDispFlag(TRUE), 0);
  EXPECT_EQ(SetWindowSizeChangeEnableFlag(FALSE, TRUE), 0);
  EXPECT_EQ(SetWindowUserCloseEnableFlag(FALSE), 0);
  EXPECT_EQ(SetDXArchiveExtension("dat"), 0);
  EXPECT_EQ(SetAlwaysRunFlag(TRUE), 0);
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(Hooks::WindowSize().width, 320);
  EXPECT_EQ(Hooks::WindowSize().height, 200);
  EXPECT_EQ(Hooks::WindowCaption(), "Small");
  // One pixel per screen point: 320 × 200 = 64000.
  EXPECT_EQ(Hooks::ReadFrame().pixels.size(), 320u * 200u);
  EXPECT_EQ(DxLib_End(), 0);
  // Resets so the stored settings do not carry into later tests.
  Hooks::Reset();
}

TEST_F(KitTest, CloseButtonRaisesTheFlagOncePerClick) {
  // With user close disabled a click only raises a flag.
  ASSERT_EQ(SetWindowUserCloseEnableFlag(FALSE), 0);
  // TRUE reads and lowers the flag, FALSE reads and leaves it, as the next three checks show.
  EXPECT_EQ(GetWindowUserCloseFlag(TRUE), FALSE);
  Hooks::ClickCloseButton();
  ASSERT_EQ(ProcessMessage(), 0) << "the window does not close itself";
  EXPECT_EQ(GetWindowUserCloseFlag(FALSE), TRUE);
  EXPECT_EQ(GetWindowUserCloseFlag(TRUE), TRUE);
  EXPECT_EQ(GetWindowUserCloseFlag(TRUE), FALSE) << "once per click";
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(GetWindowUserCloseFlag(TRUE), FALSE);
  // Two clicks taken by one ProcessMessage still leave the flag up.
  Hooks::ClickCloseButton();
  Hooks::ClickCloseButton();
  ASSERT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(GetWindowUserCloseFlag(TRUE), TRUE);

  // A window left to close itself ends the loop instead.
  ASSERT_EQ(SetWindowUserCloseEnableFlag(TRUE), 0);
  Hooks::ClickCloseButton();
  // With close enabled the click makes ProcessMessage return -1.
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(DxLib_End(), 0);
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(ProcessMessage(), 0) << "a new session starts open";
}

TEST_F(KitTest, TerminationSignalsEndTheLoopQuietly) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    ASSERT_EQ(ProcessMessage(), 0);
    // raise returns after the handler has run in this thread, so the request is visible at once.
    ASSERT_EQ(raise(signal), 0);
    EXPECT_TRUE(Internal::TerminationRequested());
    // Once requested, every later ProcessMessage returns -1.
    EXPECT_EQ(ProcessMessage(), -1);
    EXPECT_EQ(ProcessMessage(), -1);
    EXPECT_EQ(ScreenFlip(), 0) << "the game still shuts down in order";
    ASSERT_EQ(DxLib_End(), 0);
    // The kit's handler is gone with the session.
    struct sigaction current {};
    // A null new action only reads the current disposition.
    sigaction(signal, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    // Reopened for the next signal and for the fixture.
    ASSERT_EQ(DxLib_Init(), 0);
  }
}

// Started under nohup, with the hang-up ignored, the game outlives its
// terminal: the kit leaves the signal ignored, and so after the session.
TEST_F(KitTest, AHangUpIgnoredFromTheStartStaysIgnored) {
  ASSERT_EQ(DxLib_End(), 0);
  // Set before DxLib_Init, so the kit finds SIGHUP already ignored when it installs its handlers.
  std::signal(SIGHUP, SIG_IGN);
  ASSERT_EQ(DxLib_Init(), 0);
  ASSERT_EQ(raise(SIGHUP), 0);
  EXPECT_FALSE(Internal::TerminationRequested());
  EXPECT_EQ(ProcessMessage(), 0);
  // 0 means no termination signal was recorded.
  EXPECT_EQ(GetTerminationSignal(), 0);
  ASSERT_EQ(DxLib_End(), 0);
  struct sigaction current {};
  sigaction(SIGHUP, nullptr, &current);
  EXPECT_EQ(current.sa_handler, SIG_IGN);
  // Restores the default and reopens the session the test started with.
  std::signal(SIGHUP, SIG_DFL);
  ASSERT_EQ(DxLib_Init(), 0);
}

#if !defined(__SANITIZE_THREAD__)
TEST_F(KitTest, CallsFromAnotherThreadAbortWithAClearMessage) {
  // The threadsafe style re-runs the test binary for the death check instead of forking a process
  // that has threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A kit call from a second thread aborts the process; the regex is matched against its stderr
  // and names the function called.
  EXPECT_DEATH(
      {
        std::thread other([] { DrawBox(0, 0, 1, 1, GetColor(1, 1, 1), TRUE); });
        other.join();
      },
      "DrawBox was called from a thread other than the main thread");
}
#endif

TEST(KitSetup, AFailedInitIsReportedAndLeavesTheKitClosed) {
  Hooks::Reset();
  Hooks::SetHeadless(true);
  const char* before = std::getenv("SDL_VIDEODRIVER");
  // Copied, since setenv may invalidate the pointer getenv returned.
  const std::string saved = before != nullptr ? before : "";
  // An unknown driver makes SDL's video start fail inside DxLib_Init.
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  const int result = DxLib_Init();
  const std::string report = testing::internal::GetCapturedStderr();
  // The variable is restored before any check, so a failing ASSERT below cannot leave it set.
  if (before != nullptr) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_EQ(result, -1);
  // rfind with position 0 finds the prefix only at the start, so 0 means the report begins with
  // it.
  EXPECT_EQ(report.rfind("DxLib_Init: cannot start SDL video: ", 0), 0u) << report;
  // After the failed init the kit is closed: flipping and ending both fail.
  EXPECT_EQ(ScreenFlip(), -1);
  EXPECT_EQ(DxLib_End(), -1);
  ASSERT_EQ(DxLib_Init(), 0) << "a later attempt can still succeed";
  EXPECT_EQ(DxLib_End(), 0);
  Hooks::Reset();
}
