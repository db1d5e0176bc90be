#pragma once
// Tests that need a process of their own. The title and the playing screen
// keep, for the life of the process, the main mode handle of their first
// frame, the images they loaded and the fields and opponents they built, so
// a test that runs the game through them from their first frame can do so
// once per process only, whatever runs the test program.
#include <functional>
#include <string>

namespace test_support {

// In the test's own process: runs this test again, alone, in a child
// process in which `body` runs for the case `name`, and expects that run to
// pass; its output is shown when it fails. In that child: runs `body` when
// `name` is its case, else nothing. Each case of a test gets a process of
// its own.
void InOwnProcess(const std::string& name, const std::function<void()>& body);

}  // namespace test_support
