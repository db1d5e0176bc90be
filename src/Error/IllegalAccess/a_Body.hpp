#pragma once
#include <string>

#include "Error/BreakPoint/a_Body.hpp"
#include "Error/IllegalAccess/a.hpp"
#include "Error/IllegalImput/a_Body.hpp"

void IndicateNullAccess_Text(const char* FILE, const int& LINE, const char* FUNC,
                             const std::string& parameters);
// Check, report and throw under one hold of the lock. Returns true when an
// error is pending (its own position then recorded) and nothing was printed;
// otherwise prints the report and throws NullAccess.
bool ThrowNullAccess_Body(const char* FILE, const int& LINE, const char* FUNC,
                          const std::string& parameters, const std::string& own_function);

// The null-access report itself.
template <typename T, typename... Args>
void IndicateNullAccess(const char* FILE, const int& LINE, const char* FUNC,
                        const std::string& VARIABLE_NAMES, const T& value, const Args&... values)
{
  IndicateNullAccess_Text(FILE, LINE, FUNC, to_ParametersLine(VARIABLE_NAMES, value, values...));
}

// Reports a null access and throws NullAccess; while another error is
// pending it throws UnknownError instead.
template <typename T, typename... Args>
[[noreturn]] void ThrowNullAccess(const char* FILE, const int& LINE, const char* FUNC,
                                  const std::string& VARIABLE_NAMES, const T& value,
                                  const Args&... values)
{
  static const char own_file[] = "Error/IllegalAccess/a_Body.hpp";
  // Its own signature as the compiler writes it.
  static const std::string own =
      "void ThrowNullAccess(const char*, const int&, const char*, const string&, const Args& ...) "
      "[with Args = "
      + to_PackText<T, Args...>()
      + "; std::__cxx11::string = std::__cxx11::basic_string<char>]";
  // Both texts are built before the lock is taken.
  const std::string parameters = to_ParametersLine(VARIABLE_NAMES, value, values...);
  const std::string arguments = to_SeveralArgumentsText(
      "FILE , LINE , FUNC , VARIABLE_NAMES , ARGS...", FILE, LINE, FUNC, VARIABLE_NAMES, value,
      values...);
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  if (ThrowNullAccess_Body(FILE, LINE, FUNC, parameters, own)) {
    ThrowUnknownError_Body(own_file, 20, own.c_str(), arguments);
  }
  throw NullAccess();  // not reached: the body throws when nothing is pending
}
