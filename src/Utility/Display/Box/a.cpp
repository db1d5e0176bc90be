/*
 * Draws a filled box through the kit, skipping the colourless value and returning a non-zero blend
 * mode to 0 afterwards.
 */
#include "Utility/Display/Box/a.hpp"

#include "DxLib.h"
#include "Utility/Display/Colour/a.hpp"

void Box::Display(const int& blend_mode, const int& blend_param) const
{
  if (m_colour == static_cast<unsigned int>(colourless())) {
    return;
  }
  if (blend_mode != 0) {
    DxLib::SetDrawBlendMode(blend_mode, blend_param);
    DxLib::DrawBox(m_x1, m_y1, m_x2, m_y2, m_colour, TRUE);
    DxLib::SetDrawBlendMode(0, blend_param);
  } else {
    DxLib::DrawBox(m_x1, m_y1, m_x2, m_y2, m_colour, TRUE);
  }
}
