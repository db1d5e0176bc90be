// One frame of a field: a finished game, the pause, the two modes that take a
// whole frame ("erasing" and "reloading"), and otherwise the velocity,
// position and status stages of the field's mode followed by the pairs'
// screen positions.
//
// Everything a frame changes in the field is changed inside Update, on the
// main thread, and nothing is left running between two calls: the field is
// consistent whenever Update (or a restart by assignment) is not running.
#include "Playing/GameStatus/System/a.hpp"

#include "DxLib.h"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

const char* const kFile = "Playing/GameStatus/./System/a.cpp";
const char* const kCheckPause = "void GameStatusOfTarvelle::CheckPause(bool* const&)";

constexpr unsigned int kSpace = DxLib::KEY_INPUT_SPACE;
constexpr unsigned int kEscape = DxLib::KEY_INPUT_ESCAPE;
constexpr unsigned int kDelete = DxLib::KEY_INPUT_DELETE;

}  // namespace

void GameStatusOfTarvelle::Update()
{
  bool go_on = true;
  bool* const flag = &go_on;
  CheckMode1(flag);
  if (!go_on) {
    return;
  }
  CheckPause(flag);
  if (!go_on) {
    return;
  }
  CheckMode2(flag);
  if (!go_on) {
    return;
  }
  UpdatePlopetVelocity();
  UpdatePlopetPosition();
  UpdatePlopetStatus();
  SynchronisePlopetCoordinate();
}

void GameStatusOfTarvelle::CheckMode1(bool* const& go_on)
{
  const std::string& mode = m_game_mode.m_mode;
  if (mode == GMT()[10]()) {
    LoseTarvelle();
  } else if (mode == GMT()[11]()) {
    WinTarvelle();
  } else {
    return;
  }
  *go_on = false;
}

void GameStatusOfTarvelle::CheckPause(bool* const& go_on)
{
  bool& pause = IsPause();
  if (!m_first) {
    if (pause) {
      *go_on = false;
    }
    return;
  }
  if (IsKeyboardKeyPressed(kSpace)) {
    pause = !pause;
  }
  if (!pause) {
    return;
  }
  if (IsKeyboardKeyPressed(kEscape) || IsKeyboardKeyPressed(kDelete)) {
    // Giving up ends the pause too, so no field is left frozen by it.
    Memorise(m_game_mode, Losing(), kFile, 97, kCheckPause);
    pause = !pause;
  }
  *go_on = false;
}

void GameStatusOfTarvelle::CheckMode2(bool* const& go_on)
{
  const std::string& mode = m_game_mode.m_mode;
  if (mode == GMT()[8]()) {
    ErasePlopet();
  } else if (mode == GMT()[9]()) {
    ReloadPlopet();
  } else {
    return;
  }
  *go_on = false;
}

namespace {

typedef void (GameStatusOfTarvelle::*Stage)();

// The velocity, position and status stages of the modes 0 to 7 of GMT().
struct StagesOfMode {
  Stage velocity;
  Stage position;
  Stage status;
};

using F = GameStatusOfTarvelle;
const StagesOfMode kStages[8] = {
    {&F::UpdateSlidingPlopetVelocity, &F::UpdateSlidingPlopetPosition,
     &F::UpdateSlidingPlopetStatus},
    {&F::UpdateFallingPlopetVelocity, &F::UpdateFallingPlopetPosition,
     &F::UpdateFallingPlopetStatus},
    {&F::UpdateLeftShiftingPlopetVelocity, &F::UpdateShiftingPlopetPosition,
     &F::UpdateShiftingPlopetStatus},
    {&F::UpdateRightShiftingPlopetVelocity, &F::UpdateShiftingPlopetPosition,
     &F::UpdateShiftingPlopetStatus},
    {&F::UpdateLeftRotatingPlopetVelocity, &F::UpdateRotatingPlopetPosition,
     &F::UpdateRotatingPlopetStatus},
    {&F::UpdateRightRotatingPlopetVelocity, &F::UpdateRotatingPlopetPosition,
     &F::UpdateRotatingPlopetStatus},
    {&F::UpdateSwitchingPlopetVelocity, &F::UpdateSwitchingPlopetPosition,
     &F::UpdateSwitchingPlopetStatus},
    {&F::UpdateDroppingPlopetVelocity, &F::UpdateDroppingPlopetPosition,
     &F::UpdateDroppingPlopetStatus},
};

// Runs the stage of the field's mode, looked up as the stage starts. A mode
// outside the table: the field's own handle goes to the main handle, whose
// dispatch then shows it on the error screen ("GameMode" and the unexpected
// mode as the message).
void RunStage(GameStatusOfTarvelle& field, Stage StagesOfMode::*which)
{
  const unsigned int mode = to_ModeIndex(field.m_game_mode.m_mode);
  if (mode < 8) {
    (field.*(kStages[mode].*which))();
  } else {
    field.m_handle = field.m_game_mode;
  }
}

}  // namespace

void GameStatusOfTarvelle::UpdatePlopetVelocity()
{
  RunStage(*this, &StagesOfMode::velocity);
}

void GameStatusOfTarvelle::UpdatePlopetPosition()
{
  RunStage(*this, &StagesOfMode::position);
}

void GameStatusOfTarvelle::UpdatePlopetStatus()
{
  if (DBS == Nothing()) {
    return;
  }
  RunStage(*this, &StagesOfMode::status);
}

void GameStatusOfTarvelle::SynchronisePlopetCoordinate()
{
  // The current pair follows the field's cell, angle and switch; the three
  // waiting pairs stand upright in the next-pair box. The pair that entered
  // last is out of sight and keeps its place.
  CurrentPlopetHandle(0)->SynchroniseCoordinateMain();
  for (unsigned int i = 1; i <= 3; ++i) {
    CurrentPlopetHandle(i)->SynchroniseCoordinateSub();
  }
}
