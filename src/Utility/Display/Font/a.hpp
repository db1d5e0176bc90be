#pragma once
// A kit font, or the kit's default font. Fonts are never deleted.
#include <string>

class FontHandle {
public:
  int m_font_handle;    // the kit's handle; -1 with the default font
  bool m_default_font;  // measure and draw with the kit's default font

  // The default font.
  FontHandle();
  // A font made by the kit from a name, a size, a thickness and a type.
  FontHandle(const std::string& name, const int& size, const int& thickness, const int& type);
};
