// Drives the real main loop headless: the kit calls of the frame go through
// wrappers that log them in order, take each pass's draw calls from the
// kit's recorder, and can make one of them fail, throw, click the close
// button or raise a termination signal on a chosen pass; the quit question
// can be answered with a key.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Utility/System/a.hpp"

namespace system_test {

using DxLib::Test::DrawCall;

struct Script {
  long failFlipAt = 0;     // the pass whose ScreenFlip fails (0: none)
  long failMessageAt = 0;  // the pass whose ProcessMessage fails
  long failClearAt = 0;    // the pass whose ClearDrawScreen fails
  long throwAt = 0;        // the pass whose ClearDrawScreen throws
  long closeAt = 0;        // the pass whose ProcessMessage sees a close click
  long signalAt = 0;       // the pass whose ProcessMessage follows the signal
  int signal = SIGTERM;
  bool failInit = false;
};

struct Record {
  std::vector<std::string> calls;                // every kit call of the frame, in order
  std::vector<std::vector<DrawCall>> passDraws;  // [n]: drawn during pass n (1-based)
  std::vector<std::string> modeAtFlip;           // [n]: the mode when pass n began
  long passes = 0;                               // ScreenFlips made
  Script script;
  const ModeHandle* mode = nullptr;
};

inline Record& TheRecord() {
  static Record record;
  return record;
}

// Test sources compile their narrow literals to Shift-JIS too; the kit's
// hooks report texts in UTF-8, so expected Japanese texts are written u8"".
inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

inline std::string Number(int value) { return std::to_string(value); }

inline void Log(const std::string& call) { TheRecord().calls.push_back(call); }

// The wrappers: each logs its call and hands it to the kit.
inline SystemKit LoggingKit() {
  SystemKit kit;
  kit.SetOutApplicationLogValidFlag = +[](int f) {
    Log("SetOutApplicationLogValidFlag(" + Number(f) + ")");
    return DxLib::SetOutApplicationLogValidFlag(f);
  };
  kit.ChangeWindowMode = +[](int f) {
    Log("ChangeWindowMode(" + Number(f) + ")");
    return DxLib::ChangeWindowMode(f);
  };
  kit.SetDrawScreen = +[](int s) {
    Log("SetDrawScreen(" + Number(s) + ")");
    return DxLib::SetDrawScreen(s);
  };
  kit.SetGraphMode = +[](int w, int h, int bits, int rate) {
    Log("SetGraphMode(" + Number(w) + ", " + Number(h) + ", " + Number(bits) + ", " + Number(rate) + ")");
    return DxLib::SetGraphMode(w, h, bits, rate);
  };
  kit.SetMainWindowText = +[](const char* t) {
    Log(std::string("SetMainWindowText(") + t + ")");
    return DxLib::SetMainWindowText(t);
  };
  kit.SetMouseDispFlag = +[](int f) {
    Log("SetMouseDispFlag(" + Number(f) + ")");
    return DxLib::SetMouseDispFlag(f);
  };
  kit.SetWindowSizeChangeEnableFlag = +[](int f, int fit) {
    Log("SetWindowSizeChangeEnableFlag(" + Number(f) + ", " + Number(fit) + ")");
    return DxLib::SetWindowSizeChangeEnableFlag(f, fit);
  };
  kit.SetWindowUserCloseEnableFlag = +[](int f) {
    Log("SetWindowUserCloseEnableFlag(" + Number(f) + ")");
    return DxLib::SetWindowUserCloseEnableFlag(f);
  };
  kit.SetDXArchiveExtension = +[](const char* e) {
    Log(std::string("SetDXArchiveExtension(") + e + ")");
    return DxLib::SetDXArchiveExtension(e);
  };
  kit.SetAlwaysRunFlag = +[](int f) {
    Log("SetAlwaysRunFlag(" + Number(f) + ")");
    return DxLib::SetAlwaysRunFlag(f);
  };
  kit.DxLib_Init = +[]() {
    Log("DxLib_Init");
    if (TheRecord().script.failInit) return -1;
    const int result = DxLib::DxLib_Init();
    DxLib::Test::SetRecording(true);
    return result;
  };
  kit.DxLib_End = +[]() {
    Log("DxLib_End");
    return DxLib::DxLib_End();
  };
  kit.ScreenFlip = +[]() {
    Record& r = TheRecord();
    Log("ScreenFlip");
    r.passDraws.push_back(DxLib::Test::TakeRecordedCalls());
    ++r.passes;
    r.modeAtFlip.push_back(r.mode != nullptr ? r.mode->m_mode : std::string());
    if (r.passes == r.script.failFlipAt) return -1;
    return DxLib::ScreenFlip();
  };
  kit.ProcessMessage = +[]() {
    const Record& r = TheRecord();
    Log("ProcessMessage");
    if (r.passes == r.script.closeAt) DxLib::Test::ClickCloseButton();
    if (r.passes == r.script.signalAt) std::raise(r.script.signal);
    if (r.passes == r.script.failMessageAt) return -1;
    return DxLib::ProcessMessage();
  };
  kit.ClearDrawScreen = +[](const DxLib::RECT* rect) {
    const Record& r = TheRecord();
    Log(rect == nullptr ? "ClearDrawScreen(whole)" : "ClearDrawScreen(part)");
    if (r.passes == r.script.throwAt) throw std::runtime_error("thrown by a screen");
    if (r.passes == r.script.failClearAt) return -1;
    return DxLib::ClearDrawScreen(rect);
  };
  return kit;
}

class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::signal(SIGHUP, SIG_DFL);  // whatever this program was started with, as a game in a terminal
    DxLib::Test::Reset();
    DxLib::Test::SetHeadless(true);
    DxLib::Test::SetRandomSeed(7u);
    TheRecord() = Record();
    to_SystemKit() = LoggingKit();
  }
  void TearDown() override {
    to_SystemKit() = SystemKit::Kit();
    DxLib::Test::Reset();
  }

  // Runs the loop on the given handle, with the keys held on each pass
  // (keys[n - 1] on pass n) and a cap on the passes.
  int Run(ModeHandle& mode, const std::vector<std::vector<int>>& keys, long maxPasses) {
    TheRecord().mode = &mode;
    std::vector<std::vector<int>> script{{}};  // entry 0: before the first flip
    script.insert(script.end(), keys.begin(), keys.end());
    DxLib::Test::SetKeyScript(script);
    DxLib::Test::SetFrameLimit(maxPasses);
    const int status = System_Body("Tarvelle", 1000, 640, 32, mode);
    TheRecord().passDraws.push_back(DxLib::Test::TakeRecordedCalls());
    TheRecord().mode = nullptr;
    return status;
  }

  static const Record& Recorded() { return TheRecord(); }
  static Script& ScriptOfRun() { return TheRecord().script; }

  // The kit calls after the set-up (from the first ScreenFlip on).
  static std::vector<std::string> LoopCalls() {
    const auto& calls = TheRecord().calls;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i] == "ScreenFlip") return std::vector<std::string>(calls.begin() + long(i), calls.end());
    }
    return {};
  }

  static std::vector<DrawCall> DrawsOfPass(long pass) {
    const auto& draws = TheRecord().passDraws;
    return pass >= 0 && std::size_t(pass) < draws.size() ? draws[std::size_t(pass)] : std::vector<DrawCall>();
  }
};

// Answers the next quit question with a key (KEY_INPUT_Y, ...) pressed on
// its first frame, or with a signal raised there.
inline void AnswerQuestionWithKey(int key) {
  DxLib::Test::SetQuestionFrameCallback([key](long frame) {
    if (frame == 0) DxLib::Test::PushQuestionKey(key);
  });
}
inline void AnswerQuestionWithSignal(int signal) {
  DxLib::Test::SetQuestionFrameCallback([signal](long frame) {
    if (frame == 0) std::raise(signal);
  });
}

// The draw call of a text call that drew exactly this text, if any.
inline std::optional<DrawCall> FindText(const std::vector<DrawCall>& draws, const std::string& utf8) {
  for (const DrawCall& call : draws) {
    if (call.text == utf8) return call;
  }
  return std::nullopt;
}

}  // namespace system_test
