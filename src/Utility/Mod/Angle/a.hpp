#pragma once

#include <string>

#include "Utility/Mod/a_Body.hpp"

// The rotation of a pair in degrees, 0 .. 359: 0 when the second piece lies
// to the right of the axis piece, 90 above it, 180 to the left, 270 below.
//
// Every sum and product with an integer comes back as an Angle, reduced, so
// that 90 + Angle(270) is 0 and never 360. Division is plain integer
// division of the value (an angle is divided to find its quarter), unlike
// the modular division of Mod<360>.
class Angle : public Mod<360>
{
public:
  Angle();
  Angle(const int& n);
  Angle(const unsigned int& n);
  Angle(const Angle&) = default;
  Angle& operator=(const Angle&) = default;

  Angle& operator+=(const int& n);
  Angle& operator-=(const int& n);
  Angle& operator*=(const int& n);

  // The divisor is reduced first; one that reduces to 0 (a multiple of
  // 360) is a coding fault, reported as one, and leaves the angle as it is.
  Angle& operator/=(const int& d) override;
  Angle& operator/=(const unsigned int& d) override;
  Angle& operator/=(const Angle& d);

private:
  Angle& DivideBy(const int& reduced, const char* FILE, const int& LINE, const char* FUNC);
};

Angle operator+(const Angle& a, const int& n);
Angle operator+(const int& n, const Angle& a);
Angle operator+(const Angle& a, const Angle& b);
Angle operator-(const Angle& a, const int& n);
Angle operator-(const int& n, const Angle& a);
Angle operator-(const Angle& a, const Angle& b);
Angle operator*(const Angle& a, const int& n);
Angle operator*(const int& n, const Angle& a);

// A new angle holding the quotient; the left operand is left as it is.
Angle operator/(const Angle& a, const int& d);
Angle operator/(const Angle& a, const unsigned int& d);
Angle operator/(const Angle& a, const Angle& d);

// An angle's text in error reports and tree displays: "NaN_I", the text of a
// value that reports do not spell out.
std::string to_string(const Angle& a);
