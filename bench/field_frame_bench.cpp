// The cost of one frame of a field in the headless renderer: its Update, its
// Display, and both together as the playing screen runs them, over a game
// played by a seeded key script (restarted by assignment when it is lost).
#include <benchmark/benchmark.h>

#include "DxLib.h"
#include "HeadlessKit.hpp"
#include "KeyPlayer.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

enum class Part { Update, Display, Both };

void RunFrames(benchmark::State& state, const bool single, const Part part)
{
  if (!bench_support::StartHeadlessKit()) {
    state.SkipWithError("DxLib_Init failed");
    return;
  }
  ModeHandle main_handle("SystemMode", "playing");
  int point = 0;
  GameStatusOfTarvelle field(main_handle, point, single, true);
  bench_support::KeyPlayer player(5u);
  long games = 0;
  for (auto _ : state) {
    if (field.m_game_mode.m_mode == GameStatusOfTarvelle::Losing()) {
      state.PauseTiming();
      field = GameStatusOfTarvelle(main_handle, point, single, true);
      ++games;
      state.ResumeTiming();
    }
    DxLib::ClearDrawScreen();
    player.PressKeys();
    if (part != Part::Display) {
      field.Update();
    } else {
      // Drawing alone still needs a field that moves on: update untimed.
      state.PauseTiming();
      field.Update();
      state.ResumeTiming();
    }
    if (part != Part::Update) {
      field.Display();
    }
  }
  state.counters["games"] = static_cast<double>(games);
}

void BM_FieldFrame_Alone(benchmark::State& state)
{
  RunFrames(state, true, Part::Both);
}
void BM_FieldFrame_OneOfTwo(benchmark::State& state)
{
  RunFrames(state, false, Part::Both);
}
void BM_FieldUpdate_Alone(benchmark::State& state)
{
  RunFrames(state, true, Part::Update);
}
void BM_FieldDisplay_Alone(benchmark::State& state)
{
  RunFrames(state, true, Part::Display);
}

BENCHMARK(BM_FieldFrame_Alone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame_OneOfTwo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldUpdate_Alone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldDisplay_Alone)->Unit(benchmark::kMicrosecond);

}  // namespace
