#pragma once
// The error framework: numbered reports on standard output and the error
// objects that are thrown after them.
//
// Every check, report, and the construction and destruction of an error
// object runs under ErrorLock(), one recursive mutex for the whole process,
// because the search threads report and destroy errors too and the pending
// state is shared by all threads. Standard output is written only under it,
// so the lines of one report never interleave with another's.
#include <cstdint>
#include <mutex>
#include <string>

// The one lock of the error framework and the registry of named values. It is
// never destroyed, so a thread that ends during exit still finds it alive.
std::recursive_mutex& ErrorLock();

// Base of every error. It carries no text: everything about an error is
// printed where it is detected. Throw it as a temporary and catch it by
// reference; when the last copy of a handled error is destroyed, the
// "solved" lines are printed and the pending state is cleared.
class ErrorType {
public:
  ErrorType();
  ErrorType(const ErrorType& error);
  ErrorType& operator=(const ErrorType&) = delete;
  virtual ~ErrorType();

  std::uint32_t m_number;  // sequence number of the error (not of its report)
  int* m_unsolved;         // copies still alive, shared by all copies
  int* m_users;            // holders of the two shared cells
};

// Whether an error is pending; if so, the position is recorded and will be
// printed when the pending error is solved.
bool CheckError(const char* FILE, const int& LINE, const char* FUNC);
// The header of a numbered report, under the pending-error rule.
void IndicateError_Body(const char* FILE, const int& LINE, const char* FUNC);
// The header followed by an empty line.
void IndicateError(const char* FILE, const int& LINE, const char* FUNC);
// The two position lines.
void IndicatePosition(const std::string& FILE, const int& LINE, const std::string& FUNC);
void IndicatePosition(const char* FILE, const int& LINE, const char* FUNC);

// One line of a report: the text, in the terminal's UTF-8, a line end and a
// flush, under the lock.
void IndicateLine(const std::string& text);

// The number of the last printed report header (-1 before the first), and the
// number the next error object will take. Counters never reset.
int LastReportNumber();
std::uint32_t NextErrorNumber();

// The framework's named flags and recorded position in the registry of named
// values. Read and write them only while holding ErrorLock().
bool& ErrorFlag(const std::string& name);
