// The main thread's share of a frame of a battle between two computer
// opponents at the strongest level, headless: one pass of the main loop as
// the game makes it (the kit's flip, messages and clear, the keyboard's
// count) and the playing screen's frame, in which both fields are advanced
// and drawn while the two searches run on their own threads. A battle that
// ends is left with Escape, as a player leaves it, and chosen again at once,
// so the frames of its end and of the restart count too.
//
// The frames are timed one by one: the median and the 99th percentile are
// its counters, in milliseconds, of the wall time and of the main thread's
// own processor time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "HeadlessKit.hpp"
#include "Playing/CPU/Name/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Playing/a.hpp"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/System/ModeHandle/a.hpp"

namespace {

double NowMs(const clockid_t clock)
{
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median and the 99th percentile of a list of times, as counters.
void Report(benchmark::State& state, const char* name, std::vector<double> times)
{
  std::sort(times.begin(), times.end());
  const auto at = [&](const double q) {
    return times[std::min(times.size() - 1, static_cast<std::size_t>(q * static_cast<double>(times.size())))];
  };
  state.counters[std::string(name) + "median_ms"] = at(0.5);
  state.counters[std::string(name) + "p99_ms"] = at(0.99);
  state.counters[std::string(name) + "max_ms"] = times.back();
}

// What the title hands over for a battle watched between these two, both at
// the strongest level.
void ChooseTheBattle(ModeHandle& handle)
{
  handle = "playing";
  handle.m_strings.push_back("ObserveBattle", TsubaroSan(), MikeraSan());
  handle.m_ints.push_back(4, 4);
}

bool Ended(const GameStatusOfTarvelle& field)
{
  const std::string& mode = field.m_game_mode.m_mode;
  return mode == GameStatusOfTarvelle::Losing() || mode == GameStatusOfTarvelle::Winning();
}

void BM_ObserveBattleFrame(benchmark::State& state)
{
  if (!bench_support::StartHeadlessKit()) {
    state.SkipWithError("DxLib_Init failed");
    return;
  }
  static ModeHandle handle("SystemMode", "playing");
  KeyBoard& keyboard = SingletonType<KeyBoard>::GetUniqueObject();
  const SetOfPlaying* set = to_SetOfPlaying("ObserveBattle");
  long games = 0;
  // One pass of the loop: Escape is held for the pass after both fields
  // have ended; the battle is chosen again once they have left.
  const auto pass = [&] {
    const bool ended = set != nullptr && Ended(*set->m_fields[0].m_status) &&
                       Ended(*set->m_fields[1].m_status);
    const std::vector<int> held = ended ? std::vector<int>{DxLib::KEY_INPUT_ESCAPE} : std::vector<int>{};
    DxLib::Test::SetKeyScript({held, held});
    DxLib::ScreenFlip();
    DxLib::ProcessMessage();
    DxLib::ClearDrawScreen(nullptr);
    keyboard.Count();
    if (handle.m_mode != "playing") {
      ChooseTheBattle(handle);
      ++games;
    }
    PlayingMode(handle);
    set = to_SetOfPlaying("ObserveBattle");
  };
  if (handle.m_strings.m_size == 0) {
    ChooseTheBattle(handle);
  }
  // The first frames build the fields and load the images.
  for (int i = 0; i < 60; ++i) pass();

  // Wall time, and the main thread's own processor time, which leaves out
  // the moments when another program of a busy machine had the processor.
  std::vector<double> wall, own;
  wall.reserve(static_cast<std::size_t>(state.max_iterations));
  own.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    const double start = NowMs(CLOCK_MONOTONIC), start_own = NowMs(CLOCK_THREAD_CPUTIME_ID);
    pass();
    own.push_back(NowMs(CLOCK_THREAD_CPUTIME_ID) - start_own);
    wall.push_back(NowMs(CLOCK_MONOTONIC) - start);
  }
  QuitPlayingMode();
  Report(state, "", wall);
  Report(state, "cpu_", own);
  state.counters["games_ended"] = static_cast<double>(games);
}

// About two of the strongest opponents' battles.
BENCHMARK(BM_ObserveBattleFrame)->Iterations(40000)->Unit(benchmark::kMillisecond);

}  // namespace
