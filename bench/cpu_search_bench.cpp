// The computer player's search: simulated landings with their valuation,
// the unit of its work (a level-4 search makes some 2,430 of each per pair),
// and whole searches: at level 0, and the first and the fifth search of a
// level-4 opponent (the fifth runs the steady pass 9 on the kept tree).
#include <benchmark/benchmark.h>

#include "CpuFixture.hpp"
#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace {

using namespace cpu_bench;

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


template <typename T>
unsigned int CountNodes(const EntryOfVLTree<T>* node)
{
  unsigned int count = 1;
  if (!node->IsLeaf()) {
    for (const EntryOfVLTree<T>* c = node->m_leftmost;; c = c->m_right) {
      count += CountNodes(c);
      if (c->m_right == c) {
        break;
      }
    }
  }
  return count;
}

// The choice and the size of a search from a prepared state: the placement
// chosen, its value, the landings made and the most nodes the four trees
// held at once.
void CountSearch(benchmark::State& state, const EvaluationData& prepared,
                 const SnapshotOfGameStatus& field)
{
  const VLArray<VLArray<unsigned int>> weights = Weights();
  EvaluationData data(8, 12, prepared.m_level);
  data = prepared;
  unsigned int landings = 0;
  unsigned int peak = 0;
  data.m_landing_hook = [&] { ++landings; };
  // The trees grow only by grafts, each followed by a step down, so their
  // size is read whenever the walk has changed depth.
  unsigned int last_nest = data.nest;
  data.m_refresh_hook = [&] {
    if (data.nest == last_nest) {
      return;
    }
    last_nest = data.nest;
    const unsigned int nodes = CountNodes(&data.m_tree_xn.m_e) + CountNodes(&data.m_tree_c.m_e)
                               + CountNodes(&data.m_tree_chain.m_e)
                               + CountNodes(&data.m_tree_image.m_e);
    peak = nodes > peak ? nodes : peak;
  };
  Search(data, field, weights);
  state.counters["column"] = data.xn_best;
  state.counters["angle"] = data.c_best.m_residue;
  state.counters["mc"] = data.m_value.mc;
  state.counters["w"] = data.m_value.w;
  state.counters["landings"] = landings;
  state.counters["peak_nodes"] = peak;
}

// A whole search from a fresh opponent: level 0, or the first of level 4.
void FreshSearch(benchmark::State& state)
{
  const unsigned int level = static_cast<unsigned int>(state.range(0));
  const SnapshotOfGameStatus field = MidGameField(static_cast<unsigned int>(state.range(1)));
  const VLArray<VLArray<unsigned int>> weights = Weights();
  for (auto _ : state) {
    EvaluationData data(8, 12, level);
    Search(data, field, weights);
    benchmark::DoNotOptimize(data.xn_best);
  }
}

void FreshSearchShape(benchmark::State& state)
{
  const unsigned int level = static_cast<unsigned int>(state.range(0));
  const SnapshotOfGameStatus field = MidGameField(static_cast<unsigned int>(state.range(1)));
  for (auto _ : state) {
    CountSearch(state, EvaluationData(8, 12, level), field);
  }
}

// The fifth search of a level-4 opponent: pass 9 over the tree kept from
// four searches. Each run starts from a copy of the prepared opponent.
void SteadySearch(benchmark::State& state)
{
  const KeptGame game(static_cast<unsigned int>(state.range(0)), 4);
  const VLArray<VLArray<unsigned int>> weights = Weights();
  EvaluationData data(8, 12, 4);
  for (auto _ : state) {
    state.PauseTiming();
    data = game.data;
    state.ResumeTiming();
    Search(data, game.field, weights);
    benchmark::DoNotOptimize(data.xn_best);
  }
}

void SteadySearchShape(benchmark::State& state)
{
  const KeptGame game(static_cast<unsigned int>(state.range(0)), 4);
  for (auto _ : state) {
    CountSearch(state, game.data, game.field);
  }
}

}  // namespace

BENCHMARK(FreshSearch)
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({4, 1})
    ->Args({4, 2})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(SteadySearch)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
// The choices and the sizes of the same searches, made once.
BENCHMARK(FreshSearchShape)->Args({0, 1})->Args({0, 2})->Args({4, 1})->Args({4, 2})->Iterations(1);
BENCHMARK(SteadySearchShape)->Arg(1)->Arg(2)->Arg(3)->Iterations(1);
BENCHMARK(LandingAndValuation)->Arg(1)->Arg(2)->Arg(3)->Repetitions(9)->ReportAggregatesOnly(true);
