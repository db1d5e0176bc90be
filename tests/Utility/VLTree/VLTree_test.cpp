// The ordered tree: display, grafts, removal, lifting the root's only child,
// handles, copies and ownership.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

#include "Utility/Mod/Angle/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/TreeFixture.hpp"

using namespace tree_test;
using namespace test_support;

namespace {

// Expected report texts: the subtree header that reports, and the signatures of the refused
// members for the unsigned int instance.
const char kFile[] = "Utility/VLTree/SubTree/a_Body.hpp";
const char kConcatenate[] =
    "void VLSubTree<T>::Concatenate(const VLTree<T>&) [with T = unsigned int]";
const char kConcatenateAt[] =
    "void VLSubTree<T>::Concatenate(const iterator&, const VLTree<T>&) [with T = unsigned int; "
    "VLSubTree<T>::iterator = IteratorOfVLTree<unsigned int>]";
const char kErase[] =
    "VLSubTree<T>::iterator VLSubTree<T>::erase(VLSubTree<T>::iterator&) [with T = unsigned int; "
    "VLSubTree<T>::iterator = IteratorOfVLTree<unsigned int>]";
const char kIndex[] =
    "VLSubTree<T> VLSubTree<T>::operator[](VLSubTree<T>::iterator&) [with T = unsigned int; "
    "VLSubTree<T>::iterator = IteratorOfVLTree<unsigned int>]";
const char kPopRightMost[] = "void VLSubTree<T>::pop_RightMost() [with T = unsigned int]";
const char kPopRoot[] = "void VLSubTree<T>::pop_Root() [with T = unsigned int]";

// A tree owns its nodes and cannot be copied, while a VLSubTree is a handle onto nodes and copies
// freely.
static_assert(!std::is_copy_constructible_v<Tree>, "two trees must never own the same nodes");
static_assert(!std::is_copy_assignable_v<Tree>);
static_assert(std::is_copy_constructible_v<VLSubTree<unsigned int>>, "handles copy as handles");

class VLTreeTest : public TreeTest {};

TEST_F(VLTreeTest, DisplayAndAppending)
{
  Tree t;
  // A new tree is a lone root holding 0; m_size counts the root's children only, not every node.
  EXPECT_EQ(t.Display(), "0()");
  EXPECT_EQ(t.m_size, 0u);
  t.push_RightMost(5u);
  t.push_RightMost(7u);
  EXPECT_EQ(t.Display(), "0(5(),7())");
  EXPECT_EQ(t.m_size, 2u);
  // push_RightMost takes any number of values and appends each, in order, as a new last child.
  t.push_RightMost(1u, 2u, 3u);
  EXPECT_EQ(t.Display(), "0(5(),7(),1(),2(),3())");
  EXPECT_EQ(t.m_size, 5u);
  EXPECT_EQ(Make("4(5(6(7())),8())").Display(), "4(5(6(7())),8())");
}

TEST_F(VLTreeTest, DisplayOfEveryValueType)
{
  VLTree<Angle> angles;
  // An Angle node's value prints as "NaN_I" here, for the root's default and the pushed 90 alike.
  angles.push_RightMost(Angle(90));
  EXPECT_EQ(angles.Display(), "NaN_I(NaN_I())");

  VLTree<VLArray<VLArray<int>>> images;
  VLArray<VLArray<int>> grid;
  grid.push_back(VLArray<int>(1, 2), VLArray<int>(-3));
  images.m_e.m_t = grid;
  images.push_RightMost(VLArray<VLArray<int>>());
  // Nested arrays print as parenthesised comma lists and an empty one as "()", which the node's
  // empty child list "()" then follows.
  EXPECT_EQ(images.Display(), "((1,2),(-3))(()())");
}

TEST_F(VLTreeTest, ConcatenateGraftsOntoTheLastLeaf)
{
  struct Case {
    const char* tree;
    const char* expected;
    unsigned int size;
  };
  // Concatenate puts a copy of the graft in place of the root when it has no children, else in
  // place of its last child, which must be a leaf: 7 becomes 9 with children 1 and 2, and the root
  // keeps 2 children each time.
  const Case cases[] = {
      {"0()", "9(1(),2())", 2},
      {"0(5(),7())", "0(5(),9(1(),2()))", 2},
      {"0(5(6()),7())", "0(5(6()),9(1(),2()))", 2},
  };
  const Tree graft = Make("9(1(),2())");
  for (const Case& c : cases) {
    Tree t = Make(c.tree);
    t.Concatenate(graft);
    EXPECT_EQ(t.Display(), c.expected) << c.tree;
    EXPECT_EQ(t.m_size, c.size) << c.tree;
  }
  EXPECT_EQ(graft.Display(), "9(1(),2())");

  // The copies are the tree's own: changing the graft later changes nothing.
  Tree t;
  Tree source = Make("1(2())");
  t.Concatenate(source);
  source.pop_RightMost();
  EXPECT_EQ(t.Display(), "1(2())");
}

TEST_F(VLTreeTest, ConcatenateRefusesALastChildWithChildren)
{
  Tree t = Make("0(5(),7(8()))");
  const Tree graft = Make("9(1(),2())");
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  const Outcome outcome = Capture<IllegalImput>([&] { t.Concatenate(graft); });
  EXPECT_TRUE(outcome.thrown);
  EXPECT_EQ(outcome.out,
            IllegalImputReport(report, kFile, 590, kConcatenate,
                               "      with parameters `( *this , t ) == ( 0(5(),7(8())) , "
                               "9(1(),2()) )'")
                + SolvedLines(error));
  EXPECT_EQ(t.Display(), "0(5(),7(8()))");

  // While another error is pending the graft is made all the same.
  EXPECT_EQ(WhilePending([&] { t.Concatenate(graft); }), "");
  // The pending path keeps 7's child 8, replaces the value by 9 and appends the graft's children
  // after 8.
  EXPECT_EQ(t.Display(), "0(5(),9(8(),1(),2()))");
}

TEST_F(VLTreeTest, ConcatenateAtAPosition)
{
  Tree t = Make("0(5(6(),8()),7())");
  const Tree graft = Make("9(1())");
  // At(t, 1, 2) steps to child 5 and then to its second child 8, a leaf, which becomes 9(1()); the
  // root still has 2 children.
  t.Concatenate(At(t, 1, 2), graft);
  EXPECT_EQ(t.Display(), "0(5(6(),9(1())),7())");
  EXPECT_EQ(t.m_size, 2u);

  Tree leaf;
  // At the root of a lone root the whole tree becomes the graft, and m_size becomes the graft's
  // child count, 1.
  leaf.Concatenate(Itr(leaf), graft);
  EXPECT_EQ(leaf.Display(), "9(1())");
  EXPECT_EQ(leaf.m_size, 1u);

  // A tree grafted into itself is copied as it stood.
  Tree self = Make("0(1(),2())");
  self.Concatenate(At(self, 1), self);
  EXPECT_EQ(self.Display(), "0(0(0(),2()),2())");
}

TEST_F(VLTreeTest, ConcatenateAtAPositionCanHandTheNodesOver)
{
  struct Case {
    const char* tree;
    int steps;  // first children down from the root
    const char* graft;
    const char* after;
    unsigned int size;
  };
  const Case cases[] = {
      {"0(5(6(),8()),7())", 2, "9(1(),2(3()))", "0(5(9(1(),2(3())),8()),7())", 2},
      {"0()", 0, "9(1())", "9(1())", 1},
      {"0(4())", 1, "9()", "0(9())", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    Tree copied = Make(c.tree);
    Tree moved = Make(c.tree);
    Itr at_copied(copied);
    Itr at_moved(moved);
    for (int i = 0; i < c.steps; ++i) {
      at_copied[1];
      at_moved[1];
    }
    const Tree graft = Make(c.graft);
    // The const graft is copied, the rvalue one is taken apart; both forms must give the same tree
    // and size.
    copied.Concatenate(at_copied, graft);
    Tree taken = Make(c.graft);
    const EntryOfVLTree<unsigned int>* const first = taken.m_e.m_leftmost;
    moved.Concatenate(at_moved, std::move(taken));
    EXPECT_EQ(copied.Display(), c.after);
    EXPECT_EQ(moved.Display(), c.after);
    EXPECT_EQ(moved.m_size, c.size);
    // The nodes themselves went over; the source is a lone root.
    if (first != &taken.m_e) {
      EXPECT_EQ(at_moved.m_p->m_leftmost, first);
    }
    EXPECT_TRUE(taken.m_e.IsLeaf());
    EXPECT_EQ(taken.m_size, 0u);
  }

  // A refused graft reads as the copying form's report, and the source is
  // left as it was.
  Tree t = Make("0(5(6()))");
  Tree graft = Make("9()");
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  const Outcome outcome =
      Capture<IllegalImput>([&] { t.Concatenate(At(t, 1), std::move(graft)); });
  EXPECT_TRUE(outcome.thrown);
  EXPECT_EQ(outcome.out, IllegalImputReport(report, kFile, 614, kConcatenateAt,
                                            "      with parameters `( itr , t ) == ( NaN_I , 9() )'")
                             + SolvedLines(error));
  EXPECT_EQ(graft.Display(), "9()");
}

TEST_F(VLTreeTest, ConcatenateAtAPositionRefusesNoPositionAndInnerNodes)
{
  Tree t = Make("0(5(6()))");
  const Tree graft = Make("9()");
  struct Case {
    Itr itr;
    const char* what;
  };
  const Case cases[] = {{Itr(), "null"}, {At(t, 1), "inner node"}};
  for (const Case& c : cases) {
    const int report = LastReportNumber() + 1;
    const std::uint32_t error = NextErrorNumber();
    const Outcome outcome = Capture<IllegalImput>([&] { t.Concatenate(c.itr, graft); });
    EXPECT_TRUE(outcome.thrown) << c.what;
    EXPECT_EQ(outcome.out,
              IllegalImputReport(report, kFile, 614, kConcatenateAt,
                                 "      with parameters `( itr , t ) == ( NaN_I , 9() )'")
                  + SolvedLines(error))
        << c.what;
    EXPECT_EQ(t.Display(), "0(5(6()))") << c.what;
  }

  // While another error is pending: no position changes nothing, an inner
  // node is grafted onto all the same.
  EXPECT_EQ(WhilePending([&] { t.Concatenate(Itr(), graft); }), "");
  EXPECT_EQ(t.Display(), "0(5(6()))");
  EXPECT_EQ(WhilePending([&] { t.Concatenate(At(t, 1), graft); }), "");
  // With an error pending, the inner node 5 takes the graft's value 9 and keeps its child 6.
  EXPECT_EQ(t.Display(), "0(9(6()))");
}

TEST_F(VLTreeTest, EraseRemovesAChildAndMovesToANeighbour)
{
  struct Case {
    const char* tree;
    int child;
    const char* expected;
    unsigned int value;  // at the returned position
  };
  const Case cases[] = {
      {"0(1(),2(4(),5()),3())", 2, "0(1(),3())", 3},
      {"0(1(),2(),3(6()))", 3, "0(1(),2())", 2},
      {"0(1(7()),2(),3())", 1, "0(2(),3())", 2},
      {"0(1(4(5())))", 1, "0()", 0},
  };
  for (const Case& c : cases) {
    Tree t = Make(c.tree);
    Itr itr = At(t, c.child);
    // erase removes a child of the root with its subtree and moves itr to the right neighbour,
    // else the left one, else the root: removing 3 lands on 2, removing the only child 1 lands on
    // root 0, and the returned iterator equals the moved itr.
    const Itr returned = t.erase(itr);
    EXPECT_EQ(t.Display(), c.expected) << c.tree;
    EXPECT_EQ(returned, itr) << c.tree;
    EXPECT_EQ(*returned, c.value) << c.tree;
    EXPECT_EQ(t.m_size, Make(c.expected).m_size) << c.tree;
  }
  Tree only = Make("0(1())");
  Itr itr = At(only, 1);
  only.erase(itr);
  // After the last child goes, itr is the root position and the tree still takes new children.
  EXPECT_EQ(itr, Itr(only));
  only.push_RightMost(2u);
  EXPECT_EQ(only.Display(), "0(2())");
}

TEST_F(VLTreeTest, EraseRefusesWhatIsNotAChildOfTheRoot)
{
  Tree t = Make("0(1(2()),3())");
  const Itr cases[] = {Itr(), At(t, 1, 1), Itr(t)};
  for (const Itr& position : cases) {
    Itr itr = position;
    const int report = LastReportNumber() + 1;
    const std::uint32_t error = NextErrorNumber();
    const Outcome outcome = Capture<IllegalImput>([&] { t.erase(itr); });
    EXPECT_TRUE(outcome.thrown);
    EXPECT_EQ(outcome.out,
              IllegalImputReport(report, kFile, 379, kErase, "      with a parameter `itr == NaN_I'")
                  + SolvedLines(error));
    EXPECT_EQ(t.Display(), "0(1(2()),3())");

    // While another error is pending nothing changes and itr stays.
    Itr returned;
    EXPECT_EQ(WhilePending([&] { returned = t.erase(itr); }), "");
    EXPECT_EQ(t.Display(), "0(1(2()),3())");
    EXPECT_EQ(itr, position);
    EXPECT_EQ(returned, position);
  }
}

TEST_F(VLTreeTest, PopRootLiftsTheOnlyChild)
{
  Tree t = Make("0(5(6(),8()))");
  // pop_Root replaces the root by its only child, so m_size becomes that child's child count: 2
  // for 5(6(),8()), 0 for the leaf 5.
  t.pop_Root();
  EXPECT_EQ(t.Display(), "5(6(),8())");
  EXPECT_EQ(t.m_size, 2u);
  Tree leaf = Make("0(5())");
  leaf.pop_Root();
  EXPECT_EQ(leaf.Display(), "5()");
  EXPECT_EQ(leaf.m_size, 0u);

  for (const char* refused : {"0()", "0(1(),2())"}) {
    Tree r = Make(refused);
    const int report = LastReportNumber() + 1;
    const Outcome outcome = Capture<ErrorType>([&] { r.pop_Root(); });
    EXPECT_FALSE(outcome.thrown);
    EXPECT_EQ(outcome.out, IllegalCallReport(report, kFile, 250, kPopRoot)) << refused;
    EXPECT_EQ(r.Display(), refused);
    SettleErrors();
  }
}

TEST_F(VLTreeTest, PopRootOnAHandleKeepsTheNodeAmongItsSiblings)
{
  Tree t = Make("0(1(),2(3(4(),5())),6())");
  Itr itr = At(t, 2);
  // The handle's root is node 2, in the middle of t's children; lifting 3 into its place keeps 1
  // and 6 on either side.
  VLSubTree<unsigned int> handle = t[itr];
  handle.pop_Root();
  EXPECT_EQ(t.Display(), "0(1(),3(4(),5()),6())");
  // handle.m_size counts 3's children 4 and 5, while t's root still has three children.
  EXPECT_EQ(handle.m_size, 2u);
  EXPECT_EQ(t.m_size, 3u);
  // The siblings still lead to each other both ways.
  EXPECT_EQ(*At(t, -2), 3u);
  EXPECT_EQ(*At(t, 3), 6u);
  EXPECT_EQ(*Itr(At(t, 2).m_p->m_left), 1u);
}

TEST_F(VLTreeTest, PopRightMost)
{
  Tree t = Make("0(1(),2(3(4())))");
  t.pop_RightMost();
  EXPECT_EQ(t.Display(), "0(1())");
  EXPECT_EQ(t.m_size, 1u);
  t.pop_RightMost();
  EXPECT_EQ(t.Display(), "0()");
  EXPECT_EQ(t.m_size, 0u);

  const int report = LastReportNumber() + 1;
  const Outcome outcome = Capture<ErrorType>([&] { t.pop_RightMost(); });
  EXPECT_FALSE(outcome.thrown);
  EXPECT_EQ(outcome.out, IllegalCallReport(report, kFile, 180, kPopRightMost));
  EXPECT_EQ(t.Display(), "0()");
}

TEST_F(VLTreeTest, HandlesWorkInPlaceAndOwnNothing)
{
  Tree t = Make("0(1(),2(3()))");
  {
    Itr itr = At(t, 2);
    // t[itr] makes a handle on the child at itr; its m_size counts that node's children, here 3
    // only.
    VLSubTree<unsigned int> handle = t[itr];
    EXPECT_EQ(handle.Display(), "2(3())");
    EXPECT_EQ(handle.m_size, 1u);
    handle.push_RightMost(4u);
    const VLSubTree<unsigned int> copy = handle;  // another handle on node 2
    EXPECT_EQ(copy.m_p_root, handle.m_p_root);
    EXPECT_EQ(copy.Display(), "2(3(),4())");
  }
  // The handles are gone; the nodes they reached are still the tree's.
  EXPECT_EQ(t.Display(), "0(1(),2(3(),4()))");
  // The push through the handle changed t in place; the root's child count is still 2.
  EXPECT_EQ(t.m_size, 2u);

  Itr grandchild = At(t, 2, 1);
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  const Outcome outcome = Capture<IllegalImput>([&] { t[grandchild]; });
  EXPECT_TRUE(outcome.thrown);
  EXPECT_EQ(outcome.out,
            IllegalImputReport(report, kFile, 496, kIndex, "      with a parameter `itr == NaN_I'")
                + SolvedLines(error));

  // While another error is pending the handle is made wherever the node lies,
  // and on the root for no position.
  WhilePending([&] {
    EXPECT_EQ(t[grandchild].Display(), "3()");
    Itr none;
    EXPECT_EQ(t[none].m_p_root, t.m_p_root);
  });
}

TEST_F(VLTreeTest, CopiesAreDeepAndIndependent)
{
  Tree t = Make("1(2(3()))");
  // Constructing from a node copies that node and everything below it, so popping the copy's root
  // leaves t alone.
  Tree copy(*t.m_p_root, 0);
  EXPECT_EQ(copy.Display(), "1(2(3()))");
  EXPECT_EQ(copy.m_size, 1u);
  copy.pop_Root();
  EXPECT_EQ(t.Display(), "1(2(3()))");

  Itr itr = At(t, 1);
  // Copying from an inner node makes that node the new root.
  Tree from_inner(*itr.m_p, 0);
  EXPECT_EQ(from_inner.Display(), "2(3())");

  // The computer player copies a whole tree by emptying the target and
  // grafting the source's root onto it.
  Tree target = Make("7(8(),9())");
  while (target.m_size > 0) {
    target.pop_RightMost();
  }
  // The loop leaves a lone root; LeafToTree then makes it a copy of t, the root value 7 replaced
  // by 1.
  target.LeafToTree(t);
  EXPECT_EQ(target.Display(), "1(2(3()))");
  EXPECT_EQ(target.m_size, 1u);
}

TEST_F(VLTreeTest, MovingHandsTheNodesOver)
{
  Tree t = Make("1(2(),3(4()))");
  // The moved-from tree is left a lone root whose m_leftmost points at itself, with no children.
  Tree moved(std::move(t));
  EXPECT_EQ(moved.Display(), "1(2(),3(4()))");
  EXPECT_EQ(moved.m_size, 2u);
  EXPECT_EQ(t.m_size, 0u);
  EXPECT_EQ(t.m_p_root->m_leftmost, t.m_p_root);

  Tree other = Make("5(6())");
  other = std::move(moved);  // other's own nodes are freed
  EXPECT_EQ(other.Display(), "1(2(),3(4()))");
  Tree& same = other;
  // Moving a tree into itself keeps its nodes.
  other = std::move(same);
  EXPECT_EQ(other.Display(), "1(2(),3(4()))");
}

TEST_F(VLTreeTest, DestroyingADeepTreeFreesEveryNode)
{
  // Freeing walks the nodes without recursion, so depth does not matter.
  Tree t;
  t.push_RightMost(1u, 1u);
  Itr first = At(t, 1);
  std::optional<VLSubTree<unsigned int>> handle(t[first]);
  for (unsigned int depth = 2; depth <= 200000; ++depth) {
    // Each level adds two children and emplace moves the handle to the first, so the chain is
    // 200000 levels deep while t's root keeps only its 2 children.
    handle->push_RightMost(depth, depth);
    Itr below(*handle);
    below[1];
    handle.emplace((*handle)[below]);
  }
  EXPECT_EQ(t.m_size, 2u);
}

}  // namespace
