/*
 * Evaluates a call counter whose flag marks chosen calls; CountCall drives the program's single
 * shared counter with period 1.
 */
#include "Utility/CountCall/a_Body.hpp"

FlagCounter::FlagCounter(const unsigned int& skip, const unsigned int& period)
    : m_skip(skip), m_period(period), m_calls(0), m_active(false)
{
}

void FlagCounter::Set(const unsigned int& skip, const unsigned int& period)
{
  m_skip = skip;
  m_period = period;
}

void FlagCounter::CheckActive()
{
  if (m_period == 0) {
    return;
  }
  if (m_calls > m_skip) {
    // Skip 2, period 3: call 3 gives (3-1-2)%3 = 0, active; call 4 inactive; call 6 active.
    m_active = (m_calls - 1 - m_skip) % m_period == 0;
  } else {
    m_active = false;
  }
}

void CountCall(const unsigned int& n)
{
  CallFlagContainer<>(true, n, 1);
}
