/*
 * Draws the frame as one unfilled outline per pixel outward, each outline's brightness set by d.
 */
#include "Utility/Display/Frame/a.hpp"

#include "DxLib.h"

void Frame::Display() const
{
  for (int i = 0; i < m_thickness; ++i) {
    // Thickness 4 gives d = 0, 127, 255, 127 for outlines 0 to 3.
    const int d = 2 * i < m_thickness ? 510 * i / m_thickness : 510 * (m_thickness - i) / m_thickness;
    const unsigned int colour =
        DxLib::GetColor(m_red * d / 255, m_green * d / 255, m_blue * d / 255);
    DxLib::DrawBox(m_x1 - i, m_y1 - i, m_x2 + i, m_y2 + i, colour, FALSE);
  }
}
