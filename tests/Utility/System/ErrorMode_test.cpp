// The error screen: the report of the handle at its positions, the lock, and
// Return ending the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utility/Controller/Key/a.hpp"
#include "Utility/Display/Colour/a.hpp"
#include "Utility/System/Error/a.hpp"
#include "Utility/System/SystemHarness.hpp"

namespace system_test {
namespace {

struct Drawn {
  std::string function;
  int x, y;
  std::string text;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

void PrintTo(const Drawn& d, std::ostream* os) { *os << d.function << "(" << d.x << ", " << d.y << ", \"" << d.text << "\")"; }

// The text calls of a pass, with their positions; all of them must be white.
std::vector<Drawn> TextsOf(const std::vector<DrawCall>& draws) {
  std::vector<Drawn> texts;
  for (const DrawCall& call : draws) {
    if (call.function.rfind("Draw", 0) != 0 || call.function.find("String") == std::string::npos) continue;
    EXPECT_EQ(static_cast<unsigned int>(call.args.at(2)), *white()) << call.text;
    texts.push_back({call.function, int(call.args.at(0)), int(call.args.at(1)), call.text});
  }
  return texts;
}

TEST_F(SystemTest, ShowsTheReportAndReturnEndsTheProgram) {
  ModeHandle mode("SystemMode", "Unknown info");
  Memorise(mode, "Unknown info", "Playing/a.cpp", 182, "void PlayingMode(ModeHandle&)");
  ASSERT_EQ(Run(mode, {{}, {DxLib::KEY_INPUT_RETURN}}, 100), 0);

  const std::vector<Drawn> expected{
      {"DrawString", 200, 200, "Error"},
      {"DrawFormatString", 220, 220, "Playing/a.cpp:182 in the call of"},
      {"DrawString", 256, 240, "the function 'void PlayingMode(ModeHandle&)'"},
      {"DrawFormatString", 200, 400, "The SystemMode assigns the following message:"},
      {"DrawString", 220, 420, "Unknown info"},
  };
  EXPECT_EQ(TextsOf(DrawsOfPass(1)), expected);
  EXPECT_EQ(TextsOf(DrawsOfPass(2)), expected);
  EXPECT_EQ(LoopCalls().size(), 3u * 3 + 1);  // the third pass ends the loop
  EXPECT_EQ(mode.m_mode, "finished");
  EXPECT_EQ(mode.m_file, "../Utility/System/Error/a.cpp");
  EXPECT_EQ(mode.m_line, 15);
  EXPECT_EQ(mode.m_function, "void ErrorMode(ModeHandle&)");
}

// A field's handle assigned onto the system handle carries its name and an
// argument text; any argument but "no argument", even an empty one, moves
// the last two lines down. The lock is undone by the first showing, so that
// Return can end the program.
TEST_F(SystemTest, ShowsTheArgumentAndUnlocksTheHandle) {
  ModeHandle field("GameMode", "tumbling");
  Memorise(field, "tumbling", "Playing/GameStatus/./System/a.cpp", 40, "void GameStatusOfTarvelle::Update()");
  field.m_argument = "";
  ModeHandle mode("SystemMode", "playing");
  const ModeHandle& constant = mode;
  Memorise(constant, field);
  ASSERT_TRUE(mode.m_locked);

  ASSERT_EQ(Run(mode, {{}, {}, {DxLib::KEY_INPUT_RETURN}}, 100), 0);
  const std::vector<Drawn> expected{
      {"DrawString", 200, 200, "Error"},
      {"DrawFormatString", 220, 220, "Playing/GameStatus/./System/a.cpp:40 in the call of"},
      {"DrawString", 256, 240, "the function 'void GameStatusOfTarvelle::Update()'"},
      {"DrawString", 200, 400, ""},
      {"DrawFormatString", 200, 420, "The GameMode assigns the following message:"},
      {"DrawString", 220, 440, "tumbling"},
  };
  EXPECT_EQ(TextsOf(DrawsOfPass(1)), expected);
  EXPECT_FALSE(mode.m_locked);
  EXPECT_EQ(mode.m_mode, "finished");
}

TEST_F(SystemTest, ALongFunctionTextWrapsInsideItsBox) {
  const std::string function =
      "void GameStatusOfTarvelle::UpdateSlidingPlopetStatus(const VLArray<VLArray<unsigned int> >&, "
      "const PlopetHandleTable&, const bool&)";
  ModeHandle mode("SystemMode", "Unknown info");
  Memorise(mode, "Unknown info", "Playing/a.cpp", 182, function);
  ASSERT_EQ(Run(mode, {}, 1), 0);

  std::string joined;
  int lines = 0;
  for (const Drawn& d : TextsOf(DrawsOfPass(1))) {
    if (d.y < 240 || d.y >= 400) continue;
    EXPECT_EQ(d.x, 256);
    EXPECT_EQ(d.y, 240 + 16 * lines);
    EXPECT_LE(DxLib::GetDrawStringWidth(d.text.c_str(), int(d.text.size())), 568) << d.text;
    joined += d.text;
    ++lines;
  }
  EXPECT_GE(lines, 2);
  EXPECT_EQ(joined, "the function '" + function + "'");
}

// Only a new press of Return ends the program: a Return still held from the
// screen before does not.
TEST_F(SystemTest, AHeldReturnDoesNotEndTheErrorScreen) {
  ModeHandle mode("SystemMode", "Unknown info");
  KeyBoard& keyboard = SingletonType<KeyBoard>::GetUniqueObject();
  ASSERT_EQ(DxLib::DxLib_Init(), 0);
  DxLib::Test::SetKeyScript({{DxLib::KEY_INPUT_RETURN}, {DxLib::KEY_INPUT_RETURN}, {}, {DxLib::KEY_INPUT_RETURN}});
  const auto frame = [&] {
    keyboard.Count();
    ErrorMode(mode);
    DxLib::ScreenFlip();
  };
  frame();  // Return goes down on the screen before the error screen
  ASSERT_EQ(keyboard.GetPushTime(DxLib::KEY_INPUT_RETURN), 1u);
  mode = "Unknown info";
  frame();
  EXPECT_EQ(mode.m_mode, "Unknown info");
  frame();
  EXPECT_EQ(mode.m_mode, "Unknown info");
  frame();
  EXPECT_EQ(mode.m_mode, "finished");
  DxLib::DxLib_End();
}

}  // namespace
}  // namespace system_test
