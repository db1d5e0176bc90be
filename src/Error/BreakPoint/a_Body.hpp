#pragma once
#include <string>

#include "Error/BreakPoint/a.hpp"
#include "Error/Parameters/a_Body.hpp"

// Permits the overlap, prints the unknown-error report with the given
// argument text and throws UnknownError.
[[noreturn]] void ThrowUnknownError_Body(const char* FILE, const int& LINE, const char* FUNC,
                                         const std::string& arguments);

// The unknown-error report; always throws UnknownError. Its argument text
// always takes the several-values form, also for a single value.
template <typename T, typename... Args>
[[noreturn]] void ThrowUnknownError(const char* FILE, const int& LINE, const char* FUNC,
                                    const std::string& names, const T& value,
                                    const Args&... values)
{
  ThrowUnknownError_Body(FILE, LINE, FUNC, to_SeveralArgumentsText(names, value, values...));
}
