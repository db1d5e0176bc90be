// Pieces without support drop, cell by cell, faster and faster. A dropping
// piece is already written into the cell it is heading for, which is marked
// in m_dropping and stays free until the piece lands there; `step` is the
// distance travelled towards it in pixels.
#include <algorithm>

#include "Playing/GameStatus/Plopet/Moves/a.hpp"
#include "Playing/GameStatus/a.hpp"

namespace {

const char* const kFile = "Playing/GameStatus/./Dropping/a.cpp";
const char* const kCheckDroppability = "void GameStatusOfTarvelle::CheckDroppability()";
const char* const kStatus = "void GameStatusOfTarvelle::UpdateDroppingPlopetStatus()";
const char* const kUpdateDroppability = "void GameStatusOfTarvelle::UpdateDroppability()";

// Moves a piece from one cell into the free cell below it, which it is now
// heading for.
void StartDrop(GameStatusOfTarvelle& field, const unsigned int& row, const unsigned int& column)
{
  field.m_dropping[row + 1][column] = true;
  field.m_image[row + 1][column] = field.m_image[row][column];
  field.m_image[row][column] = 0;
}

}  // namespace

void GameStatusOfTarvelle::CheckDroppability()
{
  // Walking upward, a whole column above a gap starts dropping together: the
  // cell just left is free for the piece above it.
  for (unsigned int r = m_Y; r >= 1; --r) {
    for (unsigned int c = 0; c < m_X; ++c) {
      if (!m_movability[r][c] || m_movability[r - 1][c]) {
        continue;
      }
      if (m_dropping[r][c]) {
        Memorise(m_handle, "Unknown behaviour on checking droppability", kFile, 87,
                 kCheckDroppability);
        return;
      }
      m_movability[r - 1][c] = true;
      StartDrop(*this, r - 1, c);
      DBS = Dropping();
    }
  }
  if (DBS == Request::NotFallable()) {
    CheckErasability();
  }
}

void GameStatusOfTarvelle::UpdateDroppingPlopetVelocity()
{
  m_drop_velocity = std::min(m_drop_velocity + 0.1f, HalfCell(*this));
}

void GameStatusOfTarvelle::UpdateDroppingPlopetPosition()
{
  step = Advance(step, m_drop_velocity);
  if (step >= m_plopet_size) {
    DBS = Request::NecessaryToCheckDroppability();
  }
}

void GameStatusOfTarvelle::UpdateDroppingPlopetStatus()
{
  UpdateDroppability();
  if (DBS == Request::Droppable()) {
    // The pieces go on into the next cell; the distance beyond this one
    // carries over and the speed goes on growing.
    step -= m_plopet_size;
  } else {
    if (DBS == Erasing() || DBS == Reloading()) {
      Memorise(m_game_mode, DBS, kFile, 52, kStatus);
    }
    step = 0;
    m_drop_velocity = 0.0f;
  }
  DBS = Nothing();
}

void GameStatusOfTarvelle::UpdateDroppability()
{
  DBS = Request::NotDroppable();
  // Walking from the bottom up moves a dropping column down as a whole.
  for (unsigned int r = m_Y; r >= 1; --r) {
    for (unsigned int c = 0; c < m_X; ++c) {
      if (!m_dropping[r][c]) {
        continue;
      }
      if (!m_movability[r][c]) {
        Memorise(m_handle, "Unknown behaviour on updating droppability", kFile, 125,
                 kUpdateDroppability);
        return;
      }
      m_dropping[r][c] = false;
      if (r < m_Y && m_movability[r + 1][c]) {
        StartDrop(*this, r, c);
        DBS = Request::Droppable();
      } else {
        m_movability[r][c] = false;  // landed
      }
    }
  }
  if (DBS == Request::NotDroppable()) {
    CheckErasability();
  }
}
