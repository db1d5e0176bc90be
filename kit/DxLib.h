// The platform layer of Tarvelle: window, frame, drawing, images, text, keys
// and random numbers, on SDL2, SDL2_ttf, fontconfig, libpng and iconv.
//
// Every text that crosses this interface is Shift-JIS (CP932) bytes, as the
// game keeps its texts; the kit converts to UTF-8 only where a text meets SDL,
// a font, a file name or the terminal.
//
// Threads: the kit is called from the main thread only (the thread that
// called DxLib_Init). The search threads of the computer players never call
// it, but for ToTerminalText, which holds no state of the window. The kit
// checks this on every call and aborts with a clear message.
//
// Functions return 0 on success and -1 on failure unless said otherwise; a
// call before DxLib_Init or after DxLib_End fails and does nothing harmful.
// Set-up calls made before DxLib_Init are stored and applied there.
#pragma once

#include <string>
#include <string_view>

// Windows-style names the game uses.
inline constexpr int TRUE = 1;
inline constexpr int FALSE = 0;
using HWND = void*;
inline constexpr unsigned int MB_YESNO = 0x04;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// A modal yes/no question drawn in the game's window over its last frame, in
// the game's Japanese face: Y or Return or a click on "はい" means yes; N or
// Escape or a click on "いいえ" or the close button means no. SIGINT,
// SIGTERM or SIGHUP ends it with no (and ProcessMessage then ends the loop).
// Returns IDYES or IDNO.
int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned int type);

namespace DxLib {

struct RECT {
  long left, top, right, bottom;
};

inline constexpr int DX_SCREEN_BACK = -2;
inline constexpr int DX_BLENDMODE_NOBLEND = 0;
inline constexpr int DX_BLENDMODE_ALPHA = 1;
inline constexpr int DX_DRAWMODE_NEAREST = 0;
inline constexpr int DX_DRAWMODE_BILINEAR = 1;
inline constexpr int DX_MOVIEPLAYTYPE_NORMAL = 1;

// Mouse buttons, as the bits of GetMouseInput.
inline constexpr int MOUSE_INPUT_LEFT = 1;
inline constexpr int MOUSE_INPUT_RIGHT = 2;

// Key codes: indices into the 256 entries of GetHitKeyStateAll, by the
// physical position of the key.
inline constexpr int KEY_INPUT_ESCAPE = 1;
inline constexpr int KEY_INPUT_BACK = 14;
inline constexpr int KEY_INPUT_TAB = 15;
inline constexpr int KEY_INPUT_T = 20;
inline constexpr int KEY_INPUT_Y = 21;
inline constexpr int KEY_INPUT_U = 22;
inline constexpr int KEY_INPUT_I = 23;
inline constexpr int KEY_INPUT_RETURN = 28;
inline constexpr int KEY_INPUT_F = 33;
inline constexpr int KEY_INPUT_G = 34;
inline constexpr int KEY_INPUT_H = 35;
inline constexpr int KEY_INPUT_J = 36;
inline constexpr int KEY_INPUT_K = 37;
inline constexpr int KEY_INPUT_LSHIFT = 42;
inline constexpr int KEY_INPUT_Z = 44;
inline constexpr int KEY_INPUT_X = 45;
inline constexpr int KEY_INPUT_C = 46;
inline constexpr int KEY_INPUT_V = 47;
inline constexpr int KEY_INPUT_B = 48;
inline constexpr int KEY_INPUT_N = 49;
inline constexpr int KEY_INPUT_M = 50;
inline constexpr int KEY_INPUT_RSHIFT = 54;
inline constexpr int KEY_INPUT_SPACE = 57;
inline constexpr int KEY_INPUT_CAPSLOCK = 58;
inline constexpr int KEY_INPUT_UP = 200;
inline constexpr int KEY_INPUT_LEFT = 203;
inline constexpr int KEY_INPUT_RIGHT = 205;
inline constexpr int KEY_INPUT_DOWN = 208;
inline constexpr int KEY_INPUT_DELETE = 211;

// Set-up, stored until DxLib_Init applies them.
int SetOutApplicationLogValidFlag(int flag);
int ChangeWindowMode(int flag);
int SetDrawScreen(int screen);
int SetGraphMode(int width, int height, int colourBits, int refreshRate = 60);
int SetMainWindowText(const char* text);
int SetMouseDispFlag(int flag);
int SetWindowSizeChangeEnableFlag(int flag, int fitScreen = TRUE);
int SetWindowUserCloseEnableFlag(int flag);
int SetDXArchiveExtension(const char* extension);  // stored; archives are not read
int SetAlwaysRunFlag(int flag);

// Opens the window (hidden and without display when headless: TARVELLE_HEADLESS=1).
// A failure is reported on standard error and returns -1; the caller should
// end the program with a non-zero status. Without a display (SDL would fall
// back to a video driver that shows nothing) it fails, naming what is missing.
int DxLib_Init();
int DxLib_End();

// The frame: show the back buffer and pace the loop to 60 frames a second.
int ScreenFlip();
// Pumps the window's events; fails once the program was asked to end
// (SIGINT, SIGTERM, or SIGHUP unless the game was started to ignore it, as
// under nohup).
int ProcessMessage();
int ClearDrawScreen(const RECT* clearRect = nullptr);
// Non-zero once per click of the window's close button.
int GetWindowUserCloseFlag(int stateResetFlag = FALSE);
HWND GetMainWindowHandle();
// The signal (SIGINT, SIGTERM or SIGHUP) that asked the program to end in the
// last session, or 0. Still there after DxLib_End, until the next DxLib_Init.
int GetTerminationSignal();

// Input and chance.
// 256 entries, non-zero while held. A key pressed and released since the last
// ScreenFlip counts as held until the next one, so that no tap is lost.
int GetHitKeyStateAll(char* keyStateArray);
int GetMouseInput();
int GetRand(int randMax);  // 0 to randMax inclusive

// Images. Handles are 1 or more and never reused; -1 is a failure. A relative
// path names a file beside the executable, or else in the data folder of an
// installed game (../share/tarvelle from the executable's folder), whatever
// the current folder. Only regular files are read.
int LoadGraph(const char* fileName, int notUse3DFlag = FALSE);
int GetGraphSize(int graphHandle, int* sizeX, int* sizeY);
int DrawGraph(int x, int y, int graphHandle, int transFlag);
int DrawExtendGraph(int x1, int y1, int x2, int y2, int graphHandle, int transFlag);
int DrawExtendGraphF(float x1f, float y1f, float x2f, float y2f, int graphHandle, int transFlag);
int SetDrawMode(int drawMode);
int PlayMovieToGraph(int graphHandle, int playType = DX_MOVIEPLAYTYPE_NORMAL, int sysPlay = FALSE);
int GetMovieStateToGraph(int graphHandle);

// Shapes, colour and blending. A colour from GetColor is never 0: the game
// uses 0 for "no colour".
unsigned int GetColor(int red, int green, int blue);
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fillFlag);
int DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour, int fillFlag);
int SetDrawBlendMode(int blendMode, int blendParam);
int SetDrawBright(int redBright, int greenBright, int blueBright);

// Text, in Shift-JIS. The default font is 16 pixels.
int DrawString(int x, int y, const char* string, unsigned int colour, unsigned int edgeColour = 0);
int DrawFormatString(int x, int y, unsigned int colour, const char* formatString, ...)
    __attribute__((format(printf, 4, 5)));
int DrawStringToHandle(int x, int y, const char* string, unsigned int colour, int fontHandle,
                       unsigned int edgeColour = 0, int verticalFlag = FALSE);
// Width in pixels of exactly strLen bytes of string (not NUL-terminated there).
int GetDrawStringWidth(const char* string, int strLen, int vertFlag = FALSE);
int GetDrawStringWidthToHandle(const char* string, int strLen, int fontHandle, int vertFlag = FALSE);
int CreateFontToHandle(const char* fontName, int size, int thick, int fontType = -1, int charSet = -1,
                       int edgeSize = -1, int italic = FALSE, int handle = -1);

// A text for standard output or standard error, which a terminal reads as
// UTF-8: the Shift-JIS text converted, ASCII byte for byte but for the
// backslash, which is doubled (\\), and a byte that is no Shift-JIS character
// written as \x and two lower-case hex digits (\x83). No text converts to an
// escape, so nothing of the text is lost and none is mistaken for another.
// Any thread may call it, at any time, also while statics are destroyed.
std::string ToTerminalText(std::string_view shiftJis);

}  // namespace DxLib
