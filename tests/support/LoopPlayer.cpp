/*
 * Plays the whole program headless from a script of steps. The builder methods add steps to a
 * queue, and Play sets up the test kit and runs the system. At each screen flip, OnFlip uses up
 * steps against the frame just drawn and sets the keys for the next pass. Count and Shows count
 * the draw calls whose text matches.
 */
#include "support/LoopPlayer.hpp"

#include "Utility/System/a.hpp"

namespace test_support {

int Count(const Draws& draws, const std::string& utf8)
{
  int n = 0;
  // Each match adds the bool as 1.
  for (const auto& call : draws) n += call.text == utf8;
  return n;
}

bool Shows(const Draws& draws, const std::string& utf8) { return Count(draws, utf8) > 0; }

const std::string kOpeningText = Utf8(u8"オープニング画面を実装する予定です。");
const std::string kTitleText = Utf8(u8"タイトル画面を実装する予定です。");
const std::string kModeBoxText = Utf8(u8"１人練習");

LoopPlayer& LoopPlayer::Press(int key, int times)
{
  // Each press takes two frames, down then up, so Press(k, 3) adds six steps.
  for (int i = 0; i < times; ++i) Hold({key}, 1).Hold({}, 1);
  return *this;
}

LoopPlayer& LoopPlayer::Hold(std::vector<int> keys, int frames)
{
  m_steps.push_back(Step{std::move(keys), frames, {}, {}, ""});
  return *this;
}

LoopPlayer& LoopPlayer::WaitFor(const std::string& utf8, int limit, std::vector<int> held)
{
  m_steps.push_back(
      Step{std::move(held), limit, [utf8](const Draws& d) { return Shows(d, utf8); }, {}, utf8});
  return *this;
}

LoopPlayer& LoopPlayer::WaitUntil(const std::string& what, std::function<bool()> condition,
                                  long limit)
{
  m_steps.push_back(
      Step{{}, limit, [condition = std::move(condition)](const Draws&) { return condition(); }, {}, what});
  return *this;
}

LoopPlayer& LoopPlayer::Do(std::function<void(const Draws&)> action)
{
  m_steps.push_back(Step{{}, 0, {}, std::move(action), ""});
  return *this;
}

LoopPlayer& LoopPlayer::Choose(const std::vector<int>& answers)
{
  WaitFor(kTitleText, 5).Wait(10).Press(DxLib::KEY_INPUT_RETURN).WaitFor(kModeBoxText, 3).Wait(20);
  for (const int downs : answers) Press(DxLib::KEY_INPUT_DOWN, downs).Press(DxLib::KEY_INPUT_RETURN);
  return *this;
}

int LoopPlayer::Play(long frame_limit, unsigned int seed)
{
  DxLib::Test::Reset();
  DxLib::Test::SetHeadless(true);
  DxLib::Test::SetRandomSeed(seed);
  DxLib::Test::SetRecording(true);
  DxLib::Test::SetFrameLimit(frame_limit);
  // The flip callback is the only place the plan moves forward.
  DxLib::Test::SetFlipCallback([this](long) { OnFlip(); });
  // A Y key is pushed only when the callback is called with frame 0.
  DxLib::Test::SetQuestionFrameCallback([](long frame) {
    if (frame == 0) DxLib::Test::PushQuestionKey(DxLib::KEY_INPUT_Y);
  });
  // The destructor collects the questions and resets the kit whether System returns or throws.
  struct Tidy {
    LoopPlayer& player;
    ~Tidy()
    {
      player.m_questions = DxLib::Test::TakeQuestions();
      DxLib::Test::Reset();
    }
  } tidy{*this};
  return System("Tarvelle", 1000, 640, 32);
}

void LoopPlayer::OnFlip()
{
  const Draws drawn = DxLib::Test::TakeRecordedCalls();
  ++m_frames;
  if (m_every_frame) m_every_frame(drawn);
  std::vector<int> keys;
  // Action steps and waits that are already met are used up within the same flip; the loop stops
  // at the first step that holds keys, or at a failure.
  while (!m_steps.empty() && m_failure.empty()) {
    Step& step = m_steps.front();
    if (step.action) {
      // Taken off first: the action may add steps to the plan.
      const std::function<void(const Draws&)> action = std::move(step.action);
      m_steps.pop_front();
      action(drawn);
    } else if (step.until && step.until(drawn)) {
      m_steps.pop_front();
    } else if (step.until && step.frames-- <= 0) {
      m_failure = "waited in vain for: " + step.what + " (frame " + std::to_string(m_frames) + ")";
      // A frame limit of 0 ends the run at once.
      DxLib::Test::SetFrameLimit(0);
    } else {
      keys = step.keys;
      // A Hold step is removed on the flip that uses its last frame; a Hold of 0 frames is still
      // used for one flip.
      if (!step.until && --step.frames <= 0) m_steps.pop_front();
      break;
    }
  }
  // Entry 1: held from this flip on.
  DxLib::Test::SetKeyScript({{}, keys});
}

}  // namespace test_support
