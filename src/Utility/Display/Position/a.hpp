#pragma once
// A screen position in pixels: x to the right, y downwards.
#include <string>

class PositionHandle {
public:
  int m_x;
  int m_y;

  PositionHandle() : m_x(0), m_y(0) {}
  PositionHandle(const int& x, const int& y) : m_x(x), m_y(y) {}

  PositionHandle& operator+=(const PositionHandle& p);
  PositionHandle& operator-=(const PositionHandle& p);
  PositionHandle& operator*=(const int& n);
  // Integer division truncating toward zero; a divisor of 0 is the caller's
  // fault (the game only divides by 2).
  PositionHandle& operator/=(const int& n);
};

PositionHandle operator+(const PositionHandle& p, const PositionHandle& q);
PositionHandle operator-(const PositionHandle& p, const PositionHandle& q);
PositionHandle operator*(const PositionHandle& p, const int& n);
PositionHandle operator/(const PositionHandle& p, const int& n);
bool operator==(const PositionHandle& p, const PositionHandle& q);

// "(x,y)", for error reports on lists of positions.
std::string to_string(const PositionHandle& p);
