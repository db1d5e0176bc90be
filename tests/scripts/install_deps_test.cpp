// The set-up script, run on stand-ins for id, dpkg-query, sudo and apt-get:
// without root or sudo it says so and names the packages; as root and with
// sudo it installs them with apt-get kept from asking questions.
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

const std::string kScript = std::string(reinterpret_cast<const char*>(u8"" TARVELLE_SOURCE_DIR)) +
                            "/scripts/install-deps.sh";

struct Machine {
  const char* name;
  const char* user;       // what `id -u` says
  bool sudo;              // whether sudo is there
  bool installed;         // whether dpkg-query finds every package
  int status;             // the script's exit status
  std::string log;        // what sudo and apt-get were asked, in order
  std::string said;       // a part of what it says on standard error
};

class InstallDeps : public ::testing::Test {
protected:
  void SetUp() override
  {
    m_dir = fs::path(::testing::TempDir()) / ("tarvelle_install_deps_" + std::to_string(getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "bin");
    // The script's own tools, and nothing else of this machine.
    LinkTools(m_dir / "bin", {"bash", "env", "grep"});
    const std::string log = (m_dir / "log").string();
    // apt-get notes its arguments and whether it may ask questions; sudo
    // notes its own and runs the command with a clean environment, as sudo's
    // env_reset does.
    WriteTool(m_dir / "bin/apt-get", "echo \"apt-get $* (DEBIAN_FRONTEND=$DEBIAN_FRONTEND)\" >> " + log);
    WriteTool(m_dir / "sudo", "echo \"sudo $*\" >> " + log + "\nexec /usr/bin/env -i PATH=\"$PATH\" \"$@\"");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  fs::path m_dir;
};

TEST_F(InstallDeps, InstallsAsRootOrWithSudoAndOtherwiseSaysWhatItNeeds)
{
  const std::string packages = "g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev "
                               "libpng-dev zlib1g-dev fonts-ipafont-gothic";
  const std::string update = "apt-get update -qq (DEBIAN_FRONTEND=noninteractive)\n";
  const std::string install = "apt-get install -y -qq --no-install-recommends " + packages +
                              " (DEBIAN_FRONTEND=noninteractive)\n";
  const std::vector<Machine> machines = {
      {"root", "0", false, false, 0, update + install, ""},
      {"sudo", "1000", true, false, 0,
       "sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq\n" + update +
           "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends " + packages +
           "\n" + install,
       ""},
      {"neither", "1000", false, false, 1, "",
       "The set-up needs root or sudo to install these packages with apt-get:\n  " + packages + "\n"},
      {"all there", "1000", false, true, 0, "", ""},
  };
  for (const Machine& m : machines) {
    SCOPED_TRACE(m.name);
    fs::remove(m_dir / "log");
    fs::remove(m_dir / "bin/sudo");
    if (m.sudo) {
      fs::copy_file(m_dir / "sudo", m_dir / "bin/sudo");
      fs::permissions(m_dir / "bin/sudo", fs::perms::owner_all);
    }
    WriteTool(m_dir / "bin/id", std::string("echo ") + m.user);
    WriteTool(m_dir / "bin/dpkg-query", m.installed ? "echo 'install ok installed'" : "exit 1");

    Child script(kScript, ChildSetup{{"game"}, {"PATH=" + (m_dir / "bin").string()}, {"DEBIAN_FRONTEND"}, ""});
    ASSERT_TRUE(script.Started());
    const int status = script.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == m.status) << DescribeStatus(status);
    EXPECT_EQ(ReadAll(m_dir / "log"), m.log);
    EXPECT_NE(script.StandardError().find(m.said), std::string::npos) << script.StandardError();
  }
}

}  // namespace
