// The kit's text cost per frame, headless: the title's question boxes measure
// their texts character by character and draw them again every frame, and a
// playing screen adds a few formatted lines in the default font.
#include <benchmark/benchmark.h>

#include <cstring>

#include "DxLib.h"
#include "DxLibTest.h"

using namespace DxLib;

namespace {

const char* const kLines[] = {"誰と遊ぶ？", "プロペット", "ゾルベット", "ノンシンギュラー", "たるべ！", "たるべ…",
                              "レベルは？", "１人練習", "CPU対戦", "CPU鑑賞", "終了"};

// Text::Add's measuring: one width per character.
int MeasureByCharacter(const char* text, int font) {
  int width = 0;
  for (int i = 0, n = static_cast<int>(std::strlen(text)); i < n;) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
    width += GetDrawStringWidthToHandle(text + i, length, font);
    i += length;
  }
  return width;
}

void BM_FrameOfText(benchmark::State& state) {
  Test::SetHeadless(true);
  SetGraphMode(999, 639, 32, 60);
  if (DxLib_Init() != 0) {
    state.SkipWithError("DxLib_Init failed");
    return;
  }
  const int small = CreateFontToHandle("title small font", 30, 3, 2, -1, -1, 0, -1);
  const int big = CreateFontToHandle("title big font", 50, 3, 2, -1, -1, 0, -1);
  const unsigned int white = GetColor(255, 255, 255);
  long characters = 0;
  for (auto _ : state) {
    ClearDrawScreen();
    int y = 10;
    for (const char* line : kLines) {
      const int font = y < 300 ? small : big;
      const int width = MeasureByCharacter(line, font);
      DrawStringToHandle(500 - width / 2, y, line, white, font);
      y += 50;
      characters += static_cast<long>(std::strlen(line));
    }
    for (int i = 0; i < 6; ++i) DrawFormatString(20, 20 * i, white, "CPU：%s  レベル：%d", "プロペット", i);
    ScreenFlip();
  }
  state.counters["bytes/s"] = benchmark::Counter(static_cast<double>(characters), benchmark::Counter::kIsRate);
  DxLib_End();
}
BENCHMARK(BM_FrameOfText)->Unit(benchmark::kMicrosecond);

}  // namespace
