// Valuing a strategy: the chains along its path, the weight of its final
// field with the top-row and obstacle rules and the erase marks, and where a
// stop request ends a weighing.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "Playing/CPU/SearchFixture.hpp"
#include "support/ErrorReports.hpp"

using namespace search_test;

namespace {

// Appends one child to the current node of each of the four trees and goes
// down to it.
void AppendAndGoDown(EvaluationData& data, const unsigned int chain, const ImageOfStrategy& image)
{
  const auto graft = [](auto& tree, auto& itr, const auto& value) {
    std::remove_reference_t<decltype(tree)> child;
    child.m_e.m_t = *itr.m_itr;
    child.push_RightMost(value);
    tree.Concatenate(itr.m_itr, child);
  };
  graft(data.m_tree_xn, data.m_itr_xn, 0u);
  graft(data.m_tree_c, data.m_itr_c, Angle(90));
  graft(data.m_tree_chain, data.m_itr_chain, chain);
  graft(data.m_tree_image, data.m_itr_image, image);
  Down(data);
}

class ValuingTest : public testing::Test {
protected:
  void TearDown() override { test_support::SettleErrors(); }

  // A leaf at the end of a path of placements with these chain counts; the
  // leaf's image is given.
  void Path(const std::vector<unsigned int>& chains, const ImageOfStrategy& leaf)
  {
    for (std::size_t i = 0; i < chains.size(); ++i) {
      AppendAndGoDown(m_data, chains[i], i + 1 == chains.size() ? leaf : ImageOfStrategy());
    }
  }

  EvaluationData m_data{8, 12, 2};
};

TEST_F(ValuingTest, ThePathGivesTheLargestChainItsPositionAndTheSum)
{
  struct Case {
    std::vector<unsigned int> chains;
    std::uint32_t mc;
    std::uint32_t t;
    std::uint32_t ac;
  };
  const Case cases[] = {
      {{0}, 0, 3, 0},          {{0, 0, 0}, 0, 3, 0}, {{1, 0, 2}, 2, 2, 3},
      {{2, 0, 2}, 2, 0, 4},    {{0, 3}, 3, 1, 3},    {{1, 1, 1, 1, 1}, 1, 0, 5},
  };
  const SnapshotOfGameStatus field = Snapshot({"........"});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.chains));
    EvaluationData data(8, 12, 3);
    data.m_not_behind = false;
    for (std::size_t i = 0; i < c.chains.size(); ++i) {
      AppendAndGoDown(data, c.chains[i], Image({"........", "1......."}));
    }
    data.UpdateCurrentValTable(field, Weights(5));
    const VLArray<ValueOfStrategy>& values = data.m_val_table[data.m_val_table.m_size - 1];
    ASSERT_EQ(values.m_size, 1u);
    const ValueOfStrategy& v = values[0];
    EXPECT_EQ(v.mc, c.mc);
    EXPECT_EQ(v.t, c.t);
    EXPECT_EQ(v.ac, c.ac);
    EXPECT_EQ(v.w, 15u);
    EXPECT_FALSE(v.not_behind);
    EXPECT_EQ(v.level, &data.m_level);
  }
}

TEST_F(ValuingTest, WeightsOfTheFinalField)
{
  // Weight 10 * row + column, so that each term names its cell.
  VLArray<VLArray<unsigned int>> by_cell = Weights(0);
  for (unsigned int y = 0; y < 13; ++y) {
    for (unsigned int x = 0; x < 8; ++x) {
      by_cell[y][x] = 10 * y + x;
    }
  }
  const VLArray<VLArray<unsigned int>> zero = Weights(0);
  const VLArray<VLArray<unsigned int>> huge = Weights(0x80000000u);
  const unsigned int M = 1000000;
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // all 13
    const VLArray<VLArray<unsigned int>>* weights;
    unsigned int sum;
  };
  const auto rows = [](const std::string& row0, const std::string& row1, const std::string& row11,
                       const std::string& row12) {
    std::vector<std::string> all(13, "........");
    all[0] = row0;
    all[1] = row1;
    all[11] = row11;
    all[12] = row12;
    return all;
  };
  const std::string e = "........";
  const std::vector<Case> cases = {
      {"an empty field", rows(e, e, e, e), &by_cell, 0},
      {"the hidden row weighs nothing", rows("1234Z...", e, e, e), &by_cell, 0},
      {"a lone piece weighs three times its cell", rows(e, e, e, "...1...."), &by_cell, 3 * 123},
      {"two in a run weigh twice", rows(e, e, e, "12......"), &by_cell, 2 * (120 + 121)},
      {"three in a run weigh once", rows(e, e, e, "123....."), &by_cell, 120 + 121 + 122},
      {"a complete line weighs nothing", rows(e, e, e, "1234...."), &by_cell, 0},
      {"top row with a free cell to the right", rows(e, "...1....", e, e), &by_cell,
       3 * (13 + M)},
      {"top row with the cell to the right taken", rows(e, "...11111", e, e), &by_cell,
       3 * (13 + 14 + 15 + 16 + 17)},
      {"top row, last column", rows(e, ".......1", e, e), &by_cell, 3 * 17},
      {"an obstacle weighs by its column", rows(e, e, e, "Z......Z"), &by_cell, 3 * (64 + 8)},
      {"an obstacle in the top row takes the top-row rule", rows(e, "..Z.....", e, e), &by_cell,
       3 * (12 + M)},
      {"an obstacle at the end of the top row", rows(e, ".......Z", e, e), &by_cell, 3 * 8},
      {"no preference: only obstacles and the top row",
       rows(e, "...1....", "1.......", "Z2......"), &zero, 3 * M + 3 * 64},
      {"unsigned arithmetic wraps", rows(e, e, e, "1......."), &huge, 0x80000000u},
      {"and wraps again", rows(e, e, e, "1.1....."), &huge, 0},
  };
  const SnapshotOfGameStatus field = Snapshot({"........"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EvaluationData data(8, 12, 0);
    AppendAndGoDown(data, 0, Image(c.rows));
    EXPECT_EQ(data.SumOfWeights(field, *c.weights), c.sum);
  }
}

TEST_F(ValuingTest, EachTermAlone)
{
  const VLArray<int> row = Image({".3Z.....", "........"})[11];
  struct Case {
    unsigned int x;
    unsigned int y;
    unsigned int degree;
    unsigned int weight_after;
    unsigned int term;
  };
  const unsigned int M = 1000000;
  const Case cases[] = {
      {1, 5, 1, 7, 21},        // a coloured piece: its table weight, three times
      {1, 5, 3, 7, 7},         // once for a mark of 3
      {2, 5, 2, 48, 96},       // an obstacle: 8 * (8 - 2), twice for a mark of 2
      {2, 1, 1, 7 + M, 3 * (7 + M)},  // in the top row with the next cell free
      {1, 1, 1, 7, 21},        // in the top row with the next cell taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    unsigned int weight = 7;
    unsigned int sum = 100;
    m_data.AddCurrentWeight(kObstacle, row, weight, c.degree, c.x, c.y, sum);
    EXPECT_EQ(weight, c.weight_after);
    EXPECT_EQ(sum, 100 + c.term);
  }
}

TEST_F(ValuingTest, EraseDegreeGradesTheImage)
{
  const SnapshotOfGameStatus field = Snapshot({"........"});
  // The 1 and the 2 above it run upward; nothing else runs.
  m_data.UpdateEraseDegree(field, Image({"2.......", "13......"}));
  EXPECT_EQ(MarkText(m_data.m_erase_degree),
            (std::vector<std::string>{"11111111", "11111111", "11111111", "11111111",
                                      "11111111", "11111111", "11111111", "11111111",
                                      "11111111", "11111111", "11111111", "21111111",
                                      "21111111"}));
}

TEST_F(ValuingTest, ALandingsMarksServeOnlyTheImageTheyWereFoundOn)
{
  const SnapshotOfGameStatus field =
      Snapshot({"........", "123....."}, {"4Z", "12", "12", "12", "12"});
  Expand(m_data, field, field.m_image);
  Down(m_data, 2);  // (0, 270): the 4 above the Z at the bottom of column 0
  const VLArray<VLArray<unsigned int>> weights = Weights(5);
  const unsigned int before = m_data.SumOfWeights(field, weights);
  const std::vector<std::string> marks_before = MarkText(m_data.m_erase_degree);

  // The same image valued by a search that simulated nothing gives the same.
  EvaluationData fresh(8, 12, 2);
  AppendAndGoDown(fresh, 0, *m_data.m_itr_image.m_itr);
  EXPECT_EQ(fresh.SumOfWeights(field, weights), before);
  EXPECT_EQ(MarkText(fresh.m_erase_degree), marks_before);

  // A changed image is graded anew.
  (*m_data.m_itr_image.m_itr)[12][5] = 104;
  (*m_data.m_itr_image.m_itr)[12][4] = 103;
  EvaluationData changed(8, 12, 2);
  AppendAndGoDown(changed, 0, *m_data.m_itr_image.m_itr);
  EXPECT_EQ(m_data.SumOfWeights(field, weights), changed.SumOfWeights(field, weights));
  EXPECT_EQ(MarkText(m_data.m_erase_degree), MarkText(changed.m_erase_degree));
  EXPECT_NE(MarkText(m_data.m_erase_degree), marks_before);
}

TEST_F(ValuingTest, AStopRequestEndsAWeighingAtItsNextCheck)
{
  const SnapshotOfGameStatus field = Snapshot({"........"});
  const ImageOfStrategy leaf = Image({"........", "Z.......", "12Z3...."});
  AppendAndGoDown(m_data, 1, leaf);
  unsigned int checks = 0;
  m_data.m_refresh_hook = [&] { ++checks; };
  m_data.UpdateCurrentValTable(field, Weights(5));
  // One to start, one to start the weighing, two around the marks and one
  // per piece (five).
  EXPECT_EQ(checks, 4u + 5u);
  const unsigned int total = checks;
  for (unsigned int stop = 1; stop <= total; ++stop) {
    SCOPED_TRACE(stop);
    EvaluationData data(8, 12, 2);
    AppendAndGoDown(data, 1, leaf);
    unsigned int seen = 0;
    data.m_refresh_hook = [&] {
      if (++seen == stop) {
        data.m_refresh = true;
      }
    };
    EXPECT_TRUE(StopsWithRefresh([&] { data.UpdateCurrentValTable(field, Weights(5)); }));
    EXPECT_EQ(seen, stop);
    EXPECT_EQ(data.m_val_table[0].m_size, 0u);
  }
}

}  // namespace
