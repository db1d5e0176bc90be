// The state behind the kit's units: the stored set-up, the test hooks and the
// running session. Private to kit/*.cpp.
#pragma once

#include "KitInternal.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "DxLibTest.h"

namespace DxLib::Internal {

// Set-up calls made before DxLib_Init, applied there; kept for a later one.
struct Setup {
  int width = 640, height = 480, colourBits = 32;
  std::string caption;  // Shift-JIS, as the game passes it
  bool windowed = true;
  bool mouseShown = true;
  bool resizable = false;
  bool closesItself = true;  // SetWindowUserCloseEnableFlag
  bool alwaysRun = false;
  bool logFile = true;       // stored; the kit writes no log either way
  std::string archiveExtension;  // stored; archives are not read
};
Setup& TheSetup();

struct Hooks {
  std::optional<bool> headless;
  std::optional<std::vector<std::vector<int>>> keyScript;
  std::size_t keyScriptPosition = 0;
  std::optional<int> mouseButtons;
  std::optional<std::uint32_t> seed;
  std::optional<long> framesLeft;
  std::function<void(long)> flipCallback;
  bool recording = false;
  std::vector<Test::DrawCall> calls;
  std::optional<std::vector<std::string>> dataFolders;
};
Hooks& TheHooks();

// Per-unit parts of a session, started by DxLib_Init and ended by DxLib_End.
void StartInput();  // held keys, random generator
void SeedRandom(std::uint32_t seed);
void HandleInputEvent(const SDL_Event& event);
void ClearHeldKeys();
void ResetDrawState();
void ReleaseImages();

}  // namespace DxLib::Internal
