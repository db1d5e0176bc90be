#pragma once
// One pass of the main loop, headless, for tests that drive a screen frame
// by frame as the loop does: the frame calls of the kit, the keyboard's
// count, then the screen.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Utility/Controller/Key/a.hpp"

namespace test_support {

// Runs one pass with these keys held and returns what `screen` drew; the
// kit's recorder must be on.
inline std::vector<DxLib::Test::DrawCall> RunLoopPass(const std::vector<int>& held,
                                                      const std::function<void()>& screen)
{
  DxLib::Test::SetKeyScript({held, held});
  EXPECT_EQ(DxLib::ScreenFlip(), 0);
  EXPECT_EQ(DxLib::ProcessMessage(), 0);
  EXPECT_EQ(DxLib::ClearDrawScreen(nullptr), 0);
  SingletonType<KeyBoard>::GetUniqueObject().Count();
  DxLib::Test::TakeRecordedCalls();
  screen();
  return DxLib::Test::TakeRecordedCalls();
}

}  // namespace test_support
