/*
 * Builds font handles: the default font keeps handle -1, others come from CreateFontToHandle with
 * the trailing arguments fixed.
 */
#include "Utility/Display/Font/a.hpp"

#include "DxLib.h"

FontHandle::FontHandle() : m_font_handle(-1), m_default_font(true) {}

FontHandle::FontHandle(const std::string& name, const int& size, const int& thickness,
                       const int& type)
    : m_font_handle(DxLib::CreateFontToHandle(name.c_str(), size, thickness, type, -1, -1, FALSE, -1)),
      m_default_font(false)
{
}
