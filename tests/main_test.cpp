// The game as a whole program: it refuses to run where nothing would show its
// window, and SIGINT, SIGTERM and SIGHUP end it cleanly with their usual
// statuses.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/Process.hpp"

namespace {

using test_support::Child;
using test_support::ChildSetup;
using test_support::DescribeStatus;

const std::string kGame = reinterpret_cast<const char*>(u8"" TARVELLE_GAME);
const std::vector<std::string> kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                                 "TARVELLE_HEADLESS"};

struct NoDisplay {
  const char* name;
  std::vector<std::string> set;
  std::string says;
};

// Without a display SDL falls back to a video driver that shows nothing; the
// game would then run unseen for good. SDL's own order of drivers is spelled
// out without its console driver, which a test machine may or may not have.
TEST(Game, WithoutADisplayItSaysWhatIsMissingAndFails) {
  const std::vector<NoDisplay> cases = {
      {"nothing set", {"SDL_VIDEODRIVER=x11,wayland,offscreen"},
       "no display to show the window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"},
      {"a display nobody serves", {"SDL_VIDEODRIVER=x11,wayland,offscreen", "DISPLAY=:1999"},
       "no display to show the window on: could not open DISPLAY=:1999"},
      {"the offscreen driver", {"SDL_VIDEODRIVER=offscreen"},
       "SDL_VIDEODRIVER=offscreen names a video driver that shows nothing"},
      {"the dummy driver", {"SDL_VIDEODRIVER=dummy"}, "SDL_VIDEODRIVER=dummy names a video driver that shows nothing"},
  };
  for (const NoDisplay& c : cases) {
    SCOPED_TRACE(c.name);
    Child game(kGame, ChildSetup{{}, c.set, kDisplayVariables, ""});
    ASSERT_TRUE(game.Started());
    const int status = game.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << DescribeStatus(status);
    const std::string said = game.StandardError();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_NE(said.find("Tarvelle: the kit could not be started"), std::string::npos) << said;
  }
}

// Started from another folder, as a player may start it; the signal comes
// once the game handles it, and the game shuts down as on a quit.
TEST(Game, SignalsEndItCleanlyWithTheirConventionalStatus) {
  signal(SIGHUP, SIG_DFL);  // as in a terminal, whatever this test was started with
  for (const auto& [signal, expected] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
    SCOPED_TRACE(signal);
    Child game(kGame, ChildSetup{{}, {"TARVELLE_HEADLESS=1"}, kDisplayVariables, "/"});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitUntilItCatches(signal)) << game.StandardError();
    ASSERT_EQ(kill(game.Pid(), signal), 0);
    const int status = game.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expected) << DescribeStatus(status);
    EXPECT_EQ(game.StandardError(), "");
  }
}

}  // namespace
