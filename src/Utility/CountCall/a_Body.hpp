/*
 * Template body of the shared counter: each instantiation keeps its own static counter and mutex,
 * and the lock covers both evaluation and the read.
 */
#pragma once
#include <mutex>

#include "Utility/CountCall/a.hpp"

template <typename... Args>
bool CallFlagContainer(const bool& check, const unsigned int& skip, const unsigned int& period,
                       const Args&...)
{
  static std::mutex lock;
  static FlagCounter flag(skip, period);
  const std::lock_guard<std::mutex> hold(lock);
  if (check) {
    flag.CheckActive();
  }
  return flag.m_active;
}
