// What the kit's text units share: the started text system, the font behind a
// handle, and measuring and drawing exactly `count` bytes of CP932 text.
// Main thread only.
#pragma once

#include <cstddef>

#include "Font.hpp"
#include "KitInternal.hpp"

namespace DxLib::Internal {

// The handle that stands for the default font (16 pixels).
inline constexpr int kDefaultFontHandle = -1;
// DrawFormatString formats into a buffer of this many bytes; a longer result
// is cut at the last whole character.
inline constexpr std::size_t kFormatBufferSize = 1024;

// The font of a handle (kDefaultFontHandle for the default font); null for
// an unknown handle or without a face.
Font* TextFont(int fontHandle);
// The width of `count` bytes of `text` (less if a NUL comes first).
int MeasureText(Font& font, const char* text, std::size_t count);
// Draws `count` bytes of `text` with the line's top-left at (x, y) on the
// current render target, in a GetColor colour under the current blend mode.
// The colourless value 0 draws nothing. Returns 0.
int DrawText(Font& font, int x, int y, const char* text, std::size_t count, unsigned int colour);
// The largest count of bytes, at most `count`, that ends on a whole CP932
// character of `text`: a cut never leaves half a two-byte character.
std::size_t CutAtCharacter(const char* text, std::size_t count);

}  // namespace DxLib::Internal
