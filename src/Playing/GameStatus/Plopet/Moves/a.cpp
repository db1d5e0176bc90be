// The velocity steps of a pair's moves. Every result is kept in single
// precision and clamped; sideways, upward, rotation and switch steps scale
// with the pair's acceleration (slower for an obstacle pair), the downward
// step with the field's falling speed instead.
#include <algorithm>

#include "Playing/GameStatus/ConstantText/a.hpp"
#include "Playing/GameStatus/Plopet/Moves/a.hpp"

#include "Playing/GameStatus/a.hpp"

float HalfCell(const GameStatusOfTarvelle& field)
{
  return static_cast<float>(field.m_plopet_size) * 0.5f;
}

int Advance(const int& position, const float& velocity)
{
  return static_cast<int>(static_cast<float>(position) + velocity);
}

void PlopetHandle::Left()
{
  m_vx = std::max(m_vx - 0.6f * m_acceleration, -HalfCell(*m_owner));
}

void PlopetHandle::Right()
{
  m_vx = std::min(m_vx + 0.6f * m_acceleration, HalfCell(*m_owner));
}

void PlopetHandle::Up()
{
  m_vy = std::max(m_vy - 0.5f * m_acceleration, -HalfCell(*m_owner));
}

void PlopetHandle::Down()
{
  const float step = static_cast<float>(m_owner->m_falling_speed + 2) * 0.125f;
  m_vy = std::min(m_vy + step, HalfCell(*m_owner));
}

void PlopetHandle::RotateRight()
{
  m_angular_velocity = std::min(m_angular_velocity + 10.0f * m_acceleration, 45.0f);
}

void PlopetHandle::RotateLeft()
{
  m_angular_velocity = std::max(m_angular_velocity - 10.0f * m_acceleration, -45.0f);
}

void PlopetHandle::Switch()
{
  m_switch_velocity = std::min(m_switch_velocity + 5.0f * m_acceleration, HalfCell(*m_owner));
}

// A shift keeps a small speed of its own even when its key is let go.
void PlopetHandle::UpdateLeftShiftingVelocity()
{
  if (m_vx > -1.0f) {
    Left();
  }
}

void PlopetHandle::UpdateRightShiftingVelocity()
{
  if (m_vx < 1.0f) {
    Right();
  }
}

void PlopetHandle::UpdateSwitchingVelocity()
{
  if (m_switch_velocity < 1.0f) {
    Switch();
  }
}

#define TARVELLE_REQUEST(FUNCTION, TEXT) TARVELLE_CONSTANT_TEXT(Request::FUNCTION, TEXT)

TARVELLE_REQUEST(NecessaryToCheckFallability, "necessary to check fallability")
TARVELLE_REQUEST(NotFallable, "not fallable")
TARVELLE_REQUEST(Shifting, "shifting")
TARVELLE_REQUEST(NecessaryToCheckShiftability, "necessary to check shiftability")
TARVELLE_REQUEST(Colliding, "colliding")
TARVELLE_REQUEST(LeftReflecting, "left reflecting")
TARVELLE_REQUEST(RightReflecting, "right reflecting")
TARVELLE_REQUEST(NotShiftable, "not shiftable")
TARVELLE_REQUEST(Rotating, "rotating")
TARVELLE_REQUEST(NecessaryToCheckRotatability, "necessary to check rotatability")
TARVELLE_REQUEST(NotRotatable, "not rotatable")
TARVELLE_REQUEST(Stopping, "stopping")
TARVELLE_REQUEST(Sliding, "sliding")
TARVELLE_REQUEST(NecessaryToCheckSlidability, "necessary to check slidability")
TARVELLE_REQUEST(NecessaryToCheckDroppability, "necessary to check droppability")
TARVELLE_REQUEST(Droppable, "droppable")
TARVELLE_REQUEST(NotDroppable, "not droppable")

#undef TARVELLE_REQUEST
