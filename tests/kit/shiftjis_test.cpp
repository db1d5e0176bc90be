// The conversion of the game's Shift-JIS texts to UTF-8, for SDL and the
// fonts and for the terminal.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DxLib.h"
#include "ShiftJis.hpp"

using DxLib::Internal::CharLength;
using DxLib::Internal::ToUtf8;

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
const std::string kBad = U8(u8"\uFFFD");

// Exactly `text` in a buffer of its own size, so that a read past the end is
// caught by AddressSanitizer.
std::string Convert(const std::string& text) {
  std::unique_ptr<char[]> exact(new char[text.size() == 0 ? 1 : text.size()]);
  std::memcpy(exact.get(), text.data(), text.size());
  return ToUtf8(exact.get(), text.size());
}

}  // namespace

TEST(ShiftJis, CharLengthOfLeadBytes) {
  for (int b = 0; b < 256; ++b) {
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(CharLength(static_cast<unsigned char>(b)), lead ? 2u : 1u) << b;
  }
}

TEST(ShiftJis, ConvertsTheGamesTexts) {
  const struct {
    std::string shiftJis;
    std::string utf8;
  } cases[] = {
      {"", ""},
      {"Tarvelle", "Tarvelle"},
      {"Tarvelleを終了しますか？", U8(u8"Tarvelleを終了しますか？")},
      {"image/プロペット（その１）.png", U8(u8"image/プロペット（その１）.png")},
      {"ソ表\\", U8(u8"ソ表\\")},  // trail bytes 0x5C are no backslash
      {"落下速度：　　　　 %d", U8(u8"落下速度：　　　　 %d")},
      {"\xB1\xDF", U8(u8"ｱﾟ")},  // half-width katakana, one byte each
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Convert(c.shiftJis), c.utf8) << c.utf8;
    EXPECT_EQ(Convert(c.shiftJis), c.utf8) << "again, from the cache";
  }
}

TEST(ShiftJis, BrokenBytesBecomeReplacementCharacters) {
  const struct {
    std::string shiftJis;
    std::string utf8;
  } cases[] = {
      {"\x83", kBad},                             // a lone lead byte at the end
      {"ab\x83", "ab" + kBad},
      {"\x81\x20x", kBad + " x"},                 // an invalid pair keeps its second byte
      {"\x80", kBad},
      {"\xFF\xFD", kBad + kBad},
      {"\x85\x40", kBad + "@"},                   // an unassigned pair keeps an ASCII second byte
      {"\x85\x9F!", kBad + "!"},                  // and is one character otherwise
      {"\xFC\xFC\x83\x5C", kBad + U8(u8"ソ")},
  };
  for (const auto& c : cases) EXPECT_EQ(Convert(c.shiftJis), c.utf8) << c.utf8;
  // Never past the count given.
  EXPECT_EQ(ToUtf8("\x83\x5C", 1), kBad);
  EXPECT_EQ(ToUtf8("abc", 2), "ab");
  EXPECT_EQ(ToUtf8(nullptr, 5), "");
}

// For the terminal, a broken character keeps its bytes, escaped: a report
// must not lose what it names. ASCII is left byte for byte, but for the
// backslash, doubled so that no text reads like an escape.
TEST(ShiftJis, TerminalTextEscapesWhatIsNoCharacter) {
  const struct {
    std::string shiftJis;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"Error #0 indicated at\t\\x41", "Error #0 indicated at\t\\\\x41"},
      {"file == \"image/プロペット（その１）.png\"", U8(u8"file == \"image/プロペット（その１）.png\"")},
      {"ソ表\\", U8(u8"ソ表") + "\\\\"},              // trail bytes 0x5C are no backslash
      {"C:\\dir\\x83", "C:\\\\dir\\\\x83"},
      {"\\x83 \x83", "\\\\x83 \\x83"},              // the text \x83, then the byte 0x83
      {"\x85\\", "\\x85\\\\"},                     // an unmapped pair keeps its backslash
      {"\xB1\xDF", U8(u8"ｱﾟ")},
      {"ab\x83", "ab\\x83"},                      // a lone lead byte at the end
      {"\x81\x20x", "\\x81 x"},                   // an invalid pair keeps its second byte
      {"\x80\xFF\xFD", "\\x80\\xff\\xfd"},
      {"\x85\x9F!", "\\x85\\x9f!"},               // one broken character of two bytes
      {"\xFC\xFC\x83\x5C", "\\xfc\\xfc" + U8(u8"ソ")},
  };
  for (const auto& c : cases) EXPECT_EQ(DxLib::ToTerminalText(c.shiftJis), c.shown) << c.shown;
  // The four characters \x83 and the byte 0x83 no longer print alike.
  EXPECT_NE(DxLib::ToTerminalText("\\x83"), DxLib::ToTerminalText("\x83"));
}

TEST(ShiftJis, SafeFromManyThreads) {
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &failures] {
      for (int i = 0; i < 300; ++i) {
        const std::string text = "連鎖" + std::to_string(i % 50 + t);
        if (ToUtf8(text) != U8(u8"連鎖") + std::to_string(i % 50 + t)) ++failures[static_cast<std::size_t>(t)];
        if (DxLib::ToTerminalText(text + "\x83") != U8(u8"連鎖") + std::to_string(i % 50 + t) + "\\x83") {
          ++failures[static_cast<std::size_t>(t)];
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}
