#pragma once
// Call counters for debugging: a flag that becomes active on chosen calls.
#include <cstdint>

class FlagCounter {
public:
  std::uint32_t m_skip;    // calls passed over before the first active one
  std::uint32_t m_period;  // distance between active calls; 0 switches it off
  std::uint32_t m_calls;   // calls counted so far
  bool m_active;           // the result of the last evaluation

  FlagCounter(const unsigned int& skip, const unsigned int& period);

  // Sets skip and period; the count and the flag stay as they are.
  void Set(const unsigned int& skip, const unsigned int& period);
  // With m_calls numbering the calls from 1, the flag is true on calls
  // skip + 1, skip + 1 + period, skip + 1 + 2 period, ... Nothing here
  // raises m_calls: the caller counts.
  void CheckActive();
};

// The program's one counter, made on the first call with the skip and period
// of that call; evaluates it when check is set and returns its flag. Safe to
// call from any thread.
template <typename... Args>
bool CallFlagContainer(const bool& check, const unsigned int& skip, const unsigned int& period,
                       const Args&... args);

// Evaluates the program's one counter, made on the first call with skip n
// (later values of n are ignored) and period 1.
void CountCall(const unsigned int& n);
