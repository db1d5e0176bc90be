/*
 * Builds a text box whose height never changes. The constructor works out how many lines of the
 * given spacing fit between the top and bottom offsets, and it builds the board and frame once at
 * that height. Buf holds the newest line back and commits the one before it through TextBox::Add.
 * CheckOver counts a held line too, and Display uses it to decide whether to draw a small triangle
 * in the lower-right corner. The text is drawn within m_text_height.
 */
#include "Utility/Display/TextBox/FixedHeight/a.hpp"

#include "DxLib.h"
#include "Utility/Display/Colour/a.hpp"
#include "Utility/Display/Fade/a_Body.hpp"
#include "Utility/VLArray/a_Body.hpp"

const std::string& FixedHeightTextBox::nobuf()
{
  // Buffered lines are compared with this text by value, so a line equal to it counts as no
  // buffered line.
  static const std::string m_nobuf = "bufが設定されていません。";
  return m_nobuf;
}

FixedHeightTextBox::FixedHeightTextBox(const std::string& style, const int& x, const int& y,
                                       const int& width, const int& height, const int& frame_size,
                                       const int& top_margin, const int& left_margin,
                                       const int& vspace, const FontHandle& font,
                                       const std::string& buf)
    : TextBox(style, x, y, width, frame_size, top_margin, left_margin, vspace, font),
      m_fixed_height(height), m_text_height(0), m_max_lines(0), m_box(), m_frame(), m_buf(buf)
{
  // A box too low for its margins has no room for text rather than a
  // negative one, and a spacing of 0 shows no lines rather than dividing by 0.
  m_text_height = m_fixed_height + vspace - 2 * m_text_top;
  if (m_text_height < 0) {
    m_text_height = 0;
  }
  m_max_lines = vspace > 0 ? m_text_height / vspace : 0;
  m_box = Box(x, y, x + width - 1, y + m_fixed_height - 1, m_box_colour);
  // The frame sits one pixel up and to the left of the board, the same way TextBox::DisplayFrame
  // places it.
  m_frame = Frame(x - 1, y - 1, x + width - 2, y + m_fixed_height - 2, frame_size,
                  to_FrameColourR(style), to_FrameColourG(style), to_FrameColourB(style));
}

FixedHeightTextBox::FixedHeightTextBox()
    : FixedHeightTextBox("", 0, 0, 0, 0, 0, 0, 0, 0, FontHandle())
{
}

FixedHeightTextBox& FixedHeightTextBox::operator=(const FixedHeightTextBox& box)
{
  TextBox::operator=(box);
  m_fixed_height = box.m_fixed_height;
  m_text_height = box.m_text_height;
  m_max_lines = box.m_max_lines;
  m_box = box.m_box;
  m_frame = box.m_frame;
  m_buf = box.m_buf;
  m_text.Restart();
  return *this;
}

FixedHeightTextBox::~FixedHeightTextBox() = default;

void FixedHeightTextBox::Set(const char* text)
{
  Set(std::string(text));
}

void FixedHeightTextBox::Set(const std::string& text)
{
  TextBox::Set(text);
  m_buf = nobuf();
}

void FixedHeightTextBox::Buf(const std::string& line)
{
  // The first call after Set only stores the line. Nothing reaches the text until a second line
  // arrives.
  if (m_buf != nobuf()) {
    Add(m_buf);
  }
  m_buf = line;
}

bool FixedHeightTextBox::CheckOver() const
{
  // The sum is widened so that adding one for the buffered line and comparing with the signed
  // m_max_lines cannot wrap.
  const long long lines = static_cast<long long>(m_text.m_t.m_lines.m_size) + (m_buf != nobuf() ? 1 : 0);
  return lines > m_max_lines;
}

void FixedHeightTextBox::DisplayText(const int& text_blend_mode, const int& text_blend_param) const
{
  DisplayText_Body(text_blend_mode, text_blend_param, &m_text_height);
}

void FixedHeightTextBox::Display(const int& box_blend_mode, const int& box_blend_param,
                                 const int& text_blend_mode, const int& text_blend_param) const
{
  m_box.Display(box_blend_mode, box_blend_param);
  DisplayText(text_blend_mode, text_blend_param);
  const unsigned int colour = m_text.m_t.m_colour;
  // Colourless text draws no triangle either, so a textless style shows no mark.
  if (CheckOver() && colour != static_cast<unsigned int>(colourless())) {
    const int r = m_x + m_width;
    const int b = m_y + m_fixed_height;
    const int spacing = m_text.m_t.m_vspace;
    // The right angle sits at the bottom-right corner. With a spacing of 20 and offsets of 10, the
    // legs run 30 pixels left and 30 pixels up from (r, b).
    DxLib::DrawTriangle(r - spacing - m_text_left, b, r, b - spacing - m_text_top, r, b, colour,
                        TRUE);
  }
  // The frame is drawn last so that it lies over the edges of the board and the triangle.
  m_frame.Display();
}

void DisplayInFade(const FixedHeightTextBox& box)
{
  box.Display(0, 255, 0, 255);
}

void DisplayInFade(const FixedHeightTextBox& box, const int& box_blend_mode,
                   const int& box_blend_param)
{
  box.Display(box_blend_mode, box_blend_param, 0, 255);
}
