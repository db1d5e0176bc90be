// Drives the real title headless, frame by frame, as the main loop does:
// flip, messages, clear, the keyboard's count and the mode dispatch, with the
// keys of each frame scripted through the kit's hooks. One kit session serves
// a whole test program, since the title keeps its images, fonts and state
// for the whole run, and so does the one main mode handle it is given.
//
// Every test leaves the title at rest (closed, after handing a game over),
// so that the next one starts from the title's first frame of a visit.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/System/a.hpp"
#include "support/ErrorReports.hpp"
#include "support/LoopPass.hpp"

namespace title_test {

using DxLib::Test::DrawCall;
using Draws = std::vector<DrawCall>;

constexpr int kReturn = DxLib::KEY_INPUT_RETURN;
constexpr int kEscape = DxLib::KEY_INPUT_ESCAPE;
constexpr int kDelete = DxLib::KEY_INPUT_DELETE;
constexpr int kBack = DxLib::KEY_INPUT_BACK;
constexpr int kUp = DxLib::KEY_INPUT_UP;
constexpr int kDown = DxLib::KEY_INPUT_DOWN;
constexpr int kLeft = DxLib::KEY_INPUT_LEFT;
constexpr int kRight = DxLib::KEY_INPUT_RIGHT;

// The kit reports texts in UTF-8; the game's own are Shift-JIS.
inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The main mode handle of the run: the title keeps the handle of its first
// frame, as the game's loop keeps one handle for its whole run.
inline ModeHandle& MainHandle()
{
  static ModeHandle handle("SystemMode", "title");
  return handle;
}

// n presses of the same arrow.
inline std::vector<int> Times(int n, int key) { return std::vector<int>(static_cast<std::size_t>(n), key); }

inline std::vector<std::string> Strings(const ModeHandle& h)
{
  return std::vector<std::string>(h.m_strings.begin(), h.m_strings.end());
}

inline std::vector<int> Ints(const ModeHandle& h)
{
  return std::vector<int>(h.m_ints.begin(), h.m_ints.end());
}

// A screen rectangle of a drawn box, inclusive corners.
struct Rect {
  int x1, y1, x2, y2;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Line {
  int x, y;
  std::string text;  // UTF-8
  friend bool operator==(const Line&, const Line&) = default;
};

struct Point {
  int x, y;
  friend bool operator==(const Point&, const Point&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Line& l)
{
  return os << "(" << l.x << "," << l.y << " " << l.text << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Point& p)
{
  return os << "(" << p.x << "," << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Rect& r)
{
  return os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

inline bool IsDarkLayer(const DrawCall& c)
{
  return c.function == "DrawBox" && c.args[0] == 0 && c.args[1] == 0 && c.args[2] == 999
         && c.args[3] == 639 && c.args[5] == TRUE;
}

// What one frame of the title showed, read from its draw calls.
struct Shown {
  // The logo's stretched draw, and the alpha the whole screen's fade gave it
  // (255 when drawn without blending).
  bool logo = false;
  std::vector<double> logoCorners;
  int screenAlpha = -1;
  // The dark layer over the screen while the menu is open, and its alpha.
  bool darkLayer = false;
  int darkAlpha = -1;
  // The menu's boxes in drawing order: the mode box (no board) first, then
  // each question box from its board on. Lines of a box are its texts.
  std::vector<Rect> boards;
  std::vector<std::vector<Line>> boxLines;
  bool overflowSign = false;
  // Every cursor icon, kept ones first, the current one last, and the alpha
  // of the last one (255 when drawn without blending).
  std::vector<Point> icons;
  int lastIconAlpha = -1;
};

inline Shown Read(const Draws& draws)
{
  Shown s;
  bool inMenu = false;
  for (const DrawCall& c : draws) {
    const auto at = [&](std::size_t i) { return static_cast<int>(c.args[i]); };
    if (c.function == "DrawExtendGraphF") {
      s.logo = true;
      s.logoCorners.assign(c.args.begin(), c.args.begin() + 4);
      s.screenAlpha = c.blendMode == DxLib::DX_BLENDMODE_ALPHA ? c.blendParam : 255;
    } else if (IsDarkLayer(c)) {
      s.darkLayer = true;
      s.darkAlpha = c.blendParam;
      inMenu = true;
      s.boxLines.emplace_back();  // the mode box, which has no board
    } else if (inMenu && c.function == "DrawBox" && c.args[5] == TRUE) {
      s.boards.push_back(Rect{at(0), at(1), at(2), at(3)});
      s.boxLines.emplace_back();
    } else if (inMenu && c.function == "DrawStringToHandle") {
      s.boxLines.back().push_back(Line{at(0), at(1), c.text});
    } else if (c.function == "DrawTriangle") {
      s.overflowSign = true;
    } else if (inMenu && c.function == "DrawGraph") {
      s.icons.push_back(Point{at(0), at(1)});
      s.lastIconAlpha = c.blendMode == DxLib::DX_BLENDMODE_ALPHA ? c.blendParam : 255;
    }
  }
  return s;
}

class TitleTest : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    DxLib::Test::Reset();
    DxLib::Test::SetHeadless(true);
    DxLib::Test::SetRandomSeed(20240611u);
    ASSERT_EQ(DxLib::SetGraphMode(999, 639, 32, 60), 0);
    ASSERT_EQ(DxLib::DxLib_Init(), 0);
    DxLib::Test::SetRecording(true);
  }
  static void TearDownTestSuite()
  {
    DxLib::DxLib_End();
    DxLib::Test::Reset();
  }
  void TearDown() override { test_support::SettleErrors(); }

public:
  // One pass of the main loop with these keys held; returns what the
  // screen drew.
  static const Draws& Frame(std::initializer_list<int> held = {})
  {
    LastDraws() = test_support::RunLoopPass(held, [] { CheckSystemMode(MainHandle()); });
    return LastDraws();
  }
  static Draws& LastDraws()
  {
    static Draws draws;
    return draws;
  }
  static void Frames(int n)
  {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A key goes down for one frame and is let go on the next.
  static void Press(int key)
  {
    Frame({key});
    Frame();
  }
  static void Press(const std::vector<int>& keys)
  {
    for (int key : keys) Press(key);
  }

  // From the first frame of a visit: the 10 frames of the fade-in, Return
  // to open the menu and the 20 frames before the menu takes answers.
  static void OpenMenu()
  {
    Frames(10);
    Frame({kReturn});
    Frames(19);
  }
  // Moves the cursor with these arrow keys, then answers.
  static void Answer(const std::vector<int>& arrows)
  {
    Press(arrows);
    Press(kReturn);
  }
  static void Answers(const std::vector<std::vector<int>>& arrowsOfEach)
  {
    for (const std::vector<int>& arrows : arrowsOfEach) Answer(arrows);
  }
  // Runs until the title hands over to "playing"; false if it does not
  // within a menu's closing and a screen's fade.
  static bool RunToPlaying()
  {
    for (int i = 0; i < 40 && MainHandle().m_mode == "title"; ++i) Frame();
    return MainHandle().m_mode == "playing";
  }
  // Back from a game: the field empties the lists and sets the title.
  static void BackToTitle()
  {
    ModeHandle& h = MainHandle();
    while (h.m_strings.m_size > 0) h.m_strings.pop_back();
    while (h.m_ints.m_size > 0) h.m_ints.pop_back();
    h = "title";
  }
  // From a menu open at `depth` with answer a0 on the mode box: back to the
  // mode box, then "１人練習", "シングル", and on to the game and back.
  static void Rest(int depth, int a0)
  {
    for (int d = depth; d > 1; --d) Press(kEscape);
    Answers({Times(a0, kUp), {}});
    ASSERT_TRUE(RunToPlaying());
    BackToTitle();
  }
};

}  // namespace title_test
