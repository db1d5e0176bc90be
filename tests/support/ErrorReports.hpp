#pragma once
// Golden texts of the error reports, for tests that capture standard output.
// Report and error numbers never reset within a run, so build the expected
// texts from LastReportNumber() and NextErrorNumber() read before the act.
#include <cstdint>
#include <string>

namespace test_support {

// Returns the error framework to idle (nothing pending, nothing recorded) by
// destroying one error object; what that prints is discarded. Must not be
// called while standard output is being captured.
void SettleErrors();

// Two position lines.
std::string PositionLines(const std::string& file, int line, const std::string& function);
// An empty line, "Error #number indicated at" and the position lines.
std::string ReportHeader(int number, const std::string& file, int line,
                         const std::string& function);
// A whole illegal-input report; parameters is the line without its end.
std::string IllegalImputReport(int number, const std::string& file, int line,
                               const std::string& function, const std::string& parameters);
// A whole illegal-call report.
std::string IllegalCallReport(int number, const std::string& file, int line,
                              const std::string& function);
// What the destruction of the last copy of an error prints when nothing was
// recorded meanwhile.
std::string SolvedLines(std::uint32_t number);
// The same with a recorded position.
std::string SolvedLines(std::uint32_t number, const std::string& file, int line,
                        const std::string& function);

}  // namespace test_support
