#include "support/PlayDriver.hpp"

#include "DxLib.h"
#include "DxLibTest.h"

namespace test_support {

void HeadlessKitTest::SetUpTestSuite()
{
  DxLib::Test::Reset();
  DxLib::Test::SetHeadless(true);
  DxLib::SetGraphMode(999, 639, 32, 60);
  ASSERT_EQ(DxLib::DxLib_Init(), 0);
}

void HeadlessKitTest::TearDownTestSuite()
{
  DxLib::DxLib_End();
  DxLib::Test::Reset();
}

ScriptedKeys::ScriptedKeys()
{
  m_held.fill(false);
  m_push_time.fill(0);
}

void ScriptedKeys::Hold(std::initializer_list<int> keys)
{
  Hold(std::vector<int>(keys));
}

void ScriptedKeys::Hold(const std::vector<int>& keys)
{
  m_held.fill(false);
  for (const int key : keys) {
    m_held[static_cast<std::size_t>(key)] = true;
  }
}

void ScriptedKeys::Count()
{
  for (std::size_t key = 0; key < m_held.size(); ++key) {
    m_push_time[key] = m_held[key] ? m_push_time[key] + 1 : 0;
  }
}

bool ScriptedKeys::CheckHit(const unsigned int& key) const
{
  return m_push_time[key] > 0;
}

const unsigned int& ScriptedKeys::GetPushTime(const unsigned int& key) const
{
  return m_push_time[key];
}

void RunPlayFrame(GameStatusOfTarvelle& field)
{
  // The pause is shared by every field of the program; a test of play keeps
  // it off. The keyboard is never counted here, so no key of it is pressed.
  GameStatusOfTarvelle::IsPause() = false;
  field.Update();
}

void RunPlayFrame(GameStatusOfTarvelle& field, ScriptedKeys& keys, std::initializer_list<int> held)
{
  keys.Hold(held);
  keys.Count();
  RunPlayFrame(field);
}

int RunUntilMode(GameStatusOfTarvelle& field, ScriptedKeys& keys, const std::string& mode,
                 const int limit)
{
  int frames = 0;
  while (field.m_game_mode.m_mode != mode && frames < limit) {
    RunPlayFrame(field, keys, {});
    ++frames;
  }
  return frames;
}

}  // namespace test_support
