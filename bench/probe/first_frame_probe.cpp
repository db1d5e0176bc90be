// The game as it starts, headless, for the benchmark of its start: at the
// flip of the first frame with something drawn it writes the monotonic
// clock's reading (nanoseconds) on standard error and ends the loop.
#include <time.h>

#include <cstdio>

#include "DxLibTest.h"
#include "Utility/System/a.hpp"

int main()
{
  DxLib::Test::SetHeadless(true);
  DxLib::Test::SetRecording(true);
  DxLib::Test::SetFlipCallback([](long) {
    if (DxLib::Test::RecordedCalls().empty()) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    DxLib::Test::SetRecording(false);
    DxLib::Test::SetFrameLimit(0);
  });
  return System("Tarvelle", 1000, 640, 32);
}
