#include "support/OwnProcess.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/Process.hpp"

namespace test_support {
namespace {

// Names the case that a child process runs.
const char* const kCaseVariable = "TARVELLE_TEST_CASE";
// What a child prints once it has found its case, so that a run which found
// none does not pass unnoticed.
const char* const kRanMark = "running the case ";

}  // namespace

void InOwnProcess(const std::string& name, const std::function<void()>& body)
{
  const ::testing::TestInfo* const test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string full = std::string(test->test_suite_name()) + "." + test->name();
  const std::string id = full + "/" + name;
  if (const char* const running = std::getenv(kCaseVariable)) {
    if (id == running) {
      std::printf("%s%s\n", kRanMark, id.c_str());
      std::fflush(stdout);
      body();
    }
    return;
  }
  SCOPED_TRACE(name);
  Child child(ThisProgram(), ChildSetup{{"--gtest_filter=" + full}, {std::string(kCaseVariable) + "=" + id}, {}, "", true});
  ASSERT_TRUE(child.Started());
  const int status = child.Wait();
  const std::string output = child.StandardError();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the run of " << id << " " << DescribeStatus(status) << ":\n" << output;
  EXPECT_NE(output.find(kRanMark + id + "\n"), std::string::npos) << "the case did not run:\n" << output;
}

}  // namespace test_support
