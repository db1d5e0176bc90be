#pragma once
// The number of threads of this process, for tests that every thread a test
// started has ended.
#include <dirent.h>

#include <thread>

namespace test_support {

// The threads of this process, as the kernel lists them.
inline int ThreadCount()
{
  int count = 0;
  if (DIR* const tasks = opendir("/proc/self/task")) {
    while (const dirent* const entry = readdir(tasks)) {
      count += entry->d_name[0] != '.';
    }
    closedir(tasks);
  }
  return count;
}

// The threads of this process before a test starts its own. A thread is
// started and joined first, since a sanitizer may start a helper thread of
// its own along with the first thread of the process.
inline int BaselineThreadCount()
{
  std::thread([] {}).join();
  return ThreadCount();
}

}  // namespace test_support
