/*
 * Tests Mod<N> with N = 360. Residue maps a signed int into [0, 360) and treats an unsigned value
 * as the large number it is. Arithmetic is formed without overflow and clears m_factor, while
 * division multiplies by the modular inverse and gives 0 when the divisor has none. Comparison
 * reduces the integer side, and conversion to int reads the residue.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Utility/Mod/a_Body.hpp"

using Degrees = Mod<360>;

TEST(Mod, ResidueReducesSignedAndUnsignedApart)
{
  struct Case {
    int n;
    int expected;
  };
  // INT_MIN is -2147483648. Its magnitude is 5965232 * 360 + 128, so it reduces to 360 - 128 =
  // 232.
  const Case cases[] = {{0, 0},     {-1, 359}, {359, 359},   {360, 0},         {720, 0},
                        {-360, 0},  {-361, 359}, {1000000007, 1000000007 % 360},
                        {INT_MAX, INT_MAX % 360}, {INT_MIN, 232}};
  for (const Case& c : cases) {
    const int r = Degrees::Residue(c.n);
    EXPECT_GE(r, 0) << c.n;
    EXPECT_LT(r, 360) << c.n;
    // The difference is taken in long long because INT_MIN minus a residue would overflow an int.
    EXPECT_EQ(((static_cast<long long>(c.n) - r) % 360), 0) << c.n;
  }
  EXPECT_EQ(Degrees::Residue(-1), 359);
  EXPECT_EQ(Degrees::Residue(720), 0);
  EXPECT_EQ(Degrees::Residue(-360), 0);
  // 367u reduces to 7u through the unsigned path.
  EXPECT_EQ(Degrees::Residue(367u), 7u);
  // An unsigned value is the large number it is, never a negative one.
  EXPECT_EQ(Degrees::Residue(4294967295u), 255u);
  EXPECT_EQ(Degrees::Residue(INT_MIN), 232);
}

TEST(Mod, ConstructionSetsTheSecondValue)
{
  const Degrees plain;
  EXPECT_EQ(plain.m_residue, 0);
  // The default Mod has m_factor 360; a Mod built from either integer type has 0.
  EXPECT_EQ(plain.m_factor, 360);
  const Degrees from_int(-90);
  EXPECT_EQ(from_int.m_residue, 270);
  EXPECT_EQ(from_int.m_factor, 0);
  const Degrees from_unsigned(4294967295u);
  EXPECT_EQ(from_unsigned.m_residue, 255);
  EXPECT_EQ(from_unsigned.m_factor, 0);
}

TEST(Mod, ArithmeticStaysReducedAndClearsTheSecondValue)
{
  struct Case {
    Degrees result;
    int expected;
  };
  const Degrees d;  // second value 360 before every operation
  // Worked cases: 7 * 103 = 721 leaves 1, 200 + 200 = 400 leaves 40, and 10 - 20 = -10 becomes
  // 350.
  const Case cases[] = {
      {Degrees(270) + 180, 90},       {180 + Degrees(270), 90},     {Degrees(45) * 90, 90},
      {90 * Degrees(45), 90},         {Degrees(10) - 20, 350},      {10 - Degrees(20), 350},
      {Degrees(200) + Degrees(200), 40}, {Degrees(10) - Degrees(20), 350},
      {Degrees(7) * Degrees(103), 1}, {d + 0, 0},                   {d * 1, 0},
      // Extreme operands: formed in 64 bits, never overflowing.
      {Degrees(359) + INT_MAX, static_cast<int>((359LL + INT_MAX) % 360)},
      {Degrees(359) * INT_MIN, static_cast<int>(((359LL * INT_MIN) % 360 + 360) % 360)},
      {Degrees(1) - INT_MIN, static_cast<int>((1LL - INT_MIN) % 360)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result.m_residue, c.expected);
    EXPECT_EQ(c.result.m_factor, 0);
  }
  // The chain runs 350 + 20 = 370 → 10, then 10 - 20 = -10 → 350, then 350 * 2 = 700 → 340.
  Degrees m(350);
  m += 20;
  EXPECT_EQ(m.m_residue, 10);
  m -= 20;
  EXPECT_EQ(m.m_residue, 350);
  m *= 2;
  EXPECT_EQ(m.m_residue, 340);
}

TEST(Mod, DivisionByTheModularInverse)
{
  Degrees m(10);
  m /= Degrees(7);  // 7 * 103 = 721 leaves 1; 10 * 103 = 1030 leaves 310
  EXPECT_EQ(m.m_residue, 310);
  EXPECT_EQ(m.m_factor, 0);

  Degrees with_factor(10);
  // m_factor is multiplied by the divisor's residue, 4 * 7 = 28, while the residue follows the
  // inverse as before.
  with_factor.m_factor = 4;
  with_factor /= Degrees(7);
  EXPECT_EQ(with_factor.m_residue, 310);
  EXPECT_EQ(with_factor.m_factor, 28);

  Degrees no_inverse(100);
  no_inverse.m_factor = 4;
  // 2 shares a factor with 360, so it has no inverse, and both the residue and m_factor become 0.
  no_inverse /= 2;
  EXPECT_EQ(no_inverse.m_residue, 0);
  EXPECT_EQ(no_inverse.m_factor, 0);

  Degrees by_negative(10);
  // -353 and 367u both reduce to 7, so each gives the same 310 as dividing by 7.
  by_negative /= -353;
  EXPECT_EQ(by_negative.m_residue, 310);
  Degrees by_unsigned(10);
  by_unsigned /= 367u;
  EXPECT_EQ(by_unsigned.m_residue, 310);

  Degrees by_zero(10);
  // 0 has no inverse, so the result is 0.
  by_zero /= 0;
  EXPECT_EQ(by_zero.m_residue, 0);
}

TEST(Mod, EveryInvertibleDivisorUndoesAMultiplication)
{
  // Since 360 = 2^3 * 3^2 * 5, d is invertible exactly when it avoids 2, 3 and 5. Only then does
  // 13 * d / d give 13 back; every other d, 0 included, leaves 0.
  for (int d = 0; d < 360; ++d) {
    Degrees m(13);
    m *= d;
    m /= Degrees(d);
    const bool invertible = d % 2 != 0 && d % 3 != 0 && d % 5 != 0;
    EXPECT_EQ(m.m_residue, invertible ? 13 : 0) << d;
  }
  Mod<1> one(5);
  // Modulo 1 every value is 0, including this division by 0.
  one /= Mod<1>(0);
  EXPECT_EQ(one.m_residue, 0);
  Mod<7> seven(3);
  seven /= 5;  // 5 * 3 = 15 leaves 1, so 3 / 5 = 9 leaves 2
  EXPECT_EQ(seven.m_residue, 2);
}

TEST(Mod, ComparisonReducesTheInteger)
{
  EXPECT_TRUE(Degrees(0) == 360);
  EXPECT_TRUE(Degrees(0) == -360);
  EXPECT_TRUE(Degrees(90) == -270);
  EXPECT_TRUE(-270 == Degrees(90));
  EXPECT_FALSE(Degrees(90) == 91);
  EXPECT_TRUE(Degrees(90) != 91);
  EXPECT_TRUE(Degrees(5) == Degrees(365));
  // Converting to int reads the residue, here 359.
  const int read = Degrees(-1);
  EXPECT_EQ(read, 359);
}
