// What one frame of a field costs while its game is played, while it is
// paused, and once it has ended with its result shown: a pass of the main
// loop (the flip, messages, the clear and the keyboard's count) and the
// field's Update and Display. The time of each frame is the processor time
// of the whole process, so that a GL driver that draws on threads of its own
// (Mesa's llvmpipe) counts too; at 60 frames a second, 16.7 ms of it a frame
// is one core's worth. `shown` is the share of frames that brought the
// window a new picture: a paused or ended field draws the same one again.
//
// Headless unless TARVELLE_HEADLESS=0: then the frames go to a real window,
// paced by the flip as in the game, e.g. on an Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1 (software GL).
#include <benchmark/benchmark.h>
#include <time.h>

#include "DxLib.h"
#include "DxLibTest.h"
#include "HeadlessKit.hpp"
#include "KeyPlayer.hpp"
#include "Playing/GameStatus/a.hpp"

namespace {

double ProcessSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

enum class Stage { Playing, Paused, Ended };

bool Lost(const GameStatusOfTarvelle& field)
{
  return field.m_game_mode.m_mode == GameStatusOfTarvelle::Losing();
}

void RunFrames(benchmark::State& state, const Stage stage)
{
  if (!bench_support::StartKit(!bench_support::WindowAskedFor())) {
    state.SkipWithError("DxLib_Init failed");
    return;
  }
  ModeHandle main_handle("SystemMode", "playing");
  int point = 0;
  GameStatusOfTarvelle field(main_handle, point, true, true);
  bench_support::KeyPlayer player(5u);
  // A paused or ended game is one with pieces in its field: played (without
  // drawing) for a while, or until it is lost.
  if (stage == Stage::Paused) {
    for (int i = 0; i < 1500 && !Lost(field); ++i) {
      player.PressKeys();
      field.Update();
    }
    GameStatusOfTarvelle::IsPause() = true;
  } else if (stage == Stage::Ended) {
    while (!Lost(field)) {
      player.PressKeys();
      field.Update();
    }
  }
  const auto frame = [&] {
    DxLib::ScreenFlip();
    DxLib::ProcessMessage();
    DxLib::ClearDrawScreen(nullptr);
    if (stage == Stage::Playing) {
      player.PressKeys();
    } else {
      DxLib::Test::SetKeyScript({});
      SingletonType<KeyBoard>::GetUniqueObject().Count();
    }
    field.Update();
    field.Display();
  };
  for (int i = 0; i < 30; ++i) frame();
  const long shown = DxLib::Test::ShownFrames();
  for (auto _ : state) {
    if (stage == Stage::Playing && Lost(field)) {
      field = GameStatusOfTarvelle(main_handle, point, true, true);
    }
    const double start = ProcessSeconds();
    frame();
    state.SetIterationTime(ProcessSeconds() - start);
  }
  // The share of frames that brought the window a new picture.
  state.counters["shown"] = benchmark::Counter(static_cast<double>(DxLib::Test::ShownFrames() - shown),
                                               benchmark::Counter::kAvgIterations);
  GameStatusOfTarvelle::IsPause() = false;
  DxLib::Test::ClearKeyScript();
}

void BM_FieldFrame_Playing(benchmark::State& state)
{
  RunFrames(state, Stage::Playing);
}
void BM_FieldFrame_Paused(benchmark::State& state)
{
  RunFrames(state, Stage::Paused);
}
void BM_FieldFrame_Ended(benchmark::State& state)
{
  RunFrames(state, Stage::Ended);
}

BENCHMARK(BM_FieldFrame_Playing)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame_Paused)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame_Ended)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
