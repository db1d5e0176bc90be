#pragma once
// A player at the keyboard of the real program, headless: the whole main
// loop from the opening, driven by a plan of steps that react to what each
// frame drew, so that the games of computer opponents, whose searches run at
// their own pace, need no fixed timing.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"

namespace test_support {

using Draws = std::vector<DxLib::Test::DrawCall>;

inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// How many text calls of a frame drew this text (UTF-8), and whether any did.
int Count(const Draws& draws, const std::string& utf8);
bool Shows(const Draws& draws, const std::string& utf8);

// Texts the opening and the title draw, in UTF-8.
extern const std::string kOpeningText;
extern const std::string kTitleText;
extern const std::string kModeBoxText;  // the first answer of the title's menu

// The title's menu and then the whole screen fade out before a game starts.
constexpr int kTitleClosing = 60;

// A plan of steps, each one holding keys for some frames, waiting until the
// last frame drawn shows something, or doing something once. The plan runs
// from the kit's flip, which sees each frame before it is shown; the keys it
// sets are held on the next pass of the loop.
class LoopPlayer {
public:
  // A key goes down for one frame and up for the next, `times` times.
  LoopPlayer& Press(int key, int times = 1);
  LoopPlayer& Hold(std::vector<int> keys, int frames);
  LoopPlayer& Wait(int frames) { return Hold({}, frames); }
  // Holds these keys until a frame shows the text; at most `limit` frames.
  LoopPlayer& WaitFor(const std::string& utf8, int limit, std::vector<int> held = {});
  // Waits until the condition holds, asked once a frame; at most `limit`
  // frames.
  LoopPlayer& WaitUntil(const std::string& what, std::function<bool()> condition, long limit);
  // Once, with what the last frame drew. The action may add steps to the
  // end of the plan.
  LoopPlayer& Do(std::function<void(const Draws&)> action);

  // From the title's first frame: the fade-in, Return to open the menu, the
  // menu's 20 frames, then each answer as arrows down and Return.
  LoopPlayer& Choose(const std::vector<int>& answers);

  // Called with every frame's drawing, before the plan's step.
  std::function<void(const Draws&)> m_every_frame;

  // Runs the program headless with this plan and the kit's random numbers
  // seeded, and returns its status. The plan must end the program; a wait
  // that runs out ends it early, and Failure() says which. A close question,
  // when one is asked, is answered yes.
  int Play(long frame_limit, unsigned int seed = 20240611u);

  // The close questions asked while the program ran.
  const std::vector<DxLib::Test::Question>& Questions() const { return m_questions; }

  const std::string& Failure() const { return m_failure; }
  bool Done() const { return m_steps.empty(); }
  // Frames drawn so far.
  long Frames() const { return m_frames; }

private:
  struct Step {
    std::vector<int> keys;
    long frames;
    std::function<bool(const Draws&)> until;  // a wait
    std::function<void(const Draws&)> action;
    std::string what;
  };

  void OnFlip();

  std::deque<Step> m_steps;
  std::string m_failure;
  long m_frames = 0;
  std::vector<DxLib::Test::Question> m_questions;
};

}  // namespace test_support
