#pragma once
// Unknown errors, faults in coding, call traces, warnings and messages.
#include <string>

#include "Error/a.hpp"

class UnknownError : public ErrorType {
public:
  UnknownError() = default;
  UnknownError(const UnknownError&) = default;
  ~UnknownError() override = default;
};

class FaultInCoding : public ErrorType {
public:
  FaultInCoding() = default;
  FaultInCoding(const FaultInCoding&) = default;
  ~FaultInCoding() override = default;
};

// The fault-in-coding report.
void IndicateFaultInCoding(const char* FILE, const int& LINE, const char* FUNC);
// Permits the overlap, prints the fault-in-coding report and throws
// FaultInCoding.
[[noreturn]] void ThrowFaultInCoding(const char* FILE, const int& LINE, const char* FUNC);

// Two call-trace lines.
void IndicateCall_Body(const std::string& FILE, const int& LINE, const std::string& FUNC);
// Prints the call-trace lines and throws a copy of error as an ErrorType.
[[noreturn]] void IndicateCall(const std::string& FILE, const int& LINE, const std::string& FUNC,
                               const ErrorType& error);

// Unnumbered notes; they throw nothing and touch no flag.
void IndicateWarning(const char* FILE, const int& LINE, const char* FUNC, const std::string& text);
void IndicateMessage(const char* FILE, const int& LINE, const char* FUNC, const std::string& text);
