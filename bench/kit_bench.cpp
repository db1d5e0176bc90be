// The kit's drawing cost: one frame of 200 image draws in the headless
// software renderer, as a busy playing screen makes them (two fields of
// pieces, some stretched, some faded), with the flip and the clear.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <png.h>

#include "DxLib.h"
#include "DxLibTest.h"

using namespace DxLib;

namespace {

// The game's piece when image/ is there, otherwise a round 50 by 50 stand-in.
int LoadPiece() {
  const int handle = LoadGraph("image/プロペット（その１）.png");
  if (handle != -1) return handle;
  static unsigned char pixels[50 * 50 * 4];
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      unsigned char* p = pixels + (y * 50 + x) * 4;
      const int dx = x - 25, dy = y - 25;
      p[0] = 230, p[1] = 60, p[2] = 60, p[3] = dx * dx + dy * dy < 24 * 24 ? 255 : 0;
    }
  }
  const std::string path = "/tmp/tarvelle_kit_bench_piece.png";
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = 50;
  png.height = 50;
  png.format = PNG_FORMAT_RGBA;
  png_image_write_to_file(&png, path.c_str(), 0, pixels, 50 * 4, nullptr);
  return LoadGraph(path.c_str());
}

void BM_FrameOf200ImageDraws(benchmark::State& state) {
  Test::SetHeadless(true);
  SetGraphMode(999, 639, 32, 60);
  if (DxLib_Init() != 0) {
    state.SkipWithError("DxLib_Init failed");
    return;
  }
  const int piece = LoadPiece();
  if (piece == -1) {
    DxLib_End();
    state.SkipWithError("no image to draw");
    return;
  }
  for (auto _ : state) {
    ClearDrawScreen();
    for (int i = 0; i < 200; ++i) {
      const int col = i % 16, row = i / 16;
      const int x = 100 + col * 50, y = 20 + row * 45;
      if (i % 10 == 9) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
        SetDrawBright(255, 120, 120);
      }
      if (i % 4 == 0) {
        DrawGraph(x, y, piece, TRUE);
      } else {
        DrawExtendGraph(x, y, x + 26, y + 26, piece, TRUE);
      }
      if (i % 10 == 9) {
        SetDrawBright(255, 255, 255);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
      }
    }
    ScreenFlip();
    benchmark::DoNotOptimize(Test::FrameCount());
  }
  state.SetItemsProcessed(state.iterations() * 200);
  DxLib_End();
}
BENCHMARK(BM_FrameOf200ImageDraws)->Unit(benchmark::kMicrosecond);

}  // namespace
