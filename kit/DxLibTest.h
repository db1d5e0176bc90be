// Test hooks of the kit, apart from the game's interface: scripted keys and
// mouse, the random seed, a recorder of draw calls, reading the frame back,
// a cap on frames, the image folders, a simulated close button and input for
// the quit question.
//
// Hooks are set from the main thread. They survive DxLib_End and DxLib_Init
// (so they can be set before DxLib_Init) until changed or Reset().
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace DxLib::Test {

// Puts every hook back to its default: no key or mouse script, no recording,
// no frame cap, no fixed seed, no flip callback, the usual data folders, no
// question hooks, headless from the environment.
void Reset();

// --- Headless mode --------------------------------------------------------
// Headless is chosen at DxLib_Init: TARVELLE_HEADLESS=1 in the environment, or
// this call made before it (true or false overrides the environment; nullopt
// goes back to the environment).
void SetHeadless(std::optional<bool> headless);

// --- Keys and mouse ---------------------------------------------------------
// A script of held keys: entry i lists the key codes (KEY_INPUT_*) held once i
// ScreenFlips have been made since the script was set. Entry 0 holds from the
// moment the script is set (and again from DxLib_Init); past the last entry
// no key is held. While a script is set, the real keyboard is not read.
void SetKeyScript(std::vector<std::vector<int>> heldKeysPerFrame);
void ClearKeyScript();
// ScreenFlips made since the key script was set.
std::size_t KeyScriptPosition();

// While set, GetMouseInput returns this mask (MOUSE_INPUT_LEFT | ..._RIGHT).
void SetMouseButtons(std::optional<int> mask);

// --- Random numbers ---------------------------------------------------------
// Reseeds GetRand's generator now, and makes every later DxLib_Init seed it
// with `seed` instead of from the clock. nullopt: back to seeding from the
// clock at DxLib_Init.
void SetRandomSeed(std::optional<std::uint32_t> seed);

// --- Frames -----------------------------------------------------------------
// After `frames` more successful ScreenFlips, every ScreenFlip fails (returns
// -1) so that the game's loop ends. nullopt: no cap.
void SetFrameLimit(std::optional<long> frames);
// ScreenFlips made since DxLib_Init.
long FrameCount();
// Those of them that brought the window a new picture (headless, that would
// have): a frame drawn from a full clear with the very calls of the frame
// shown before it is not shown again, unless the window lost its picture
// meanwhile.
long ShownFrames();
// Called by ScreenFlip with the frame about to be shown still in the back
// buffer (so ReadPixel and ReadFrame see it), before it is presented.
// `frame` is FrameCount() before this flip. Empty function: none.
void SetFlipCallback(std::function<void(long frame)> callback);

// --- Images -----------------------------------------------------------------
// The folders, in order, in which LoadGraph looks up a relative path, in
// place of the executable's folder and the installed data folder. nullopt:
// back to those.
void SetDataFolders(std::optional<std::vector<std::string>> folders);

// --- Reading the back buffer ------------------------------------------------
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};
// The pixel at (x, y) of the back buffer; nullopt outside it or before
// DxLib_Init.
std::optional<Rgba> ReadPixel(int x, int y);
// The whole back buffer, row by row, width * height pixels; empty before
// DxLib_Init.
struct Frame {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;
  Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
Frame ReadFrame();
// Saves the back buffer as a PNG at a UTF-8 path; false on failure.
bool SaveFramePng(const std::string& utf8Path);

// --- Window -----------------------------------------------------------------
// Simulates one click of the window's close button; ProcessMessage sees it.
void ClickCloseButton();
// The window's caption as SDL has it (UTF-8); empty before DxLib_Init.
std::string WindowCaption();
// The window's inner size; {0, 0} before DxLib_Init.
struct Size {
  int width = 0, height = 0;
};
Size WindowSize();

// --- Draw-call recorder -----------------------------------------------------
struct DrawCall {
  std::string function;      // "DrawGraph", "DrawBox", "DrawString", ...
  std::vector<double> args;  // the arguments in call order; colours as their
                             // unsigned values; texts left out (see text)
  std::string text;          // the text of a text call, in UTF-8
  int result = 0;            // what the call returned
  int blendMode = 0, blendParam = 255, drawMode = 0;
  int brightRed = 255, brightGreen = 255, brightBlue = 255;
};
// Starts recording (clearing what was recorded) or stops it.
void SetRecording(bool on);
const std::vector<DrawCall>& RecordedCalls();
// Returns the calls recorded so far and clears them; recording goes on.
std::vector<DrawCall> TakeRecordedCalls();

// --- Quit question ----------------------------------------------------------
// MessageBoxA always draws its question in the game's window. Headless, the
// question goes into the back buffer; one that nobody answers gives up with
// IDNO after 120 frames, so that a close a test did not mean to answer keeps
// the program running.
//
// Called on every frame of the question, after it is drawn into the back
// buffer (ReadFrame and SaveFramePng see it) and before it is shown; `frame`
// counts from 0. Empty function: none.
void SetQuestionFrameCallback(std::function<void(long frame)> callback);
// Queues input for the question, as a player would give it: a press and
// release of a key (KEY_INPUT_Y, _N, _RETURN or _ESCAPE answer it; any other
// key is pushed too and does nothing), a left click on its yes or no button,
// or a click of the window's close button.
void PushQuestionKey(int keyCode);
void PushQuestionClick(bool yes);
void PushQuestionClose();
// Every question asked since the last call, oldest first.
struct Question {
  std::string text, caption;  // in UTF-8
  unsigned int type = 0;
  int answer = 0;             // IDYES or IDNO
  std::string shownBy;        // "drawn", or "none" when the kit was not running
};
std::vector<Question> TakeQuestions();

}  // namespace DxLib::Test
