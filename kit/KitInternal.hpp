// What the units of the kit share. Not part of the game's interface: only
// kit/*.cpp and the kit's own tests include this.
//
// Everything here is for the main thread (the thread that called DxLib_Init),
// like the rest of the kit.
#pragma once

#include <SDL.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace DxLib::Internal {

// --- Life of the kit -------------------------------------------------------

// True between a successful DxLib_Init and DxLib_End.
bool IsInitialised();
// Headless: no visible window, SDL's offscreen (or dummy) video driver, a
// software renderer, no sleeping in ScreenFlip. Chosen at DxLib_Init from
// TARVELLE_HEADLESS=1 or DxLib::Test::SetHeadless.
bool IsHeadless();

// Registers a function that DxLib_End calls before it destroys the renderer
// and quits SDL (to free fonts, glyph textures and the like). Registering the
// same function again does nothing; the functions run in reverse order of
// registration, and stay registered for later DxLib_Init/DxLib_End pairs.
void RegisterShutdown(void (*release)());

// Aborts with a clear message on standard error when called from a thread
// other than the one that called DxLib_Init (once the kit is initialised).
void CheckMainThread(const char* function);
// The usual guard at the top of a kit call: checks the thread, then tells
// whether the kit is initialised. A call that gets false does nothing and
// returns its failure value.
bool Ready(const char* function);

// --- Rendering -------------------------------------------------------------

SDL_Window* Window();      // null before DxLib_Init
SDL_Renderer* Renderer();  // null before DxLib_Init
// The back buffer: the render target every draw goes to, of ScreenWidth() by
// ScreenHeight() pixels, SDL_PIXELFORMAT_ARGB8888. It is the renderer's
// target at all times outside ScreenFlip and PresentBackBuffer.
SDL_Texture* BackBuffer();
int ScreenWidth();
int ScreenHeight();

// The draw state that SetDrawBlendMode, SetDrawMode and SetDrawBright set.
struct DrawState {
  int blendMode = 0;     // DX_BLENDMODE_NOBLEND or DX_BLENDMODE_ALPHA
  int blendParam = 255;  // 0 to 255 (alpha for DX_BLENDMODE_ALPHA)
  int drawMode = 0;      // DX_DRAWMODE_NEAREST or DX_DRAWMODE_BILINEAR
  int brightRed = 255, brightGreen = 255, brightBlue = 255;  // 0 to 255
};
const DrawState& CurrentDrawState();
// The alpha a draw takes under the current blend mode: the blend parameter
// under alpha blending, else 255.
Uint8 DrawAlpha();

// Prepares `texture` for one draw under the current state: blend mode (blended
// when `useAlpha` (the texture's own alpha counts) or when alpha blending is
// on), alpha mod (the blend parameter under alpha blending, else 255), colour
// mod (the brightness when `useBright`, else white) and scale mode (the draw
// mode). Cheap: no allocation.
void ApplyDrawState(SDL_Texture* texture, bool useAlpha, bool useBright);
// The same for SDL_RenderFill*/SDL_RenderGeometry with a plain colour: sets the
// renderer's blend mode and returns the colour with the alpha to draw with.
SDL_Color ShapeColour(SDL_Color colour);

// Decodes a GetColor value. False for 0, the colourless value, which draws
// nothing.
bool DecodeColour(unsigned int colour, SDL_Color& out);

// --- What the back buffer was drawn with -------------------------------------

// Every call that draws or sets the draw state passes here once it is done:
// `function` is the kit function's name ("DrawGraph"), `args` its arguments in
// the order of the call (colours as their unsigned values, texts left out),
// `result` its return value, `text` the Shift-JIS bytes of a text call. With
// the draw state, the call joins what the back buffer was drawn with since its
// last full clear: a frame drawn with the very calls of the frame the window
// shows is the same picture, which ScreenFlip then does not show again. While
// a test records, the call is recorded too (Record).
void NoteDraw(const char* function, std::initializer_list<double> args, int result, std::string_view text = {});
// A clear of the whole back buffer: what was drawn before it no longer counts.
void NoteFullClear();
// Something drew on the window apart from the frames (the quit question), or
// the window lost what it showed: the next frame is shown, whatever it is.
void ForgetShownFrame();

// Adds one call to the test recording, with the current blend, draw mode and
// bright state; `utf8Text` is the text of a text call in UTF-8. Does nothing
// unless a test records.
bool IsRecording();
void Record(const char* function, std::initializer_list<double> args, int result,
            std::string utf8Text = {});

// --- Modal dialogs in the game's window (the quit question) -----------------

// Copies the back buffer to the window and presents it, without counting a
// frame or pacing. The back buffer stays the render target and keeps its
// content.
void PresentBackBuffer();
// Takes the next event for a modal dialog, waiting up to `timeoutMs` (0: do
// not wait). Every event first goes through the kit's own handling (held keys,
// the close button, termination), so nothing is lost to the game. Returns
// false when no event came.
bool NextModalEvent(SDL_Event& event, int timeoutMs);
// The kit's key code (KEY_INPUT_*) of a physical key, or 0 when it has none.
int KeyCodeFromScancode(SDL_Scancode scancode);
// The physical key of a kit key code, or SDL_SCANCODE_UNKNOWN.
SDL_Scancode ScancodeFromKeyCode(int keyCode);
// Ends the frame for the keys pressed during it (ScreenFlip), or drops the
// presses a modal dialog took for itself.
void ForgetKeyPresses();
// True once SIGINT, SIGTERM or SIGHUP arrived (or SDL asked to quit): a modal
// dialog should give up and let ProcessMessage end the loop.
bool TerminationRequested();

// --- Text (kit text units: Text.cpp, Font.cpp, MessageBox.cpp) ------------

// Starts SDL2_ttf and opens the Japanese face, once per DxLib_Init (DxLib_End
// stops it again through RegisterShutdown). False, with the reason on
// standard error, when no usable Japanese face is installed.
bool StartText();
// Puts the quit question's test hooks back to their defaults (Test::Reset).
void ResetQuestionHooks();

}  // namespace DxLib::Internal
