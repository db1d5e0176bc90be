// The opening screen in the real loop: its picture, its two texts, and
// Return leading on to the title once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "Utility/Display/Colour/a.hpp"
#include "Utility/System/SystemHarness.hpp"

namespace system_test {
namespace {

const std::string kComing = Utf8(u8"オープニング画面を実装する予定です。");
const std::string kPress = Utf8(u8"Enter/Returnキーを押して下さい。");

// pictureLoaded: whether the picture draws; unset when an earlier kit session
// of the same process loaded it (a handle does not outlive its session).
void ExpectOpeningDrawn(const std::vector<DrawCall>& draws, std::optional<bool> pictureLoaded) {
  ASSERT_GE(draws.size(), 3u);
  EXPECT_EQ(draws[0].function, "DrawGraph");
  EXPECT_EQ(draws[0].args[0], 300);
  EXPECT_EQ(draws[0].args[1], 100);
  EXPECT_EQ(draws[0].args[3], TRUE);
  if (pictureLoaded) {
    EXPECT_EQ(draws[0].result, *pictureLoaded ? 0 : -1);
  }
  const auto coming = FindText(draws, kComing);
  const auto press = FindText(draws, kPress);
  ASSERT_TRUE(coming && press);
  EXPECT_EQ(coming->args, (std::vector<double>{400, 400, double(*white()), 0}));
  EXPECT_EQ(press->args, (std::vector<double>{400, 500, double(*white()), 0}));
}

// The picture is loaded once per run, so this test comes first. It is
// found beside the program, whatever folder the program was started from.
TEST_F(SystemTest, TheProgramStartsOnTheOpeningWithItsPictureAndTexts) {
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(::testing::TempDir().c_str()), 0);
  DxLib::Test::SetFrameLimit(3);
  TheRecord().mode = nullptr;
  const int status = System("Tarvelle", 1000, 640, 32);
  ASSERT_EQ(chdir(here), 0);
  ASSERT_EQ(status, 0);
  for (long pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    ExpectOpeningDrawn(DrawsOfPass(pass), true);
  }
  // The same picture every frame.
  EXPECT_EQ(DrawsOfPass(1)[0].args[2], DrawsOfPass(3)[0].args[2]);
}

// The keyboard is counted before the screen: Return going down on pass 3 is
// seen by pass 3's opening, and the title is the mode from pass 4 on. Held
// on, it moves on only once.
TEST_F(SystemTest, ReturnOnTheOpeningMemorisesTheTitleOnce) {
  ModeHandle mode("SystemMode", "opening");
  const int ret = DxLib::KEY_INPUT_RETURN;
  ASSERT_EQ(Run(mode, {{}, {}, {ret}, {ret}, {ret}, {ret}}, 6), 0);

  EXPECT_EQ(Recorded().modeAtFlip,
            (std::vector<std::string>{"opening", "opening", "opening", "title", "title", "title", "title"}));
  EXPECT_EQ(mode.m_mode, "title");
  EXPECT_EQ(mode.m_file, "Opening/a.cpp");
  EXPECT_EQ(mode.m_line, 27);
  EXPECT_EQ(mode.m_function, "void OpeningMode(ModeHandle&)");
  ExpectOpeningDrawn(DrawsOfPass(3), std::nullopt);
  for (long pass = 4; pass <= 6; ++pass) {
    EXPECT_FALSE(FindText(DrawsOfPass(pass), kComing)) << pass;
    EXPECT_TRUE(FindText(DrawsOfPass(pass), Utf8(u8"タイトル画面を実装する予定です。"))) << pass;
  }
}

}  // namespace
}  // namespace system_test
