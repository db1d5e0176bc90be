/*
 * IllegalCall reports set OCCURRENCE_OF_ILLEGAL_CALL, and destroying any IllegalCall clears it
 * again. ThrowIllegalCall checks for a pending error, prints and throws.
 */
#include "Error/IllegalCall/a.hpp"

#include "Error/BreakPoint/a_Body.hpp"

IllegalCall::~IllegalCall()
{
  try {
    std::lock_guard<std::recursive_mutex> lock(ErrorLock());
    ErrorFlag("OCCURRENCE_OF_ILLEGAL_CALL") = false;
  } catch (...) {
  }
}

void IndicateIllegalCall(const char* FILE, const int& LINE, const char* FUNC)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  ErrorFlag("OCCURRENCE_OF_ILLEGAL_CALL") = true;
  IndicateError_Body(FILE, LINE, FUNC);
  // Both are character arrays and so stay unquoted; with no comma the line reads "      with a
  // parameter `() == ()'".
  IndicateParameters("()", "()");
  IndicateLine("");
  IndicateLine(std::string("illegal call of the function `") + FUNC + "'");
  IndicateLine("");
}

void ThrowIllegalCall(const char* FILE, const int& LINE, const char* FUNC)
{
  // Positions of this function as its reports have always named them.
  static const char own_file[] = "../../Error/IllegalCall/a.cpp";
  static const char own_function[] = "void ThrowIllegalCall(const char*, const int&, const char*)";
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  // While an error is pending, the five arguments go into an unknown-error report instead.
  if (CheckError(own_file, 18, own_function)) {
    ThrowUnknownError(own_file, 25, own_function, "FILE , LINE , FUNC , \"()\" , \"()\"", FILE,
                      LINE, FUNC, "()", "()");
  }
  IndicateIllegalCall(FILE, LINE, FUNC);
  throw IllegalCall();
}
