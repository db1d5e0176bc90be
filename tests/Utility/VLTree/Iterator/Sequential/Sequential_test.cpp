// The path-keeping tree position: down and back up, and erasing the node it
// stands on.
#include <gtest/gtest.h>

#include <string>

#include "Error/BreakPoint/a.hpp"
#include "Utility/VLTree/TreeFixture.hpp"

using namespace tree_test;
using namespace test_support;

namespace {

// Expected texts of the error reports: the header the position's checks report from, and the
// signatures they name for the unsigned int instance.
const char kFile[] = "Utility/VLTree/Iterator/Sequential/a_Body.hpp";
const char kIndex[] =
    "void SequentialIteratorOfVLTree<T>::operator[](const int&) [with T = unsigned int]";
const char kEraseBody[] =
    "static void SequentialIteratorOfVLTree<T>::erase_back_Body(VLSubTree<T>&, "
    "SequentialIteratorOfVLTree<T>&) [with T = unsigned int]";

class SequentialTest : public TreeTest {};

// The values along the path, then the value at the position.
std::string Where(const SeqItr& s)
{
  std::string text;
  for (const Itr& step : s.m_path) {
    // Each path entry is printed with a trailing slash and the current position last, so root 0,
    // child 1, then its last child 4 reads "0/1/4".
    text += std::to_string(*step) + "/";
  }
  // A null position, as a default SeqItr has, prints "null" instead of being dereferenced.
  return text + (s.m_itr.m_p == nullptr ? "null" : std::to_string(*s.m_itr));
}

TEST_F(SequentialTest, DownAndBackUp)
{
  Tree t = Make("0(1(3(),4()),2())");
  SeqItr s(t);
  EXPECT_EQ(Where(s), "0");
  // Index 1 steps down to the first child and pushes the old position onto the path, -1 steps down
  // to the last child, and 0 pops the path to go back up.
  s[1];
  EXPECT_EQ(Where(s), "0/1");
  s[-1];
  EXPECT_EQ(Where(s), "0/1/4");
  s[0];
  EXPECT_EQ(Where(s), "0/1");
  s[0];
  EXPECT_EQ(Where(s), "0");
  s[-1];
  EXPECT_EQ(Where(s), "0/2");
  // The copy carries its own path, so moving s afterwards leaves the copy at 0/2.
  const SeqItr copy = s;
  s[0];
  EXPECT_EQ(Where(copy), "0/2");
}

TEST_F(SequentialTest, RefusesToLeaveTheTree)
{
  Tree t = Make("0(1())");
  struct Case {
    int i;
    int line;
    int steps;  // taken first
  };
  const Case cases[] = {{0, 42, 0}, {1, 53, 1}, {-1, 53, 1}};
  for (const Case& c : cases) {
    SeqItr s(t);
    if (c.steps > 0) {
      s[1];
    }
    const std::string before = Where(s);
    // The report and error numbers are read before the call so the expected report text can be
    // built with them.
    const int report = LastReportNumber() + 1;
    const std::uint32_t error = NextErrorNumber();
    const Outcome outcome = Capture<IllegalImput>([&] { s[c.i]; });
    EXPECT_TRUE(outcome.thrown) << c.i;
    EXPECT_EQ(outcome.out, IllegalImputReport(report, kFile, c.line, kIndex,
                                              "      with a parameter `i == " + std::to_string(c.i)
                                                  + "'")
                               + SolvedLines(error));
    // A refused step leaves both the position and the path as they were.
    EXPECT_EQ(Where(s), before) << c.i;
  }
}

TEST_F(SequentialTest, WhileAnErrorIsPending)
{
  Tree t = Make("0(1())");
  SeqItr s(t);
  // No parent to go back to: the iterator and its path stay as they are.
  EXPECT_EQ(WhilePending([&] { s[0]; }), "");
  EXPECT_EQ(Where(s), "0");
  // Down from a leaf: the leaf goes on the path and the position stays.
  s[1];
  EXPECT_EQ(WhilePending([&] { s[1]; }), "");
  EXPECT_EQ(Where(s), "0/1/1");
}

TEST_F(SequentialTest, EraseBackMovesToANeighbour)
{
  struct Case {
    const char* tree;
    int steps[2];  // 0 = no step
    const char* after;
    const char* where;
  };
  const Case cases[] = {
      {"0(1(),2(5()),3())", {2, 0}, "0(1(),3())", "0/3"},
      {"0(1(),2(),3(6()))", {3, 0}, "0(1(),2())", "0/2"},
      {"0(1(),2(),3())", {1, 0}, "0(2(),3())", "0/2"},
      {"0(1(4(5())))", {1, 0}, "0()", "0"},
      {"0(1(4(),5()),2())", {1, 1}, "0(1(5()),2())", "0/1/5"},
      {"0(1(4()),2())", {1, 1}, "0(1(),2())", "0/1"},
  };
  for (const Case& c : cases) {
    Tree t = Make(c.tree);
    // m_size counts only the root's children, so erasing a grandchild, as the last two cases do,
    // leaves it unchanged: for "0(1(4(),5()),2())" it stays 2.
    const unsigned int size = t.m_size;
    SeqItr s(t);
    for (const int step : c.steps) {
      if (step != 0) {
        s[step];
      }
    }
    // erase_back removes the subtree at the position and moves to the right neighbour, else the
    // left one, else back up to the parent: erasing 3, the last child, lands on 2, and erasing 1's
    // only child 4 lands on 1.
    s.erase_back(t);
    EXPECT_EQ(t.Display(), c.after) << c.tree;
    EXPECT_EQ(Where(s), c.where) << c.tree;
    if (c.steps[1] != 0) {
      EXPECT_EQ(t.m_size, size) << c.tree;
    }
  }
}

TEST_F(SequentialTest, EraseBackPrunesAWholeTree)
{
  // The search drops strategies one by one, going down and back up.
  Tree t = Make("0(1(4(),5()),2(6(7())),3())");
  SeqItr s(t);
  s[1];
  s[1];
  // Each pass goes down first children to a leaf and erases it; parents left childless become
  // leaves in turn until only the root remains.
  while (!t.m_p_root->IsLeaf()) {
    while (!s.m_itr.m_p->IsLeaf()) {
      s[1];
    }
    s.erase_back(t);
  }
  EXPECT_EQ(t.Display(), "0()");
  EXPECT_EQ(t.m_size, 0u);
  EXPECT_EQ(Where(s), "0");
}

TEST_F(SequentialTest, EraseBackAtTheRootIsRefused)
{
  Tree t = Make("0(1())");
  SeqItr s(t);
  const int report = LastReportNumber() + 1;
  const Outcome outcome = Capture<IllegalImput>([&] { s.erase_back(t); });
  EXPECT_TRUE(outcome.thrown);
  EXPECT_EQ(outcome.out.substr(0, outcome.out.find("illegal imput")),
            IllegalImputReport(report, kFile, 42, kIndex, "      with a parameter `i == 0'")
                .substr(0, outcome.out.find("illegal imput")));
  EXPECT_EQ(t.Display(), "0(1())");
  EXPECT_EQ(Where(s), "0");
}

TEST_F(SequentialTest, EraseBackBodyWithoutAPathIsACodingFault)
{
  Tree t = Make("0(1())");
  SeqItr s;
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  const Outcome outcome = Capture<FaultInCoding>([&] { s.erase_back(t); });
  EXPECT_TRUE(outcome.thrown);
  EXPECT_EQ(outcome.out, ReportHeader(report, kFile, 109, kEraseBody)
                             + "\nThere seems to be some mistake in the coding.\n\n"
                             + SolvedLines(error));
  EXPECT_EQ(t.Display(), "0(1())");
}

TEST_F(SequentialTest, EraseBackOnAPathThatDoesNotMatchTheTree)
{
  Tree t = Make("0(1(2()))");
  Tree other = Make("0(1(2()))");
  SeqItr s(other);
  s[1];
  s[1];
  // The path leads through other's nodes: the first step into t is refused.
  const Outcome outcome = Capture<IllegalImput>([&] { s.erase_back(t); });
  EXPECT_TRUE(outcome.thrown);
  EXPECT_NE(outcome.out.find("a_Body.hpp:496 in the call of"), std::string::npos);
  EXPECT_EQ(t.Display(), "0(1(2()))");
  EXPECT_EQ(other.Display(), "0(1(2()))");

  // A null position with a path reaches the erase's own check.
  SeqItr null_position(t);
  null_position.m_path.push_back(Itr(t));
  const Outcome erase = Capture<IllegalImput>([&] { null_position.erase_back(t); });
  EXPECT_TRUE(erase.thrown);
  EXPECT_NE(erase.out.find("a_Body.hpp:379 in the call of"), std::string::npos);
  EXPECT_EQ(t.Display(), "0(1(2()))");
}

TEST_F(SequentialTest, EraseBackBodyConsumesTheGivenPath)
{
  Tree t = Make("0(1(2(3(),4())))");
  SeqItr s(t);
  s[1];
  s[1];
  s[-1];
  // Called directly, the body erases the leaf 4 at the end of the path 0/1/2 and leaves one of the
  // given path's three entries.
  SeqItr::erase_back_Body(t, s);
  EXPECT_EQ(t.Display(), "0(1(2(3())))");
  EXPECT_EQ(s.m_path.m_size, 1u);
}

}  // namespace
