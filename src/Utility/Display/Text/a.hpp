#pragma once
// Shift-JIS text kept as lines no wider than a width in pixels, drawn left,
// centred or right-aligned in the kit's default font or a font of its own.
#include <string>

#include "Utility/Display/Font/a.hpp"
#include "Utility/VLArray/a.hpp"

class Text {
public:
  unsigned int m_colour;     // colourless() draws nothing
  int m_width;               // no line is wider; the width for alignment
  int m_vspace;              // line k is drawn k × m_vspace below the first
  VLArray<std::string> m_lines;
  FontHandle m_font;
  bool m_set;                // the owner has set a text (not the placeholder)
  std::string m_alignment;   // "left", "centre" or "right"

  Text();
  Text(const unsigned int& colour, const int& width, const int& vspace, const FontHandle& font);

  // Appends the text as new lines, breaking before a character that would
  // make a line wider than m_width. If the first character alone is too
  // wide, every line is replaced by the too-short message.
  void Add(const std::string& text);

  // Draws the lines from (x, y) downwards while (k + 1) × m_vspace ≤ limit.
  void Display(const int& x, const int& y, const unsigned int& limit) const;
  void Display_left(const int& x, const int& y, const unsigned int& limit) const;
  void Display_centre(const int& x, const int& y, const unsigned int& limit) const;
  void Display_right(const int& x, const int& y, const unsigned int& limit) const;
  void DisplayToHandle_left(const int& x, const int& y, const unsigned int& limit) const;
  void DisplayToHandle_centre(const int& x, const int& y, const unsigned int& limit) const;
  void DisplayToHandle_right(const int& x, const int& y, const unsigned int& limit) const;

  // Remove the last or first n lines; nothing when n is 0 or above the count.
  void pop_back(const unsigned int& n);
  void pop_front(const unsigned int& n);
  // Remove empty lines from the end or the start.
  void pop_back_blank();
  void pop_front_blank();
  bool CheckBackBlank() const;
  bool CheckFrontBlank() const;
  // The first line, or "empty text".
  std::string GetString() const;

  // The text that replaces a text whose first character does not fit.
  static const std::string& TooShortMessage();

private:
  // The width in pixels of count bytes of text, in the font handle or the
  // kit's default font.
  int Width_Body(const char* text, const std::size_t& count, const bool& to_handle) const;
  // Draws the lines; offset(line width) gives each line's x offset.
  template <typename Offset>
  void Display_Body(const int& x, const int& y, const unsigned int& limit, const bool& to_handle,
                    Offset offset) const;
};

// A fade draws its text within 1000 pixels, or within a given height; a
// negative height leaves no room for any line.
void DisplayInFade(const Text& t, const int& x, const int& y);
void DisplayInFade(const Text& t, const int& x, const int& y, const int& height);

// Whether byte c starts a two-byte Shift-JIS character.
bool CheckShiftJisLead(const unsigned char& c);
