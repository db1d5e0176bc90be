/*
 * Angle is a Mod<360> whose operators return Angle. +=, -= and *= pass straight to the base. Each
 * binary operator copies its left operand and applies the compound form. Division reduces the
 * divisor first and divides the stored residue by it. A divisor that reduces to 0 is reported as a
 * coding fault and leaves the angle unchanged.
 */
#include "Utility/Mod/Angle/a.hpp"

#include "Error/BreakPoint/a.hpp"

namespace {

// The position of a report names the file from the game's source root.
const char kFile[] = "Utility/Mod/Angle/a.cpp";

}  // namespace

Angle::Angle() : Mod<360>()
{
}

Angle::Angle(const int& n) : Mod<360>(n)
{
}

Angle::Angle(const unsigned int& n) : Mod<360>(n)
{
}

Angle& Angle::operator+=(const int& n)
{
  Mod<360>::operator+=(n);
  return *this;
}

Angle& Angle::operator-=(const int& n)
{
  Mod<360>::operator-=(n);
  return *this;
}

Angle& Angle::operator*=(const int& n)
{
  Mod<360>::operator*=(n);
  return *this;
}

Angle& Angle::DivideBy(const int& reduced, const char* FILE, const int& LINE, const char* FUNC)
{
  if (reduced == 0) {
    // A whole turn (or none) has no quotient; the game only ever divides by
    // a quarter, so reaching this is a mistake in the calling code.
    ThrowFaultInCoding(FILE, LINE, FUNC);
    return *this;
  }
  m_residue /= reduced;
  m_factor = 0;
  return *this;
}

Angle& Angle::operator/=(const int& d)
{
  // The divisor is reduced before dividing, so dividing by 360 reports the fault just as dividing
  // by 0 does.
  return DivideBy(Residue(d), kFile, __LINE__, __PRETTY_FUNCTION__);
}

Angle& Angle::operator/=(const unsigned int& d)
{
  // The unsigned divisor is reduced as unsigned and then cast, so DivideBy takes a single type.
  return DivideBy(static_cast<int>(Residue(d)), kFile, __LINE__, __PRETTY_FUNCTION__);
}

Angle& Angle::operator/=(const Angle& d)
{
  return DivideBy(d.m_residue, kFile, __LINE__, __PRETTY_FUNCTION__);
}

Angle operator+(const Angle& a, const int& n)
{
  Angle result = a;
  return result += n;
}

Angle operator+(const int& n, const Angle& a)
{
  return a + n;
}

Angle operator+(const Angle& a, const Angle& b)
{
  // b is added as its residue, so the sum goes through Angle's += like any integer.
  return a + b.m_residue;
}

Angle operator-(const Angle& a, const int& n)
{
  Angle result = a;
  return result -= n;
}

Angle operator-(const int& n, const Angle& a)
{
  // n is made an Angle first, so the subtraction runs through Angle's -= on that value.
  return Angle(n) - a.m_residue;
}

Angle operator-(const Angle& a, const Angle& b)
{
  return a - b.m_residue;
}

Angle operator*(const Angle& a, const int& n)
{
  Angle result = a;
  return result *= n;
}

Angle operator*(const int& n, const Angle& a)
{
  return a * n;
}

Angle operator/(const Angle& a, const int& d)
{
  Angle result = a;
  return result /= d;
}

Angle operator/(const Angle& a, const unsigned int& d)
{
  Angle result = a;
  return result /= d;
}

Angle operator/(const Angle& a, const Angle& d)
{
  Angle result = a;
  return result /= d;
}

std::string to_string(const Angle&)
{
  // Every angle gives the same text, whatever its value.
  return "NaN_I";
}
