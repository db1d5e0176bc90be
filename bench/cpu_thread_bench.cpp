// The stop of a search on its own thread: the time from the stop request
// (Quit) to the end of the join, for a level-4 search in full flight (the
// fifth search of a game, pass 9 over the kept tree, some 2,430 landings).
// Each run stops the search after a different number of landings; the
// median, 99th percentile and largest stop over all runs are reported, and
// the same for the part of it until the search's next refresh check sees the
// request (the step it was in).
//
// StopRightAfterStart asks for the stop at once after the start, before the
// search's thread may have run a line: the stop must still be seen, so the
// search is counted abandoned and the join is as short as any other. "lost"
// counts the searches that ran to their end all the same.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <random>
#include <vector>

#include "CpuFixture.hpp"

namespace {

using namespace cpu_bench;

double Seconds()
{
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Every stopped search prints its solved line: standard output goes to
// /dev/null while the runs last.
class Silence {
public:
  Silence()
  {
    std::cout.flush();
    std::fflush(stdout);
    m_saved = dup(1);
    if (std::FILE* const null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), 1);
      std::fclose(null);
    }
  }
  ~Silence()
  {
    std::cout.flush();
    std::fflush(stdout);
    dup2(m_saved, 1);
    close(m_saved);
  }

private:
  int m_saved;
};

double Percentile(std::vector<double> samples, const double p)
{
  std::sort(samples.begin(), samples.end());
  const std::size_t at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
  return samples[at];
}

void StopToJoin(benchmark::State& state)
{
  const KeptGame game(static_cast<unsigned int>(state.range(0)), 4);
  const VLArray<VLArray<unsigned int>> weights = Weights();
  std::mt19937 random(static_cast<unsigned int>(state.range(0)));
  EvaluationData data(8, 12, 4);
  std::atomic<unsigned int> landings{0};
  data.m_landing_hook = [&landings] { landings.fetch_add(1, std::memory_order_relaxed); };
  // When the search first meets the request.
  std::atomic<double> seen{0};
  data.m_refresh_hook = [&data, &seen] {
    if (data.m_refresh.load(std::memory_order_relaxed) && seen.load() == 0) {
      seen = Seconds();
    }
  };
  std::vector<double> samples;
  std::vector<double> steps;
  unsigned int ended_first = 0;
  const Silence silence;
  for (auto _ : state) {
    data = game.data;
    landings = 0;
    seen = 0;
    // Somewhere in the search's first 2,000 landings.
    const unsigned int point = 1 + random() % 2000;
    data.Start(game.field, weights);
    while (landings.load(std::memory_order_relaxed) < point && data.m_computing.load()) {
    }
    if (!data.m_computing.load()) {
      // Ended before that point: nothing was in flight.
      data.Join();
      ++ended_first;
      state.SetIterationTime(0);
      continue;
    }
    const double start = Seconds();
    data.Quit();
    const double stop = Seconds() - start;
    state.SetIterationTime(stop);
    samples.push_back(stop);
    steps.push_back(seen.load() - start);
  }
  if (!samples.empty()) {
    state.counters["stops"] = static_cast<double>(samples.size());
    state.counters["p50_us"] = Percentile(samples, 0.5) * 1e6;
    state.counters["p99_us"] = Percentile(samples, 0.99) * 1e6;
    state.counters["max_us"] = Percentile(samples, 1.0) * 1e6;
    state.counters["step_p50_us"] = Percentile(steps, 0.5) * 1e6;
    state.counters["step_p99_us"] = Percentile(steps, 0.99) * 1e6;
  }
  state.counters["ended_first"] = ended_first;
}

void StopRightAfterStart(benchmark::State& state)
{
  const KeptGame game(static_cast<unsigned int>(state.range(0)), 4);
  const VLArray<VLArray<unsigned int>> weights = Weights();
  EvaluationData data(8, 12, 4);
  CountsOfSearches& counts = to_CountsOfSearches();
  std::vector<double> samples;
  unsigned int lost = 0;
  const Silence silence;
  for (auto _ : state) {
    data = game.data;
    const unsigned long finished = counts.finished.load();
    const double start = Seconds();
    data.Start(game.field, weights);
    data.Quit();
    const double stop = Seconds() - start;
    state.SetIterationTime(stop);
    samples.push_back(stop);
    lost += counts.finished.load() != finished;
  }
  state.counters["lost"] = lost;
  state.counters["p50_us"] = Percentile(samples, 0.5) * 1e6;
  state.counters["max_us"] = Percentile(samples, 1.0) * 1e6;
}

}  // namespace

BENCHMARK(StopRightAfterStart)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(StopToJoin)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
