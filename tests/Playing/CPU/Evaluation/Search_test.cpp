// The strategy search: the walk of the four trees, reducing and choosing,
// the passes of a search and their schedule from pair to pair, keeping and
// discarding the tree, stop requests, lookahead, and the copy of a search.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Playing/CPU/SearchFixture.hpp"
#include "support/ErrorReports.hpp"

using namespace search_test;

namespace {

// A preference for the bottom right, as the opponents have.
VLArray<VLArray<unsigned int>> RightDown()
{
  VLArray<VLArray<unsigned int>> weights = Weights(0);
  for (unsigned int y = 1; y < 13; ++y) {
    for (unsigned int x = 0; x < 8; ++x) {
      weights[y][x] = 12 * (7 - x) + 8 * (12 - y) + 1;
    }
  }
  return weights;
}

// The position of each node on the iterator's way down: the child index of
// every path entry after the root, then of the current node.
template <typename T>
std::vector<int> Way(const SequentialIteratorOfVLTree<T>& itr)
{
  std::vector<const EntryOfVLTree<T>*> nodes;
  for (const IteratorOfVLTree<T>& entry : itr.m_path) {
    nodes.push_back(entry.m_p);
  }
  nodes.push_back(itr.m_itr.m_p);
  std::vector<int> way;
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    int index = 0;
    const EntryOfVLTree<T>* c = nodes[i - 1]->m_leftmost;
    while (c != nodes[i] && c->m_right != c) {
      c = c->m_right;
      ++index;
    }
    way.push_back(c == nodes[i] ? index : -1);
  }
  return way;
}

// The four iterators stand at the same node of trees of the same shape.
void ExpectInStep(const EvaluationData& data)
{
  const std::vector<int> way = Way(data.m_itr_xn);
  EXPECT_EQ(Way(data.m_itr_c), way);
  EXPECT_EQ(Way(data.m_itr_chain), way);
  EXPECT_EQ(Way(data.m_itr_image), way);
}

// What holds at the end of every pass.
void ExpectPassEnd(const EvaluationData& data)
{
  EXPECT_EQ(data.nest, 0u);
  EXPECT_EQ(data.m_val_table.m_size, 0u);
  EXPECT_EQ(data.m_itr_xn.m_itr.m_p, &data.m_tree_xn.m_e);
  EXPECT_EQ(data.m_itr_image.m_itr.m_p, &data.m_tree_image.m_e);
  EXPECT_EQ(data.m_itr_xn.m_path.m_size + data.m_itr_c.m_path.m_size
                + data.m_itr_chain.m_path.m_size + data.m_itr_image.m_path.m_size,
            0u);
  EXPECT_EQ(data.m_tree_xn.m_size, 1u);
  EXPECT_EQ(data.m_tree_c.m_size, 1u);
  EXPECT_EQ(data.m_tree_chain.m_size, 1u);
  EXPECT_EQ(data.m_tree_image.m_size, 1u);
  // The root's one child is the choice.
  EXPECT_EQ(data.m_tree_xn.m_e.m_leftmost->m_t, data.xn_best);
  EXPECT_EQ(data.m_tree_c.m_e.m_leftmost->m_t.m_residue, data.c_best.m_residue);
}

// A game of searches played on snapshots: after each search the pair is
// taken to the chosen placement, so the tree is kept, and the queue moves on.
class Game {
public:
  Game(const unsigned int level, SnapshotOfGameStatus field,
       const VLArray<VLArray<unsigned int>>& weights)
      : m_data(8, 12, level), m_field(std::move(field)), m_weights(weights)
  {
  }

  // One search, as the search thread runs it.
  void Search()
  {
    m_data.PrepareSearch();
    m_data.Execute(m_field, m_weights);
  }

  // The pair stood where the search wanted it: the tree is kept, the field
  // is the chosen placement's image, the queue moves on by one.
  void Keep()
  {
    m_data.flag = StatusOfSearch::Ready;
    m_data.Initialise();
    m_field.m_image = m_data.m_tree_image.m_e.m_t;
    NextPair();
  }

  void NextPair()
  {
    VLArray<PairOfSnapshot> pairs;
    bool first = true;
    for (const PairOfSnapshot& pair : m_field.m_pairs) {
      if (!first) {
        pairs.push_back(pair);
      }
      first = false;
    }
    const int colours[][2] = {{101, 103}, {102, 104}, {104, 101}, {103, 102}, {101, 101}};
    const int* const pair = colours[m_next++ % 5];
    pairs.push_back(PairOfSnapshot(pair[0], pair[1]));
    m_field.m_pairs = pairs;
  }

  EvaluationData m_data;
  SnapshotOfGameStatus m_field;
  VLArray<VLArray<unsigned int>> m_weights;
  unsigned int m_next = 0;
};

SnapshotOfGameStatus OpeningField()
{
  return Snapshot({"........"}, {"12", "34", "13", "24", "21"});
}

class SearchTest : public testing::Test {
protected:
  void SetUp() override { test_support::SettleErrors(); }
  void TearDown() override { test_support::SettleErrors(); }
};

// --- The schedule of passes ------------------------------------------------------

TEST_F(SearchTest, PassesFollowTheScheduleWithTheTreeKeptAtEveryPair)
{
  // The passes of searches 1 to 6 at each level, as the landings tell them.
  const std::vector<std::vector<std::vector<unsigned int>>> schedule = {
      {{1}, {1}, {1}, {1}, {1}, {1}},
      {{1, 2}, {3}, {3}, {3}, {3}, {3}},
      {{1, 2}, {3, 4}, {5}, {5}, {5}, {5}},
      {{1, 2}, {3, 4}, {5, 6}, {7}, {7}, {7}},
      {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9}, {9}},
  };
  for (unsigned int level = 0; level <= 4; ++level) {
    Game game(level, OpeningField(), RightDown());
    EvaluationData& data = game.m_data;
    std::vector<unsigned int> passes;
    data.m_landing_hook = [&] {
      if (passes.empty() || passes.back() != data.step) {
        passes.push_back(data.step);
      }
      ExpectInStep(data);
    };
    // The first refresh check after the walk has come back to the roots is
    // the next pass's.
    unsigned int last_nest = 0;
    unsigned int pass_ends = 0;
    bool searching = false;
    data.m_refresh_hook = [&] {
      if (searching && data.nest == 0 && last_nest != 0) {
        ExpectPassEnd(data);
        ++pass_ends;
      }
      last_nest = data.nest;
    };
    for (unsigned int search = 0; search < 6; ++search) {
      SCOPED_TRACE("level " + std::to_string(level) + ", search " + std::to_string(search + 1));
      passes.clear();
      pass_ends = 0;
      last_nest = data.nest;
      searching = true;
      game.Search();
      searching = false;
      EXPECT_EQ(passes, schedule[level][search]);
      EXPECT_EQ(pass_ends, passes.size() - 1);
      ExpectPassEnd(data);
      EXPECT_EQ(data.flag, StatusOfSearch::Waiting);
      EXPECT_FALSE(data.m_computing);  // the search's very last step
      if (HasFailure()) {
        return;
      }
      game.Keep();
    }
  }
}

// --- Ties ---------------------------------------------------------------------------

TEST_F(SearchTest, EqualValuesGoToTheEarliestCandidate)
{
  // No preference and pairs of one colour, which never erase: every
  // placement values the same.
  for (const unsigned int level : {0u, 1u}) {
    SCOPED_TRACE(level);
    Game game(level, Snapshot({"........"}, {"11", "22", "33", "44", "11"}), Weights(0));
    game.Search();
    EXPECT_EQ(game.m_data.xn_best, 0u);
    EXPECT_EQ(game.m_data.c_best.m_residue, 90);
    game.m_data.m_itr_xn[1];
    game.m_data.m_itr_c[1];
    game.m_data.m_itr_chain[1];
    game.m_data.m_itr_image[1];
    // After the even pass the chosen placement keeps its three earliest.
    const std::vector<std::string> kept = ChildPlacements(game.m_data);
    if (level == 0) {
      EXPECT_TRUE(kept.empty());
    } else {
      EXPECT_EQ(kept, (std::vector<std::string>{"0/90", "0/270", "0/0"}));
    }
  }
}

ValueOfStrategy Valued(const unsigned int& level, const std::uint32_t mc, const std::uint32_t w)
{
  ValueOfStrategy v(level);
  v.mc = mc;
  v.ac = mc;
  v.t = mc == 0 ? 3 : 0;
  v.w = w;
  return v;
}

TEST_F(SearchTest, TheBestThreeAndTheBestOfAListOfValues)
{
  EvaluationData data(8, 12, 2);
  const SnapshotOfGameStatus field = OpeningField();
  struct Case {
    const char* name;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> values;  // (mc, w)
    unsigned int first;
    unsigned int second;
    unsigned int third;
  };
  const Case cases[] = {
      {"all equal: the earliest three", {{0, 30}, {0, 30}, {0, 30}, {0, 30}}, 0, 1, 2},
      {"lighter later", {{0, 50}, {0, 30}, {0, 30}, {0, 40}, {0, 30}}, 1, 2, 4},
      {"a chain beats any weight", {{0, 5}, {0, 1}, {1, 900}, {0, 2}}, 2, 1, 3},
      {"one value", {{0, 10}}, 0, 0, 0},
      {"two values", {{0, 10}, {0, 5}}, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VLArray<ValueOfStrategy> values;
    for (const auto& [mc, w] : c.values) {
      values.push_back(Valued(data.m_level, mc, w));
    }
    unsigned int first = 99;
    unsigned int second = 99;
    unsigned int third = 99;
    data.EnumerateStrategies(field, values, values.m_size, first, second, third);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(third, c.third);
    unsigned int index = 99;
    data.SearchBestStrategy(field, values, values.m_size, index);
    EXPECT_EQ(index, c.first);
    EXPECT_EQ(data.m_value.w, values[c.first].w);
    EXPECT_EQ(data.m_value.level, &data.m_level);
  }
}

TEST_F(SearchTest, AReducedGroupKeepsItsBestThreeAndItsListOfValues)
{
  const SnapshotOfGameStatus field = OpeningField();
  EvaluationData data(8, 12, 2);
  Expand(data, field, field.m_image);
  Down(data);
  Expand(data, field, *data.m_itr_image.m_itr);
  Down(data);
  // Values for the thirty siblings: 7, 3 and 20 are the lightest, 3 and 20
  // equal, 25 as light as 20 but later.
  VLArray<ValueOfStrategy>& values = data.m_val_table[1];
  for (unsigned int i = 0; i < 30; ++i) {
    const std::uint32_t w = i == 7 ? 10 : (i == 3 || i == 20 || i == 25) ? 20 : 100 + i;
    values.push_back(Valued(data.m_level, 0, w));
  }
  data.ReduceStrategies(field);
  EXPECT_EQ(values.m_size, 30u);
  EXPECT_EQ(data.m_value.w, 10u);
  data.m_itr_xn[0];
  data.m_itr_c[0];
  data.m_itr_chain[0];
  data.m_itr_image[0];
  const std::vector<std::string> all = [&] {
    EvaluationData fresh(8, 12, 2);
    Expand(fresh, field, field.m_image);
    return ChildPlacements(fresh);
  }();
  EXPECT_EQ(ChildPlacements(data), (std::vector<std::string>{all[3], all[7], all[20]}));
  EXPECT_EQ(ChildChains(data).size(), 3u);
  EXPECT_EQ(ChildImages(data).size(), 3u);
}

// --- Walking ---------------------------------------------------------------------------

TEST_F(SearchTest, WalkingMovesTheFourTogether)
{
  const SnapshotOfGameStatus field = OpeningField();
  EvaluationData data(8, 12, 1);
  Expand(data, field, field.m_image);
  data.ShiftToSubStrategy();
  EXPECT_EQ(data.nest, 1u);
  EXPECT_EQ(data.m_val_table.m_size, 1u);
  Expand(data, field, *data.m_itr_image.m_itr);
  data.ShiftToSubStrategy();
  data.ShiftToRightStrategy();
  data.ShiftToRightStrategy();
  ExpectInStep(data);
  EXPECT_EQ(Way(data.m_itr_xn), (std::vector<int>{0, 2}));
  data.ShiftToLeftMostNodeStrategy();
  EXPECT_EQ(Way(data.m_itr_image), (std::vector<int>{0, 0}));
  // Climbing hands m_value up as the value of the node left.
  data.m_value = Valued(data.m_level, 1, 77);
  data.ShiftToBaseStrategy();
  EXPECT_EQ(data.nest, 1u);
  ASSERT_EQ(data.m_val_table.m_size, 1u);
  ASSERT_EQ(data.m_val_table[0].m_size, 1u);
  EXPECT_EQ(data.m_val_table[0][0].w, 77u);
  EXPECT_EQ(data.m_val_table[0][0].level, &data.m_level);
  // Past the last sibling there is no node.
  for (int i = 0; i < 29; ++i) {
    data.ShiftToRightStrategy();
  }
  ExpectInStep(data);
  data.ShiftToRightStrategy();
  EXPECT_EQ(data.m_itr_xn.m_itr.m_p, nullptr);
  EXPECT_EQ(data.m_itr_image.m_itr.m_p, nullptr);
  data.ShiftToRootStrategy();
  EXPECT_EQ(data.nest, 0u);
  EXPECT_EQ(data.m_val_table.m_size, 0u);
  EXPECT_EQ(data.m_itr_chain.m_itr.m_p, &data.m_tree_chain.m_e);
  EXPECT_EQ(data.m_itr_chain.m_path.m_size, 0u);
}

TEST_F(SearchTest, TheMembersTheGameDoesNotCall)
{
  const SnapshotOfGameStatus field = OpeningField();
  const VLArray<VLArray<unsigned int>> weights = RightDown();

  // A pass walked step by step gives what a search's first pass gives.
  EvaluationData by_steps(8, 12, 0);
  by_steps.SearchInitialStrategies(field);
  while (by_steps.nest != 0) {
    by_steps.CheckStrategies(field, weights, 0);
  }
  Game game(0, field, weights);
  game.Search();
  EXPECT_EQ(by_steps.xn_best, game.m_data.xn_best);
  EXPECT_EQ(by_steps.c_best.m_residue, game.m_data.c_best.m_residue);
  EXPECT_EQ(by_steps.m_value.w, game.m_data.m_value.w);
  EXPECT_EQ(by_steps.m_tree_xn.Display(), game.m_data.m_tree_xn.Display());

  EvaluationData data(8, 12, 2);
  data.SearchInitialStrategies(field);
  EXPECT_EQ(data.nest, 1u);
  // The deepest nest: candidates only within the bound.
  bool leaf = false;
  data.CheckDeepestNest(field, 0, leaf);
  EXPECT_TRUE(leaf);
  data.CheckDeepestNest(field, 1, leaf);
  EXPECT_FALSE(leaf);
  data.CheckSubStrategy(field, weights);
  EXPECT_EQ(data.nest, 2u);
  EXPECT_EQ(ChildChains(data).size(), 0u);
  // One leaf valued, the walk on to the next.
  data.CheckNextStrategy(field, weights);
  EXPECT_EQ(data.m_val_table[1].m_size, 1u);
  EXPECT_EQ(Way(data.m_itr_xn), (std::vector<int>{0, 1}));
  // The placement written, the walk right while more follow.
  unsigned int column = 99;
  Angle angle;
  data.UpdateBestStrategy(column, angle, 0, 2);
  EXPECT_EQ(column, 0u);
  EXPECT_EQ(angle.m_residue, 270);
  EXPECT_EQ(Way(data.m_itr_xn), (std::vector<int>{0, 2}));
  data.UpdateBestStrategy(column, angle, 1, 2);
  EXPECT_EQ(angle.m_residue, 0);
  EXPECT_EQ(Way(data.m_itr_xn), (std::vector<int>{0, 2}));
  // The current node erased from the four trees.
  data.EraseCurrentStrategy(field);
  ExpectInStep(data);
  EXPECT_EQ(Way(data.m_itr_c), (std::vector<int>{0, 2}));
  EXPECT_EQ(data.m_itr_c.m_itr.m_p->m_t.m_residue, 90);
  data.m_itr_xn[0];
  data.m_itr_c[0];
  data.m_itr_chain[0];
  data.m_itr_image[0];
  EXPECT_EQ(ChildPlacements(data).size(), 29u);
  EXPECT_EQ(ChildImages(data).size(), 29u);
}

// --- Keeping and discarding ------------------------------------------------------------

TEST_F(SearchTest, TheKeptBranchLeavesAtMostThreeChildrenUnderTheNewRoot)
{
  for (const unsigned int level : {0u, 1u, 2u, 4u}) {
    SCOPED_TRACE(level);
    Game game(level, OpeningField(), RightDown());
    game.Search();
    const unsigned int column = game.m_data.xn_best;
    game.m_data.flag = StatusOfSearch::Ready;
    game.m_data.Initialise();
    EvaluationData& data = game.m_data;
    EXPECT_EQ(data.flag, StatusOfSearch::NotStartedYet);
    EXPECT_FALSE(data.m_refresh);
    EXPECT_EQ(data.m_tree_xn.m_e.m_t, column);
    EXPECT_LE(data.m_tree_xn.m_size, 3u);
    EXPECT_EQ(data.m_tree_image.m_size, data.m_tree_xn.m_size);
    EXPECT_EQ(data.step, level == 0 ? 1u : 3u);
    if (level == 0) {
      EXPECT_EQ(data.m_tree_xn.m_size, 0u);
      EXPECT_EQ(data.nest, 0u);
    } else {
      // The walk stands at the leftmost leaf, one level down.
      EXPECT_EQ(data.nest, 1u);
      EXPECT_EQ(Way(data.m_itr_chain), (std::vector<int>{0}));
      EXPECT_EQ(data.m_val_table.m_size, 1u);
    }
    ExpectInStep(data);
  }

  // Any other status asks for a discard and keeps the trees as they are.
  for (const StatusOfSearch status :
       {StatusOfSearch::Computing, StatusOfSearch::Waiting, StatusOfSearch::Computed}) {
    Game game(2, OpeningField(), RightDown());
    game.Search();
    const std::string tree = game.m_data.m_tree_xn.Display();
    game.m_data.flag = status;
    game.m_data.Initialise();
    EXPECT_TRUE(game.m_data.m_refresh);
    EXPECT_EQ(game.m_data.flag, StatusOfSearch::NotStartedYet);
    EXPECT_EQ(game.m_data.m_tree_xn.Display(), tree);
    game.m_data.Forget();
    EXPECT_FALSE(game.m_data.m_refresh);
    EXPECT_EQ(game.m_data.step, 1u);
    EXPECT_TRUE(game.m_data.m_tree_image.m_e.IsLeaf());
  }
}

// A tree shown below its root: a kept or discarded tree's root keeps the
// last placement, whose values a fresh search does not use.
template <typename T>
std::string Below(const VLTree<T>& tree)
{
  VLTree<T> copy(*tree.m_p_root, 0);
  copy.m_e.m_t = T();
  return copy.Display();
}

// The parts of a finished search that its result and its tree consist of.
std::string Outcome(const EvaluationData& data)
{
  std::string text = std::to_string(data.xn_best) + "/" + std::to_string(data.c_best.m_residue)
                     + " mc" + std::to_string(data.m_value.mc) + " ac"
                     + std::to_string(data.m_value.ac) + " t" + std::to_string(data.m_value.t)
                     + " w" + std::to_string(data.m_value.w) + " step"
                     + std::to_string(data.step) + " ";
  text += Below(data.m_tree_xn) + Below(data.m_tree_c) + Below(data.m_tree_chain);
  return text + Below(data.m_tree_image);
}

TEST_F(SearchTest, AStopMidWalkThenADiscardGivesWhatAFreshSearchGives)
{
  const VLArray<VLArray<unsigned int>> weights = RightDown();
  Game game(2, OpeningField(), weights);
  game.Search();
  game.Keep();

  // What a fresh search of this field gives, and how many checks the kept
  // tree's search makes.
  Game fresh(2, game.m_field, weights);
  fresh.Search();
  const std::string expected = Outcome(fresh.m_data);
  unsigned int checks = 0;
  {
    EvaluationData probe(8, 12, 2);
    probe = game.m_data;
    probe.m_refresh_hook = [&] { ++checks; };
    probe.flag = StatusOfSearch::Computing;
    probe.Execute(game.m_field, weights);
    EXPECT_EQ(probe.flag, StatusOfSearch::Waiting);
  }
  ASSERT_GT(checks, 1000u);

  // Stop 0 is asked once the search is prepared but before it begins, as a
  // Quit that comes before the search's thread has run a line: it must stop
  // the search, not be taken for a discard.
  for (const unsigned int stop : {0u, 1u, 2u, 57u, checks / 3, checks / 2, checks - 1, checks}) {
    SCOPED_TRACE(stop);
    EvaluationData data(8, 12, 2);
    data = game.m_data;
    unsigned int seen = 0;
    data.m_refresh_hook = [&] {
      if (++seen == stop) {
        data.m_refresh = true;
      }
    };
    data.PrepareSearch();
    if (stop == 0) {
      data.m_refresh = true;
    }
    const std::uint32_t error = NextErrorNumber();
    testing::internal::CaptureStdout();
    data.Execute(game.m_field, weights);
    // One abandoned search, one solved line; the status stays as it was.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), test_support::SolvedLines(error));
    EXPECT_EQ(seen, std::max(stop, 1u));
    EXPECT_FALSE(data.m_computing);
    EXPECT_EQ(data.flag, StatusOfSearch::Computing);
    data.m_refresh_hook = nullptr;
    // The next slide asks for a discard; the next search starts afresh.
    data.Initialise();
    EXPECT_TRUE(data.m_refresh);
    data.PrepareSearch();
    data.Execute(game.m_field, weights);
    EXPECT_FALSE(data.m_refresh);
    EXPECT_EQ(data.flag, StatusOfSearch::Waiting);
    EXPECT_EQ(Outcome(data), expected);
  }
}

TEST_F(SearchTest, AStatusTakenMeanwhileIsNotOverwritten)
{
  Game game(1, OpeningField(), RightDown());
  game.m_data.flag = StatusOfSearch::Computed;
  game.m_data.Execute(game.m_field, game.m_weights);
  EXPECT_EQ(game.m_data.flag, StatusOfSearch::Computed);
}

// --- Lookahead ---------------------------------------------------------------------

TEST_F(SearchTest, AChainTwoPairsAheadIsSeenFromLevelOne)
{
  // The second pair, a 1 over an obstacle, completes the line of row 9 in
  // column 3; the 1 above column 0 then drops and completes the column: a
  // chain of 2. The first pair is an obstacle pair, which goes where
  // obstacles weigh least, far from column 3.
  const SnapshotOfGameStatus field =
      Snapshot({"1.......", "432.....", "2ZZZ....", "3ZZZ....", "4ZZZ...."},
               {"ZZ", "1Z", "12", "12", "12"});
  Game level0(0, field, Weights(0));
  level0.Search();
  Game level1(1, field, Weights(0));
  level1.Search();
  EXPECT_EQ(level0.m_data.m_value.mc, 0u);
  EXPECT_EQ(level1.m_data.m_value.mc, 2u);
  EXPECT_EQ(level1.m_data.m_value.t, 1u);
  EXPECT_EQ(level1.m_data.m_value.ac, 2u);
  // Both put the obstacles in the same place now; level 1 keeps the chain's
  // placement for the next pair.
  EXPECT_EQ(level0.m_data.xn_best, level1.m_data.xn_best);
  EXPECT_EQ(level1.m_data.xn_best, 7u);
  level1.Keep();
  level1.Search();
  EXPECT_EQ(level1.m_data.xn_best, 3u);
  EXPECT_EQ(level1.m_data.m_value.mc, 2u);
  EXPECT_EQ(level1.m_data.m_value.t, 0u);
}

TEST_F(SearchTest, PastTheFifthPairASearchEndsWithTheListsError)
{
  // Level 5 cannot be chosen; its fifth search would expand a sixth pair.
  Game game(5, OpeningField(), RightDown());
  for (int search = 0; search < 4; ++search) {
    game.Search();
    ASSERT_EQ(game.m_data.flag, StatusOfSearch::Waiting);
    game.Keep();
  }
  testing::internal::CaptureStdout();
  game.Search();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("illegal imput"), std::string::npos);
  EXPECT_NE(out.find("has successfuly been solved."), std::string::npos);
  EXPECT_EQ(game.m_data.flag, StatusOfSearch::Computing);
  EXPECT_FALSE(game.m_data.m_computing);
}

// --- Assignment ----------------------------------------------------------------------

TEST_F(SearchTest, AssignmentCopiesTheStateOntoItsOwnTrees)
{
  const VLArray<VLArray<unsigned int>> weights = RightDown();
  Game game(3, OpeningField(), weights);
  game.Search();
  game.Keep();
  // Stopped mid-walk, with values in its lists.
  unsigned int seen = 0;
  game.m_data.m_refresh_hook = [&] {
    if (++seen == 3000) {
      game.m_data.m_refresh = true;
    }
  };
  testing::internal::CaptureStdout();
  game.Search();
  testing::internal::GetCapturedStdout();
  game.m_data.m_refresh_hook = nullptr;
  const EvaluationData& source = game.m_data;
  ASSERT_GT(source.m_val_table.m_size, 0u);

  EvaluationData copy(8, 12, 1);
  copy = source;
  EXPECT_EQ(copy.m_level, 3u);
  EXPECT_EQ(copy.m_pass_limit, 6u);
  EXPECT_EQ(copy.step, source.step.load());
  EXPECT_EQ(copy.nest, source.nest.load());
  EXPECT_EQ(copy.flag, source.flag.load());
  EXPECT_EQ(copy.m_refresh, source.m_refresh.load());
  EXPECT_EQ(Outcome(copy), Outcome(source));
  EXPECT_EQ(MarkText(copy.m_erase_degree), MarkText(source.m_erase_degree));
  EXPECT_FALSE(copy.m_refresh_hook);
  // Its iterators stand on its own trees where the source's stand; its
  // values judge by its own level.
  EXPECT_EQ(Way(copy.m_itr_xn), Way(source.m_itr_xn));
  ExpectInStep(copy);
  EXPECT_EQ(copy.m_itr_image.m_path[0].m_p, &copy.m_tree_image.m_e);
  EXPECT_EQ(copy.m_value.level, &copy.m_level);
  EXPECT_EQ(copy.m_val_table.m_size, source.m_val_table.m_size);
  for (const VLArray<ValueOfStrategy>& values : copy.m_val_table) {
    for (const ValueOfStrategy& value : values) {
      EXPECT_EQ(value.level, &copy.m_level);
    }
  }
  // Deep copies: the source goes, the copy searches on.
  game.m_data = EvaluationData(8, 12, 0);
  copy.Initialise();
  copy.PrepareSearch();
  copy.Execute(game.m_field, weights);
  EXPECT_EQ(copy.flag, StatusOfSearch::Waiting);

  // Assigning a fresh search starts over.
  copy = EvaluationData(8, 12, 4);
  EXPECT_TRUE(copy.m_tree_xn.m_e.IsLeaf());
  EXPECT_TRUE(copy.m_tree_image.m_e.IsLeaf());
  EXPECT_EQ(copy.step, 1u);
  EXPECT_EQ(copy.flag, StatusOfSearch::NotStartedYet);
  EXPECT_TRUE(copy.m_armed);
  EXPECT_EQ(copy.m_level, 4u);

  // Assigning a search to itself keeps its trees.
  Game self(2, OpeningField(), weights);
  self.Search();
  const std::string before = Outcome(self.m_data);
  EvaluationData& same = self.m_data;
  self.m_data = same;
  EXPECT_EQ(Outcome(self.m_data), before);
}

}  // namespace
