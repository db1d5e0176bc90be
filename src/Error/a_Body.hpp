/*
 * Builds the parameters line before taking the lock, then prints the header, that line and an
 * empty line in one locked block, so no other report's lines fall between them.
 */
#pragma once
#include "Error/a.hpp"
#include "Error/Parameters/a_Body.hpp"

// The header, the parameters line and an empty line.
template <typename T, typename... Args>
void IndicateError(const char* FILE, const int& LINE, const char* FUNC, const std::string& names,
                   const T& value, const Args&... values)
{
  const std::string line = to_ParametersLine(names, value, values...);
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  IndicateError_Body(FILE, LINE, FUNC);
  IndicateLine(line);
  IndicateLine("");
}
