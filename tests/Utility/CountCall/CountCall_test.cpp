/*
 * Checks the call-counting flags: a FlagCounter's CheckActive judges its stored call count against
 * a skip and a period without changing that count, and the program's shared counter, called with 0
 * from two threads at once, never turns on.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Utility/CountCall/a_Body.hpp"

TEST(FlagCounter, ActiveOnEveryPeriodAfterTheSkip)
{
  struct Case {
    unsigned int calls;
    bool active;
  };
  // Skip 2, period 3: active on calls 3, 6, 9, ...
  const Case cases[] = {{0, false}, {2, false}, {3, true}, {4, false},
                        {5, false}, {6, true},  {9, true}};
  for (const Case& c : cases) {
    // A fresh flag for each case, with m_calls set directly, tests one count at a time without
    // making that many calls.
    FlagCounter flag(2, 3);
    flag.m_calls = c.calls;
    flag.CheckActive();
    EXPECT_EQ(flag.m_active, c.active) << c.calls;
    EXPECT_EQ(flag.m_calls, c.calls);
  }
}

TEST(FlagCounter, PeriodZeroLeavesTheFlag)
{
  FlagCounter flag(0, 1);
  flag.m_calls = 1;
  flag.CheckActive();
  EXPECT_TRUE(flag.m_active);
  // With period 0 the flag keeps its earlier value: 2 calls are below the new skip of 5, yet the
  // flag stays on from the check at 1 call.
  flag.Set(5, 0);
  flag.m_calls = 2;
  flag.CheckActive();
  EXPECT_TRUE(flag.m_active);
  EXPECT_EQ(flag.m_skip, 5u);
  EXPECT_EQ(flag.m_calls, 2u);
}

TEST(CountCall, TheProgramsCounterStaysInactive)
{
  // Nothing raises the count, so the flag never comes on, from any thread.
  std::thread other([] {
    for (int i = 0; i < 1000; ++i) {
      CountCall(0);
    }
  });
  for (int i = 0; i < 1000; ++i) {
    CountCall(0);
  }
  other.join();
  EXPECT_FALSE(CallFlagContainer<>(false, 7, 7));
}
