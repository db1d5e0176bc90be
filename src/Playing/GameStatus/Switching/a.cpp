// Switching the two pieces of the current pair: they glide towards each
// other's place, and when they have travelled a cell the axis piece has
// taken over the second piece's cell and the angle points back to where it
// came from. A switch needs no permission, and the pair does not fall
// meanwhile.
#include "Playing/GameStatus/Plopet/Moves/a.hpp"
#include "Playing/GameStatus/a.hpp"

using Request::Stopping;

namespace {

const char* const kFile = "Playing/GameStatus/./Switching/a.cpp";
const char* const kStatus = "void GameStatusOfTarvelle::UpdateSwitchingPlopetStatus()";

}  // namespace

void GameStatusOfTarvelle::UpdateSwitchingPlopetVelocity()
{
  CurrentPlopetHandle(0)->UpdateSwitchingVelocity();
  CheckChangeOfSwitchingVelocity();
}

void GameStatusOfTarvelle::UpdateSwitchingPlopetPosition()
{
  CurrentPlopetHandle(0)->UpdateSwitchingPosition();
}

void GameStatusOfTarvelle::UpdateSwitchingPlopetStatus()
{
  CurrentPlopetHandle(0)->UpdateSwitchingStatus();
  // DBV keeps what the keys asked for in this frame: a switch key that went
  // down in the last frame of a switch starts the next one at once.
  if (DBS == Stopping()) {
    DBS = Nothing();
    Memorise(m_game_mode, Falling(), kFile, 26, kStatus);
  }
}

// --- The pair's part ---------------------------------------------------------

void PlopetHandle::UpdateSwitchingPosition()
{
  GameStatusOfTarvelle& field = *m_owner;
  m_switch_offset = Advance(m_switch_offset, m_switch_velocity);
  if (m_switch_offset >= field.m_plopet_size) {
    field.DBS = Stopping();
  }
}

void PlopetPair::UpdateSwitchingStatus()
{
  switch (m_angle.m_residue) {
  case 0:
    m_x += m_plopet_size;
    m_column += 1;
    m_second_column -= 1;
    break;
  case 90:
    m_y -= m_plopet_size;
    m_row -= 1;
    m_second_row += 1;
    break;
  case 180:
    m_x -= m_plopet_size;
    m_column -= 1;
    m_second_column += 1;
    break;
  case 270:
    m_y += m_plopet_size;
    m_row += 1;
    m_second_row -= 1;
    break;
  default:
    break;
  }
  m_angle = Angle(m_angle.m_residue + 180);
  m_switch_offset = 0;
  m_switch_velocity = 0.0f;
}
