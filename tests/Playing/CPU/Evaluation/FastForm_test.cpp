// The search simulates landings and weighs fields on flat grids. Here it is
// set against a plain statement of the same loops, written cell by cell on
// the game's list grids with the field's own pairs and erase test, over many
// seeded random fields and pair sequences.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Playing/CPU/FlatField/a.hpp"
#include "Playing/CPU/SearchFixture.hpp"
#include "Playing/GameStatus/a.hpp"
#include "support/ErrorReports.hpp"
#include "support/PlayDriver.hpp"

using namespace search_test;

namespace {

typedef VLArray<VLArray<unsigned int>> Marks;

// --- The plain statement ------------------------------------------------------------

std::vector<std::pair<unsigned int, int>> PlainCandidates(const ImageOfStrategy& image)
{
  unsigned int m = 0;
  while (m + 1 < 8 && image[1][m + 1] == 0) {
    ++m;
  }
  std::vector<std::pair<unsigned int, int>> placements;
  for (unsigned int i = 0; i <= m; ++i) {
    placements.push_back({i, 90});
    placements.push_back({i, 270});
    if (i < m) {
      placements.push_back({i, 0});
    }
    if (i > 0) {
      placements.push_back({i, 180});
    }
  }
  return placements;
}

struct PlainLanding {
  unsigned int chain = 0;
  ImageOfStrategy image = to_VLMatrix(8u, 13u, 0);
  Marks marks = to_VLMatrix(8u, 13u, 1u);
};

// Cell by cell, into a grid of the same shape.
template <typename T>
void CopyInto(VLArray<VLArray<T>>& to, const VLArray<VLArray<T>>& from)
{
  auto row = to.begin();
  for (const VLArray<T>& source : from) {
    auto cell = row->begin();
    for (const T& value : source) {
      *cell = value;
      ++cell;
    }
    ++row;
  }
}

// Copy, the pair written by the field's pair, then cycles of gravity and
// erasure until one changes nothing.
void PlainLand(const GameStatusOfTarvelle& field, const PlopetHandle& pair,
               const ImageOfStrategy& from, const unsigned int column, const int angle,
               PlainLanding& landing)
{
  landing.chain = 0;
  CopyInto(landing.image, from);
  ImageOfStrategy& image = landing.image;
  pair.UpdateImage(8, 12, image, column, 1, Angle(angle));
  bool changed = true;
  while (changed) {
    changed = false;
    for (unsigned int x = 0; x < 8; ++x) {
      for (unsigned int y = 12; y >= 1; --y) {
        if (image[y][x] != 0) {
          continue;
        }
        for (unsigned int k = y; k-- > 0;) {
          if (image[k][x] != 0) {
            image[y][x] = image[k][x];
            image[k][x] = 0;
            changed = true;
            break;
          }
        }
      }
    }
    // A fresh grid of marks, all 1.
    for (VLArray<unsigned int>& row : landing.marks) {
      for (unsigned int& mark : row) {
        mark = 1;
      }
    }
    bool erasable = false;
    field.CheckErasability_Body(image, landing.marks, erasable, false);
    if (erasable) {
      for (unsigned int y = 12; y >= 1; --y) {
        for (unsigned int x = 0; x < 8; ++x) {
          if (landing.marks[y][x] == 4) {
            image[y][x] = 0;
          }
        }
      }
      changed = true;
      ++landing.chain;
    }
  }
}

unsigned int PlainWeights(const GameStatusOfTarvelle& field, const ImageOfStrategy& image,
                          const Marks& weights, Marks& marks)
{
  for (VLArray<unsigned int>& row : marks) {
    for (unsigned int& mark : row) {
      mark = 1;
    }
  }
  bool erasable = false;
  field.CheckErasability_Body(image, marks, erasable, false);
  const int obstacle = (*field.m_image_table)[4];
  unsigned int sum = 0;
  for (unsigned int y = 12; y >= 1; --y) {
    for (unsigned int x = 0; x < 8; ++x) {
      if (image[y][x] == 0) {
        continue;
      }
      unsigned int w = weights[y][x];
      if (x + 1 < 8 && y == 1) {
        if (image[1][x + 1] == 0) {
          w += 1000000;
        }
      } else if (image[y][x] == obstacle) {
        w = 8 * (8 - x);
      }
      sum += w * (4 - marks[y][x]);
    }
  }
  return sum;
}

// --- Random fields ---------------------------------------------------------------------

class FastFormTest : public test_support::HeadlessKitTest {
protected:
  void SetUp() override
  {
    m_field = std::make_unique<GameStatusOfTarvelle>(m_main, m_point, true, true);
  }
  void TearDown() override { test_support::SettleErrors(); }

  int Colour(const unsigned int k) const { return (*m_field->m_image_table)[k]; }
  int RandomPiece()
  {
    return m_random() % 10 == 0 ? Colour(4) : Colour(static_cast<unsigned int>(m_random() % 4));
  }

  // Stacks of random height, now and then pieces floating above them, in the
  // hidden row or in the top row.
  ImageOfStrategy RandomImage()
  {
    ImageOfStrategy image = to_VLMatrix(8u, 13u, 0);
    for (unsigned int x = 0; x < 8; ++x) {
      const unsigned int height = m_random() % 5 == 0 ? m_random() % 13 : m_random() % 8;
      for (unsigned int h = 0; h < height; ++h) {
        image[12 - h][x] = RandomPiece();
      }
      if (m_random() % 6 == 0) {
        image[m_random() % 13][x] = RandomPiece();
      }
    }
    if (m_random() % 4 == 0) {
      image[m_random() % 2][m_random() % 8] = RandomPiece();
    }
    return image;
  }

  // Five pairs in the field's table, now and then an obstacle pair.
  void RandomPairs()
  {
    for (unsigned int i = 0; i < 5; ++i) {
      PlopetPair& pair = static_cast<PlopetPair&>(*m_field->m_handle_table.m_handles[i]);
      const bool obstacle = m_random() % 8 == 0;
      pair.m_axis.m_image_handle = obstacle ? Colour(4) : Colour(m_random() % 4);
      pair.m_second.m_image_handle = obstacle ? Colour(4) : Colour(m_random() % 4);
    }
  }

  Marks RandomWeights()
  {
    Marks weights = to_VLMatrix(8u, 13u, 0u);
    const bool huge = m_random() % 10 == 0;
    for (unsigned int y = 1; y < 13; ++y) {
      for (unsigned int x = 0; x < 8; ++x) {
        weights[y][x] = huge ? 0x70000000u + m_random() % 1000 : m_random() % 200;
      }
    }
    return weights;
  }

  ModeHandle m_main{"SystemMode", "playing"};
  int m_point = 0;
  std::unique_ptr<GameStatusOfTarvelle> m_field;
  std::mt19937 m_random{20240612u};
};

TEST_F(FastFormTest, AgreesWithThePlainLoopsOnRandomFields)
{
  const unsigned int trials = 1000;
  unsigned int chains_seen[4] = {0, 0, 0, 0};
  std::vector<PlainLanding> landings(30);
  ImageOfStrategy image = to_VLMatrix(8u, 13u, 0);
  Marks marks = to_VLMatrix(8u, 13u, 1u);
  for (unsigned int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    m_field->m_image = RandomImage();
    RandomPairs();
    const SnapshotOfGameStatus snapshot = to_SnapshotOfGameStatus(*m_field);
    const Marks weights = RandomWeights();
    EvaluationData data(8, 12, 4);
    // Down a random path through the five pairs: every child of every node
    // on the way is compared, and the node taken is valued.
    CopyInto(image, m_field->m_image);
    std::vector<unsigned int> path_chains;
    // One pair, and every tenth time all five in turn.
    const unsigned int depth = trial % 10 == 9 ? 5 : 1;
    for (unsigned int d = 0; d < depth; ++d) {
      Expand(data, snapshot, image);
      const std::vector<std::pair<unsigned int, int>> candidates = PlainCandidates(image);
      const std::vector<std::string> placements = ChildPlacements(data);
      const std::vector<unsigned int> chains = ChildChains(data);
      const std::vector<const ImageOfStrategy*> images = ChildImages(data);
      ASSERT_EQ(placements.size(), candidates.size());
      ASSERT_EQ(chains.size(), candidates.size());
      ASSERT_EQ(images.size(), candidates.size());
      const PlopetHandle& pair = *m_field->CurrentPlopetHandle(d);
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        SCOPED_TRACE(placements[i]);
        EXPECT_EQ(placements[i], std::to_string(candidates[i].first) + "/"
                                     + std::to_string(candidates[i].second));
        PlainLanding& landing = landings[i];
        PlainLand(*m_field, pair, image, candidates[i].first, candidates[i].second, landing);
        EXPECT_EQ(chains[i], landing.chain);
        if (to_FlatImageGrid(*images[i]) != to_FlatImageGrid(landing.image)) {
          EXPECT_EQ(Text(*images[i]), Text(landing.image));
        }
        ++chains_seen[std::min(landing.chain, 3u)];
      }
      // The marks the last erase cycle left.
      EXPECT_EQ(to_FlatWeightGrid(data.m_erase_degree),
                to_FlatWeightGrid(landings[candidates.size() - 1].marks));

      const unsigned int k = static_cast<unsigned int>(m_random() % candidates.size());
      Down(data, static_cast<int>(k) + 1);
      CopyInto(image, landings[k].image);
      path_chains.push_back(landings[k].chain);
      data.UpdateCurrentValTable(snapshot, weights);
      const unsigned int sum = PlainWeights(*m_field, image, weights, marks);
      const ValueOfStrategy& value = data.m_val_table[data.m_val_table.m_size - 1][0];
      EXPECT_EQ(value.w, sum);
      EXPECT_EQ(to_FlatWeightGrid(data.m_erase_degree), to_FlatWeightGrid(marks));
      std::uint32_t mc = 0;
      std::uint32_t t = 3;
      std::uint32_t ac = 0;
      for (std::size_t i = 0; i < path_chains.size(); ++i) {
        if (path_chains[i] > mc) {
          mc = path_chains[i];
          t = static_cast<std::uint32_t>(i);
        }
        ac += path_chains[i];
      }
      EXPECT_EQ(value.mc, mc);
      EXPECT_EQ(value.t, t);
      EXPECT_EQ(value.ac, ac);
      if (HasFailure()) {
        return;
      }
    }
  }
  // The fields are varied enough to bring chains of every length.
  EXPECT_GT(chains_seen[0], 0u);
  EXPECT_GT(chains_seen[1], 0u);
  EXPECT_GT(chains_seen[2], 0u);
  EXPECT_GT(chains_seen[3], 0u);
}

}  // namespace
