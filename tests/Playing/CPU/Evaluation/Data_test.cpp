// The search's data after construction, its status texts, the stop request
// and the debug streams.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

#include "Playing/CPU/SearchFixture.hpp"
#include "support/ErrorReports.hpp"

using namespace search_test;

namespace {

// EvaluationData must not be copyable, and the body's destructor must be virtual so that an object
// can be destroyed through a pointer to EvaluationData_Body.
static_assert(!std::is_copy_constructible_v<EvaluationData>,
              "a search's iterators point into its own trees");
static_assert(std::has_virtual_destructor_v<EvaluationData_Body>);

// Only the level changes between cases. The pass limit is twice it: level 4 allows 8 passes, level
// 0 none. Every other field starts the same, and c_best starts at 90 while the trees' roots hold
// angle 0.
TEST(EvaluationData, ConstructionValues)
{
  for (const unsigned int level : {0u, 2u, 4u}) {
    SCOPED_TRACE(level);
    const EvaluationData data(8, 12, level);
    EXPECT_EQ(data.m_width, 8u);
    EXPECT_EQ(data.m_height, 12u);
    EXPECT_EQ(data.m_level, level);
    EXPECT_TRUE(data.m_not_behind);
    EXPECT_EQ(data.xn_best, 0u);
    EXPECT_EQ(data.c_best.m_residue, 90);
    EXPECT_EQ(data.m_value.mc, 0u);
    EXPECT_EQ(data.m_value.ac, 0u);
    EXPECT_EQ(data.m_value.t, ValueOfStrategy::m_unset);
    EXPECT_EQ(data.m_value.w, ValueOfStrategy::m_unset);
    EXPECT_TRUE(data.m_value.not_behind);
    // The value reads the level through a pointer into this same object rather than holding its
    // own copy.
    EXPECT_EQ(data.m_value.level, &data.m_level);
    EXPECT_EQ(data.m_tree_xn.m_e.m_t, 0u);
    EXPECT_EQ(data.m_tree_c.m_e.m_t.m_residue, 0);
    EXPECT_EQ(data.m_tree_chain.m_e.m_t, 0u);
    EXPECT_EQ(data.m_tree_image.m_e.m_t.m_size, 0u);
    EXPECT_TRUE(data.m_tree_xn.m_e.IsLeaf());
    EXPECT_TRUE(data.m_tree_c.m_e.IsLeaf());
    EXPECT_TRUE(data.m_tree_chain.m_e.IsLeaf());
    EXPECT_TRUE(data.m_tree_image.m_e.IsLeaf());
    EXPECT_EQ(data.m_erase_degree.m_size, 0u);
    EXPECT_EQ(data.nest, 0u);
    EXPECT_EQ(data.m_val_table.m_size, 0u);
    EXPECT_EQ(data.step, 1u);
    EXPECT_EQ(data.m_pass_limit, 2 * level);
    EXPECT_EQ(data.flag, StatusOfSearch::NotStartedYet);
    EXPECT_FALSE(data.m_computing);
    EXPECT_TRUE(data.m_armed);
    EXPECT_FALSE(data.m_refresh);
    // Each of the four walkers starts at its own tree's root. Their path sizes are unsigned, so a
    // sum of zero shows that every path is empty.
    EXPECT_EQ(data.m_itr_xn.m_itr.m_p, &data.m_tree_xn.m_e);
    EXPECT_EQ(data.m_itr_c.m_itr.m_p, &data.m_tree_c.m_e);
    EXPECT_EQ(data.m_itr_chain.m_itr.m_p, &data.m_tree_chain.m_e);
    EXPECT_EQ(data.m_itr_image.m_itr.m_p, &data.m_tree_image.m_e);
    EXPECT_EQ(data.m_itr_xn.m_path.m_size + data.m_itr_c.m_path.m_size
                  + data.m_itr_chain.m_path.m_size + data.m_itr_image.m_path.m_size,
              0u);
  }
}

TEST(EvaluationData, ASearchForAnotherSizeOfFieldIsRefusedAtConstruction)
{
  // Its flat grids have the field's size: any other would be read wrongly.
  const unsigned int sizes[][2] = {{9, 12}, {7, 12}, {8, 13}, {8, 11}, {0, 0}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
    test_support::SettleErrors();
    testing::internal::CaptureStdout();
    EXPECT_THROW(EvaluationData(size[0], size[1], 2), IllegalImput);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("`( width , height ) == ( " + std::to_string(size[0]) + " , "
                           + std::to_string(size[1]) + " )'"),
              std::string::npos)
        << printed;
  }
  test_support::SettleErrors();
}

TEST(EvaluationData, StatusTexts)
{
  const std::pair<StatusOfSearch, const char*> texts[] = {
      {StatusOfSearch::NotStartedYet, "not started yet"},
      {StatusOfSearch::Computing, "computing"},
      {StatusOfSearch::Waiting, "waiting"},
      {StatusOfSearch::Computed, "computed"},
      {StatusOfSearch::Ready, "ready"},
  };
  // The driver's overlay prints these same texts after "flag = ".
  for (const auto& [status, text] : texts) {
    EXPECT_EQ(to_StatusText(status), text);
  }
}

TEST(EvaluationData, AStopRequestThrowsARefreshThatPrintsOnlyWhenSolved)
{
  test_support::SettleErrors();
  EvaluationData data(8, 12, 1);
  testing::internal::CaptureStdout();
  // With no stop asked, the check returns quietly. A throw here would escape the test and fail it.
  data.CheckRefreshing();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  data.m_refresh = true;
  // The number is read before the throw because the refresh error raised next takes it.
  const std::uint32_t number = NextErrorNumber();
  testing::internal::CaptureStdout();
  bool caught = false;
  try {
    data.CheckRefreshing();
  } catch (ErrorType& error) {
    caught = dynamic_cast<RefreshType*>(&error) != nullptr;
    // Nothing is printed while the error is in flight. Capture restarts inside the handler, so the
    // final text is what appears once the caught error is gone.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
  }
  EXPECT_TRUE(caught);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), test_support::SolvedLines(number));
}

TEST(EvaluationData, DebugStreamsStartEmptyAndStayOpen)
{
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tarvelle-streams-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    // A file with old text in it shows whether the stream empties an existing file when it opens.
    std::ofstream(folder / "a.txt") << "left over";
  }
  // The streams are opened on their first call, relative to the working directory, so the folder
  // is entered before a() and aa() are first asked for.
  std::filesystem::current_path(folder);
  std::ofstream& a = EvaluationData_Body::a();
  std::ofstream& aa = EvaluationData_Body::aa();
  // A second call returns the same stream, so writes from anywhere go to one file.
  EXPECT_EQ(&EvaluationData_Body::a(), &a);
  EXPECT_NE(&a, &aa);
  EXPECT_TRUE(a.is_open());
  EXPECT_TRUE(aa.is_open());
  // The old directory is restored before the sizes are checked, since the paths checked are
  // absolute.
  std::filesystem::current_path(before);
  EXPECT_EQ(std::filesystem::file_size(folder / "a.txt"), 0u);
  EXPECT_EQ(std::filesystem::file_size(folder / "aa.txt"), 0u);
  std::filesystem::remove_all(folder);
}

}  // namespace
