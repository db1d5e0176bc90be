#pragma once
// A filled rectangle; the colour 0 draws nothing.
class Box {
public:
  int m_x1;
  int m_y1;
  int m_x2;
  int m_y2;
  unsigned int m_colour;

  Box() : m_x1(0), m_y1(0), m_x2(0), m_y2(0), m_colour(0) {}
  Box(const int& x1, const int& y1, const int& x2, const int& y2, const unsigned int& colour)
      : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_colour(colour) {}

  // Blend mode 0 draws with the blend state as it is; any other mode is set
  // for the box and then put back to 0 with the same parameter.
  void Display(const int& blend_mode, const int& blend_param) const;
};
