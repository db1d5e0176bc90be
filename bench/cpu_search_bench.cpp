// The computer player's search: simulated landings with their valuation,
// the unit of its work (a level-4 search makes some 2,430 of each per pair).
#include <benchmark/benchmark.h>

#include <random>

#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace {

const int kColours[4] = {101, 102, 103, 104};
const int kObstacle = 105;

// A field in the middle of a game, fixed by its seed: stacks of five to
// eight pieces, with the odd obstacle, settled so that nothing is left to
// fall or erase.
SnapshotOfGameStatus MidGameField(const unsigned int seed)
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
    field.m_pairs.push_back(PairOfSnapshot(false, kColours[random() % 4], kColours[random() % 4]));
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
VLArray<VLArray<unsigned int>> Weights()
{
  VLArray<VLArray<unsigned int>> weights = to_VLMatrix(8u, 13u, 0u);
  for (unsigned int y = 1; y < 13; ++y) {
    for (unsigned int x = 0; x < 8; ++x) {
      weights[y][x] = 12 * (7 - x) + 8 * (12 - y) + 1;
    }
  }
  return weights;
}

// The four iterators on to the right sibling, as the walk does.
void ShiftRight(EvaluationData& data)
{
  data.m_itr_xn.m_itr.m_p = data.m_itr_xn.m_itr.m_p->m_right;
  data.m_itr_c.m_itr.m_p = data.m_itr_c.m_itr.m_p->m_right;
  data.m_itr_chain.m_itr.m_p = data.m_itr_chain.m_itr.m_p->m_right;
  data.m_itr_image.m_itr.m_p = data.m_itr_image.m_itr.m_p->m_right;
}

// One node expanded, as a pass expands a leaf: its candidates, the landing of
// each, then each child valued; then the children removed again. Reported
// per child: one landing and its valuation (with its share of the
// candidates, the walk and the removal).
void LandingAndValuation(benchmark::State& state)
{
  const SnapshotOfGameStatus field = MidGameField(static_cast<unsigned int>(state.range(0)));
  const VLArray<VLArray<unsigned int>> weights = Weights();
  EvaluationData data(8, 12, 4);
  unsigned int children = 0;
  for (auto _ : state) {
    data.SetSubStrategiesToCurrentNode(field, field.m_image);
    data.UpdateImageTree(field, field.m_image);
    data.m_itr_xn[1];
    data.m_itr_c[1];
    data.m_itr_chain[1];
    data.m_itr_image[1];
    data.m_val_table.push_back(VLArray<ValueOfStrategy>());
    ++data.nest;
    children = data.m_tree_xn.m_size;
    for (unsigned int i = 0; i < children; ++i) {
      if (i > 0) {
        ShiftRight(data);
      }
      data.UpdateCurrentValTable(field, weights);
    }
    benchmark::DoNotOptimize(data.m_val_table.m_size);
    data.m_itr_xn[0];
    data.m_itr_c[0];
    data.m_itr_chain[0];
    data.m_itr_image[0];
    data.m_val_table.pop_back();
    --data.nest;
    while (!data.m_tree_xn.m_e.IsLeaf()) {
      data.m_tree_xn.pop_RightMost();
      data.m_tree_c.pop_RightMost();
      data.m_tree_chain.pop_RightMost();
      data.m_tree_image.pop_RightMost();
    }
  }
  state.counters["children"] = children;
  state.counters["per_child"] =
      benchmark::Counter(children, benchmark::Counter::kIsIterationInvariantRate
                                       | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(LandingAndValuation)->Arg(1)->Arg(2)->Arg(3)->Repetitions(9)->ReportAggregatesOnly(true);
