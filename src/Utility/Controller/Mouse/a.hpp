#pragma once
// The mouse buttons, counted like keys. No screen uses it.
#include "Utility/Controller/Singleton/a_Body.hpp"

class StateOfMouse : public SingletonType<StateOfMouse> {
public:
  bool m_left_button;
  bool m_right_button;
  unsigned int m_push_time[2];  // left, right

  StateOfMouse();
  ~StateOfMouse() override;

  void Count();
  // Button 0 is the left, 1 the right; any other is a fault of the caller.
  const unsigned int& GetPushTime(const unsigned int& button);
};
