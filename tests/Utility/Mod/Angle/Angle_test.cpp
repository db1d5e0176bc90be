/*
 * Checks Angle, a Mod<360> that keeps its type under mixed arithmetic with ints. Sums, differences
 * and products come back reduced, while division is plain integer division of the residues once
 * the divisor has been reduced modulo 360. A divisor that reduces to 0 throws FaultInCoding,
 * prints a fault report and leaves the angle unchanged. Through a Mod<360>& reference, dividing by
 * an int still runs the angle's integer division, while a Mod divisor keeps the modular one.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "Error/BreakPoint/a.hpp"
#include "Error/a.hpp"
#include "Utility/Mod/Angle/a.hpp"

// Each result must stay an Angle, so that a chained expression keeps Angle's own division.
static_assert(std::is_same_v<decltype(Angle() + 1), Angle>);
static_assert(std::is_same_v<decltype(1 + Angle()), Angle>);
static_assert(std::is_same_v<decltype(Angle() * 1), Angle>);
static_assert(std::is_same_v<decltype(Angle() - 1), Angle>);
static_assert(std::is_same_v<decltype(Angle() / 1), Angle>);
static_assert(std::is_same_v<decltype(Angle() + Angle()), Angle>);

TEST(Angle, Construction)
{
  const Angle plain;
  EXPECT_EQ(plain.m_residue, 0);
  // Only the default construction leaves m_factor at 360; construction from an integer sets it to
  // 0.
  EXPECT_EQ(plain.m_factor, 360);
  const Angle negative(-90);
  EXPECT_EQ(negative.m_residue, 270);
  EXPECT_EQ(negative.m_factor, 0);
  const Angle upright(90);
  EXPECT_EQ(upright.m_residue, 90);
  EXPECT_EQ(upright.m_factor, 0);
}

TEST(Angle, SumsAndProductsComeBackReduced)
{
  struct Case {
    Angle result;
    int expected;
  };
  // Worked cases: 5 - Angle(10) is -5, which reduces to 355, and 3 * 170 = 510 reduces to 150. For
  // the rounding, 355 / 90 = 3, then 3 * 90 + 90 = 360, which leaves 0. Likewise 95 / 90 = 1, and
  // 90 + 90 = 180.
  const Case cases[] = {
      {Angle(270) + 180, 90}, {Angle(45) * 90, 90},  {90 + Angle(270), 0}, {Angle(270) + 90, 0},
      {Angle(0) - 5, 355},    {5 - Angle(10), 355},  {3 * Angle(170), 150},
      {Angle(90) + Angle(270), 0}, {Angle(90) - Angle(180), 270},
      // The quarter rounding of a rotation: (angle / 90) * 90 + 90.
      {(Angle(355) / 90) * 90 + 90, 0}, {(Angle(95) / 90) * 90 + 90, 180},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result.m_residue, c.expected);
    EXPECT_EQ(c.result.m_factor, 0);
  }
  // The chain runs 350 + 15 = 365 → 5, then 5 - 10 = -5 → 355, then 355 * 2 = 710 → 350.
  Angle a(350);
  a += 15;
  EXPECT_EQ(a.m_residue, 5);
  a -= 10;
  EXPECT_EQ(a.m_residue, 355);
  a *= 2;
  EXPECT_EQ(a.m_residue, 350);
  EXPECT_TRUE(Angle(0) == 360);
  EXPECT_TRUE(Angle(90) == -270);
  EXPECT_TRUE(Angle(90) == Angle(450));
}

TEST(Angle, DivisionIsPlainIntegerDivision)
{
  Angle a(270);
  a /= 90;
  EXPECT_EQ(a.m_residue, 3);
  EXPECT_EQ(a.m_factor, 0);
  Angle b(359);
  b /= 450;  // 450 reduces to 90
  EXPECT_EQ(b.m_residue, 3);
  Angle c(45);
  c /= -1;  // -1 reduces to 359
  EXPECT_EQ(c.m_residue, 0);
  Angle d(300);
  d /= 4294967295u;  // the unsigned reduction: 255
  EXPECT_EQ(d.m_residue, 1);
  Angle e(300);
  // An Angle divisor divides by its residue: 300 / 100 = 3.
  e /= Angle(100);
  EXPECT_EQ(e.m_residue, 3);

  const Angle left(135);
  // The free operator leaves its left operand at 135 and returns 135 / 90 = 1.
  const Angle q = left / 90;
  EXPECT_EQ(q.m_residue, 1);
  EXPECT_EQ(q.m_factor, 0);
  EXPECT_EQ(left.m_residue, 135);
  EXPECT_EQ((left / 90u).m_residue, 1);
  EXPECT_EQ((left / Angle(90)).m_residue, 1);
  // Even the default angle, whose m_factor is 360, comes back from division with m_factor 0.
  EXPECT_EQ(Angle() / 90, 0);
  EXPECT_EQ((Angle() / 90).m_factor, 0);
}

TEST(Angle, DivisionKeepsItsVirtualSlots)
{
  Angle a(270);
  Mod<360>& as_mod = a;
  // Although the call goes through the base reference, the int divisor reaches Angle's own integer
  // division, giving 270 / 90 = 3.
  as_mod /= 90;  // the angle's own integer division
  EXPECT_EQ(a.m_residue, 3);
  Angle b(10);
  Mod<360>& b_as_mod = b;
  // The inverse of 7 modulo 360 is 103, and 10 * 103 = 1030 leaves 310.
  b_as_mod /= Mod<360>(7);  // the modular division is kept for a Mod divisor
  EXPECT_EQ(b.m_residue, 310);
}

namespace {

// The report printed for a fault in coding found at the given position, as
// report number `number`, followed by the solved lines of error `error`.
std::string FaultReport(int number, int line, const std::string& function, unsigned error)
{
  // Spelling included, the text must equal the printed report exactly.
  return "\nError #" + std::to_string(number) + " indicated at\n  Utility/Mod/Angle/a.cpp:"
         + std::to_string(line) + " in the call of\n    the function `" + function
         + "'\n\nThere seems to be some mistake in the coding.\n\n\nError #"
         + std::to_string(error) + " has successfuly been solved.\n\n";
}

}  // namespace

TEST(Angle, DivisionByAWholeTurnIsACodingFault)
{
  struct Case {
    const char* what;
    void (*divide)(Angle&);
    std::string function;
  };
  // Each divisor reduces to 0 modulo 360: 0, -720, 360u and Angle(360). The free a / 0 goes
  // through the int operator/=, which is why its reported function is the int one.
  const Case cases[] = {
      {"int 0", [](Angle& a) { a /= 0; }, "virtual Angle& Angle::operator/=(const int&)"},
      {"int -720", [](Angle& a) { a /= -720; }, "virtual Angle& Angle::operator/=(const int&)"},
      {"unsigned 360", [](Angle& a) { a /= 360u; },
       "virtual Angle& Angle::operator/=(const unsigned int&)"},
      {"Angle 360", [](Angle& a) { a /= Angle(360); }, "Angle& Angle::operator/=(const Angle&)"},
      {"free", [](Angle& a) { a = a / 0; }, "virtual Angle& Angle::operator/=(const int&)"},
  };
  for (const Case& c : cases) {
    Angle a(135);
    const int number = LastReportNumber() + 1;
    const unsigned error = NextErrorNumber();
    testing::internal::CaptureStdout();
    bool thrown = false;
    try {
      c.divide(a);
    } catch (const FaultInCoding&) {
      thrown = true;
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(thrown) << c.what;
    // The fault is raised before the angle changes, so the residue stays 135.
    EXPECT_EQ(a.m_residue, 135) << c.what;
    // The line is the division's own; only its presence matters here.
    const std::string::size_type colon = out.find("a.cpp:");
    ASSERT_NE(colon, std::string::npos) << out;
    // The line number is read from just after "a.cpp:", which is six characters long.
    const int line = std::stoi(out.substr(colon + 6));
    EXPECT_EQ(out, FaultReport(number, line, c.function, error)) << c.what;
  }
}

TEST(Angle, ReportTextIsAPlaceholder)
{
  // The text is the same fixed "NaN_I" whatever the angle's value.
  EXPECT_EQ(to_string(Angle(90)), "NaN_I");
}
