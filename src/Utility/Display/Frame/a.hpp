#pragma once
// A rectangle outline drawn outward as a brightness ramp: black on the
// rectangle itself, the full colour halfway out, darkening again outside.
class Frame {
public:
  int m_x1;
  int m_y1;
  int m_x2;
  int m_y2;
  int m_thickness;  // number of outlines; 0 or less draws nothing
  int m_red;
  int m_green;
  int m_blue;

  Frame() : m_x1(0), m_y1(0), m_x2(0), m_y2(0), m_thickness(0), m_red(0), m_green(0), m_blue(0) {}
  Frame(const int& x1, const int& y1, const int& x2, const int& y2, const int& thickness,
        const int& red, const int& green, const int& blue)
      : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_thickness(thickness), m_red(red),
        m_green(green), m_blue(blue) {}

  void Display() const;
};
