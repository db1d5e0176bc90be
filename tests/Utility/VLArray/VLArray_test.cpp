/*
 * Tests VLArray, a list with a sentinel element m_e: building, indexing, removal, copying, moving,
 * iteration, grids from to_VLMatrix, various element types and failing element copies. An index
 * out of range or a removal from an empty list goes through the error module. While an error is
 * already pending, an index quietly falls back to the last element or to the sentinel. Reports are
 * captured from stdout and compared with the texts built by the support helpers. Errors are
 * settled before and after each test so report and error numbers stay predictable.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "Error/IllegalCall/a.hpp"
#include "Error/IllegalImput/a_Body.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "support/ErrorReports.hpp"

using namespace test_support;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

class VLArrayTest : public testing::Test {
protected:
  // Settling at both ends keeps an error left pending by one test out of the next one's output.
  void SetUp() override { SettleErrors(); }
  void TearDown() override { SettleErrors(); }
};

// Leaves an error pending (an illegal call throws nothing) without output.
void MakePending()
{
  // The report text is captured and dropped; only the pending error matters.
  CaptureStdout();
  IndicateIllegalCall("t.cpp", 1, "void T()");
  GetCapturedStdout();
}

std::vector<int> Elements(const VLArray<int>& a)
{
  std::vector<int> v;
  for (int x : a) {
    v.push_back(x);
  }
  return v;
}

TEST_F(VLArrayTest, PushBackKeepsArgumentOrderAndDisplays)
{
  VLArray<int> a;
  EXPECT_EQ(a.Display(), "()");
  a.push_back(1, 2, 3);
  EXPECT_EQ(a.m_size, 3u);
  EXPECT_EQ(a.Display(), "(1,2,3)");
  EXPECT_EQ(Elements(a), (std::vector<int>{1, 2, 3}));
  // Constructor arguments go in as push_back puts them, in order.
  EXPECT_EQ(VLArray<int>(-1, 0).Display(), "(-1,0)");
}

TEST_F(VLArrayTest, IndexReachesEveryElementFromEitherEnd)
{
  // Odd and even sizes, so every index of lists of either parity is checked, through both the
  // plain and the const operator.
  for (unsigned int size : {1u, 2u, 4u, 5u, 9u}) {
    VLArray<unsigned int> a;
    for (unsigned int i = 0; i < size; ++i) {
      a.push_back(i * 10);
    }
    const VLArray<unsigned int>& c = a;
    for (unsigned int i = 0; i < size; ++i) {
      EXPECT_EQ(a[i], i * 10) << "size " << size;
      EXPECT_EQ(c[i], i * 10) << "size " << size;
    }
  }
  VLArray<int> a(1, 2, 3);
  a[1] = 20;
  EXPECT_EQ(a.Display(), "(1,20,3)");
}

TEST_F(VLArrayTest, IndexAtTheSizeReportsAndThrows)
{
  VLArray<int> a(7, 8);
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  const std::string function = "T& VLArray<T>::operator[](const uint&) [with T = int; uint = unsigned int]";
  CaptureStdout();
  // An index equal to the size is out of range: a report naming the index, an IllegalImput, then
  // the solved lines.
  EXPECT_THROW(a[2], IllegalImput);
  EXPECT_EQ(GetCapturedStdout(),
            IllegalImputReport(report, "Utility/VLArray/a_Body.hpp", 194, function,
                               "      with a parameter `i == 2'")
                + SolvedLines(error));

  const VLArray<int>& c = a;
  const std::string const_function =
      "const T& VLArray<T>::operator[](const uint&) const [with T = int; uint = unsigned int]";
  CaptureStdout();
  // The const operator reports from its own place and takes the next report and error numbers.
  EXPECT_THROW(c[5], IllegalImput);
  EXPECT_EQ(GetCapturedStdout(),
            IllegalImputReport(report + 1, "Utility/VLArray/a_Body.hpp", 230, const_function,
                               "      with a parameter `i == 5'")
                + SolvedLines(error + 1));
}

TEST_F(VLArrayTest, IndexWhilePendingFallsBackToTheLastOrTheSentinel)
{
  VLArray<int> a(1, 2, 3);
  VLArray<int> empty;
  VLArray<std::string> words;
  MakePending();
  CaptureStdout();
  // Any index past the end, even 4000000000, gives the last element; an empty list gives its
  // sentinel, 0 for int and "" for string.
  EXPECT_EQ(a[3], 3);
  EXPECT_EQ(a[4000000000u], 3);
  EXPECT_EQ(empty[0], 0);
  EXPECT_EQ(static_cast<const VLArray<int>&>(empty)[9], 0);
  EXPECT_EQ(words[0], "");
  EXPECT_EQ(GetCapturedStdout(), "");
  // The sentinel's value can be changed through the fallback; a copy keeps it,
  // an assignment does not take it.
  empty[0] = 42;
  VLArray<int> copy(empty);
  VLArray<int> assigned;
  assigned = empty;
  EXPECT_EQ(copy[0], 42);
  EXPECT_EQ(assigned[0], 0);
  EXPECT_EQ(copy.m_size, 0u);
}

TEST_F(VLArrayTest, RemovingFromAnEmptyListReportsAndChangesNothing)
{
  VLArray<int> a;
  const int report = LastReportNumber() + 1;
  CaptureStdout();
  // Removal from an empty list is reported as an illegal call but throws nothing; settling gives
  // the next report the next number.
  a.pop_back();
  EXPECT_EQ(GetCapturedStdout(), IllegalCallReport(report, "Utility/VLArray/a_Body.hpp", 100,
                                                   "void VLArray<T>::pop_back() [with T = int]"));
  SettleErrors();
  VLArray<std::string> s;
  CaptureStdout();
  s.pop_front();
  EXPECT_EQ(GetCapturedStdout(),
            IllegalCallReport(report + 1, "Utility/VLArray/a_Body.hpp", 122,
                              "void VLArray<T>::pop_front() [with T = std::__cxx11::basic_string<char>]"));
  SettleErrors();
  EXPECT_EQ(a.m_size, 0u);
  a.push_back(5, 6, 7);
  a.pop_front();
  a.pop_back();
  // 5, 6, 7 minus front and back leaves 6.
  EXPECT_EQ(a.Display(), "(6)");
  a.pop_back();
  EXPECT_EQ(a.Display(), "()");
  EXPECT_EQ(a.begin(), a.end());
}

TEST_F(VLArrayTest, CopyAndAssignment)
{
  VLArray<int> a(1, 2, 3);
  VLArray<int> b(a);
  b[0] = 9;
  EXPECT_EQ(a.Display(), "(1,2,3)");
  EXPECT_EQ(b.Display(), "(9,2,3)");
  b = a;
  EXPECT_EQ(b.Display(), "(1,2,3)");
  b.push_back(4);
  EXPECT_EQ(a.m_size, 3u);
  VLArray<int>& self = b;
  // Self-assignment through a reference leaves the list as it was.
  b = self;
  EXPECT_EQ(b.Display(), "(1,2,3,4)");
  // Assigning an empty list empties b, which still takes new elements.
  b = VLArray<int>();
  EXPECT_EQ(b.Display(), "()");
  b.push_back(8);
  EXPECT_EQ(b.Display(), "(8)");
}

TEST_F(VLArrayTest, MovingHandsTheElementsOver)
{
  VLArray<int> a(1, 2, 3);
  // The sentinel is given a value to show what a move does with it.
  a.m_e.m_t = 7;
  VLArray<int> b(std::move(a));
  EXPECT_EQ(b.Display(), "(1,2,3)");
  EXPECT_EQ(b.m_e.m_t, 7);  // the sentinel's value is copied, as a copy does
  // The moved-from list is empty yet still takes new elements.
  EXPECT_EQ(a.m_size, 0u);
  EXPECT_EQ(a.Display(), "()");
  a.push_back(4);
  EXPECT_EQ(a.Display(), "(4)");

  VLArray<int> c(9);
  c.m_e.m_t = 5;
  c = std::move(b);
  EXPECT_EQ(c.Display(), "(1,2,3)");
  EXPECT_EQ(c.m_e.m_t, 5);  // and kept by the target, as an assignment does
  EXPECT_EQ(b.m_size, 0u);
  VLArray<int>& self = c;
  c = std::move(self);
  EXPECT_EQ(c.Display(), "(1,2,3)");

  // Three rows of two; moving the outer list hands the rows over whole.
  VLArray<VLArray<int>> grid = to_VLMatrix(2u, 3u, 1);
  VLArray<VLArray<int>> taken(std::move(grid));
  EXPECT_EQ(taken.m_size, 3u);
  EXPECT_EQ(taken[2].Display(), "(1,1)");
}

TEST_F(VLArrayTest, ElementsOutliveTheThreadThatMadeThem)
{
  // Blocks are kept for reuse by the thread that frees them, and what a
  // thread keeps is left to the next one when it ends: lists made and
  // dropped there leave nothing behind, and a list it made lives on here.
  VLArray<VLArray<int>> kept;
  std::thread maker([&kept] {
    for (int i = 0; i < 100; ++i) {
      VLArray<VLArray<int>> scratch = to_VLMatrix(8u, 13u, i);
      // Each round copies the rows into kept before scratch is dropped.
      kept = scratch;
    }
  });
  maker.join();
  EXPECT_EQ(kept.m_size, 13u);
  EXPECT_EQ(kept[12][7], 99);
  // A later thread goes on with what the first one left.
  VLArray<VLArray<int>> second;
  std::thread next([&second] {
    for (int i = 0; i < 100; ++i) {
      second = to_VLMatrix(8u, 13u, -i);
    }
  });
  next.join();
  EXPECT_EQ(second[5][3], -99);
  // A second thread's work leaves kept intact after its own maker has ended.
  EXPECT_EQ(kept[12][7], 99);
  kept = to_VLMatrix(8u, 13u, 0);
  EXPECT_EQ(kept[0][0], 0);
}

TEST_F(VLArrayTest, IteratorsWalkBothWays)
{
  VLArray<int> a(1, 2, 3);
  for (int& x : a) {
    x *= 2;
  }
  std::vector<int> backwards;
  // Pre-decrement from end walks back through the doubled values 6, 4, 2.
  for (auto it = a.end(); it != a.begin();) {
    --it;
    backwards.push_back(*it);
  }
  EXPECT_EQ(backwards, (std::vector<int>{6, 4, 2}));
}

TEST_F(VLArrayTest, GridsAreRowsOfColumns)
{
  // The first count is the row length and the second the number of rows, so 8u, 13u gives 13 rows
  // of 8.
  auto grid = to_VLMatrix(8u, 13u, true);
  ASSERT_EQ(grid.m_size, 13u);
  for (const VLArray<bool>& row : grid) {
    EXPECT_EQ(row.m_size, 8u);
    for (bool cell : row) {
      EXPECT_TRUE(cell);
    }
  }
  grid[12][7] = false;
  EXPECT_FALSE(grid[12][7]);
  EXPECT_TRUE(grid[11][7]);
  EXPECT_TRUE(grid[12][6]);
  EXPECT_EQ(grid.m_e.m_t.m_size, 0u);  // the grid's own sentinel is an empty row

  auto empty_rows = to_VLMatrix(0u, 3u, 5u);
  ASSERT_EQ(empty_rows.m_size, 3u);
  EXPECT_EQ(empty_rows[2].m_size, 0u);
  // Zero columns gives empty rows; zero rows gives an empty outer list.
  EXPECT_EQ(to_VLMatrix(4u, 0u, 1u).m_size, 0u);
}

const std::string& ModeName()
{
  static const std::string name = "falling";
  return name;
}

TEST_F(VLArrayTest, HoldsConstantsTextsAndFunctionPointers)
{
  // Lists of const elements still copy and assign as whole lists.
  const VLArray<const int> table(3, 1, 4);
  EXPECT_EQ(table[2], 4);
  VLArray<const int> copy;
  copy = table;
  EXPECT_EQ(copy.m_size, 3u);
  VLArray<const char*> names("Chloe", "Rem");
  EXPECT_STREQ(names[1], "Rem");
  VLArray<const std::string& (*)()> modes(&ModeName);
  EXPECT_EQ(modes[0](), "falling");
  // to_ParametersLine formats a named value the way reports show parameters.
  EXPECT_EQ(to_ParametersLine("t", table), "      with a parameter `t == (3,1,4)'");
}

// A value whose copies fail after a set number, counting the live ones.
struct Fragile {
  // live counts instances made minus destroyed; copies_left is how many copies may still succeed
  // before the next one throws.
  static int live;
  static int copies_left;
  int v = 0;
  Fragile() { ++live; }
  explicit Fragile(int x) : v(x) { ++live; }
  Fragile(const Fragile& o) : v(o.v)
  {
    if (copies_left-- == 0) {
      throw std::runtime_error("copy failed");
    }
    ++live;
  }
  Fragile& operator=(const Fragile&) = default;
  ~Fragile() { --live; }
};
int Fragile::live = 0;
int Fragile::copies_left = 1000;

TEST_F(VLArrayTest, AFailedCopyFreesWhatItAppended)
{
  {
    VLArray<Fragile> source(Fragile(1), Fragile(2), Fragile(3));
    const int before = Fragile::live;
    // Copying the source copies the sentinel and element 1, then element 2 throws; what was
    // appended is destroyed, so live returns to before.
    Fragile::copies_left = 2;  // the sentinel's copy and one element succeed
    EXPECT_THROW(VLArray<Fragile> copy(source), std::runtime_error);
    EXPECT_EQ(Fragile::live, before);

    VLArray<Fragile> target(Fragile(7));
    Fragile::copies_left = 1;
    // With one copy allowed the assignment fails, and the target keeps its old element 7.
    EXPECT_THROW(target = source, std::runtime_error);
    ASSERT_EQ(target.m_size, 1u);  // the old elements stay
    EXPECT_EQ(target[0].v, 7);
    Fragile::copies_left = 1000;
  }
  // Once every list is gone, no Fragile is left alive.
  EXPECT_EQ(Fragile::live, 0);
}

}  // namespace
