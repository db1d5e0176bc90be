// A headless kit in the game's graphics mode, a recorder of draw calls, and
// the error framework back at rest after every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "support/ErrorReports.hpp"

namespace toolkit_test {

class ToolkitTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    DxLib::Test::Reset();
    DxLib::Test::SetHeadless(true);
    DxLib::Test::SetRandomSeed(20240611u);
    ASSERT_EQ(DxLib::SetGraphMode(999, 639, 32, 60), 0);
    ASSERT_EQ(DxLib::DxLib_Init(), 0);
  }
  void TearDown() override
  {
    DxLib::DxLib_End();
    DxLib::Test::Reset();
    test_support::SettleErrors();
  }
  // Starts recording; Calls() returns what was drawn since.
  static void Record() { DxLib::Test::SetRecording(true); }
  static std::vector<DxLib::Test::DrawCall> Calls() { return DxLib::Test::TakeRecordedCalls(); }
  // The calls of one kit function only.
  static std::vector<DxLib::Test::DrawCall> Calls(const std::string& function)
  {
    std::vector<DxLib::Test::DrawCall> out;
    for (const DxLib::Test::DrawCall& call : DxLib::Test::TakeRecordedCalls()) {
      if (call.function == function) {
        out.push_back(call);
      }
    }
    return out;
  }
};

// The fault-in-coding report.
inline std::string FaultInCodingReport(int number, const std::string& file, int line,
                                       const std::string& function)
{
  return test_support::ReportHeader(number, file, line, function)
         + "\nThere seems to be some mistake in the coding.\n\n";
}

}  // namespace toolkit_test
