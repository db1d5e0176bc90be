// The falling mode of the current pair: the keys of play, the fall itself,
// the permission of every move it starts, and the landing.
//
// The three request strings carry a frame's decision from stage to stage:
// the velocity stage writes what the keys asked for into DBV and hands it on
// to DBP; the position stage checks whether the move is possible and writes
// it into DBS; the status stage turns DBS into the field's next mode.
#include <initializer_list>

#include "DxLib.h"
#include "Playing/GameStatus/Plopet/Moves/a.hpp"
#include "Playing/GameStatus/a.hpp"

namespace {

const char* const kFile = "Playing/GameStatus/./Falling/a.cpp";
const char* const kStatus = "void GameStatusOfTarvelle::UpdateFallingPlopetStatus()";

using Request::NecessaryToCheckFallability;
using Request::NotFallable;

bool AnyPressed(const StateOfKey& keys, const std::initializer_list<int> codes)
{
  for (const int code : codes) {
    if (IsPressed(keys, static_cast<unsigned int>(code))) {
      return true;
    }
  }
  return false;
}

bool Held(const StateOfKey& keys, const int code)
{
  return keys.CheckHit(static_cast<unsigned int>(code));
}

}  // namespace

// --- Keys of play ------------------------------------------------------------
// Rotations and switches act on the frame their key goes down; shifts and the
// hurried fall act on every frame their key is held.

void GameStatusOfTarvelle::CheckChangeOfLeftRotatingVelocity()
{
  using namespace DxLib;
  if (AnyPressed(*m_key_source, {KEY_INPUT_RETURN, KEY_INPUT_RSHIFT, KEY_INPUT_C})) {
    DBV = LeftRotating();
    CurrentPlopetHandle(0)->RotateRight();
  } else {
    DBV = Nothing();
  }
}

void GameStatusOfTarvelle::CheckChangeOfRightRotatingVelocity()
{
  using namespace DxLib;
  if (AnyPressed(*m_key_source, {KEY_INPUT_TAB, KEY_INPUT_CAPSLOCK, KEY_INPUT_LSHIFT, KEY_INPUT_Z})) {
    DBV = RightRotating();
    CurrentPlopetHandle(0)->RotateLeft();
  } else {
    DBV = Nothing();
  }
}

void GameStatusOfTarvelle::CheckChangeOfSwitchingVelocity()
{
  using namespace DxLib;
  if (AnyPressed(*m_key_source, {KEY_INPUT_T, KEY_INPUT_Y, KEY_INPUT_U, KEY_INPUT_I, KEY_INPUT_F,
                                 KEY_INPUT_G, KEY_INPUT_H, KEY_INPUT_J, KEY_INPUT_K, KEY_INPUT_V,
                                 KEY_INPUT_B, KEY_INPUT_N, KEY_INPUT_M, KEY_INPUT_X})) {
    DBV = Switching();
    CurrentPlopetHandle(0)->Switch();
  } else {
    DBV = Nothing();
  }
}

void GameStatusOfTarvelle::CheckChangeOfLeftShiftingVelocity()
{
  if (Held(*m_key_source, DxLib::KEY_INPUT_LEFT) && !Held(*m_key_source, DxLib::KEY_INPUT_RIGHT)) {
    DBV = LeftShifting();
    CurrentPlopetHandle(0)->Left();
  } else {
    DBV = Nothing();
  }
}

void GameStatusOfTarvelle::CheckChangeOfRightShiftingVelocity()
{
  if (Held(*m_key_source, DxLib::KEY_INPUT_RIGHT) && !Held(*m_key_source, DxLib::KEY_INPUT_LEFT)) {
    DBV = RightShifting();
    CurrentPlopetHandle(0)->Right();
  } else {
    DBV = Nothing();
  }
}

void GameStatusOfTarvelle::CheckChangeOfFallingVelocity()
{
  if (Held(*m_key_source, DxLib::KEY_INPUT_DOWN)) {
    CurrentPlopetHandle(0)->Down();
  }
}

// --- Falling -----------------------------------------------------------------

void GameStatusOfTarvelle::UpdateFallingPlopetVelocity()
{
  // The first key found decides; Down counts only when nothing else was
  // asked for. DBV may still hold a switch asked for in the last frame of a
  // switch, which then starts the next one without a key.
  typedef void (GameStatusOfTarvelle::*KeyCheck)();
  static const KeyCheck checks[] = {
      &GameStatusOfTarvelle::CheckChangeOfLeftRotatingVelocity,
      &GameStatusOfTarvelle::CheckChangeOfRightRotatingVelocity,
      &GameStatusOfTarvelle::CheckChangeOfSwitchingVelocity,
      &GameStatusOfTarvelle::CheckChangeOfLeftShiftingVelocity,
      &GameStatusOfTarvelle::CheckChangeOfRightShiftingVelocity,
      &GameStatusOfTarvelle::CheckChangeOfFallingVelocity,
  };
  for (const KeyCheck check : checks) {
    if (DBV == Nothing()) {
      (this->*check)();
    }
  }
  DBP = DBV;
  DBV = Nothing();
}

void GameStatusOfTarvelle::UpdateFallingPlopetPosition()
{
  PlopetHandle& pair = *CurrentPlopetHandle(0);
  pair.UpdateFallingPosition();
  if (DBS == NecessaryToCheckFallability()) {
    return;
  }
  if (DBP == Nothing()) {
    return;
  }
  if (DBP == LeftShifting()) {
    pair.CheckLeftShiftability();
  } else if (DBP == RightShifting()) {
    pair.CheckRightShiftability();
  } else if (DBP == LeftRotating()) {
    pair.CheckLeftRotatability();
  } else if (DBP == RightRotating()) {
    pair.CheckRightRotatability();
  }
  // A switch needs no permission.
  if (DBP != Nothing()) {
    DBS = DBP;
    DBP = Nothing();
  }
}

void GameStatusOfTarvelle::UpdateFallingPlopetStatus()
{
  if (DBS == LeftShifting() || DBS == RightShifting() || DBS == LeftRotating()
      || DBS == RightRotating() || DBS == Switching()) {
    const std::string next = DBS;
    DBS = Nothing();
    Memorise(m_game_mode, next, kFile, 77, kStatus);
    return;
  }
  if (DBS != NecessaryToCheckFallability()) {
    Memorise(m_handle, "Unknown behaviour on the falling status", kFile, 84, kStatus);
    return;
  }
  CurrentPlopetHandle(0)->UpdateFallingStatus();
  if (DBS == Nothing()) {
    return;  // the pair falls on into the next row
  }
  CheckDroppability();
  if (DBS == Dropping() || DBS == Erasing() || DBS == Reloading()) {
    const std::string next = DBS;
    DBS = Nothing();
    Memorise(m_game_mode, next, kFile, 60, kStatus);
    return;
  }
  Memorise(m_handle, "Unknown behaviour on the falling status", kFile, 67, kStatus);
}

// --- The pair's part ---------------------------------------------------------

void PlopetHandle::UpdateFallingPosition()
{
  GameStatusOfTarvelle& field = *m_owner;
  m_y = Advance(m_y, m_vy);
  // The axis piece has passed the bottom edge of its row. A request made in
  // this frame is dropped; the speed its key added stays.
  if (m_y > static_cast<int>(m_row) * field.m_plopet_size + field.m_y0) {
    field.DBS = NecessaryToCheckFallability();
    field.DBP = Nothing();
  }
}

void PlopetPair::UpdateFallingStatus()
{
  DBS = Nothing();
  m_row += 1;
  m_second_row += 1;
  if (m_row > m_Y) {
    DBS = NotFallable();
    m_row = m_Y;
  }
  if (m_second_row > m_Y) {
    DBS = NotFallable();
    m_second_row = m_Y;
  }
  if (!m_movability[m_row][m_column] || !m_movability[m_second_row][m_second_column]) {
    DBS = NotFallable();
  }
  if (DBS != NotFallable()) {
    return;
  }
  // Landed: back into the last cells the pair fully occupied.
  ComputeCoordinateSub(m_column, m_row, m_second_column, m_second_row, m_angle);
  while ((!m_movability[m_row][m_column] || !m_movability[m_second_row][m_second_column])
         && m_row != 0 && m_second_row != 0) {
    m_row -= 1;
    m_second_row -= 1;
  }
  UpdateMovability(0, 0, m_movability, m_column, m_row, m_second_column, m_second_row);
  UpdateImage(0, 0, m_owner->m_image, m_column, m_row, m_second_column, m_second_row);
}
