/*
 * Builds the exact texts the error framework prints, for tests to compare with captured standard
 * output. PositionLines gives the two location lines, and ReportHeader puts the error number in
 * front of them. The illegal-input and illegal-call reports add a parameter line and a closing
 * sentence to that header. SolvedLines gives the text printed when an error ends, with or without
 * a recorded position. SettleErrors stands apart: it only swallows what one destroyed error object
 * prints.
 */
#include "support/ErrorReports.hpp"

#include <gtest/gtest.h>

#include "Error/a.hpp"

namespace test_support {

void SettleErrors()
{
  // Capture starts before the scoped object is destroyed, so whatever its destructor prints is
  // collected and then thrown away by GetCapturedStdout.
  testing::internal::CaptureStdout();
  { ErrorType settle; }
  testing::internal::GetCapturedStdout();
}

std::string PositionLines(const std::string& file, int line, const std::string& function)
{
  return "  " + file + ":" + std::to_string(line) + " in the call of\n" + "    the function `"
         + function + "'\n";
}

std::string ReportHeader(int number, const std::string& file, int line,
                         const std::string& function)
{
  return "\nError #" + std::to_string(number) + " indicated at\n"
         + PositionLines(file, line, function);
}

std::string IllegalImputReport(int number, const std::string& file, int line,
                               const std::string& function, const std::string& parameters)
{
  return ReportHeader(number, file, line, function) + parameters + "\n\n"
         + "illegal imput to the function `" + function + "'\n\n";
}

std::string IllegalCallReport(int number, const std::string& file, int line,
                              const std::string& function)
{
  return ReportHeader(number, file, line, function) + "      with a parameter `() == ()'\n\n"
         + "illegal call of the function `" + function + "'\n\n";
}

std::string SolvedLines(std::uint32_t number)
{
  return "\nError #" + std::to_string(number) + " has successfuly been solved.\n\n";
}

std::string SolvedLines(std::uint32_t number, const std::string& file, int line,
                        const std::string& function)
{
  return "\nError #" + std::to_string(number) + " has successfuly been solved.\n"
         + "However, there is some error ignored at \n" + PositionLines(file, line, function)
         + "\n";
}

}  // namespace test_support
