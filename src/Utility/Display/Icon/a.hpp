#pragma once
// An image at a position that also knows its centre.
#include "Utility/Display/Position/a.hpp"

class Icon : public PositionHandle {
public:
  int m_image_handle;
  PositionHandle m_centre;

  Icon() : PositionHandle(), m_image_handle(-1), m_centre() {}
  virtual ~Icon();

  // Moves the top-left corner to p; the centre follows from the image size.
  void SetPosition(const PositionHandle& p);
};

// A fade draws its icon at the top-left corner, transparency on.
void DisplayInFade(const Icon& icon);
