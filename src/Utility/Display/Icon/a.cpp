/*
 * Positions an icon by its top-left corner and draws it for fades.
 */
#include "Utility/Display/Icon/a.hpp"

#include "DxLib.h"

Icon::~Icon() = default;

void Icon::SetPosition(const PositionHandle& p)
{
  m_x = p.m_x;
  m_y = p.m_y;
  int width = 0;
  int height = 0;
  DxLib::GetGraphSize(m_image_handle, &width, &height);
  // A 64×32 image placed at (10, 20) has its centre at (42, 36).
  m_centre = p + PositionHandle(width, height) / 2;
}

void DisplayInFade(const Icon& icon)
{
  DxLib::DrawGraph(icon.m_x, icon.m_y, icon.m_image_handle, TRUE);
}
