/*
 * Tracks the left and right mouse buttons like keys: each Count stores whether the buttons are
 * down and updates their held-frame counts.
 */
#include "Utility/Controller/Mouse/a.hpp"

#include "DxLib.h"
#include "Error/BreakPoint/a.hpp"

StateOfMouse::StateOfMouse() : m_left_button(false), m_right_button(false), m_push_time() {}

StateOfMouse::~StateOfMouse() = default;

void StateOfMouse::Count()
{
  m_left_button = (DxLib::GetMouseInput() & DxLib::MOUSE_INPUT_LEFT) != 0;
  m_right_button = (DxLib::GetMouseInput() & DxLib::MOUSE_INPUT_RIGHT) != 0;
  // Index 0 counts the left button and index 1 the right; a button that is up resets its count to
  // 0.
  m_push_time[0] = m_left_button ? m_push_time[0] + 1 : 0;
  m_push_time[1] = m_right_button ? m_push_time[1] + 1 : 0;
}

const unsigned int& StateOfMouse::GetPushTime(const unsigned int& button)
{
  if (button > 1) {
    ThrowFaultInCoding("../Utility/Controller/Mouse/a.cpp", 61,
                       "const uint& StateOfMouse::GetPushTime(const uint&)");
  }
  return m_push_time[button];
}
