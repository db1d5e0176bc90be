// Rotating the current pair by a quarter turn. The pair does not fall while
// it turns; the turn ends on the first frame on which the angle reaches or
// passes the next multiple of 90, never on its first frame. A left rotation
// makes the angle grow (a positive angular velocity), a right one shrink.
#include "Playing/GameStatus/Plopet/Moves/a.hpp"
#include "Playing/GameStatus/a.hpp"

using Request::NecessaryToCheckRotatability;
using Request::NotRotatable;
using Request::Rotating;

namespace {

const char* const kFile = "Playing/GameStatus/./Rotating/a.cpp";
const char* const kStatus = "void GameStatusOfTarvelle::UpdateRotatingPlopetStatus()";

}  // namespace

void GameStatusOfTarvelle::UpdateLeftRotatingPlopetVelocity()
{
  CheckChangeOfLeftRotatingVelocity();
}

void GameStatusOfTarvelle::UpdateRightRotatingPlopetVelocity()
{
  CheckChangeOfRightRotatingVelocity();
}

void GameStatusOfTarvelle::UpdateRotatingPlopetPosition()
{
  CurrentPlopetHandle(0)->UpdateRotatingPosition();
  if (DBP != Rotating()) {
    DBS = DBP;
    DBP = Nothing();
  }
}

void GameStatusOfTarvelle::UpdateRotatingPlopetStatus()
{
  CurrentPlopetHandle(0)->UpdateRotatingStatus();
  if (DBS == NotRotatable()) {
    DBV = Nothing();
    DBP = Nothing();
    DBS = Nothing();
    Memorise(m_game_mode, Falling(), kFile, 33, kStatus);
  }
}

// --- The pair's part ---------------------------------------------------------

void PlopetHandle::UpdateRotatingPosition()
{
  GameStatusOfTarvelle& field = *m_owner;
  const int old_angle = m_angle.m_residue;
  m_angle = Angle(old_angle + static_cast<int>(m_angular_velocity));
  const int new_angle = m_angle.m_residue;
  if (field.DBP == Nothing()) {
    field.DBP = Rotating();
  } else if (old_angle / 90 != new_angle / 90 || new_angle % 90 == 0) {
    field.DBP = NecessaryToCheckRotatability();
  }
}

void PlopetPair::UpdateRotatingStatus()
{
  if (DBS == NecessaryToCheckRotatability()) {
    DBS = NotRotatable();
  }
  // On the quarter just reached.
  const int angle = m_angle.m_residue;
  if (m_angular_velocity > 0.0f) {
    m_angle = Angle(angle / 90 * 90);
  } else if (angle % 90 != 0) {
    m_angle = Angle(angle / 90 * 90 + 90);
  }
  switch (m_angle.m_residue) {
  case 0:
    m_second_row = m_row;
    m_second_column = m_column + 1;
    break;
  case 90:
    m_second_row = m_row - 1;
    m_second_column = m_column;
    break;
  case 180:
    m_second_row = m_row;
    m_second_column = m_column - 1;
    break;
  case 270:
    m_second_row = m_row + 1;
    m_second_column = m_column;
    break;
  default:
    break;
  }
  m_angular_velocity = 0.0f;
}

// --- Permission --------------------------------------------------------------
// Only the second piece's target cell is tested. The pair turns the way its
// angular velocity points, which is not always the way of the key: a request
// dropped on the frame the pair passed a row leaves its speed behind, and
// enough of it outweighs a later key of the other direction. So the turn
// that will really happen is the one tested. With no speed at all the pair
// would not turn unless the key is pressed again during the turn, which
// turns it the key's way: that way is tested. A turn that would lift the
// second piece above the hidden row is refused.

namespace {

// The angle grows by a quarter.
bool CanTurnLeft(const PlopetPair& pair)
{
  const VLArray<VLArray<bool>>& free = pair.m_movability;
  switch (pair.m_angle.m_residue) {
  case 0:
    return pair.m_row != 0;
  case 90:
    return pair.m_column != 0 && free[pair.m_row][pair.m_column - 1];
  case 180:
    return pair.m_row != 12 && free[pair.m_row + 1][pair.m_column];
  case 270:
    return pair.m_column != 7 && free[pair.m_row][pair.m_column + 1];
  default:
    return false;
  }
}

// The angle shrinks by a quarter.
bool CanTurnRight(const PlopetPair& pair)
{
  const VLArray<VLArray<bool>>& free = pair.m_movability;
  switch (pair.m_angle.m_residue) {
  case 0:
    return pair.m_row != 12 && free[pair.m_row + 1][pair.m_column];
  case 90:
    return pair.m_column != 7 && free[pair.m_row][pair.m_column + 1];
  case 180:
    return pair.m_row != 0;
  case 270:
    return pair.m_column != 0 && free[pair.m_row][pair.m_column - 1];
  default:
    return false;
  }
}

// left: the key asks for a left rotation.
bool CanTurn(const PlopetPair& pair, const bool& left)
{
  if (pair.m_angular_velocity > 0.0f) {
    return CanTurnLeft(pair);
  }
  if (pair.m_angular_velocity < 0.0f) {
    return CanTurnRight(pair);
  }
  return left ? CanTurnLeft(pair) : CanTurnRight(pair);
}

// A refused turn leaves no speed behind.
void Refuse(PlopetPair& pair)
{
  pair.DBP = Nothing();
  pair.m_angular_velocity = 0.0f;
}

}  // namespace

void PlopetPair::CheckLeftRotatability()
{
  if (!CanTurn(*this, true)) {
    Refuse(*this);
  }
}

void PlopetPair::CheckRightRotatability()
{
  if (!CanTurn(*this, false)) {
    Refuse(*this);
  }
}
