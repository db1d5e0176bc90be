#pragma once
// A program run as a child process, for tests of a whole program: its
// environment, its current folder, what it writes on standard error and how
// it ends.
#include <sys/types.h>

#include <string>
#include <vector>

namespace test_support {

struct ChildSetup {
  std::vector<std::string> arguments;  // after the program's own name
  std::vector<std::string> set;        // "NAME=value", over this process's environment
  std::vector<std::string> unset;      // names left out of it
  std::string folder;                  // the current folder; empty: this one's
  bool outputToo = false;              // standard output goes where standard error goes
};

class Child {
public:
  // Starts the program; Started() tells whether it could.
  Child(const std::string& program, const ChildSetup& setup);
  // A child still running is killed and reaped.
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return m_pid > 0; }
  pid_t Pid() const { return m_pid; }
  // Waits until the child has its own handler for the signal (so that the
  // signal now reaches the program's code). False if the child ended first,
  // or still had none after a generous while.
  bool WaitUntilItCatches(int signal);
  // Whether the child has ended, without waiting.
  bool HasEnded();
  // Waits for the end of the child and returns its wait status.
  int Wait();
  // Everything the child wrote on standard error so far (and on standard
  // output, with outputToo).
  std::string StandardError() const;

private:
  pid_t m_pid = -1;
  bool m_reaped = false;
  int m_status = 0;
  std::string m_stderr_path;
};

// The path of this program's executable; empty if /proc cannot name it.
std::string ThisProgram();

// "exited with N" or "killed by signal N", for messages.
std::string DescribeStatus(int status);

}  // namespace test_support
