// The headless kit for benchmarks that draw what the game draws: started
// once for the whole program, with the game's window size and a fixed seed,
// since screens keep the images of their first frame for the life of the
// process.
#pragma once

#include "DxLib.h"
#include "DxLibTest.h"

namespace bench_support {

inline bool StartHeadlessKit()
{
  static const bool started = [] {
    DxLib::Test::SetHeadless(true);
    DxLib::Test::SetRandomSeed(20240611u);
    DxLib::SetGraphMode(999, 639, 32, 60);
    return DxLib::DxLib_Init() == 0;
  }();
  return started;
}

}  // namespace bench_support
