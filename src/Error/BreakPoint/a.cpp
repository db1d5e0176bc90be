/*
 * Prints the reports for unknown errors, faults in coding, call traces, warnings and messages.
 * Every function takes the recursive ErrorLock so that reports never interleave, and a function
 * can call another that takes the same lock. The throwing ones set ALLIANCE_OF_OVERLAPPING before
 * printing.
 */
#include "Error/BreakPoint/a_Body.hpp"

void ThrowUnknownError_Body(const char* FILE, const int& LINE, const char* FUNC,
                            const std::string& arguments)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  ErrorFlag("ALLIANCE_OF_OVERLAPPING") = true;
  IndicateError_Body(FILE, LINE, FUNC);
  // The argument text arrives already built, in the several-values form.
  IndicateLine("      with parameters `" + arguments + "'");
  IndicateLine("");
  IndicateLine("The cause is unknown.");
  IndicateLine("");
  throw UnknownError();
}

void IndicateFaultInCoding(const char* FILE, const int& LINE, const char* FUNC)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  IndicateError_Body(FILE, LINE, FUNC);
  IndicateLine("");
  IndicateLine("There seems to be some mistake in the coding.");
  IndicateLine("");
}

void ThrowFaultInCoding(const char* FILE, const int& LINE, const char* FUNC)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  ErrorFlag("ALLIANCE_OF_OVERLAPPING") = true;
  // Reuses the report while the lock is still held; the recursive mutex allows this second hold.
  IndicateFaultInCoding(FILE, LINE, FUNC);
  throw FaultInCoding();
}

void IndicateCall_Body(const std::string& FILE, const int& LINE, const std::string& FUNC)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  IndicateLine("called arround " + FILE + ":" + std::to_string(LINE) + " in the call of");
  IndicateLine("  the function `" + FUNC + "'");
}

void IndicateCall(const std::string& FILE, const int& LINE, const std::string& FUNC,
                  const ErrorType& error)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  IndicateCall_Body(FILE, LINE, FUNC);
  // The copy is thrown as a plain ErrorType, so a catcher sees only the base type.
  throw ErrorType(error);
}

void IndicateWarning(const char* FILE, const int& LINE, const char* FUNC, const std::string& text)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  IndicateLine("");
  IndicateLine("Warning at");
  // Warnings and messages print only the position, not the error header, and set no flag.
  IndicatePosition(FILE, LINE, FUNC);
  IndicateLine("invalid imput of argument(s):");
  IndicateLine("");
  IndicateLine(text);
  IndicateLine("");
}

void IndicateMessage(const char* FILE, const int& LINE, const char* FUNC, const std::string& text)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  IndicateLine("");
  IndicateLine("Message at");
  IndicatePosition(FILE, LINE, FUNC);
  IndicateLine(text);
  IndicateLine("");
}
