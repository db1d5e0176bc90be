#pragma once
// Illegal input: a tested value that the function cannot accept.
#include <string>

#include "Error/IllegalImput/a.hpp"
#include "Error/Parameters/a_Body.hpp"

// Prints the report with an already built parameters line; no check, no throw.
void IndicateIllegalImput_Body(const char* FILE, const int& LINE, const char* FUNC,
                               const std::string& parameters);
// The check, the report and the throw under one hold of the lock. Returns
// (having only recorded its own position) when an error is pending.
void ThrowIllegalImput_Body(const char* FILE, const int& LINE, const char* FUNC,
                            const std::string& parameters, const std::string& own_function);

// The text of a pack of types as the compiler writes it: "{A, B}".
inline std::string to_PackText_Body(const char* pretty)
{
  const std::string text = pretty;
  const std::string::size_type open = text.find('{');
  const std::string::size_type close = text.rfind('}');
  return text.substr(open, close - open + 1);
}

template <typename... Args>
const std::string& to_PackText()
{
  static const std::string text = to_PackText_Body(__PRETTY_FUNCTION__);
  return text;
}

// The illegal-input report itself, without a check and without a throw.
template <typename T, typename... Args>
void IndicateIllegalImput(const char* FILE, const int& LINE, const char* FUNC,
                          const std::string& names, const T& value, const Args&... values)
{
  IndicateIllegalImput_Body(FILE, LINE, FUNC, to_ParametersLine(names, value, values...));
}

// Reports the values as illegal input and throws IllegalImput. While another
// error is pending it prints nothing, records its own position and returns:
// the caller must then go on with a safe result of its own.
template <typename T, typename... Args>
void ThrowIllegalImput(const char* FILE, const int& LINE, const char* FUNC,
                       const std::string& names, const T& value, const Args&... values)
{
  // Its own signature as the compiler writes it, names counted in the pack.
  static const std::string own =
      "void ThrowIllegalImput(const char*, const int&, const char*, const Args& ...) [with Args = "
      + to_PackText<std::string, T, Args...>() + "]";
  ThrowIllegalImput_Body(FILE, LINE, FUNC, to_ParametersLine(names, value, values...), own);
}
