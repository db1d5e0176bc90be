/*
 * Tests a list of int values keyed by strings. It covers lookup and overwriting through the
 * returned reference, the refusal of a duplicate or missing key with a printed IllegalImput
 * report, and the looser behaviour while an earlier illegal call is still pending. The last test
 * checks the text and equality of DirectProduct, the key tuple the report prints. The fixture
 * settles errors before and after each test, so a pending error or report number from one test
 * cannot change another.
 */
#include <gtest/gtest.h>

#include "Error/IllegalCall/a.hpp"
#include "Utility/List/LabeledList/a_Body.hpp"
#include "support/ErrorReports.hpp"

using namespace test_support;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

const char kFile[] = "Utility/List/LabeledList/a_Body.hpp";
// These signatures are compared character for character with the report text, so they must match
// that text exactly.
const char kInsert[] =
    "void LabeledList<T, Key1, Key2>::Insert(const Key1&, const Key2& ..., const T&) [with T = "
    "int; Key1 = std::__cxx11::basic_string<char>; Key2 = {}]";
const char kLookUp[] =
    "T& LabeledList<T, Key1, Key2>::operator()(const Key1&, const Key2& ...) [with T = int; Key1 "
    "= std::__cxx11::basic_string<char>; Key2 = {}]";

class LabeledListTest : public testing::Test {
protected:
  void SetUp() override
  {
    // Settling comes before the inserts because a pending error changes how Insert treats keys, as
    // the pending tests below show.
    SettleErrors();
    list.Insert("white", 1);
    list.Insert("black", 2);
  }
  void TearDown() override { SettleErrors(); }
  LabeledList<int, std::string> list;
};

TEST_F(LabeledListTest, FindsEachValueByItsKey)
{
  EXPECT_EQ(list("white"), 1);
  EXPECT_EQ(list("black"), 2);
  list("black") = 5;
  EXPECT_EQ(list("black"), 5);
  // Both sizes stay 2, so assigning through the reference changed a value without adding an entry.
  EXPECT_EQ(list.m_key.m_size, 2u);
  EXPECT_EQ(list.m_t.m_size, 2u);
}

TEST_F(LabeledListTest, ADuplicateKeyIsRefused)
{
  // The expected report carries the next report number, followed by the solved lines of the error
  // about to be raised.
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  CaptureStdout();
  EXPECT_THROW(list.Insert("black", 3), IllegalImput);
  EXPECT_EQ(GetCapturedStdout(),
            IllegalImputReport(report, kFile, 49, kInsert,
                               "      with parameters `( m_key , key1 , key2... ) == "
                               "( (( \"white\" ),( \"black\" )) , \"black\" )'")
                + SolvedLines(error));
  // The refused insert leaves both the key count and the old value of "black" untouched.
  EXPECT_EQ(list.m_key.m_size, 2u);
  EXPECT_EQ(list("black"), 2);
}

TEST_F(LabeledListTest, ADuplicateWhilePendingIsFiledAfterTheFirst)
{
  CaptureStdout();
  // With an error already pending, Insert does not throw and instead appends the duplicate. Both
  // lists grow to 3, while lookup still finds the first "black", whose value is 2.
  IndicateIllegalCall("t.cpp", 1, "void T()");
  list.Insert("black", 3);
  EXPECT_EQ(list.m_key.m_size, 3u);
  EXPECT_EQ(list.m_t.m_size, 3u);
  EXPECT_EQ(list("black"), 2);
  // Reading the capture ends it; the text itself is not checked here.
  GetCapturedStdout();
}

TEST_F(LabeledListTest, AMissingKeyIsIllegalInput)
{
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  CaptureStdout();
  EXPECT_THROW(list("red"), IllegalImput);
  EXPECT_EQ(GetCapturedStdout(),
            IllegalImputReport(report, kFile, 38, kLookUp,
                               "      with parameters `( m_key , key1 , key2... ) == "
                               "( (( \"white\" ),( \"black\" )) , \"red\" )'")
                + SolvedLines(error));
}

TEST_F(LabeledListTest, AMissingKeyWhilePendingGivesTheFirstValueOrTheSentinel)
{
  CaptureStdout();
  IndicateIllegalCall("t.cpp", 1, "void T()");
  // While an error is pending, a missing key yields the first stored value, which is 1. An empty
  // list yields 0 instead.
  EXPECT_EQ(list("red"), 1);
  LabeledList<int, std::string> empty;
  EXPECT_EQ(empty("red"), 0);
  GetCapturedStdout();
}

TEST(DirectProduct, TextsAndEquality)
{
  // Each component is printed inside "( )", strings are quoted, and components are separated by "
  // , ". An empty string still prints its quotes.
  EXPECT_EQ(to_string(DirectProduct<std::string>("")), "( \"\" )");
  EXPECT_EQ(to_string(DirectProduct<std::string>("white")), "( \"white\" )");
  EXPECT_EQ(to_string(DirectProduct<std::string, int>("a", 3)), "( \"a\" , 3 )");
  // Equal compares component by component and needs exact string equality, so "ab" does not match
  // "abc".
  EXPECT_TRUE(Equal(DirectProduct<std::string>("abc"), std::string("abc")));
  EXPECT_FALSE(Equal(DirectProduct<std::string>("abc"), std::string("abd")));
  EXPECT_FALSE(Equal(DirectProduct<std::string>("abc"), std::string("ab")));
  EXPECT_TRUE(Equal(DirectProduct<std::string, int>("a", 3), std::string("a"), 3));
  EXPECT_FALSE(Equal(DirectProduct<std::string, int>("a", 3), std::string("a"), 4));
}

}  // namespace
