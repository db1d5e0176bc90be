/*
 * The report sets OCCURRENCE_OF_ILLEGAL_ACCESS, and destroying any IllegalAccess clears it. The
 * destructor swallows every exception because it may run during unwinding.
 */
#include "Error/IllegalAccess/a_Body.hpp"

IllegalAccess::~IllegalAccess()
{
  try {
    std::lock_guard<std::recursive_mutex> lock(ErrorLock());
    ErrorFlag("OCCURRENCE_OF_ILLEGAL_ACCESS") = false;
  } catch (...) {
  }
}

void IndicateNullAccess_Body(const std::string& FUNC)
{
  IndicateLine("illegal access to a null pointer in the function `" + FUNC + "'");
}

void IndicateUninitialisedAccess_Body(const std::string& FUNC)
{
  IndicateLine("illegal access to an uninitialised pointer in the function `" + FUNC + "'");
}

void IndicateNullAccess_Text(const char* FILE, const int& LINE, const char* FUNC,
                             const std::string& parameters)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  ErrorFlag("OCCURRENCE_OF_ILLEGAL_ACCESS") = true;
  IndicateError_Body(FILE, LINE, FUNC);
  IndicateLine(parameters);
  IndicateLine("");
  IndicateNullAccess_Body(FUNC);
  IndicateLine("");
}

bool ThrowNullAccess_Body(const char* FILE, const int& LINE, const char* FUNC,
                          const std::string& parameters, const std::string& own_function)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  // While an error is pending this prints nothing and returns true; the caller then throws an
  // unknown error.
  if (CheckError("Error/IllegalAccess/a_Body.hpp", 13, own_function.c_str())) {
    return true;
  }
  IndicateNullAccess_Text(FILE, LINE, FUNC, parameters);
  throw NullAccess();
}
