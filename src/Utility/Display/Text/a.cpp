/*
 * Wraps text into lines no wider than m_width, measuring with the default font or the text's own,
 * and draws them aligned left, centre or right. Add appends lines and the pop functions trim them;
 * Display picks one of six routines by font kind and alignment, all sharing Display_Body, which
 * stacks lines m_vspace apart until the height limit.
 */
#include "Utility/Display/Text/a.hpp"

#include "DxLib.h"
#include "Utility/Display/Colour/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

bool CheckShiftJisLead(const unsigned char& c)
{
  // Shift_JIS lead bytes: a byte in these ranges starts a two-byte character, so Add measures and
  // breaks it as one unit.
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

Text::Text() : Text(0, 0, 0, FontHandle()) {}

Text::Text(const unsigned int& colour, const int& width, const int& vspace, const FontHandle& font)
    : m_colour(colour), m_width(width), m_vspace(vspace), m_lines(), m_font(font), m_set(false),
      m_alignment("left")
{
}

const std::string& Text::TooShortMessage()
{
  static const std::string message = "テキストボックスの長さが短すぎます。";
  return message;
}

int Text::Width_Body(const char* text, const std::size_t& count, const bool& to_handle) const
{
  if (!to_handle) {
    return DxLib::GetDrawStringWidth(text, static_cast<int>(count), FALSE);
  }
  return DxLib::GetDrawStringWidthToHandle(text, static_cast<int>(count), m_font.m_font_handle,
                                           FALSE);
}

void Text::Add(const std::string& text)
{
  if (text.empty()) {
    // An empty text still adds one blank line.
    m_lines.push_back(std::string());
    return;
  }
  std::size_t s = 0;
  std::size_t i = 0;
  int w = 0;
  while (i < text.size()) {
    const std::size_t n =
        CheckShiftJisLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    const int c = Width_Body(text.data() + i, n, !m_font.m_default_font);
    // Width 20 with characters 8 wide: 8 and 16 fit, and the third starts a new line at width 8.
    if (w + c <= m_width) {
      w += c;
    } else if (i == 0) {
      m_lines = VLArray<std::string>();
      // A width too small for the first character replaces all lines, earlier ones included, by
      // the too-short message.
      m_lines.push_back(TooShortMessage());
      return;
    } else {
      m_lines.push_back(text.substr(s, i - s));
      s = i;
      w = c;
    }
    i += n;
  }
  m_lines.push_back(text.substr(s));
}

template <typename Offset>
void Text::Display_Body(const int& x, const int& y, const unsigned int& limit,
                        const bool& to_handle, Offset offset) const
{
  long long k = 0;
  for (const std::string& line : m_lines) {
    // A line is drawn only if it ends within limit: vspace 20 and limit 50 draw two lines.
    if ((k + 1) * m_vspace > static_cast<long long>(limit)) {
      break;
    }
    const int line_y = y + static_cast<int>(k * m_vspace);
    // The offset gives the alignment: 0, half the spare width, or all of it.
    const int line_x = x + offset(line);
    if (to_handle) {
      DxLib::DrawStringToHandle(line_x, line_y, line.c_str(), m_colour, m_font.m_font_handle, 0,
                                FALSE);
    } else {
      DxLib::DrawString(line_x, line_y, line.c_str(), m_colour, 0);
    }
    ++k;
  }
}

void Text::Display(const int& x, const int& y, const unsigned int& limit) const
{
  if (m_colour == static_cast<unsigned int>(colourless())) {
    return;
  }
  // An alignment other than the three names draws nothing.
  if (m_font.m_default_font) {
    if (m_alignment == "left") {
      Display_left(x, y, limit);
    } else if (m_alignment == "centre") {
      Display_centre(x, y, limit);
    } else if (m_alignment == "right") {
      Display_right(x, y, limit);
    }
  } else {
    if (m_alignment == "left") {
      DisplayToHandle_left(x, y, limit);
    } else if (m_alignment == "centre") {
      DisplayToHandle_centre(x, y, limit);
    } else if (m_alignment == "right") {
      DisplayToHandle_right(x, y, limit);
    }
  }
}

void Text::Display_left(const int& x, const int& y, const unsigned int& limit) const
{
  Display_Body(x, y, limit, false, [](const std::string&) { return 0; });
}

void Text::Display_centre(const int& x, const int& y, const unsigned int& limit) const
{
  Display_Body(x, y, limit, false, [this](const std::string& line) {
    return (m_width - Width_Body(line.c_str(), line.size(), false)) / 2;
  });
}

void Text::Display_right(const int& x, const int& y, const unsigned int& limit) const
{
  Display_Body(x, y, limit, false, [this](const std::string& line) {
    return m_width - Width_Body(line.c_str(), line.size(), false);
  });
}

void Text::DisplayToHandle_left(const int& x, const int& y, const unsigned int& limit) const
{
  Display_Body(x, y, limit, true, [](const std::string&) { return 0; });
}

void Text::DisplayToHandle_centre(const int& x, const int& y, const unsigned int& limit) const
{
  Display_Body(x, y, limit, true, [this](const std::string& line) {
    return (m_width - Width_Body(line.c_str(), line.size(), true)) / 2;
  });
}

void Text::DisplayToHandle_right(const int& x, const int& y, const unsigned int& limit) const
{
  Display_Body(x, y, limit, true, [this](const std::string& line) {
    return m_width - Width_Body(line.c_str(), line.size(), true);
  });
}

void Text::pop_back(const unsigned int& n)
{
  // Asking to remove more lines than exist removes none.
  if (n == 0 || n > m_lines.m_size) {
    return;
  }
  for (unsigned int i = 0; i < n; ++i) {
    m_lines.pop_back();
  }
}

void Text::pop_front(const unsigned int& n)
{
  if (n == 0 || n > m_lines.m_size) {
    return;
  }
  for (unsigned int i = 0; i < n; ++i) {
    m_lines.pop_front();
  }
}

void Text::pop_back_blank()
{
  while (CheckBackBlank()) {
    m_lines.pop_back();
  }
}

void Text::pop_front_blank()
{
  while (CheckFrontBlank()) {
    m_lines.pop_front();
  }
}

bool Text::CheckBackBlank() const
{
  // The size check comes first, so an empty list is never dereferenced at end() minus one.
  return m_lines.m_size > 0 && (*--m_lines.end()).empty();
}

bool Text::CheckFrontBlank() const
{
  return m_lines.m_size > 0 && (*m_lines.begin()).empty();
}

std::string Text::GetString() const
{
  // Only the first line, or "empty text" when there are none.
  return m_lines.m_size == 0 ? std::string("empty text") : *m_lines.begin();
}

void DisplayInFade(const Text& t, const int& x, const int& y)
{
  // A fade drawn without a height shows lines down to 1000 pixels.
  t.Display(x, y, 1000);
}

void DisplayInFade(const Text& t, const int& x, const int& y, const int& height)
{
  // A negative height becomes 0, so no line is drawn unless vspace is 0 or less.
  t.Display(x, y, height < 0 ? 0u : static_cast<unsigned int>(height));
}
