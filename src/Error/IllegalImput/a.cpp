/*
 * Illegal-input reports set OCCURRENCE_OF_ERR_IMPUT, and destroying an IllegalImput clears it.
 * ThrowIllegalImput_Body checks, prints and throws under one lock.
 */
#include "Error/IllegalImput/a_Body.hpp"

#include "Error/a.hpp"

IllegalImput::~IllegalImput()
{
  try {
    std::lock_guard<std::recursive_mutex> lock(ErrorLock());
    ErrorFlag("OCCURRENCE_OF_ERR_IMPUT") = false;
  } catch (...) {
  }
}

void IndicateIllegalImput_Body(const char* FILE, const int& LINE, const char* FUNC,
                               const std::string& parameters)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  ErrorFlag("OCCURRENCE_OF_ERR_IMPUT") = true;
  IndicateError_Body(FILE, LINE, FUNC);
  IndicateLine(parameters);
  IndicateLine("");
  IndicateLine(std::string("illegal imput to the function `") + FUNC + "'");
  IndicateLine("");
}

void ThrowIllegalImput_Body(const char* FILE, const int& LINE, const char* FUNC,
                            const std::string& parameters, const std::string& own_function)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  if (CheckError("Error/IllegalImput/a_Body.hpp", 27, own_function.c_str())) {
    // Returning here, without throwing, leaves the caller to carry on with a result of its own.
    return;
  }
  IndicateIllegalImput_Body(FILE, LINE, FUNC, parameters);
  throw IllegalImput();
}
