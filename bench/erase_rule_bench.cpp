// The erase rule on a full field, in both modes, and the copies of a field's
// image grid that a search takes. The computer player runs the graded mode
// thousands of times per move.
#include <benchmark/benchmark.h>

#include <random>

#include "Playing/GameStatus/Erasing/Rule/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

const VLArray<const int> kTable(101, 102, 103, 104, 105);

// Every cell of rows 1 to 12 holds a colour or, now and then, the obstacle.
VLArray<VLArray<int>> FullGrid()
{
  std::mt19937 random(7u);
  VLArray<VLArray<int>> grid = to_VLMatrix(8u, 13u, 0);
  unsigned int r = 0;
  for (VLArray<int>& row : grid) {
    for (int& cell : row) {
      cell = r == 0 ? 0 : 101 + static_cast<int>(random() % 5);
    }
    ++r;
  }
  return grid;
}

void EraseRuleGrid(benchmark::State& state, const bool mode)
{
  const VLArray<VLArray<int>> image = FullGrid();
  VLArray<VLArray<unsigned int>> marks = to_VLMatrix(8u, 13u, 1u);
  for (auto _ : state) {
    bool erasable = false;
    CheckErasability_Grid(kTable, image, marks, erasable, mode);
    benchmark::DoNotOptimize(erasable);
    benchmark::ClobberMemory();
  }
}

void EraseRuleFlat(benchmark::State& state, const bool mode)
{
  const FlatImageGrid image = to_FlatImageGrid(FullGrid());
  const ErasableColours colours = to_ErasableColours(kTable);
  FlatMarkGrid marks;
  for (auto& row : marks) {
    row.fill(1u);
  }
  for (auto _ : state) {
    bool erasable = false;
    CheckErasability_Flat(colours, image, marks, erasable, mode);
    benchmark::DoNotOptimize(erasable);
    benchmark::ClobberMemory();
  }
}

// The rule as stated, window by window through the index operators: the
// baseline the fast form is measured against.
void EraseRuleWindowByWindow(benchmark::State& state, const bool mode)
{
  const VLArray<VLArray<int>> image = FullGrid();
  VLArray<VLArray<unsigned int>> marks = to_VLMatrix(8u, 13u, 1u);
  const int steps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (auto _ : state) {
    bool erasable = false;
    for (const auto& step : steps) {
      CheckLinearGroebner_Body(kTable, step[0], step[1], image, marks, erasable, mode);
    }
    for (unsigned int s = 0; s < 4; ++s) {
      CheckGrandeGroebner_Body(kTable, s, image, marks, erasable, mode);
    }
    benchmark::DoNotOptimize(erasable);
  }
}

void CopyImageGrid(benchmark::State& state)
{
  const VLArray<VLArray<int>> image = FullGrid();
  for (auto _ : state) {
    VLArray<VLArray<int>> copy(image);
    benchmark::DoNotOptimize(copy.m_size);
  }
}

void AssignImageGrid(benchmark::State& state)
{
  const VLArray<VLArray<int>> image = FullGrid();
  VLArray<VLArray<int>> copy = to_VLMatrix(8u, 13u, 0);
  for (auto _ : state) {
    copy = image;
    benchmark::DoNotOptimize(copy.m_size);
  }
}

void FlattenImageGrid(benchmark::State& state)
{
  const VLArray<VLArray<int>> image = FullGrid();
  for (auto _ : state) {
    FlatImageGrid flat = to_FlatImageGrid(image);
    benchmark::DoNotOptimize(flat);
  }
}

}  // namespace

BENCHMARK_CAPTURE(EraseRuleGrid, game, true);
BENCHMARK_CAPTURE(EraseRuleGrid, graded, false);
BENCHMARK_CAPTURE(EraseRuleFlat, game, true);
BENCHMARK_CAPTURE(EraseRuleFlat, graded, false);
BENCHMARK_CAPTURE(EraseRuleWindowByWindow, game, true);
BENCHMARK_CAPTURE(EraseRuleWindowByWindow, graded, false);
BENCHMARK(CopyImageGrid);
BENCHMARK(AssignImageGrid);
BENCHMARK(FlattenImageGrid);
