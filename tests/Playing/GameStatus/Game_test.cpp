// A whole game on one field, played by a seeded key script until it is lost,
// drawn every frame; pictures of a falling pair, an erase and the result box
// are saved in the test temporary folder for a look.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "FieldFrame.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

using field_frame::HasText;
using field_frame::Utf8;
using Field = GameStatusOfTarvelle;

// Keys a player holds: a few frames of one move at a time, mostly pushing
// down so that the game ends; the pause, give-up and result keys are never
// pressed, nor Return (a rotation key, but also the result key).
class KeyScript {
public:
  explicit KeyScript(const std::uint32_t seed) : m_random(seed) {}

  std::vector<int> Next()
  {
    if (m_left == 0) {
      Choose();
    }
    --m_left;
    // A tapped key is held on the first frame of its turn only, so that the
    // next tap goes down again.
    if (m_tap && m_left + 1 < m_length) {
      return {};
    }
    return m_keys;
  }

private:
  void Choose()
  {
    const int roll = Uniform(0, 99);
    m_tap = false;
    if (roll < 35) {
      m_keys = {DxLib::KEY_INPUT_DOWN};
      m_length = Uniform(5, 40);
    } else if (roll < 45) {
      m_keys = {DxLib::KEY_INPUT_LEFT};
      m_length = Uniform(2, 20);
    } else if (roll < 70) {
      // Pairs enter at the left wall: spread them to the right.
      m_keys = {DxLib::KEY_INPUT_RIGHT};
      m_length = Uniform(2, 40);
    } else if (roll < 95) {
      const int taps[] = {DxLib::KEY_INPUT_C, DxLib::KEY_INPUT_Z, DxLib::KEY_INPUT_X,
                          DxLib::KEY_INPUT_LSHIFT, DxLib::KEY_INPUT_T};
      m_keys = {taps[Uniform(0, 4)]};
      m_tap = true;
      m_length = Uniform(2, 12);
    } else {
      m_keys = {};
      m_length = Uniform(1, 30);
    }
    m_left = m_length;
  }

  int Uniform(const int low, const int high)
  {
    return std::uniform_int_distribution<int>(low, high)(m_random);
  }

  std::mt19937 m_random;
  std::vector<int> m_keys;
  int m_length = 0;
  int m_left = 0;
  bool m_tap = false;
};

// Every cell agrees with itself: a free cell is empty unless a piece drops
// into it; an occupied cell holds a colour or the obstacle.
std::string Inconsistency(const Field& field)
{
  const VLArray<const int>& table = Field::PlopetImageTableTemplate();
  for (unsigned int r = 0; r <= Field::m_Y; ++r) {
    for (unsigned int c = 0; c < Field::m_X; ++c) {
      const int image = field.m_image[r][c];
      const bool free = field.m_movability[r][c];
      const bool dropping = field.m_dropping[r][c];
      bool known = false;
      for (const int& entry : table) {
        known = known || image == entry;
      }
      if (dropping && (!free || !known)) {
        return "dropping into (" + std::to_string(r) + "," + std::to_string(c) + ")";
      }
      if (free && !dropping && image != 0) {
        return "free but drawn (" + std::to_string(r) + "," + std::to_string(c) + ")";
      }
      if (!free && !known) {
        return "occupied but empty (" + std::to_string(r) + "," + std::to_string(c) + ")";
      }
    }
  }
  return "";
}

class GameTest : public field_frame::FieldFrameTest {
protected:
  ModeHandle m_main{"SystemMode", "playing"};
  int m_point = 0;

  void Shoot(const std::string& name)
  {
    const std::string path = ::testing::TempDir() + "tarvelle_game_" + name + ".png";
    EXPECT_TRUE(DxLib::Test::SaveFramePng(path));
    m_shots.push_back(path);
  }

  std::vector<std::string> m_shots;
};

TEST_F(GameTest, AWholeGameUntilItIsLost)
{
  // With the kit's seed of the fixture, script 48 plays a game of sixteen
  // pairs with a two-step chain; TARVELLE_GAME_SEED plays another.
  const char* const seed_text = std::getenv("TARVELLE_GAME_SEED");
  const std::uint32_t kScriptSeed =
      seed_text != nullptr ? static_cast<std::uint32_t>(std::stoul(seed_text)) : 48u;
  constexpr long kFrameCap = 400000;
  DxLib::Test::SetRandomSeed(kSeed);
  Field field(m_main, m_point, true, true);
  KeyScript script(kScriptSeed);

  long frame = 0;
  long falling_frames = 0;
  unsigned int erase_steps = 0;
  unsigned int pairs = 0;
  unsigned int shot_chain = 0;
  bool shot_falling = false;
  std::string fault;
  testing::internal::CaptureStdout();
  for (; frame < kFrameCap && field.m_game_mode.m_mode != Field::Losing(); ++frame) {
    DxLib::ClearDrawScreen();
    const std::string before = field.m_game_mode.m_mode;
    Hold(script.Next());
    field.Update();
    field.Display();
    const std::string& mode = field.m_game_mode.m_mode;
    if (mode == Field::Falling()) {
      ++falling_frames;
    }
    if (before == Field::Reloading()) {
      ++pairs;
    }
    if (mode == Field::Erasing() && field.step == 25) {
      ++erase_steps;
      // The deepest chain of the game, caught halfway through its fade.
      if (field.m_chain > shot_chain) {
        shot_chain = field.m_chain;
        Shoot("erasing");
      }
    }
    if (!shot_falling && mode == Field::Falling() && pairs >= 12
        && field.CurrentPlopetHandle(0)->m_y > field.m_y0 + 3 * field.m_plopet_size) {
      shot_falling = true;
      Shoot("falling");
    }
    if (fault.empty()) {
      fault = Inconsistency(field);
      if (!fault.empty()) {
        fault += " at frame " + std::to_string(frame) + " in " + mode;
      }
    }
  }
  const std::string output = testing::internal::GetCapturedStdout();
  std::cout << "game: " << frame << " frames, " << pairs << " pairs, " << erase_steps
            << " erase steps, deepest chain " << shot_chain << ", " << m_point << " points\n";

  ASSERT_EQ(field.m_game_mode.m_mode, Field::Losing()) << "not lost within " << kFrameCap;
  EXPECT_EQ(output, "");
  EXPECT_EQ(fault, "");
  EXPECT_GT(falling_frames, 0);
  EXPECT_GT(erase_steps, 0u);
  EXPECT_TRUE(shot_falling);
  EXPECT_GE(m_point, 4);
  // The entry cell is what ended the game.
  EXPECT_FALSE(field.m_movability[1][0]);

  // The result box over the lost field.
  DxLib::ClearDrawScreen();
  Hold({});
  field.Update();
  DxLib::Test::SetRecording(true);
  field.Display();
  const std::vector<field_frame::DrawCall> calls = DxLib::Test::TakeRecordedCalls();
  DxLib::Test::SetRecording(false);
  EXPECT_TRUE(HasText(calls, "450,320:" + Utf8(u8"ゲームオーバーです。")));
  Shoot("result");

  // Leaving: the restart request and the title; the playing screen then
  // rebuilds the field and a new game starts.
  Hold({DxLib::KEY_INPUT_ESCAPE});
  field.Update();
  EXPECT_TRUE(field.m_transition.m_not_started);
  EXPECT_EQ(m_main.m_mode, "title");
  field = Field(m_main, m_point, true, true);
  EXPECT_EQ(field.m_game_mode.m_mode, Field::Sliding());
  EXPECT_EQ(m_point, 0);
  for (int i = 0; i < 200; ++i) {
    Hold({DxLib::KEY_INPUT_DOWN});
    field.Update();
  }
  EXPECT_NE(field.m_game_mode.m_mode, Field::Losing());
  EXPECT_EQ(Inconsistency(field), "");

  for (const std::string& shot : m_shots) {
    std::cout << "saved " << shot << "\n";
  }
}

}  // namespace
