/*
 * Tests named global storage. On the first request for a name, to_GlobalVariable and
 * to_GlobalConstant build the value with the given constructor and argument, and later requests
 * get the same pointer with their arguments ignored. A name used as a variable, as a constant or
 * with another type gets a separate entry. Two threads asking for a new name at once get one
 * shared entry. Construct and callable_Constructor are checked as well.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Utility/GlobalVariable/a_Body.hpp"

namespace {

TEST(GlobalVariable, TheFirstRequestCreatesAndLaterOnesShare)
{
  bool* const first = to_GlobalVariable<bool>("TEST_FLAG", Construct<bool, bool>, false);
  EXPECT_FALSE(*first);
  *first = true;
  // The second request passes false again but gets the existing value, which is now true.
  bool* const second = to_GlobalVariable<bool>("TEST_FLAG", Construct<bool, bool>, false);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(*second);
}

TEST(GlobalVariable, TheFrameworkFlagsLiveHere)
{
  testing::internal::CaptureStdout();
  { ErrorType solved; }  // its destruction reads the flag, so creates it as false
  testing::internal::GetCapturedStdout();
  bool* const p = to_GlobalVariable<bool>("CHECK_OVERLAPPING", Construct<bool, bool>, true);
  EXPECT_FALSE(*p);  // made with false by its first user, whatever later callers pass
  // The mutex is recursive, so the request below can lock it again from this thread.
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  std::string* const file =
      to_GlobalVariable<std::string>("MEMORISE_FILE", Construct<std::string, char[4]>, "NaN");
  EXPECT_EQ(*file, "NaN");
}

TEST(GlobalConstant, KeepsItsFirstValue)
{
  const unsigned int* const a =
      to_GlobalConstant<unsigned int>("TEST_WHITE", Construct<unsigned int, unsigned int>, 7u);
  const unsigned int* const b =
      to_GlobalConstant<unsigned int>("TEST_WHITE", Construct<unsigned int, unsigned int>, 9u);
  EXPECT_EQ(a, b);
  EXPECT_EQ(*b, 7u);
}

TEST(GlobalVariable, NamesAreKeptApartByKindAndType)
{
  // The same name asked for as an int variable, a string variable and an unsigned constant gives
  // three independent values.
  int* const variable = to_GlobalVariable<int>("TEST_SHARED", Construct<int, int>, 1);
  std::string* const text =
      to_GlobalVariable<std::string>("TEST_SHARED", Construct<std::string, char[4]>, "abc");
  const unsigned int* const constant =
      to_GlobalConstant<unsigned int>("TEST_SHARED", Construct<unsigned int, unsigned int>, 3u);
  *variable = 2;
  EXPECT_EQ(*variable, 2);
  EXPECT_EQ(*text, "abc");
  EXPECT_EQ(*constant, 3u);
}

TEST(GlobalVariable, TwoThreadsAskingForANewNameGetOneEntry)
{
  // Fifty rounds, each with a fresh name, so that both threads race to create the entry many
  // times.
  for (int round = 0; round < 50; ++round) {
    const std::string name = "TEST_RACE_" + std::to_string(round);
    int* first = nullptr;
    int* second = nullptr;
    std::thread a([&] { first = to_GlobalVariable<int>(name, Construct<int, int>, 1); });
    std::thread b([&] { second = to_GlobalVariable<int>(name, Construct<int, int>, 2); });
    a.join();
    b.join();
    EXPECT_EQ(first, second);
  }
}

TEST(Construct, BuildsTheValue)
{
  EXPECT_EQ(Construct<int>(5), 5);
  EXPECT_EQ((Construct<std::string, char[4]>("abc")), "abc");
  // callable_Constructor tells whether the first type can be built from the second: a string from
  // char[4] can, an int from a string cannot.
  EXPECT_TRUE((callable_Constructor<std::string, char[4]>::value));
  EXPECT_FALSE((callable_Constructor<int, std::string>::value));
}

}  // namespace
