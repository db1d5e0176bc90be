// A headless kit for tests that run fields frame by frame and look at what
// they draw: keys held on the keyboard for one count, the draw calls of a
// field, and texts in UTF-8 as the kit's recorder reports them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Playing/GameStatus/a.hpp"
#include "Utility/Controller/Key/a.hpp"
#include "support/ErrorReports.hpp"
#include "support/PlayDriver.hpp"

namespace field_frame {

using DxLib::Test::DrawCall;

// Test sources compile their narrow literals to Shift-JIS too; the kit's
// recorder reports texts in UTF-8, so expected Japanese texts are written u8"".
inline std::string Utf8(const char8_t* text)
{
  return reinterpret_cast<const char*>(text);
}

// One kit for the whole program (from the test support), the pause off and
// no key held at the start of every test.
class FieldFrameTest : public test_support::HeadlessKitTest {
protected:
  void SetUp() override
  {
    DxLib::Test::SetRandomSeed(kSeed);
    GameStatusOfTarvelle::IsPause() = false;
    Hold({});
    Hold({});
  }
  void TearDown() override
  {
    DxLib::Test::SetRecording(false);
    DxLib::Test::ClearKeyScript();
    GameStatusOfTarvelle::IsPause() = false;
    test_support::SettleErrors();
  }

  // Counts the keyboard once with exactly these keys held.
  static void Hold(const std::vector<int>& keys)
  {
    DxLib::Test::SetKeyScript({keys});
    SingletonType<KeyBoard>::GetUniqueObject().Count();
  }

  // What one Display of the field draws.
  static std::vector<DrawCall> DrawnBy(const GameStatusOfTarvelle& field)
  {
    DxLib::Test::SetRecording(true);
    field.Display();
    std::vector<DrawCall> calls = DxLib::Test::TakeRecordedCalls();
    DxLib::Test::SetRecording(false);
    return calls;
  }

  static constexpr std::uint32_t kSeed = 20240611u;
};

// The calls of one kit function whose first arguments are the given ones.
inline std::vector<DrawCall> Calls(const std::vector<DrawCall>& calls, const std::string& function,
                                   const std::vector<double>& leading = {})
{
  std::vector<DrawCall> found;
  for (const DrawCall& call : calls) {
    if (call.function != function || call.args.size() < leading.size()) {
      continue;
    }
    if (std::equal(leading.begin(), leading.end(), call.args.begin())) {
      found.push_back(call);
    }
  }
  return found;
}

// The texts drawn, with their positions, as "x,y:text".
inline std::vector<std::string> Texts(const std::vector<DrawCall>& calls)
{
  std::vector<std::string> texts;
  for (const DrawCall& call : calls) {
    if (call.function == "DrawString" || call.function == "DrawFormatString") {
      texts.push_back(std::to_string(static_cast<int>(call.args[0])) + ","
                      + std::to_string(static_cast<int>(call.args[1])) + ":" + call.text);
    }
  }
  return texts;
}

inline bool HasText(const std::vector<DrawCall>& calls, const std::string& text)
{
  for (const std::string& drawn : Texts(calls)) {
    if (drawn == text) {
      return true;
    }
  }
  return false;
}

}  // namespace field_frame
