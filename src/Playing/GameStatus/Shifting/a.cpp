// Shifting the current pair sideways. The pair does not fall while it
// shifts. A held key carries the shift on from column to column; a shift
// faster than 8 pixels a frame that meets a wall or a piece bounces back at
// 0.8 of its speed and comes to rest at the next column boundary it crosses.
//
// During any shift m_column is the column in which the pair's left edge
// lies: a left shift counts its target column as soon as it starts into it,
// a right shift only when it gets there.
#include "Playing/GameStatus/Plopet/Moves/a.hpp"
#include "Playing/GameStatus/a.hpp"

namespace {

const char* const kFile = "Playing/GameStatus/./Shifting/a.cpp";
const char* const kStatus = "void GameStatusOfTarvelle::UpdateShiftingPlopetStatus()";

using Request::Colliding;
using Request::LeftReflecting;
using Request::NecessaryToCheckShiftability;
using Request::NotShiftable;
using Request::RightReflecting;
using Request::Shifting;

}  // namespace

void GameStatusOfTarvelle::UpdateLeftShiftingPlopetVelocity()
{
  CurrentPlopetHandle(0)->UpdateLeftShiftingVelocity();
  CheckChangeOfLeftShiftingVelocity();
}

void GameStatusOfTarvelle::UpdateRightShiftingPlopetVelocity()
{
  CurrentPlopetHandle(0)->UpdateRightShiftingVelocity();
  CheckChangeOfRightShiftingVelocity();
}

void GameStatusOfTarvelle::UpdateShiftingPlopetPosition()
{
  CurrentPlopetHandle(0)->UpdateShiftingPosition();
}

void GameStatusOfTarvelle::UpdateShiftingPlopetStatus()
{
  CurrentPlopetHandle(0)->UpdateShiftingStatus();
  if (DBS == Nothing()) {
    return;
  }
  const std::string* next = nullptr;
  if (DBS == NotShiftable()) {
    next = &Falling();
    DBP = Nothing();
  } else if (DBS == LeftReflecting()) {
    next = &LeftShifting();
    DBP = LeftReflecting();
  } else if (DBS == RightReflecting()) {
    next = &RightShifting();
    DBP = RightReflecting();
  } else {
    Memorise(m_handle, "Unknown behaviour on the shifting status", kFile, 68, kStatus);
    return;
  }
  DBV = Nothing();
  DBS = Nothing();
  Memorise(m_game_mode, *next, kFile, 61, kStatus);
}

// --- The pair's part ---------------------------------------------------------

void PlopetHandle::UpdateShiftingPosition()
{
  GameStatusOfTarvelle& field = *m_owner;
  m_x = Advance(m_x, m_vx);
  if (field.DBP == Nothing()) {
    field.DBP = Shifting();
    return;
  }
  const int left = field.m_x0 + field.m_plopet_size * static_cast<int>(m_column);
  if (m_x < left || m_x >= left + field.m_plopet_size) {
    field.DBS = NecessaryToCheckShiftability();
  }
}

void PlopetPair::UpdateShiftingStatus()
{
  if (DBS == NecessaryToCheckShiftability()) {
    UpdateShiftability();
    DBS = DBP;
  }
  if (DBS == Shifting()) {
    DBS = Nothing();
  }
  if (DBS == NotShiftable()) {
    m_vx = 0.0f;
    m_x = m_plopet_size * static_cast<int>(m_column) + m_owner->m_x0;
  }
}

void PlopetPair::UpdateShiftability()
{
  if (m_vx > 0.0f) {
    m_column += 1;
    m_second_column += 1;
    if (m_column + 1 >= m_X || m_second_column + 1 >= m_X
        || !m_movability[m_row][m_column + 1] || !m_movability[m_second_row][m_second_column + 1]) {
      DBP = Colliding();
    }
  }
  if (m_vx < 0.0f) {
    if (m_column == 0 || m_second_column == 0 || !m_movability[m_row][m_column - 1]
        || !m_movability[m_second_row][m_second_column - 1]) {
      DBP = Colliding();
    }
  }
  if (DBP == Colliding()) {
    if (m_vx < -8.0f || m_vx > 8.0f) {
      m_vx = -0.8f * m_vx;
      DBP = m_vx < 0.0f ? LeftReflecting() : RightReflecting();
    } else {
      DBP = NotShiftable();
    }
  } else if (DBV != Nothing() && DBP == Shifting()) {
    // The key is still held: the next column becomes the target.
    if (m_vx < 0.0f) {
      m_column -= 1;
      m_second_column -= 1;
    }
  } else {
    DBV = Nothing();
    DBP = NotShiftable();
  }
}

void PlopetPair::CheckLeftShiftability()
{
  if (m_column > 0 && m_second_column > 0 && m_movability[m_row][m_column - 1]
      && m_movability[m_second_row][m_second_column - 1]) {
    m_column -= 1;
    m_second_column -= 1;
    return;
  }
  DBP = Nothing();
  m_vx = 0.0f;
}

void PlopetPair::CheckRightShiftability()
{
  if (m_column + 1 < m_X && m_second_column + 1 < m_X && m_movability[m_row][m_column + 1]
      && m_movability[m_second_row][m_second_column + 1]) {
    return;
  }
  DBP = Nothing();
  m_vx = 0.0f;
}
