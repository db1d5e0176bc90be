/*
 * Maps a style name to a text box's frame mode, frame colour, text colour and board colour. The
 * five styles in CheckGrayFrame get "GrayFrame" with a frame colour of 255, 255, 255; any other
 * name gets "unknown frame mode" and 100, 150, 200. Colours come back as references to shared
 * values, so the tables build nothing on each call.
 */
#include "Utility/Display/TextBox/Body/a.hpp"

#include "Utility/Display/Colour/a.hpp"

namespace {

// colourless() is converted once into a function-local static, so this can hand back a reference
// just as the white() and black() tables do.
const unsigned int& NoColour()
{
  static const unsigned int colour = static_cast<unsigned int>(colourless());
  return colour;
}

bool CheckGrayFrame(const std::string& style)
{
  return style == "BlackBoard" || style == "BoardlessBlackText" || style == "BoardlessWhiteText"
         || style == "WhiteBoard" || style == "WhiteBoardTextless";
}

}  // namespace

std::string TextBoxBody::to_FrameMode(const std::string& style)
{
  return CheckGrayFrame(style) ? "GrayFrame" : "unknown frame mode";
}

int TextBoxBody::to_FrameColourR(const std::string& style)
{
  return CheckGrayFrame(style) ? 255 : 100;
}

int TextBoxBody::to_FrameColourG(const std::string& style)
{
  return CheckGrayFrame(style) ? 255 : 150;
}

int TextBoxBody::to_FrameColourB(const std::string& style)
{
  return CheckGrayFrame(style) ? 255 : 200;
}

const unsigned int& TextBoxBody::to_TextColour(const std::string& style)
{
  // The table knows "WhiteBoardlessTextless", so "WhiteBoardTextless" falls
  // through to purple: kept as the boxes have always looked.
  if (style == "BlackBoard" || style == "BoardlessWhiteText") {
    return *white();
  }
  if (style == "BoardlessBlackText" || style == "WhiteBoard") {
    return *black();
  }
  if (style == "WhiteBoardlessTextless") {
    return NoColour();
  }
  return *to_NamedColour("purple", 128, 0, 128);
}

const unsigned int& TextBoxBody::to_BoxColour(const std::string& style)
{
  if (style == "BlackBoard") {
    return *black();
  }
  if (style == "BoardlessBlackText" || style == "BoardlessWhiteText") {
    return NoColour();
  }
  if (style == "WhiteBoard" || style == "WhiteBoardTextless") {
    return *white();
  }
  // An unknown style, the empty one included, gives a green board.
  return *to_NamedColour("green", 0, 255, 0);
}
