/*
 * The counter of a gradual opening or closing, stepped once per call of Update.
 */
#include "Utility/System/Transition/a.hpp"

#include "Error/IllegalCall/a.hpp"

Transition::Transition() : Transition(20) {}

Transition::Transition(const unsigned int& span)
    : m_count(0), m_max(span), m_not_started(true), m_closing(false), m_finished(false)
{
}

void Transition::Update()
{
  if (m_not_started) {
    IndicateIllegalCall("../Utility/System/Transition/a.cpp", 11, "void Transition::Update()");
  }
  if (!m_closing) {
    if (m_count < m_max) {
      ++m_count;
    }
  } else if (m_count > 0) {
    --m_count;
  } else {
    // Span 2, closing from 2: the calls give 1, then 0, then set this flag on the third.
    m_finished = true;
  }
}
