// The bare tree position: steps down by index, and the null-access reports.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Error/BreakPoint/a.hpp"
#include "Error/IllegalAccess/a.hpp"
#include "Utility/VLTree/TreeFixture.hpp"

using namespace tree_test;
using namespace test_support;

namespace {

// The file and signature the index operator prints in its reports.
const char kFile[] = "Utility/VLTree/Iterator/a_Body.hpp";
const char kIndex[] =
    "IteratorOfVLTree<T>& IteratorOfVLTree<T>::operator[](const int&) [with T = unsigned int]";

class IteratorTest : public TreeTest {};

TEST_F(IteratorTest, StepsDownByIndex)
{
  // Root 0 with the children 5, 7 and 9.
  Tree t = Make("0(5(),7(),9())");
  struct Case {
    int i;
    unsigned int value;
  };
  // A positive i steps to child i counting from 1, a negative one counts from the last; any index
  // past either end stops at the last or the first child, and 0 stays put.
  const Case cases[] = {{1, 5},       {2, 7},        {3, 9},  {-1, 9}, {-2, 7}, {-3, 5},
                        {4, 9},       {-4, 5},       {0, 0},  {INT_MAX, 9}, {INT_MIN, 5}};
  for (const Case& c : cases) {
    Itr itr(t);
    // The operator moves the iterator itself and returns it.
    Itr& same = itr[c.i];
    EXPECT_EQ(&same, &itr);
    EXPECT_EQ(*itr, c.value) << c.i;
  }
  // At a leaf a step has nowhere to go.
  Itr leaf = At(t, 2);
  // At a leaf a step of any size leaves the position where it is.
  EXPECT_EQ(leaf[1], At(t, 2));
  EXPECT_EQ(leaf[2], At(t, 2));
  EXPECT_EQ(leaf[-3], At(t, 2));
  // The value is read and written through the position.
  *leaf = 8;
  EXPECT_EQ(t.Display(), "0(5(),8(),9())");
}

TEST_F(IteratorTest, NoPositionIsANullAccess)
{
  for (const int i : {1, 5, -1, -5}) {
    // Positive and negative steps report from different places in the body.
    const int line = i > 0 ? 82 : 94;
    Itr itr;
    const int report = LastReportNumber() + 1;
    const std::uint32_t error = NextErrorNumber();
    // Without a position a step reports a null access and throws NullAccess, and the position
    // stays null.
    const Outcome outcome = Capture<NullAccess>([&] { itr[i]; });
    EXPECT_TRUE(outcome.thrown) << i;
    EXPECT_EQ(outcome.out, ReportHeader(report, kFile, line, kIndex)
                               + "      with a parameter `m_p == nullptr'\n\n"
                               + "illegal access to a null pointer in the function `" + kIndex
                               + "'\n\n" + SolvedLines(error))
        << i;
    EXPECT_EQ(itr.m_p, nullptr);
  }
  // Index 0 makes no step, so it needs no position.
  Itr none;
  EXPECT_EQ(none[0].m_p, nullptr);
}

TEST_F(IteratorTest, NoPositionWhileAnErrorIsPendingIsAnUnknownError)
{
  Itr itr;
  bool unknown = false;
  // With another error pending the same step throws UnknownError instead.
  WhilePending([&] {
    try {
      itr[1];
    } catch (const UnknownError&) {
      unknown = true;
    }
  });
  EXPECT_TRUE(unknown);
  EXPECT_EQ(itr.m_p, nullptr);
}

TEST_F(IteratorTest, ReportTextIsAPlaceholder)
{
  Tree t;
  // The same fixed text, with or without a position.
  EXPECT_EQ(to_string(Itr(t)), "NaN_I");
  EXPECT_EQ(to_string(Itr()), "NaN_I");
}

}  // namespace
