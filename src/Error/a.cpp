/*
 * Keeps the process-wide error state behind one recursive lock: numbered report headers on
 * standard output, a pending-error flag raised by a report, and error objects whose copies share
 * two counters. A report made while an error is pending goes to ThrowFaultInCoding, or, when
 * ALLIANCE_OF_OVERLAPPING is set, only records its position. Every destruction of an error object
 * clears both flags; only the destruction that finds a single live copy prints the solved line.
 */
#include "Error/a.hpp"

#include <iostream>

#include "DxLib.h"
#include "Error/BreakPoint/a.hpp"
#include "Utility/GlobalVariable/a_Body.hpp"

namespace {

std::uint32_t& ErrorCount()
{
  static std::uint32_t count = 0;
  return count;
}

int& ReportCount()
{
  // Starts at -1 because the header increments before printing, so the first header reads "Error
  // #0".
  static int count = -1;
  return count;
}

std::string& MemorisedFile()
{
  return *to_GlobalVariable<std::string>("MEMORISE_FILE", Construct<std::string, char[4]>, "NaN");
}

int& MemorisedLine()
{
  return *to_GlobalVariable<int>("MEMORISE_LINE", Construct<int, int>, 0);
}

std::string& MemorisedFunction()
{
  return *to_GlobalVariable<std::string>("MEMORISE_FUNC", Construct<std::string, char[4]>, "NaN");
}

}  // namespace

std::recursive_mutex& ErrorLock()
{
  // Leaked on purpose: threads may still report while statics are destroyed.
  static std::recursive_mutex* const lock = new std::recursive_mutex;
  return *lock;
}

bool& ErrorFlag(const std::string& name)
{
  return *to_GlobalVariable<bool>(name, Construct<bool, bool>, false);
}

void IndicateLine(const std::string& text)
{
  // The texts stay Shift-JIS inside the program; a terminal reads UTF-8.
  const std::string line = DxLib::ToTerminalText(text);
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  std::cout << line << std::endl;
}

int LastReportNumber()
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  return ReportCount();
}

std::uint32_t NextErrorNumber()
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  return ErrorCount();
}

ErrorType::ErrorType() : m_number(0), m_unsolved(nullptr), m_users(nullptr)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  m_unsolved = new int(1);
  try {
    // If this allocation throws, the first cell is freed and the exception rethrown before a
    // number is taken, so a failed construction uses no number.
    m_users = new int(1);
  } catch (...) {
    delete m_unsolved;
    throw;
  }
  m_number = ErrorCount();
  ++ErrorCount();
}

ErrorType::ErrorType(const ErrorType& error)
    : m_number(error.m_number), m_unsolved(error.m_unsolved), m_users(error.m_users)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  // With the original and one copy alive, both cells read 2; the first destructor lowers them to 1
  // and the second prints the solved line and frees them.
  ++*m_unsolved;
  ++*m_users;
}

ErrorType::~ErrorType()
{
  // A destructor never reports a failure of its own: whatever goes wrong while
  // printing is dropped, but the shared cells are always released.
  std::unique_lock<std::recursive_mutex> lock(ErrorLock(), std::defer_lock);
  try {
    lock.lock();
  } catch (...) {
    return;
  }
  try {
    ErrorFlag("OCCURRENCE_OF_ERR") = false;
    ErrorFlag("ALLIANCE_OF_OVERLAPPING") = false;
    IndicateLine("");
    if (*m_unsolved == 1) {
      IndicateLine("Error #" + std::to_string(m_number) + " has successfuly been solved.");
    } else {
      --*m_unsolved;
    }
    bool& overlapping = ErrorFlag("CHECK_OVERLAPPING");
    if (overlapping) {
      IndicateLine("However, there is some error ignored at ");
      IndicatePosition(MemorisedFile(), MemorisedLine(), MemorisedFunction());
      overlapping = false;
      // Restored to the values the registry was created with.
      MemorisedFile() = "NaN";
      MemorisedLine() = 0;
      MemorisedFunction() = "NaN";
    }
    IndicateLine("");
  } catch (...) {
  }
  // The cells are freed by the last holder even when printing above threw.
  if (*m_users == 1) {
    delete m_unsolved;
    delete m_users;
  } else {
    --*m_users;
  }
}

bool CheckError(const char* FILE, const int& LINE, const char* FUNC)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  if (!ErrorFlag("OCCURRENCE_OF_ERR")) {
    return false;
  }
  ErrorFlag("CHECK_OVERLAPPING") = true;
  MemorisedFile() = FILE;
  MemorisedLine() = LINE;
  MemorisedFunction() = FUNC;
  return true;
}

void IndicateError_Body(const char* FILE, const int& LINE, const char* FUNC)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  // Pending and overlapping not allowed: the rest of this function is left to ThrowFaultInCoding.
  if (ErrorFlag("OCCURRENCE_OF_ERR") && !ErrorFlag("ALLIANCE_OF_OVERLAPPING")) {
    ThrowFaultInCoding(FILE, LINE, FUNC);
  }
  // With an error pending, this records the position to be printed when that error is solved, and
  // no header is printed.
  if (CheckError(FILE, LINE, FUNC)) {
    return;
  }
  ErrorFlag("OCCURRENCE_OF_ERR") = true;
  ++ReportCount();
  IndicateLine("");
  IndicateLine("Error #" + std::to_string(ReportCount()) + " indicated at");
  IndicatePosition(FILE, LINE, FUNC);
}

void IndicateError(const char* FILE, const int& LINE, const char* FUNC)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  // The same thread takes the recursive lock again inside; holding it here keeps the empty line
  // right after the header.
  IndicateError_Body(FILE, LINE, FUNC);
  IndicateLine("");
}

void IndicatePosition(const std::string& FILE, const int& LINE, const std::string& FUNC)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  IndicateLine("  " + FILE + ":" + std::to_string(LINE) + " in the call of");
  IndicateLine("    the function `" + FUNC + "'");
}

void IndicatePosition(const char* FILE, const int& LINE, const char* FUNC)
{
  IndicatePosition(std::string(FILE), LINE, std::string(FUNC));
}
