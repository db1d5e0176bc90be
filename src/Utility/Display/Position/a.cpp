/*
 * Component-wise arithmetic on positions: each binary operator copies its left operand and applies
 * the compound one, so both forms share one rule.
 */
#include "Utility/Display/Position/a.hpp"

PositionHandle& PositionHandle::operator+=(const PositionHandle& p)
{
  m_x += p.m_x;
  m_y += p.m_y;
  return *this;
}

PositionHandle& PositionHandle::operator-=(const PositionHandle& p)
{
  m_x -= p.m_x;
  m_y -= p.m_y;
  return *this;
}

PositionHandle& PositionHandle::operator*=(const int& n)
{
  m_x *= n;
  m_y *= n;
  return *this;
}

PositionHandle& PositionHandle::operator/=(const int& n)
{
  // Each coordinate is divided on its own: (7, -7) / 2 gives (3, -3).
  m_x /= n;
  m_y /= n;
  return *this;
}

PositionHandle operator+(const PositionHandle& p, const PositionHandle& q)
{
  PositionHandle r = p;
  // The copy is returned, so p is left unchanged.
  return r += q;
}

PositionHandle operator-(const PositionHandle& p, const PositionHandle& q)
{
  PositionHandle r = p;
  return r -= q;
}

PositionHandle operator*(const PositionHandle& p, const int& n)
{
  PositionHandle r = p;
  return r *= n;
}

PositionHandle operator/(const PositionHandle& p, const int& n)
{
  PositionHandle r = p;
  return r /= n;
}

bool operator==(const PositionHandle& p, const PositionHandle& q)
{
  return p.m_x == q.m_x && p.m_y == q.m_y;
}

std::string to_string(const PositionHandle& p)
{
  // (3, -4) becomes "(3,-4)", with no space.
  return "(" + std::to_string(p.m_x) + "," + std::to_string(p.m_y) + ")";
}
