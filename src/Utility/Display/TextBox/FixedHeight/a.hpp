#pragma once
// A text box of fixed height: it shows the lines that fit, marks hidden ones
// with a small triangle, and can hold one line back (the buffered line)
// until the next line comes.
#include <string>

#include "Utility/Display/Box/a.hpp"
#include "Utility/Display/Frame/a.hpp"
#include "Utility/Display/TextBox/a.hpp"

class FixedHeightTextBox : public TextBox {
public:
  int m_fixed_height;
  int m_text_height;  // room for the text: height + spacing - 2 × top offset
  int m_max_lines;    // lines shown
  Box m_box;
  Frame m_frame;
  std::string m_buf;  // the buffered line, or nobuf()

  // The text of "no buffered line", shared by all boxes.
  static const std::string& nobuf();

  // The box keeps the height it is given; the lines shown are those that fit.
  FixedHeightTextBox(const std::string& style, const int& x, const int& y, const int& width,
                     const int& height, const int& frame_size, const int& top_margin,
                     const int& left_margin, const int& vspace, const FontHandle& font,
                     const std::string& buf = nobuf());
  // A box of no size with no style: what a list of boxes keeps as its
  // sentinel, never drawn.
  FixedHeightTextBox();
  FixedHeightTextBox(const FixedHeightTextBox&) = default;
  // Copies everything; the text's fade restarts open.
  FixedHeightTextBox& operator=(const FixedHeightTextBox& box);
  ~FixedHeightTextBox() override;

  void Display(const int& box_blend_mode, const int& box_blend_param, const int& text_blend_mode,
               const int& text_blend_param) const override;
  void DisplayText(const int& text_blend_mode, const int& text_blend_param) const;

  // Replaces the text and drops the buffered line.
  void Set(const char* text);
  void Set(const std::string& text);
  // Commits the buffered line, if any, and holds line back in its place.
  void Buf(const std::string& line);
  // Whether the lines, with a buffered line, are more than fit.
  bool CheckOver() const;
};

// A fade draws its box unblended, or with the board in a blend of its own.
void DisplayInFade(const FixedHeightTextBox& box);
void DisplayInFade(const FixedHeightTextBox& box, const int& box_blend_mode,
                   const int& box_blend_param);
