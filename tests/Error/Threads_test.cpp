// Two threads report and destroy errors at once, as the main thread and a
// search thread do: every report must come out whole, numbered in order.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "Error/IllegalImput/a_Body.hpp"
#include "support/ErrorReports.hpp"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Each round throws an input error for line k, which prints a full report only when nothing is
// pending; every third round also builds and destroys an ErrorType, which solves whatever is
// pending and prints solved lines.
void Worker(const char* file, int rounds)
{
  for (int k = 0; k < rounds; ++k) {
    try {
      // While the other thread's error is pending this only records and returns.
      ThrowIllegalImput(file, k, "void Worker()", "i", static_cast<unsigned int>(k));
    } catch (const IllegalImput&) {
    }
    if (k % 3 == 0) {
      ErrorType abandoned;  // like an abandoned search: destroyed without a report
    }
  }
}

// The number in prefix + number + suffix, or -1 when the line is not of that form.
long NumberIn(const std::string& line, const std::string& prefix, const std::string& suffix)
{
  // Rejects lines with no room for a digit or lacking the prefix or suffix; "Error #12 indicated
  // at" with prefix "Error #" and suffix " indicated at" leaves the digits 12.
  if (line.size() <= prefix.size() + suffix.size() || line.rfind(prefix, 0) != 0
      || line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return -1;
  }
  const std::string digits =
      line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
  // A middle holding anything but digits, such as a sign, is rejected, so stol sees digits only.
  if (digits.find_first_not_of("0123456789") != std::string::npos) {
    return -1;
  }
  return std::stol(digits);
}

// Splits on newlines; getline yields no extra empty line after a final newline, so "a\n\n" gives
// "a" and one empty line.
std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(ErrorThreads, ReportsStayWholeAndNumbered)
{
  // Settles earlier errors so numbering starts from LastReportNumber, and again after the joins so
  // nothing pending leaks into later tests.
  test_support::SettleErrors();
  const int first = LastReportNumber() + 1;
  CaptureStdout();
  std::thread a(Worker, "main.cpp", 300);
  std::thread b(Worker, "search.cpp", 300);
  a.join();
  b.join();
  const std::string out = GetCapturedStdout();
  test_support::SettleErrors();

  const std::vector<std::string> lines = Lines(out);
  int expected_report = first;
  std::set<long> solved_numbers;
  std::size_t i = 0;
  auto at = [&](std::size_t k) -> const std::string& {
    static const std::string past_end = "<past the end>";
    return k < lines.size() ? lines[k] : past_end;
  };
  // Each block begins with an empty line and is either an eight-line report, whose header numbers
  // must rise by one each time, or a solved block, which may carry three lines naming an ignored
  // error.
  while (i < lines.size()) {
    ASSERT_EQ(at(i), "") << "line " << i;
    const std::string& second = at(i + 1);
    const long report = NumberIn(second, "Error #", " indicated at");
    const long error = NumberIn(second, "Error #", " has successfuly been solved.");
    if (report >= 0) {
      ASSERT_EQ(report, expected_report) << "line " << i + 1;
      ++expected_report;
      // The position line names whichever thread reported, and its line number k must equal the
      // parameter value, which shows that no other output was interleaved in the block.
      long line = NumberIn(at(i + 2), "  main.cpp:", " in the call of");
      if (line < 0) {
        line = NumberIn(at(i + 2), "  search.cpp:", " in the call of");
      }
      ASSERT_GE(line, 0) << at(i + 2);
      ASSERT_EQ(at(i + 3), "    the function `void Worker()'");
      ASSERT_EQ(at(i + 4), "      with a parameter `i == " + std::to_string(line) + "'");
      ASSERT_EQ(at(i + 5), "");
      ASSERT_EQ(at(i + 6), "illegal imput to the function `void Worker()'");
      ASSERT_EQ(at(i + 7), "");
      i += 8;
    } else if (error >= 0) {
      // Each error number may be solved at most once.
      ASSERT_TRUE(solved_numbers.insert(error).second) << second;
      i += 2;
      if (at(i) == "However, there is some error ignored at ") {
        ASSERT_EQ(at(i + 1), "  Error/IllegalImput/a_Body.hpp:27 in the call of");
        ASSERT_EQ(at(i + 2).rfind("    the function `void ThrowIllegalImput(", 0), 0u);
        i += 3;
      }
      ASSERT_EQ(at(i), "") << "line " << i;
      i += 1;
    } else {
      FAIL() << "unexpected line " << i + 1 << ": " << second;
    }
  }
  // Both a report and a solved block must have appeared, so the run covered both kinds of output.
  EXPECT_GT(expected_report, first);
  EXPECT_FALSE(solved_numbers.empty());
}

}  // namespace
