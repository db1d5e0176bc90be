// The time from the start of the game's process to its first drawn frame,
// headless: a child process that runs the game's loop from its entry, timed
// from just before it is started until the flip of the first frame that has
// something drawn on it (which the child reads from the monotonic clock,
// shared by every process of the machine).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

long long NowNs()
{
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the probe and returns the nanoseconds to its first drawn frame; -1
// when it did not report one.
long long TimeToFirstFrame()
{
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  char* const argv[] = {const_cast<char*>(TARVELLE_FIRST_FRAME_PROBE), nullptr};
  const long long start = NowNs();
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  close(pipe_ends[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  const long long drawn = std::strtoll(text.c_str(), nullptr, 10);
  return drawn > start ? drawn - start : -1;
}

void BM_StartToFirstDrawnFrame(benchmark::State& state)
{
  setenv("TARVELLE_HEADLESS", "1", 1);
  for (auto _ : state) {
    const long long ns = TimeToFirstFrame();
    if (ns < 0) {
      state.SkipWithError("the game did not draw a frame");
      return;
    }
    state.SetIterationTime(static_cast<double>(ns) / 1e9);
  }
}

BENCHMARK(BM_StartToFirstDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
