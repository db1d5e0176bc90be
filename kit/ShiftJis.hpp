// Shift-JIS (CP932) to UTF-8: the one place where the game's texts are turned
// into what SDL, the fonts, the file system and the terminal expect (the
// terminal's form is DxLib::ToTerminalText).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace DxLib::Internal {

// Number of bytes of the character that starts with `lead`: 2 for a lead byte
// (0x81-0x9F, 0xE0-0xFC), otherwise 1.
std::size_t CharLength(unsigned char lead);

// Converts exactly `count` bytes of CP932 text to UTF-8. Never reads past
// `count`; a lone lead byte at the end, an invalid pair or an unmapped byte
// becomes U+FFFD and the conversion goes on with the next character.
// Thread-safe; repeated texts come from a cache.
std::string ToUtf8(const char* bytes, std::size_t count);
std::string ToUtf8(std::string_view bytes);

}  // namespace DxLib::Internal
