/*
 * Runs a program as a child process with its own environment, folder and redirected streams, and
 * tracks it until it is reaped. The constructor makes a temporary file for standard error, builds
 * argv and envp, and calls posix_spawn. HasEnded and Wait reap the child at most once, guarded by
 * m_reaped. The destructor kills and reaps a child still running, then deletes the file.
 * WaitUntilItCatches polls /proc until the child has a handler for a signal.
 */
#include "support/Process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

extern char** environ;

namespace test_support {
namespace {

// Long enough for a sanitizer build to start on a busy machine; a bound only
// so that a broken child cannot hang the test.
constexpr int kPatienceMs = 120 * 1000;
// With a 10 ms step, the patience of 120 s allows up to 12000 polls.
constexpr int kPollMs = 10;

void Sleep(int ms)
{
  const timespec pause{0, ms * 1000L * 1000L};
  nanosleep(&pause, nullptr);
}

// An entry with no '=' is kept whole, since find returns npos and substr then takes everything.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Every name to set or unset is dropped from the inherited entries before the set entries are
// added, so each set entry replaces any inherited one of the same name.
std::vector<std::string> ChildEnvironment(const ChildSetup& setup)
{
  std::vector<std::string> names = setup.unset;
  for (const std::string& entry : setup.set) names.push_back(NameOf(entry));
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    if (std::find(names.begin(), names.end(), NameOf(entry)) == names.end()) env.push_back(entry);
  }
  env.insert(env.end(), setup.set.begin(), setup.set.end());
  return env;
}

// The pointers point into the strings' buffers, so `texts` must outlive them and stay unchanged;
// the trailing nullptr ends the list as spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The signals a process catches, from its status in /proc.
bool Catches(pid_t pid, int signal)
{
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) == 0) {
      // SigCgt is a hexadecimal mask in which bit signal-1 stands for each signal; for example,
      // signal 2 is bit 1.
      const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
      return (mask >> (signal - 1)) & 1u;
    }
  }
  return false;
}

}  // namespace

Child::Child(const std::string& program, const ChildSetup& setup)
{
  char name[] = "/tmp/tarvelle_child_stderr_XXXXXX";
  const int fd = mkstemp(name);
  // If the file cannot be made, m_pid stays -1 and Started() returns false.
  if (fd < 0) return;
  // Only the descriptor is closed; the spawn's file actions reopen the file by its path and
  // truncate it.
  close(fd);
  m_stderr_path = name;

  std::vector<std::string> args{program};
  args.insert(args.end(), setup.arguments.begin(), setup.arguments.end());
  std::vector<std::string> env = ChildEnvironment(setup);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_stderr_path.c_str(), O_WRONLY | O_TRUNC, 0);
  if (setup.outputToo) {
    // File actions run in order, so standard error is already open on the file when standard
    // output is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (!setup.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, setup.folder.c_str());
  // The child starts with the default handlers and nothing blocked, whatever
  // this test process has set.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  // m_pid is set only on success, so a failed spawn leaves it at -1.
  if (posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data()) == 0) m_pid = pid;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
}

Child::~Child()
{
  if (m_pid > 0 && !m_reaped) {
    kill(m_pid, SIGKILL);
    Wait();
  }
  if (!m_stderr_path.empty()) std::remove(m_stderr_path.c_str());
}

bool Child::HasEnded()
{
  if (m_pid <= 0 || m_reaped) return true;
  // With WNOHANG, waitpid returns 0 while the child still runs; the status is stored only once it
  // is reaped.
  if (waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_reaped = true;
  return m_reaped;
}

bool Child::WaitUntilItCatches(int signal)
{
  for (int waited = 0; waited < kPatienceMs; waited += kPollMs) {
    if (HasEnded()) return false;
    if (Catches(m_pid, signal)) return true;
    Sleep(kPollMs);
  }
  return false;
}

int Child::Wait()
{
  if (m_pid > 0 && !m_reaped) {
    // A wait cut short by a signal is simply retried.
    while (waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) {
    }
    m_reaped = true;
  }
  return m_status;
}

std::string Child::StandardError() const
{
  std::ifstream in(m_stderr_path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ThisProgram()
{
  char path[4096];
  // readlink writes no terminating NUL, so the returned length bounds the string.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

std::string DescribeStatus(int status)
{
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace test_support
