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

namespace {

typedef void (GameStatusOfTarvelle::*Stage)();

struct StagesOfMode {
  Stage velocity;
  Stage position;
  Stage status;
};

// The stage functions of the modes 0 to 7 of GMT().
const StagesOfMode kStages[8] = {
    {&GameStatusOfTarvelle::UpdateSlidingPlopetVelocity,
     &GameStatusOfTarvelle::UpdateSlidingPlopetPosition,
     &GameStatusOfTarvelle::UpdateSlidingPlopetStatus},
    {&GameStatusOfTarvelle::UpdateFallingPlopetVelocity,
     &GameStatusOfTarvelle::UpdateFallingPlopetPosition,
     &GameStatusOfTarvelle::UpdateFallingPlopetStatus},
    {&GameStatusOfTarvelle::UpdateLeftShiftingPlopetVelocity,
     &GameStatusOfTarvelle::UpdateShiftingPlopetPosition,
     &GameStatusOfTarvelle::UpdateShiftingPlopetStatus},
    {&GameStatusOfTarvelle::UpdateRightShiftingPlopetVelocity,
     &GameStatusOfTarvelle::UpdateShiftingPlopetPosition,
     &GameStatusOfTarvelle::UpdateShiftingPlopetStatus},
    {&GameStatusOfTarvelle::UpdateLeftRotatingPlopetVelocity,
     &GameStatusOfTarvelle::UpdateRotatingPlopetPosition,
     &GameStatusOfTarvelle::UpdateRotatingPlopetStatus},
    {&GameStatusOfTarvelle::UpdateRightRotatingPlopetVelocity,
     &GameStatusOfTarvelle::UpdateRotatingPlopetPosition,
     &GameStatusOfTarvelle::UpdateRotatingPlopetStatus},
    {&GameStatusOfTarvelle::UpdateSwitchingPlopetVelocity,
     &GameStatusOfTarvelle::UpdateSwitchingPlopetPosition,
     &GameStatusOfTarvelle::UpdateSwitchingPlopetStatus},
    {&GameStatusOfTarvelle::UpdateDroppingPlopetVelocity,
     &GameStatusOfTarvelle::UpdateDroppingPlopetPosition,
     &GameStatusOfTarvelle::UpdateDroppingPlopetStatus},
};

// The stages of the field's mode as it is now; null for a mode without them.
const StagesOfMode* StagesOf(const GameStatusOfTarvelle& field)
{
  for (unsigned int i = 0; i < 8; ++i) {
    if (field.m_game_mode.m_mode == GameStatusOfTarvelle::GMT()[i]()) {
      return &kStages[i];
    }
  }
  return nullptr;
}

}  // namespace

void RunPlayFrame(GameStatusOfTarvelle& field)
{
  const std::string& mode = field.m_game_mode.m_mode;
  if (mode == GameStatusOfTarvelle::Losing() || mode == GameStatusOfTarvelle::Winning()) {
    return;
  }
  if (mode == GameStatusOfTarvelle::Erasing()) {
    field.ErasePlopet();
    return;
  }
  if (mode == GameStatusOfTarvelle::Reloading()) {
    field.ReloadPlopet();
    return;
  }
  // All three stages run on the mode the frame began with.
  const StagesOfMode* stages = StagesOf(field);
  if (stages == nullptr) {
    return;
  }
  (field.*stages->velocity)();
  (field.*stages->position)();
  if (field.DBS != Nothing()) {
    (field.*stages->status)();
  }
  field.CurrentPlopetHandle(0)->SynchroniseCoordinateMain();
  for (unsigned int i = 1; i <= 3; ++i) {
    field.CurrentPlopetHandle(i)->SynchroniseCoordinateSub();
  }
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
