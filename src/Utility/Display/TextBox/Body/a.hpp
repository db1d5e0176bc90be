#pragma once
// What every text box has: a board colour, a frame and the wrapped text, all
// chosen by a style name.
#include <string>

#include "Utility/Display/Fade/a.hpp"
#include "Utility/Display/Text/a.hpp"

class TextBoxBody {
public:
  std::string m_frame_mode;  // "GrayFrame" draws the frame of a TextBox
  int m_frame_size;          // frame thickness
  unsigned int m_box_colour; // board colour; colourless() draws none
  int m_width;
  int m_height;              // as grown by the text; 0 at first
  int m_text_top;            // frame size + top margin
  int m_text_left;           // frame size + left margin
  Fade<Text> m_text;

  // The style tables.
  static std::string to_FrameMode(const std::string& style);
  static int to_FrameColourR(const std::string& style);
  static int to_FrameColourG(const std::string& style);
  static int to_FrameColourB(const std::string& style);
  static const unsigned int& to_TextColour(const std::string& style);
  static const unsigned int& to_BoxColour(const std::string& style);
};
