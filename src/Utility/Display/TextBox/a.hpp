#pragma once
// A text box that grows its height with its text: a board, the wrapped text
// and a frame, coloured by its style.
#include <string>

#include "Utility/Display/Font/a.hpp"
#include "Utility/Display/Position/a.hpp"
#include "Utility/Display/TextBox/Body/a.hpp"

class TextBox : public PositionHandle, public TextBoxBody {
public:
  // Shows the placeholder "表示文字列が設定されていません。" until a text is
  // set; the text is left-aligned, as wide as the box less both left offsets.
  TextBox(const std::string& style, const int& x, const int& y, const int& width,
          const int& frame_size, const int& top_margin, const int& left_margin,
          const int& vspace, const FontHandle& font);
  TextBox(const TextBox&) = default;
  TextBox& operator=(const TextBox&) = default;
  virtual ~TextBox();

  // Board, text, frame. Blend mode 0 leaves the blend state alone.
  virtual void Display(const int& box_blend_mode, const int& box_blend_param,
                       const int& text_blend_mode, const int& text_blend_param) const;

  // Appends lines; the height only ever grows.
  void Add(const std::string& text);
  // Replaces the text; the height follows the new lines, up or down.
  void Set(const std::string& text);

  // The steps of Display one at a time; the first argument plays no part.
  void DisplayBox(const int& ignored, const int& box_blend_mode, const int& box_blend_param) const;
  void DisplayFrame(const int& ignored) const;
  void DisplayText(const int& text_blend_mode, const int& text_blend_param) const;

protected:
  // The height the lines need: lines × spacing + 2 × top offset.
  int LinesHeight_Body() const;
  // The text drawn with a blend mode of its own and within a height.
  void DisplayText_Body(const int& text_blend_mode, const int& text_blend_param,
                        const int* height) const;
};
