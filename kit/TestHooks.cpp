// The test hooks: scripts, seed, frame cap, recorder and frame read-back.
#include <png.h>

#include <cstring>

#include "DxLib.h"
#include "KitSession.hpp"

namespace DxLib::Internal {

// A function-local static, so every hook shares one Hooks object, built on first use and kept for
// the rest of the run.
Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

bool IsRecording() { return TheHooks().recording; }

void Record(const char* function, std::initializer_list<double> args, int result, std::string utf8Text) {
  Hooks& hooks = TheHooks();
  // When recording is off nothing is built, so drawing calls cost only this test.
  if (!hooks.recording) return;
  const DrawState& state = CurrentDrawState();
  Test::DrawCall call;
  call.function = function;
  call.args.assign(args.begin(), args.end());
  call.text = std::move(utf8Text);
  call.result = result;
  // The blend, draw mode and brightness are copied at the moment of the call, so a test sees the
  // state each draw ran under, not the state at the end of the frame.
  call.blendMode = state.blendMode;
  call.blendParam = state.blendParam;
  call.drawMode = state.drawMode;
  call.brightRed = state.brightRed;
  call.brightGreen = state.brightGreen;
  call.brightBlue = state.brightBlue;
  hooks.calls.push_back(std::move(call));
}

}  // namespace DxLib::Internal

namespace DxLib::Test {

using namespace Internal;

namespace {

// One ARGB8888 word of the back buffer as bytes.
Rgba FromArgb(Uint32 p) {
  // Red comes from bits 16-23, green from 8-15, blue from 0-7 and alpha from 24-31; for example
  // 0x80FF0010 gives red 0xFF, green 0x00, blue 0x10 and alpha 0x80.
  return Rgba{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
              static_cast<std::uint8_t>(p >> 24)};
}

}  // namespace

void Reset() {
  CheckMainThread("Test::Reset");
  // Replaces every hook with its default at once: scripts, seed, frame cap, folders, callback,
  // recording and the recorded calls.
  TheHooks() = Hooks{};
  ResetQuestionHooks();
}

void SetHeadless(std::optional<bool> headless) { TheHooks().headless = headless; }

void SetKeyScript(std::vector<std::vector<int>> heldKeysPerFrame) {
  Hooks& hooks = TheHooks();
  hooks.keyScript = std::move(heldKeysPerFrame);
  // A new script always starts at its first frame.
  hooks.keyScriptPosition = 0;
}

void ClearKeyScript() {
  Hooks& hooks = TheHooks();
  hooks.keyScript.reset();
  hooks.keyScriptPosition = 0;
}

std::size_t KeyScriptPosition() { return TheHooks().keyScriptPosition; }

void SetMouseButtons(std::optional<int> mask) { TheHooks().mouseButtons = mask; }

void SetRandomSeed(std::optional<std::uint32_t> seed) {
  TheHooks().seed = seed;
  // Before initialisation the seed is only stored in the hooks; after it, the generator is
  // reseeded at once.
  if (seed && IsInitialised()) SeedRandom(*seed);
}

void SetFrameLimit(std::optional<long> frames) { TheHooks().framesLeft = frames; }

void SetDataFolders(std::optional<std::vector<std::string>> folders) { TheHooks().dataFolders = std::move(folders); }

void SetFlipCallback(std::function<void(long frame)> callback) { TheHooks().flipCallback = std::move(callback); }

Frame ReadFrame() {
  Frame frame;
  if (!Ready("Test::ReadFrame")) return frame;
  frame.width = ScreenWidth();
  frame.height = ScreenHeight();
  // One 32-bit word per pixel, and the pitch passed below is width * 4 bytes, one row of those
  // words.
  std::vector<Uint32> argb(static_cast<std::size_t>(frame.width) * frame.height);
  if (SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), frame.width * 4) != 0) {
    // A failed read gives an empty Frame rather than a half-filled one, and SaveFramePng takes
    // empty pixels as failure.
    return Frame{};
  }
  frame.pixels.reserve(argb.size());
  for (const Uint32 p : argb) frame.pixels.push_back(FromArgb(p));
  return frame;
}

std::optional<Rgba> ReadPixel(int x, int y) {
  if (!Ready("Test::ReadPixel")) return std::nullopt;
  if (x < 0 || y < 0 || x >= ScreenWidth() || y >= ScreenHeight()) return std::nullopt;
  const SDL_Rect rect{x, y, 1, 1};
  Uint32 p = 0;
  if (SDL_RenderReadPixels(Renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return std::nullopt;
  return FromArgb(p);
}

bool SaveFramePng(const std::string& utf8Path) {
  const Frame frame = ReadFrame();
  if (frame.pixels.empty()) return false;
  png_image png;
  // libpng's simplified API expects a zeroed png_image with only version, size and format set.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(frame.width);
  png.height = static_cast<png_uint_32>(frame.height);
  png.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_file(&png, utf8Path.c_str(), 0, frame.pixels.data(), frame.width * 4, nullptr) != 0;
  // Frees what libpng kept in the image, whether or not the write succeeded.
  png_image_free(&png);
  return ok;
}

void SetRecording(bool on) {
  Hooks& hooks = TheHooks();
  hooks.recording = on;
  // Switching on starts a fresh list; switching off keeps the calls so they can still be read.
  if (on) hooks.calls.clear();
}

const std::vector<DrawCall>& RecordedCalls() { return TheHooks().calls; }

std::vector<DrawCall> TakeRecordedCalls() {
  std::vector<DrawCall> calls;
  // The swap leaves the hooks' list empty without changing whether recording is on.
  calls.swap(TheHooks().calls);
  return calls;
}

}  // namespace DxLib::Test
