/*
 * Bodies of Mod<N>: each result is formed in 64 bits and reduced through Residue64, so the value
 * stays in 0 .. N - 1, and every operation but division sets the second value to 0. Binary
 * operators copy the left operand and apply the compound form; those taking two Mods use the right
 * one's value as a plain int. Division finds the divisor's inverse modulo N and multiplies by it.
 */
#pragma once

#include "Utility/Mod/a.hpp"

template <int N>
int Mod<N>::Residue64(const long long& n)
{
  // The % of C++ keeps the sign of the dividend, so a negative sum lands in -(N - 1) .. -1 and is
  // lifted by N: for N = 360, -90 stays -90 here and becomes 270.
  long long r = n % N;
  if (r < 0) {
    r += N;
  }
  return static_cast<int>(r);
}

template <int N>
int Mod<N>::Residue(const int& n)
{
  return Residue64(n);
}

template <int N>
unsigned int Mod<N>::Residue(const unsigned int& n)
{
  return n % static_cast<unsigned int>(N);
}

template <int N>
Mod<N>::Mod() : m_residue(0), m_factor(N)
{
}

template <int N>
Mod<N>::Mod(const int& n) : m_residue(Residue(n)), m_factor(0)
{
}

template <int N>
Mod<N>::Mod(const unsigned int& n) : m_residue(static_cast<int>(Residue(n))), m_factor(0)
{
}

template <int N>
Mod<N>::operator int() const
{
  return m_residue;
}

template <int N>
Mod<N>& Mod<N>::operator+=(const int& n)
{
  m_residue = Residue64(static_cast<long long>(m_residue) + n);
  m_factor = 0;
  return *this;
}

template <int N>
Mod<N>& Mod<N>::operator-=(const int& n)
{
  m_residue = Residue64(static_cast<long long>(m_residue) - n);
  m_factor = 0;
  return *this;
}

template <int N>
Mod<N>& Mod<N>::operator*=(const int& n)
{
  m_residue = Residue64(static_cast<long long>(m_residue) * n);
  m_factor = 0;
  return *this;
}

template <int N>
Mod<N>& Mod<N>::operator/=(const int& d)
{
  // Through the object's own table, as a derived type may divide otherwise.
  return *this /= Mod<N>(d);
}

template <int N>
Mod<N>& Mod<N>::operator/=(const unsigned int& d)
{
  return *this /= Mod<N>(d);
}

template <int N>
Mod<N>& Mod<N>::operator/=(const Mod<N>& d)
{
  // The inverse of d modulo N by the extended Euclidean algorithm: it is the
  // one i in 1 .. N - 1 with d * i = 1 (mod N), when there is one.
  long long r0 = N;
  // Each step keeps r = s * d (mod N), starting from N = 0 * d and d = 1 * d, and r0 ends as the
  // gcd of N and d: for N = 360 and d = 7 the loop ends with r0 = 1 and s0 = 103, and 7 * 103 =
  // 721 = 1 (mod 360).
  long long r1 = d.m_residue;
  long long s0 = 0;
  long long s1 = 1;
  while (r1 != 0) {
    const long long q = r0 / r1;
    const long long r2 = r0 - q * r1;
    r0 = r1;
    r1 = r2;
    const long long s2 = s0 - q * s1;
    s0 = s1;
    s1 = s2;
  }
  // A divisor sharing a factor with N, 0 among them, leaves r0 above 1; with N = 1 the loop never
  // runs and r0 is 1, so N > 1 keeps that case out too.
  if (N > 1 && r0 == 1) {
    const long long inverse = Residue64(s0);
    const long long factor = static_cast<long long>(m_factor) * d.m_residue;
    m_residue = Residue64(inverse * m_residue);
    m_factor = Residue64(factor);
  } else {
    m_residue = 0;
    m_factor = 0;
  }
  return *this;
}

template <int N>
Mod<N> operator+(const Mod<N>& a, const int& n)
{
  Mod<N> result = a;
  return result += n;
}

template <int N>
Mod<N> operator+(const int& n, const Mod<N>& a)
{
  return a + n;
}

template <int N>
Mod<N> operator+(const Mod<N>& a, const Mod<N>& b)
{
  return a + b.m_residue;
}

template <int N>
Mod<N> operator-(const Mod<N>& a, const int& n)
{
  Mod<N> result = a;
  return result -= n;
}

template <int N>
Mod<N> operator-(const int& n, const Mod<N>& a)
{
  return Mod<N>(n) - a.m_residue;
}

template <int N>
Mod<N> operator-(const Mod<N>& a, const Mod<N>& b)
{
  return a - b.m_residue;
}

template <int N>
Mod<N> operator*(const Mod<N>& a, const int& n)
{
  Mod<N> result = a;
  return result *= n;
}

template <int N>
Mod<N> operator*(const int& n, const Mod<N>& a)
{
  return a * n;
}

template <int N>
Mod<N> operator*(const Mod<N>& a, const Mod<N>& b)
{
  return a * b.m_residue;
}

template <int N>
bool operator==(const Mod<N>& a, const int& n)
{
  return a.m_residue == Mod<N>::Residue(n);
}

template <int N>
bool operator==(const Mod<N>& a, const Mod<N>& b)
{
  return a.m_residue == b.m_residue;
}

