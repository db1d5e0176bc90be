// ./run.sh, in a copy of the tree with stand-ins for the set-up, cmake and the
// game: without a display it says so before it installs and builds, and then
// installs, builds and starts the game all the same, whose own failure ends
// the run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scripts/ScriptTools.hpp"
#include "support/Process.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::Child;
using test_support::ChildSetup;
using test_support::DescribeStatus;
using script_test::LinkTools;
using script_test::ReadAll;
using script_test::WriteTool;

const std::string kSources = reinterpret_cast<const char*>(u8"" TARVELLE_SOURCE_DIR);

TEST(RunScript, SaysAtOnceThatWithoutADisplayTheGameCannotStartAndBuildsItAllTheSame)
{
  // Named by the process id so that runs at the same time do not share a folder; emptied first so
  // a folder left from an earlier run does not change the outcome.
  const fs::path dir = fs::path(::testing::TempDir()) / ("tarvelle_run_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "bin");
  fs::copy_file(kSources + "/run.sh", dir / "run.sh");
  LinkTools(dir / "bin", {"bash", "dirname", "nproc"});
  const std::string log = (dir / "log").string();
  WriteTool(dir / "scripts/install-deps.sh", "echo \"install-deps $*\" >> " + log + "\necho Installing: g++ >&2");
  WriteTool(dir / "bin/cmake", "echo \"cmake $1\" >> " + log);
  WriteTool(dir / "build/game/tarvelle",
            "echo tarvelle >> " + log + "\necho 'DxLib_Init: no display to show the window on' >&2\nexit 1");

  const std::string warning = "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the game will be "
                              "built but cannot start here; run ./run.sh in a desktop session (X11 or Wayland) "
                              "to play.\n";
  const struct {
    const char* name;
    std::vector<std::string> set;
    bool warned;
  } cases[] = {
      {"neither", {}, true},
      {"both empty", {"DISPLAY=", "WAYLAND_DISPLAY="}, true},
      {"X11", {"DISPLAY=:0"}, false},
      {"Wayland", {"WAYLAND_DISPLAY=wayland-0"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir / "log");
    std::vector<std::string> set = c.set;
    set.push_back("PATH=" + (dir / "bin").string());
    // Both display variables are cleared for the child, so only the case's own values count, such
    // as the empty ones of "both empty".
    std::vector<std::string> unset = {"DISPLAY", "WAYLAND_DISPLAY"};
    Child script((dir / "run.sh").string(), ChildSetup{{}, set, unset, ""});
    ASSERT_TRUE(script.Started());
    const int status = script.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << DescribeStatus(status);
    EXPECT_EQ(ReadAll(dir / "log"), "install-deps game\ncmake -S\ncmake --build\ntarvelle\n");
    const std::string said = script.StandardError();
    // A match at position 0 means the warning is the very first thing said, ahead of "Installing:
    // g++".
    EXPECT_EQ(said.rfind(warning, 0) == 0, c.warned) << said;
    EXPECT_NE(said.find("Installing: g++\n"), std::string::npos) << said;
  }
  fs::remove_all(dir);
}

}  // namespace
