// The kit's text, its quit question and its frames in a real window. test.sh
// runs these on an Xvfb of its own; without a display they are skipped. For a
// look:
//
//   TARVELLE_SHOTS=/tmp/shots xvfb-run -a -s "-screen 0 1280x800x24"
//       build/<dir>/tests/kit_text_window_test
//
// (one command) saves the frame with Japanese text at 16, 30 and 50 pixels,
// and the quit question, as PNGs of the back buffer and, when ImageMagick's
// `import` is there, as screenshots of the display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <signal.h>
#include <unistd.h>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "DxLib.h"
#include "DxLibTest.h"
#include "KitInternal.hpp"

namespace {

using namespace DxLib;
namespace DxTest = DxLib::Test;

bool HasDisplay() {
  const char* headless = std::getenv("TARVELLE_HEADLESS");
  const char* display = std::getenv("DISPLAY");
  return display && *display && !(headless && std::string(headless) == "1");
}

// Saves the back buffer and, if possible, the display as NAME.png and
// NAME-screen.png in $TARVELLE_SHOTS.
void Shoot(const std::string& name) {
  const char* dir = std::getenv("TARVELLE_SHOTS");
  if (!dir) return;
  EXPECT_TRUE(DxTest::SaveFramePng(std::string(dir) + "/" + name + ".png"));
  if (std::system("command -v import >/dev/null 2>&1") == 0) {
    const std::string command = "import -window root '" + std::string(dir) + "/" + name + "-screen.png'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
}

class TextWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display (run under xvfb-run without TARVELLE_HEADLESS)";
    DxTest::Reset();
    DxTest::SetHeadless(false);
    SetGraphMode(999, 639, 32);
    SetMainWindowText("Tarvelle");
    ASSERT_EQ(DxLib_Init(), 0);
  }
  void TearDown() override {
    if (!HasDisplay()) return;
    DxLib_End();
    DxTest::Reset();
  }

  // A frame like the game's: a title, the menu's answers and a field's texts.
  static void DrawJapaneseFrame() {
    const unsigned int white = GetColor(255, 255, 255);
    const int big = CreateFontToHandle("title big font", 50, 3, 2, -1, -1, 0, -1);
    const int small = CreateFontToHandle("title small font", 30, 3, 2, -1, -1, 0, -1);
    DrawBox(0, 0, 999, 639, GetColor(20, 40, 70), TRUE);
    DrawStringToHandle(40, 30, "１人練習　CPU対戦　CPU鑑賞　終了", white, big);
    DrawStringToHandle(40, 110, "ノンシンギュラー", white, small);
    DrawBox(40, 145, 40 + GetDrawStringWidthToHandle("ノンシンギュラー", 16, small), 147, GetColor(255, 80, 80), TRUE);
    DrawStringToHandle(40, 160, "誰と遊ぶ？　レベルは？　たるべ！　たるべ…", GetColor(255, 220, 120), small);
    DrawString(40, 220, "一時停止中です。再開するにはSpaceキーを、", white);
    DrawString(40, 240, "中断するにはEscapeキーまたはDeleteキーを押して下さい。", white);
    DrawFormatString(40, 260, white, "CPU：%s  レベル：%d  ソ表能", "プロペット", 3);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 110);
    DrawStringToHandle(40, 300, "半透明の文字（ブレンド 110）", white, big);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 110);
  }
};

TEST_F(TextWindowTest, JapaneseTextAtThreeSizes) {
  DrawJapaneseFrame();
  ScreenFlip();
  DrawJapaneseFrame();  // the flip leaves the back buffer to be drawn again
  const DxTest::Frame frame = DxTest::ReadFrame();
  int ink = 0;
  for (int y = 30; y < 80; ++y) {
    for (int x = 40; x < 600; ++x) ink += frame.At(x, y).r > 200 ? 1 : 0;
  }
  EXPECT_GT(ink, 1000) << "the big line of text is drawn";
  ScreenFlip();
  usleep(200 * 1000);  // let the display show it
  Shoot("text");
}

// The question in a real window ends on a key as on a signal; the signal is
// the case that a system message box kept waiting.
TEST_F(TextWindowTest, QuitQuestionEndsOnAKeyAndOnASignal) {
  struct Case {
    const char* input;
    int answer;
    int signal;
  };
  for (const Case c : {Case{"Y", IDYES, 0}, Case{"SIGTERM", IDNO, SIGTERM}}) {
    SCOPED_TRACE(c.input);
    DrawJapaneseFrame();
    ScreenFlip();
    DrawJapaneseFrame();
    DxTest::SetQuestionFrameCallback([&](long frame) {
      if (frame == 20 && c.signal == 0) Shoot("question");
      if (frame == 21) {
        if (c.signal != 0) {
          raise(c.signal);
        } else {
          DxTest::PushQuestionKey(KEY_INPUT_Y);
        }
      }
    });
    EXPECT_EQ(MessageBoxA(GetMainWindowHandle(), "Tarvelleを終了しますか？", "Tarvelle", MB_YESNO), c.answer);
    const auto asked = DxTest::TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].shownBy, "drawn");
    EXPECT_EQ(GetTerminationSignal(), c.signal);
  }
}

// A frame the window shows already is not copied to it again, and the window
// goes on showing it; a window that is exposed gets its picture again.
TEST_F(TextWindowTest, AnUnchangedFrameStaysOnTheWindowWithoutACopy) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_EQ(SDL_GetWindowWMInfo(Internal::Window(), &info), SDL_TRUE);
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  const ::Window window = info.info.x11.window;
  ::Display* const x = XOpenDisplay(nullptr);
  ASSERT_NE(x, nullptr);
  const auto frames = [](int count, unsigned int colour) {
    for (int i = 0; i < count; ++i) {
      ClearDrawScreen();
      DrawBox(100, 100, 200, 200, colour, TRUE);
      DrawString(100, 220, "一時停止中です。", GetColor(255, 255, 255));
      ScreenFlip();
      ProcessMessage();
    }
  };
  const auto shownColour = [&] {
    XImage* image = XGetImage(x, window, 150, 150, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = image != nullptr ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
    if (image != nullptr) XDestroyImage(image);
    return pixel;
  };
  frames(30, GetColor(255, 0, 0));  // half a second: the window is mapped and shown by now
  long shown = DxTest::ShownFrames();
  frames(10, GetColor(255, 0, 0));
  EXPECT_EQ(DxTest::ShownFrames() - shown, 0);
  EXPECT_EQ(shownColour(), 0xFF0000u);

  XClearArea(x, window, 0, 0, 0, 0, True);  // as when another window uncovers it
  XFlush(x);
  usleep(200 * 1000);
  shown = DxTest::ShownFrames();
  frames(10, GetColor(255, 0, 0));
  EXPECT_EQ(DxTest::ShownFrames() - shown, 1);

  frames(1, GetColor(0, 0, 255));
  EXPECT_EQ(DxTest::ShownFrames() - shown, 2);
  EXPECT_EQ(shownColour(), 0x0000FFu);
  XCloseDisplay(x);
}

}  // namespace
