#pragma once

// An integer kept in 0 .. N - 1 after every operation.
//
// m_factor is a second value that only the division by a Mod changes in an
// interesting way (it multiplies the divisor in); nothing decides anything by
// it. It is N after default construction and 0 after anything else.
template <int N>
class Mod
{
  static_assert(N > 0, "a residue class needs a positive modulus");

public:
  int m_residue;
  int m_factor;

  // The argument reduced into 0 .. N - 1. An unsigned value is never taken
  // for a negative one: 4294967295u reduces as the large number it is.
  static int Residue(const int& n);
  static unsigned int Residue(const unsigned int& n);

  Mod();
  Mod(const int& n);
  Mod(const unsigned int& n);
  Mod(const Mod<N>&) = default;
  Mod<N>& operator=(const Mod<N>&) = default;

  // The value is read as a plain int wherever it is tested or compared.
  // Arithmetic with integers is overloaded below so that it never goes
  // through this conversion and always comes back reduced.
  operator int() const;

  Mod<N>& operator+=(const int& n);
  Mod<N>& operator-=(const int& n);
  Mod<N>& operator*=(const int& n);

  // Division by the modular inverse of the divisor; a divisor without an
  // inverse gives 0 (value and second value).
  virtual Mod<N>& operator/=(const int& d);
  virtual Mod<N>& operator/=(const unsigned int& d);
  virtual Mod<N>& operator/=(const Mod<N>& d);

protected:
  // Sums and products are formed in 64 bits and reduced here, so no operand
  // of 32 bits can overflow on the way.
  static int Residue64(const long long& n);
};

template <int N> Mod<N> operator+(const Mod<N>& a, const int& n);
template <int N> Mod<N> operator+(const int& n, const Mod<N>& a);
template <int N> Mod<N> operator+(const Mod<N>& a, const Mod<N>& b);
template <int N> Mod<N> operator-(const Mod<N>& a, const int& n);
template <int N> Mod<N> operator-(const int& n, const Mod<N>& a);
template <int N> Mod<N> operator-(const Mod<N>& a, const Mod<N>& b);
template <int N> Mod<N> operator*(const Mod<N>& a, const int& n);
template <int N> Mod<N> operator*(const int& n, const Mod<N>& a);
template <int N> Mod<N> operator*(const Mod<N>& a, const Mod<N>& b);

// True when the value equals the integer reduced (an Angle of 0 equals 360).
template <int N> bool operator==(const Mod<N>& a, const int& n);
template <int N> bool operator==(const Mod<N>& a, const Mod<N>& b);

