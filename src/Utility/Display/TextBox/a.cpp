/*
 * Builds the growing text box. The constructor turns the style into a frame mode and colours,
 * narrows the text to the box width less the left offset on both sides, and loads a placeholder
 * line. Add and Set work the height out from the line count. Display draws board, text and frame
 * in that order, and the board and frame are built afresh at the current height on every call.
 */
#include "Utility/Display/TextBox/a.hpp"

#include "DxLib.h"
#include "Utility/Display/Box/a.hpp"
#include "Utility/Display/Fade/a_Body.hpp"
#include "Utility/Display/Frame/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

TextBox::TextBox(const std::string& style, const int& x, const int& y, const int& width,
                 const int& frame_size, const int& top_margin, const int& left_margin,
                 const int& vspace, const FontHandle& font)
    : PositionHandle(x, y), TextBoxBody()
{
  m_frame_mode = to_FrameMode(style);
  m_frame_size = frame_size;
  m_box_colour = to_BoxColour(style);
  m_width = width;
  m_height = 0;
  m_text_top = frame_size + top_margin;
  m_text_left = frame_size + left_margin;
  // For a width of 200, a frame of 2 and a left margin of 8, the left offset is 10 and the text
  // may be 180 pixels wide.
  m_text = Fade<Text>(0, -1, to_TextColour(style), m_width - 2 * m_text_left, vspace, font);
  m_text.m_t.Add("表示文字列が設定されていません。");
  m_text.m_not_started = false;
}

TextBox::~TextBox() = default;

int TextBox::LinesHeight_Body() const
{
  // For 3 lines, a spacing of 20 and a top offset of 10, this gives 3 × 20 + 20 = 80.
  return static_cast<int>(m_text.m_t.m_lines.m_size) * m_text.m_t.m_vspace + 2 * m_text_top;
}

void TextBox::Add(const std::string& text)
{
  m_text.m_t.Add(text);
  const int height = LinesHeight_Body();
  if (height > m_height) {
    m_height = height;
  }
}

void TextBox::Set(const std::string& text)
{
  m_text.m_not_started = false;
  // Marks the text as the owner's, not the placeholder the constructor added.
  m_text.m_t.m_set = true;
  // The lines are emptied before Add so that the new text replaces the old one rather than
  // following it.
  m_text.m_t.m_lines = VLArray<std::string>();
  m_text.m_t.Add(text);
  m_height = LinesHeight_Body();
}

void TextBox::DisplayBox(const int&, const int& box_blend_mode, const int& box_blend_param) const
{
  Box(m_x, m_y, m_x + m_width - 1, m_y + m_height - 1, m_box_colour)
      .Display(box_blend_mode, box_blend_param);
}

void TextBox::DisplayFrame(const int&) const
{
  if (m_frame_mode == "GrayFrame") {
    Frame(m_x - 1, m_y - 1, m_x + m_width - 2, m_y + m_height - 2, m_frame_size, 255, 255, 255)
        .Display();
  }
}

void TextBox::DisplayText_Body(const int& text_blend_mode, const int& text_blend_param,
                               const int* height) const
{
  // Mode 0 skips both blend calls, so the text draws in whatever blend state is already set.
  if (text_blend_mode != 0) {
    DxLib::SetDrawBlendMode(text_blend_mode, text_blend_param);
  }
  if (height == nullptr) {
    m_text.Display(m_x + m_text_left, m_y + m_text_top);
  } else {
    m_text.Display(m_x + m_text_left, m_y + m_text_top, *height);
  }
  if (text_blend_mode != 0) {
    // The reset goes to mode 0, not to the mode that was in force before the call.
    DxLib::SetDrawBlendMode(0, text_blend_param);
  }
}

void TextBox::DisplayText(const int& text_blend_mode, const int& text_blend_param) const
{
  DisplayText_Body(text_blend_mode, text_blend_param, nullptr);
}

void TextBox::Display(const int& box_blend_mode, const int& box_blend_param,
                      const int& text_blend_mode, const int& text_blend_param) const
{
  // The frame comes last so that it is drawn over the board and the text.
  DisplayBox(0, box_blend_mode, box_blend_param);
  DisplayText(text_blend_mode, text_blend_param);
  DisplayFrame(0);
}
