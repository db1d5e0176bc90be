#include "ShiftJis.hpp"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <unordered_map>

#include "DxLib.h"

namespace DxLib::Internal {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Texts repeat every frame (labels, counters); a bounded cache keeps iconv off
// the frame's path without growing without limit on ever-changing numbers.
constexpr std::size_t kCacheLimit = 4096;

// What stands for the bytes of a broken character: the replacement
// character where a text is drawn or names a file, the bytes themselves,
// escaped, where it is read on a terminal.
enum class Broken { Replace, Escape };

void WriteBroken(std::string& out, const char* bytes, std::size_t count, Broken broken) {
  if (broken == Broken::Replace) {
    out += kReplacement;
    return;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  for (std::size_t k = 0; k < count; ++k) {
    const auto byte = static_cast<unsigned char>(bytes[k]);
    out += "\\x";
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0xF]);
  }
}

// Never destroyed (see TheConverter), so the iconv handle is never closed.
struct Converter {
  std::mutex mutex;
  iconv_t handle = iconv_open("UTF-8", "CP932");
  std::unordered_map<std::string, std::string> cache;

  // One character of 1 or 2 bytes; false when iconv cannot map it.
  bool ConvertOne(const char* bytes, std::size_t length, std::string& out) {
    if (handle == reinterpret_cast<iconv_t>(-1)) return false;
    char input[2] = {bytes[0], length > 1 ? bytes[1] : '\0'};
    char output[16];
    char* in = input;
    char* outPtr = output;
    std::size_t inLeft = length;
    std::size_t outLeft = sizeof output;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
    const std::size_t result = iconv(handle, &in, &inLeft, &outPtr, &outLeft);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return false;
    out.append(output, static_cast<std::size_t>(outPtr - output));
    return true;
  }

  std::string Convert(const char* bytes, std::size_t count, Broken broken) {
    std::string out;
    out.reserve(count * 3 / 2 + 4);
    std::size_t i = 0;
    while (i < count) {
      const auto lead = static_cast<unsigned char>(bytes[i]);
      if (lead < 0x80) {  // ASCII, including NUL, maps to itself
        // Escaped, a backslash of the text itself is doubled, so that no
        // text reads like the escape of a broken byte.
        if (lead == '\\' && broken == Broken::Escape) out.push_back('\\');
        out.push_back(static_cast<char>(lead));
        ++i;
        continue;
      }
      const std::size_t length = CharLength(lead);
      if (i + length > count) {  // a lead byte cut off at the end
        WriteBroken(out, bytes + i, 1, broken);
        break;
      }
      if (!ConvertOne(bytes + i, length, out)) {
        // A pair that maps to nothing is one broken character, unless its
        // second byte is ASCII: that one is kept, as it may be a real "\\" or
        // letter after a stray lead byte.
        const std::size_t skipped = (length == 2 && static_cast<unsigned char>(bytes[i + 1]) >= 0x80) ? 2 : 1;
        WriteBroken(out, bytes + i, skipped, broken);
        i += skipped;
        continue;
      }
      i += length;
    }
    return out;
  }
};

Converter& TheConverter() {
  // Leaked on purpose, as the error lock is: every report line passes
  // through here, and a report may still come from a thread or from a
  // static's destructor while the statics are destroyed.
  static Converter* const converter = new Converter;
  return *converter;
}

}  // namespace

std::size_t CharLength(unsigned char lead) {
  return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
}

std::string ToUtf8(const char* bytes, std::size_t count) {
  if (bytes == nullptr || count == 0) return {};
  Converter& converter = TheConverter();
  std::string key(bytes, count);
  std::lock_guard lock(converter.mutex);
  if (auto found = converter.cache.find(key); found != converter.cache.end()) return found->second;
  std::string converted = converter.Convert(bytes, count, Broken::Replace);
  if (converter.cache.size() >= kCacheLimit) converter.cache.clear();
  converter.cache.emplace(std::move(key), converted);
  return converted;
}

std::string ToUtf8(std::string_view bytes) { return ToUtf8(bytes.data(), bytes.size()); }

}  // namespace DxLib::Internal

namespace DxLib {

using namespace Internal;

std::string ToTerminalText(std::string_view bytes) {
  const auto plain = [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\\'; };
  if (std::all_of(bytes.begin(), bytes.end(), plain)) return std::string(bytes);
  Converter& converter = TheConverter();
  std::lock_guard lock(converter.mutex);
  return converter.Convert(bytes.data(), bytes.size(), Broken::Escape);
}

}  // namespace DxLib
