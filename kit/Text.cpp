// Text of the kit: drawing and measuring Shift-JIS strings with the Japanese
// face, the default font and the fonts made by CreateFontToHandle.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "DxLib.h"
#include "Font.hpp"
#include "KitInternal.hpp"
#include "ShiftJis.hpp"
#include "TextDraw.hpp"

namespace DxLib::Internal {

namespace {

bool g_textStarted = false;

void StopText() {
  TextEnd();
  g_textStarted = false;
}

// The bytes of a text up to `count` or its first NUL, whichever comes first:
// a width is asked for exactly `count` bytes, which need not be terminated.
std::size_t BoundedLength(const char* text, std::size_t count) {
  const void* nul = std::memchr(text, '\0', count);
  return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : count;
}

}  // namespace

bool StartText() {
  if (g_textStarted) return true;
  RegisterShutdown(&StopText);
  if (!TextInit()) return false;
  g_textStarted = true;
  return true;
}

Font* TextFont(int fontHandle) {
  if (!StartText()) return nullptr;
  return fontHandle == kDefaultFontHandle ? Fonts().BySize(kDefaultFontSize) : Fonts().ByHandle(fontHandle);
}

int MeasureText(Font& font, const char* text, std::size_t count) {
  return font.Width(CodePoints(text, BoundedLength(text, count)));
}

std::size_t CutAtCharacter(const char* text, std::size_t count) {
  std::size_t i = 0;
  while (i < count) {
    const std::size_t length = CharLength(static_cast<unsigned char>(text[i]));
    if (i + length > count) break;
    i += length;
  }
  return i;
}

int DrawText(Font& font, int x, int y, const char* text, std::size_t count, unsigned int colour) {
  SDL_Color rgb;
  if (!DecodeColour(colour, rgb)) return 0;  // the colourless value draws nothing
  const Uint8 alpha = DrawAlpha();
  if (alpha == 0) return 0;
  font.Draw(Renderer(), x, y, CodePoints(text, BoundedLength(text, count)), rgb, alpha);
  return 0;
}

}  // namespace DxLib::Internal

namespace DxLib {

using namespace Internal;

namespace {

// One text call: draw `text` (exactly `count` bytes) with the font behind
// `fontHandle`, and note it (NoteDraw).
int DrawAndRecord(const char* function, std::initializer_list<double> args, int x, int y, const char* text,
                  std::size_t count, unsigned int colour, int fontHandle) {
  int result = -1;
  if (Ready(function) && text != nullptr) {
    if (Font* font = TextFont(fontHandle)) result = DrawText(*font, x, y, text, count, colour);
  }
  NoteDraw(function, args, result, text ? std::string_view(text, BoundedLength(text, count)) : std::string_view());
  return result;
}

}  // namespace

int DrawString(int x, int y, const char* string, unsigned int colour, unsigned int edgeColour) {
  // The text is drawn as it stands: it is never a format.
  const std::size_t count = string ? std::strlen(string) : 0;
  return DrawAndRecord("DrawString", {double(x), double(y), double(colour), double(edgeColour)}, x, y, string,
                       count, colour, kDefaultFontHandle);
}

int DrawFormatString(int x, int y, unsigned int colour, const char* formatString, ...) {
  // Format first, into a bounded buffer, then draw the result as a plain
  // text. A CP932 trail byte is never '%', so the format's own Japanese
  // passes through vsnprintf unharmed.
  char buffer[kFormatBufferSize];
  int length = -1;
  if (formatString != nullptr) {
    va_list args;
    va_start(args, formatString);
    length = std::vsnprintf(buffer, sizeof buffer, formatString, args);
    va_end(args);
  }
  if (length < 0) {
    CheckMainThread("DrawFormatString");
    NoteDraw("DrawFormatString", {double(x), double(y), double(colour)}, -1);
    return -1;
  }
  const bool cut = static_cast<std::size_t>(length) >= sizeof buffer;
  const std::size_t count = cut ? CutAtCharacter(buffer, sizeof buffer - 1) : static_cast<std::size_t>(length);
  return DrawAndRecord("DrawFormatString", {double(x), double(y), double(colour)}, x, y, buffer, count, colour,
                       kDefaultFontHandle);
}

int DrawStringToHandle(int x, int y, const char* string, unsigned int colour, int fontHandle,
                       unsigned int edgeColour, int verticalFlag) {
  const std::size_t count = string ? std::strlen(string) : 0;
  return DrawAndRecord("DrawStringToHandle",
                       {double(x), double(y), double(colour), double(fontHandle), double(edgeColour),
                        double(verticalFlag)},
                       x, y, string, count, colour, fontHandle);
}

int GetDrawStringWidth(const char* string, int strLen, int /*vertFlag*/) {
  return GetDrawStringWidthToHandle(string, strLen, kDefaultFontHandle);
}

int GetDrawStringWidthToHandle(const char* string, int strLen, int fontHandle, int /*vertFlag*/) {
  if (!Ready("GetDrawStringWidthToHandle") || string == nullptr || strLen < 0) return -1;
  Font* font = TextFont(fontHandle);
  if (!font) return -1;
  return MeasureText(*font, string, static_cast<std::size_t>(strLen));
}

int CreateFontToHandle(const char* /*fontName*/, int size, int /*thick*/, int /*fontType*/, int /*charSet*/,
                       int /*edgeSize*/, int /*italic*/, int /*handle*/) {
  // The name is a label of the game's, not an installed face: every font is
  // the one Japanese face, regular weight, anti-aliased, at `size` pixels.
  if (!Ready("CreateFontToHandle") || !StartText()) return -1;
  return Fonts().CreateHandle(size);
}

}  // namespace DxLib
