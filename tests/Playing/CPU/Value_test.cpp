// The value of a strategy: initialisation, the copy rules of its level, and
// the order in which the search prefers values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Playing/CPU/Value/a.hpp"

namespace {

constexpr std::uint32_t kUnset = ValueOfStrategy::m_unset;

ValueOfStrategy Value(const unsigned int& level, const std::uint32_t mc, const std::uint32_t ac,
                      const std::uint32_t t, const std::uint32_t w, const bool not_behind = true)
{
  ValueOfStrategy v(level);
  v.mc = mc;
  v.ac = ac;
  v.t = t;
  v.w = w;
  v.not_behind = not_behind;
  return v;
}

TEST(ValueOfStrategy, InitialiseKeepsTheLevel)
{
  const unsigned int level = 3;
  ValueOfStrategy v = Value(level, 2, 5, 1, 40, true);
  v.Initialise(false);
  EXPECT_EQ(v.mc, 0u);
  EXPECT_EQ(v.ac, 0u);
  EXPECT_EQ(v.t, kUnset);
  EXPECT_EQ(v.w, kUnset);
  EXPECT_FALSE(v.not_behind);
  EXPECT_EQ(v.level, &level);

  const ValueOfStrategy fresh(level);
  EXPECT_EQ(fresh.t, kUnset);
  EXPECT_TRUE(fresh.not_behind);
  // The empty value a list keeps aside refers to a level of 0.
  const ValueOfStrategy empty;
  EXPECT_EQ(*empty.level, 0u);
}

TEST(ValueOfStrategy, AssignmentKeepsTheTargetsLevelAndACopyTakesTheSources)
{
  const unsigned int mine = 1;
  const unsigned int theirs = 4;
  ValueOfStrategy target = Value(mine, 0, 0, 3, 9);
  const ValueOfStrategy source = Value(theirs, 2, 3, 1, 77, false);
  target = source;
  EXPECT_EQ(target.mc, 2u);
  EXPECT_EQ(target.ac, 3u);
  EXPECT_EQ(target.t, 1u);
  EXPECT_EQ(target.w, 77u);
  EXPECT_FALSE(target.not_behind);
  EXPECT_EQ(target.level, &mine);

  const ValueOfStrategy copy(source);
  EXPECT_EQ(copy.level, &theirs);
  EXPECT_EQ(copy.w, 77u);
}

struct LessCase {
  const char* name;
  unsigned int level;
  ValueOfStrategy a;
  ValueOfStrategy b;
  bool a_before_b;  // Less(a, b): the search prefers b
  bool b_before_a;  // Less(b, a)
};

// Equal chains mc 1, ac 1 at positions 0 and 2: which one the level and the
// field's standing prefer.
void AddTimingCases(std::vector<LessCase>& cases, const unsigned int (&levels)[5])
{
  const struct {
    unsigned int level;
    bool not_behind;
    bool later_preferred;
  } timing[] = {
      {0, true, false}, {0, false, false}, {1, true, false}, {1, false, false},
      {2, true, true},  {2, false, true},  {3, true, true},  {3, false, false},
      {4, true, true},  {4, false, false},
  };
  for (const auto& c : timing) {
    const unsigned int& level = levels[c.level];
    const ValueOfStrategy early = Value(level, 1, 1, 0, 50, c.not_behind);
    const ValueOfStrategy late = Value(level, 1, 1, 2, 50, c.not_behind);
    cases.push_back({"timing of a short chain", c.level, early, late, c.later_preferred,
                     !c.later_preferred});
  }
}

TEST(ValueOfStrategy, LessOverTheCasesOfTheRule)
{
  const unsigned int levels[5] = {0, 1, 2, 3, 4};
  std::vector<LessCase> cases;
  for (const unsigned int& level : levels) {
    ValueOfStrategy initialised(level);
    initialised.Initialise(true);
    ValueOfStrategy behind(level);
    behind.Initialise(false);
    const unsigned int L = level;
    cases.insert(cases.end(), {
        // Any value the search makes beats an initialised one: by its chains,
        // or by its set position when it has none.
        {"made without a chain against initialised", L, initialised, Value(level, 0, 0, 3, 900),
         true, false},
        {"made without a chain against initialised, behind", L, behind,
         Value(level, 0, 0, 3, 900, false), true, false},
        {"made with a chain against initialised", L, initialised, Value(level, 1, 1, 0, 900),
         true, false},
        // A field left empty wins, even against a larger chain; yet a best
        // that is empty is still compared by chains when the candidate is
        // not, so each of the two is preferred to the other.
        {"an empty final field against a chain", L, Value(level, 2, 2, 0, 50),
         Value(level, 0, 0, 3, 0), true, true},
        {"both empty, by chains", L, Value(level, 0, 0, 3, 0), Value(level, 1, 1, 0, 0), true,
         false},
        {"larger largest chain", L, Value(level, 1, 3, 0, 10), Value(level, 2, 2, 0, 90), true,
         false},
        {"larger chain sum", L, Value(level, 2, 2, 0, 10), Value(level, 2, 3, 0, 90), true, false},
        {"equal chains and position: the smaller weight", L, Value(level, 1, 1, 1, 30),
         Value(level, 1, 1, 1, 20), true, false},
        {"equal in everything", L, Value(level, 1, 1, 1, 30), Value(level, 1, 1, 1, 30), false,
         false},
        {"a long chain fires at once", L, Value(level, 4, 4, 0, 30), Value(level, 4, 4, 2, 30),
         false, true},
        {"no chain at all: both at position 3", L, Value(level, 0, 0, 3, 30),
         Value(level, 0, 0, 3, 20), true, false},
        {"an unset position loses", L, Value(level, 0, 0, kUnset, 10), Value(level, 0, 0, 3, 90),
         true, false},
    });
  }
  AddTimingCases(cases, levels);
  for (const LessCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", level " + std::to_string(c.level));
    EXPECT_EQ(ValueOfStrategy::Less(c.a, c.b), c.a_before_b);
    EXPECT_EQ(ValueOfStrategy::Less(c.b, c.a), c.b_before_a);
  }
}

TEST(ValueOfStrategy, TheTimingRuleReadsTheLevelOfTheValueItJudges)
{
  // The later position is judged by the level of the value that holds it.
  const unsigned int low = 0;
  const unsigned int high = 2;
  const ValueOfStrategy early = Value(low, 1, 1, 0, 50);
  EXPECT_TRUE(ValueOfStrategy::Less(early, Value(high, 1, 1, 2, 50)));
  EXPECT_FALSE(ValueOfStrategy::Less(early, Value(low, 1, 1, 2, 50)));
}

}  // namespace
