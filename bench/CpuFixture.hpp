// A level-4 opponent's search in the middle of a game, for the benchmarks
// of the computer player: fields fixed by a seed, a preference table like the
// opponents', and an opponent whose tree was kept over several searches.
#pragma once

#include <random>

#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace cpu_bench {

inline const int kColours[4] = {101, 102, 103, 104};
inline const int kObstacle = 105;

// A field in the middle of a game, fixed by its seed: stacks of five to
// eight pieces, with the odd obstacle, settled so that nothing is left to
// fall or erase.
inline SnapshotOfGameStatus MidGameField(const unsigned int seed)
{
  std::mt19937 random(seed);
  SnapshotOfGameStatus field;
  field.m_image_table.push_back(kColours[0], kColours[1], kColours[2], kColours[3], kObstacle);
  field.m_image = to_VLMatrix(8u, 13u, 0);
  for (unsigned int x = 0; x < 8; ++x) {
    const unsigned int height = 5 + random() % 4;
    for (unsigned int h = 0; h < height; ++h) {
      field.m_image[12 - h][x] = random() % 12 == 0 ? kObstacle : kColours[random() % 4];
    }
  }
  for (unsigned int q = 0; q < 5; ++q) {
    field.m_pairs.push_back(PairOfSnapshot(kColours[random() % 4], kColours[random() % 4]));
  }
  EvaluationData settle(8, 12, 0);
  unsigned int chain = 0;
  bool changed = true;
  while (changed) {
    changed = false;
    settle.DropPlopet(field, field.m_image, changed);
    settle.ErasePlopet(field, chain, field.m_image, changed);
  }
  return field;
}

// A preference table like the opponents' (low to the right and down).
inline VLArray<VLArray<unsigned int>> Weights()
{
  VLArray<VLArray<unsigned int>> weights = to_VLMatrix(8u, 13u, 0u);
  for (unsigned int y = 1; y < 13; ++y) {
    for (unsigned int x = 0; x < 8; ++x) {
      weights[y][x] = 12 * (7 - x) + 8 * (12 - y) + 1;
    }
  }
  return weights;
}

// One search as the search thread runs it.
inline void Search(EvaluationData& data, const SnapshotOfGameStatus& field,
                   const VLArray<VLArray<unsigned int>>& weights)
{
  data.PrepareSearch();
  data.Execute(field, weights);
}

// A level-4 opponent after `searches` searches of a game in which each pair
// was taken where the search wanted it (the tree kept every time), and the
// field of its next search.
struct KeptGame {
  EvaluationData data{8, 12, 4};
  SnapshotOfGameStatus field;

  KeptGame(const unsigned int seed, const unsigned int searches)
      : field(MidGameField(seed))
  {
    std::mt19937 random(seed + 1000);
    const VLArray<VLArray<unsigned int>> weights = Weights();
    for (unsigned int s = 0; s < searches; ++s) {
      Search(data, field, weights);
      data.flag = StatusOfSearch::Ready;
      data.Initialise();
      field.m_image = data.m_tree_image.m_e.m_t;
      VLArray<PairOfSnapshot> pairs;
      for (unsigned int q = 1; q < 5; ++q) {
        pairs.push_back(field.m_pairs[q]);
      }
      pairs.push_back(PairOfSnapshot(kColours[random() % 4], kColours[random() % 4]));
      field.m_pairs = pairs;
    }
  }
};

}  // namespace cpu_bench
