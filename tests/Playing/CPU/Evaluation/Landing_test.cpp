// Candidate placements and simulated landings: which placements a node
// offers, what the field looks like after each, the chain counts, the copy
// of a field the search reads, and where a stop request ends a landing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Playing/CPU/FlatField/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Playing/CPU/SearchFixture.hpp"
#include "support/ErrorReports.hpp"
#include "support/PlayDriver.hpp"

using namespace search_test;

namespace {

// The 30 placements of a free top row, in candidate order.
std::vector<std::string> AllPlacements()
{
  std::vector<std::string> all;
  for (unsigned int i = 0; i < 8; ++i) {
    const std::string c = std::to_string(i) + "/";
    all.push_back(c + "90");
    all.push_back(c + "270");
    if (i < 7) {
      all.push_back(c + "0");
    }
    if (i > 0) {
      all.push_back(c + "180");
    }
  }
  return all;
}

// The chain count and image of the current node's child at the placement.
std::pair<unsigned int, std::vector<std::string>> Child(const EvaluationData& data,
                                                        const std::string& placement)
{
  const std::vector<std::string> placements = ChildPlacements(data);
  const std::vector<unsigned int> chains = ChildChains(data);
  const std::vector<const ImageOfStrategy*> images = ChildImages(data);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (placements[i] == placement) {
      return {chains[i], Text(*images[i])};
    }
  }
  ADD_FAILURE() << "no placement " << placement;
  return {};
}

class LandingTest : public testing::Test {
protected:
  void TearDown() override { test_support::SettleErrors(); }

  // The root's children of a fresh search on the field.
  void ExpandRoot(const SnapshotOfGameStatus& field) { Expand(m_data, field, field.m_image); }
  std::pair<unsigned int, std::vector<std::string>> Child(const std::string& placement) const
  {
    return ::Child(m_data, placement);
  }

  EvaluationData m_data{8, 12, 4};
};

TEST_F(LandingTest, CandidatesFollowTheFreeTopRow)
{
  const std::vector<std::string> up_to_column_3 = {
      "0/90", "0/270", "0/0", "1/90", "1/270", "1/0", "1/180", "2/90", "2/270", "2/0", "2/180",
      "3/90", "3/270", "3/180"};
  struct Case {
    const char* name;
    std::string row0;
    std::string row1;
    unsigned int m;
    std::vector<std::string> placements;
  };
  const std::vector<Case> cases = {
      {"row 1 blocked at column 1", "........", ".1......", 0, {"0/90", "0/270"}},
      {"row 1 free", "........", "........", 7, AllPlacements()},
      // The entry cell and the hidden row are not looked at.
      {"row 1 free but for the entry cell, row 0 full", "12341234", "3.......", 7,
       AllPlacements()},
      {"row 1 blocked only at column 4", "........", "....2...", 3, up_to_column_3},
      {"row 1 blocked at column 7", "........", ".......Z", 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows(13, "........");
    rows[0] = c.row0;
    rows[1] = c.row1;
    const SnapshotOfGameStatus field = Snapshot(rows);
    EvaluationData data(8, 12, 0);
    EXPECT_EQ(data.MaxValidCoordinate(field.m_image), c.m);
    data.SetSubStrategiesToCurrentNode(field, field.m_image);
    const std::vector<std::string> placements = ChildPlacements(data);
    EXPECT_EQ(placements.size(), 4 * c.m + 2);
    if (!c.placements.empty()) {
      EXPECT_EQ(placements, c.placements);
    }
  }
}

TEST_F(LandingTest, CandidateTreesTakeTheCurrentPlacementAsTheirRoot)
{
  const SnapshotOfGameStatus field = Snapshot({"........"});
  m_data.m_tree_xn.m_e.m_t = 5;
  m_data.m_tree_c.m_e.m_t = Angle(180);
  VLTree<unsigned int> columns;
  VLTree<Angle> angles;
  m_data.SetSubStrategies(field, field.m_image, columns, angles);
  EXPECT_EQ(columns.m_e.m_t, 5u);
  EXPECT_EQ(angles.m_e.m_t.m_residue, 180);
  EXPECT_EQ(columns.m_size, 30u);
  EXPECT_EQ(angles.m_size, 30u);
  // The search's own trees are not touched.
  EXPECT_TRUE(m_data.m_tree_xn.m_e.IsLeaf());
}

TEST_F(LandingTest, LandingsFollowTheCandidatesInOrder)
{
  const SnapshotOfGameStatus field = Snapshot({"........"}, {"12", "34", "12", "34", "12"});
  ExpandRoot(field);
  EXPECT_EQ(ChildChains(m_data), std::vector<unsigned int>(30, 0u));
  const std::vector<const ImageOfStrategy*> images = ChildImages(m_data);
  ASSERT_EQ(images.size(), 30u);
  // (0, 90), (0, 270), (0, 0) and (1, 180): each pair ends at the bottom.
  EXPECT_EQ(Text(*images[0], 2), (std::vector<std::string>{"2.......", "1......."}));
  EXPECT_EQ(Text(*images[1], 2), (std::vector<std::string>{"1.......", "2......."}));
  EXPECT_EQ(Text(*images[2], 2), (std::vector<std::string>{"........", "12......"}));
  EXPECT_EQ(Text(*images[6], 2), (std::vector<std::string>{"........", "21......"}));
  // The root takes its own chain count and image (an empty grid) back.
  EXPECT_EQ(m_data.m_tree_chain.m_e.m_t, 0u);
  EXPECT_EQ(m_data.m_tree_image.m_e.m_t.m_size, 0u);
}

TEST_F(LandingTest, ChainCountsAndTheFieldsTheyLeave)
{
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string pair;
    std::string placement;
    unsigned int chain;
    std::vector<std::string> after;  // the rows given, after the landing
  };
  const std::vector<Case> cases = {
      {"nothing erases", {"........", "123....."}, "Z4", "3/90", 0, {"...4....", "123Z...."}},
      {"the pair completes a line", {"........", "123....."}, "4Z", "3/90", 1,
       {"........", "...Z...."}},
      {"upside down it does not", {"........", "123....."}, "4Z", "3/270", 0,
       {"...4....", "123Z...."}},
      // The line of row 9 erases, the piece above column 0 drops onto the
      // column below and completes it downward: a second erasure.
      {"a drop after the erasure erases again",
       {"1.......", "432.....", "2ZZZ....", "3ZZZ....", "4ZZZ...."},
       "1Z", "3/90", 2,
       {"........", "...Z....", ".ZZZ....", ".ZZZ....", ".ZZZ...."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EvaluationData data(8, 12, 4);
    const SnapshotOfGameStatus field = Snapshot(c.rows, {c.pair, "12", "12", "12", "12"});
    Expand(data, field, field.m_image);
    const auto child = ::Child(data, c.placement);
    EXPECT_EQ(child.first, c.chain);
    const std::vector<std::string> after(child.second.end() - static_cast<long>(c.after.size()),
                                         child.second.end());
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(LandingTest, AVerticalPlacementOverwritesTheEntryRows)
{
  // Column 0 is full of obstacles from row 0 down: the pair's two pieces
  // replace rows 0 and 1 and the obstacles there are lost.
  std::vector<std::string> rows(13, "Z.......");
  const SnapshotOfGameStatus field = Snapshot(rows, {"34", "12", "12", "12", "12"});
  ExpandRoot(field);
  const auto up = Child("0/90");
  EXPECT_EQ(up.first, 0u);
  EXPECT_EQ(up.second[0], "4.......");
  EXPECT_EQ(up.second[1], "3.......");
  EXPECT_EQ(up.second[2], "Z.......");
  const auto down = Child("0/270");
  EXPECT_EQ(down.second[0], "3.......");
  EXPECT_EQ(down.second[1], "4.......");
}

TEST_F(LandingTest, GravityEmptiesRowZeroWhereItCanButNeverErasesThere)
{
  // Columns 4 to 7 are full below a line of row 0, which is in no window;
  // the piece of row 0 over a free column falls.
  std::vector<std::string> rows(13, "....ZZZZ");
  rows[0] = ".3..1234";
  const SnapshotOfGameStatus field = Snapshot(rows, {"12", "12", "12", "12", "12"});
  ExpandRoot(field);
  const auto child = Child("2/90");
  EXPECT_EQ(child.first, 0u);
  EXPECT_EQ(child.second[0], "....1234");
  EXPECT_EQ(child.second[11], "..2.ZZZZ");
  EXPECT_EQ(child.second[12], ".31.ZZZZ");
}

TEST_F(LandingTest, GrowingTheTreesAtADeeperLeaf)
{
  const SnapshotOfGameStatus field = Snapshot({"........"}, {"12", "34", "12", "34", "12"});
  ExpandRoot(field);
  Down(m_data, 3);  // (0, 0)
  const ImageOfStrategy image = *m_data.m_itr_image.m_itr;
  Expand(m_data, field, image);
  // The second pair lands on the first.
  const std::vector<const ImageOfStrategy*> images = ChildImages(m_data);
  ASSERT_EQ(images.size(), 30u);
  EXPECT_EQ(Text(*images[0], 3), (std::vector<std::string>{"4.......", "3.......", "12......"}));
  EXPECT_EQ(m_data.m_tree_xn.m_size, 30u);
  EXPECT_EQ(m_data.m_tree_image.m_size, 30u);
}

// Every refresh check of an expansion, and a stop request at each of them.
TEST_F(LandingTest, AStopRequestEndsALandingAtItsNextCheck)
{
  const SnapshotOfGameStatus field = Snapshot({"........", "123....."}, {"4Z", "12", "12", "12", "12"});
  unsigned int checks = 0;
  std::vector<unsigned int> checks_at_landing;
  m_data.m_refresh_hook = [&] { ++checks; };
  m_data.m_landing_hook = [&] { checks_at_landing.push_back(checks); };
  m_data.SetSubStrategiesToCurrentNode(field, field.m_image);
  // Two to start, one in the count of columns, one after each candidate.
  EXPECT_EQ(checks, 3u + 30u);
  EXPECT_TRUE(checks_at_landing.empty());
  checks = 0;
  m_data.UpdateImageTree(field, field.m_image);
  const unsigned int total = checks;
  // Two to start; then each landing makes one, and two per cycle of gravity
  // and erasure.
  ASSERT_EQ(checks_at_landing.size(), 30u);
  EXPECT_EQ(checks_at_landing[0], 2u);
  checks_at_landing.push_back(total);
  for (std::size_t i = 0; i + 1 < checks_at_landing.size(); ++i) {
    const unsigned int made = checks_at_landing[i + 1] - checks_at_landing[i];
    EXPECT_GE(made, 3u) << i;
    EXPECT_EQ(made % 2, 1u) << i;
  }

  // A stop requested just before any one of those checks ends the landings
  // there: the candidates stay, no chain count or image is grafted.
  for (unsigned int stop = 1; stop <= total; ++stop) {
    SCOPED_TRACE(stop);
    EvaluationData data(8, 12, 4);
    data.SetSubStrategiesToCurrentNode(field, field.m_image);
    unsigned int seen = 0;
    data.m_refresh_hook = [&] {
      if (++seen == stop) {
        data.m_refresh = true;
      }
    };
    EXPECT_TRUE(StopsWithRefresh([&] { data.UpdateImageTree(field, field.m_image); }));
    EXPECT_EQ(seen, stop);
    EXPECT_EQ(data.m_tree_xn.m_size, 30u);
    EXPECT_TRUE(data.m_tree_chain.m_e.IsLeaf());
    EXPECT_TRUE(data.m_tree_image.m_e.IsLeaf());
  }
}

TEST_F(LandingTest, ThePairOfAQueuePositionPastTheFifthIsTheListsError)
{
  const SnapshotOfGameStatus field = Snapshot({"........"});
  m_data.SetSubStrategiesToCurrentNode(field, field.m_image);
  m_data.nest = 5;
  testing::internal::CaptureStdout();
  EXPECT_THROW(m_data.UpdateImageTree(field, field.m_image), IllegalImput);
  testing::internal::GetCapturedStdout();
}

TEST_F(LandingTest, OneCycleAtATime)
{
  const SnapshotOfGameStatus field = Snapshot({"1.......", "432.....", "2ZZZ....", "3ZZZ....",
                                               "4ZZZ...."});
  ImageOfStrategy image = field.m_image;
  bool changed = false;
  m_data.DropPlopet(field, image, changed);
  EXPECT_FALSE(changed);
  image[0][5] = 103;  // a piece in the hidden row falls to the bottom
  m_data.DropPlopet(field, image, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(image[0][5], 0);
  EXPECT_EQ(image[12][5], 103);

  unsigned int chain = 0;
  changed = false;
  m_data.ErasePlopet(field, chain, image, changed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(chain, 0u);
  image[9][3] = 101;  // completes the line of row 9
  m_data.ErasePlopet(field, chain, image, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(chain, 1u);
  EXPECT_EQ(Text(image, 5), (std::vector<std::string>{"1.......", "........", "2ZZZ....",
                                                       "3ZZZ....", "4ZZZ.3.."}));
  EXPECT_EQ(MarkText(m_data.m_erase_degree, 13)[9].substr(0, 4), "4444");
}

// --- With the field's own pairs ------------------------------------------------------

class FieldPairTest : public test_support::HeadlessKitTest {
protected:
  void SetUp() override
  {
    m_field = std::make_unique<GameStatusOfTarvelle>(m_main, m_point, true, true);
  }
  void TearDown() override { test_support::SettleErrors(); }

  PlopetPair& Pair(const unsigned int index)
  {
    return static_cast<PlopetPair&>(*m_field->m_handle_table.m_handles[index]);
  }
  static int Colour(const unsigned int k)
  {
    return GameStatusOfTarvelle::PlopetImageTableTemplate()[k];
  }

  ModeHandle m_main{"SystemMode", "playing"};
  int m_point = 0;
  std::unique_ptr<GameStatusOfTarvelle> m_field;
};

TEST_F(FieldPairTest, ThePairIsWrittenAsTheFieldsPairsWriteThemselves)
{
  PlopetPair& pair = Pair(0);
  pair.m_axis.m_image_handle = Colour(1);
  pair.m_second.m_image_handle = Colour(3);
  // Rows 0 and 1 full, so that every write shows over something.
  ImageOfStrategy base = to_VLMatrix(8u, 13u, 0);
  for (unsigned int c = 0; c < 8; ++c) {
    base[0][c] = Colour(0);
    base[1][c] = Colour(2);
  }
  for (const int angle : {0, 90, 180, 270, 45, 300}) {
    for (unsigned int column = 0; column < 8; ++column) {
      SCOPED_TRACE(std::to_string(column) + "/" + std::to_string(angle));
      FlatImageGrid flat = to_FlatImageGrid(base);
      const bool inside =
          PutPairOnEntryRows(flat, column, Angle(angle), Colour(1), Colour(3));
      ImageOfStrategy expected = base;
      testing::internal::CaptureStdout();
      bool refused = false;
      try {
        pair.UpdateImage(8, 12, expected, column, 1, Angle(angle));
      } catch (const IllegalImput&) {
        refused = true;
      }
      testing::internal::GetCapturedStdout();
      EXPECT_EQ(inside, !refused);
      if (inside) {
        EXPECT_EQ(flat, to_FlatImageGrid(expected));
      }
    }
  }
}

TEST_F(FieldPairTest, ASnapshotHoldsWhatTheSearchReads)
{
  // The queue has turned: pair 3 is current, and pair 1 is an obstacle pair.
  const unsigned int order[5] = {3, 4, 0, 1, 2};
  for (unsigned int q = 0; q < 5; ++q) {
    m_field->m_queue[q] = order[q];
  }
  for (unsigned int i = 0; i < 5; ++i) {
    Pair(i).m_axis.m_image_handle = Colour(i % 4);
    Pair(i).m_second.m_image_handle = Colour((i + 1) % 4);
  }
  Pair(1).m_axis.m_image_handle = Colour(4);
  Pair(1).m_second.m_image_handle = Colour(4);
  m_field->m_image[12][3] = Colour(2);
  m_point = -5;

  const SnapshotOfGameStatus snapshot = to_SnapshotOfGameStatus(*m_field);
  ASSERT_EQ(snapshot.m_pairs.m_size, 5u);
  for (unsigned int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    const PlopetPair& pair = Pair(order[q]);
    EXPECT_EQ(snapshot.m_pairs[q].m_axis, pair.m_axis.m_image_handle);
    EXPECT_EQ(snapshot.m_pairs[q].m_second, pair.m_second.m_image_handle);
  }
  ASSERT_EQ(snapshot.m_image_table.m_size, 5u);
  for (unsigned int k = 0; k < 5; ++k) {
    EXPECT_EQ(snapshot.m_image_table[k], Colour(k));
  }
  EXPECT_EQ(snapshot.point, -5);
  EXPECT_EQ(snapshot.m_image[12][3], Colour(2));
  // A copy: the field goes on without it.
  m_field->m_image[12][3] = 0;
  EXPECT_EQ(snapshot.m_image[12][3], Colour(2));
}

}  // namespace
