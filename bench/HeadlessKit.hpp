// The headless kit for benchmarks that draw what the game draws: started
// once for the whole program, with the game's window size and a fixed seed,
// since screens keep the images of their first frame for the life of the
// process.
#pragma once

#include <cstdlib>
#include <cstring>

#include "DxLib.h"
#include "DxLibTest.h"

namespace bench_support {

// The first call starts the kit, headless or with a real window on the
// display; later calls tell whether that start succeeded.
inline bool StartKit(const bool headless)
{
  static const bool started = [headless] {
    DxLib::Test::SetHeadless(headless);
    DxLib::Test::SetRandomSeed(20240611u);
    DxLib::SetGraphMode(999, 639, 32, 60);
    return DxLib::DxLib_Init() == 0;
  }();
  return started;
}

inline bool StartHeadlessKit()
{
  return StartKit(true);
}

// TARVELLE_HEADLESS=0 in the environment asks a benchmark that flips its
// frames for the real window, so that it measures the display's GL driver
// too (e.g. on an Xvfb with LIBGL_ALWAYS_SOFTWARE=1).
inline bool WindowAskedFor()
{
  const char* headless = std::getenv("TARVELLE_HEADLESS");
  return headless != nullptr && std::strcmp(headless, "0") == 0;
}

}  // namespace bench_support
