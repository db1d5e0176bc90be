// The title in the program's own loop: the opening's Return leads to it, a
// game chosen there reaches "playing" with its lists, and the dispatch shows
// that mode's screen from the next pass on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utility/System/SystemHarness.hpp"

namespace system_test {
namespace {

TEST_F(SystemTest, TheOpeningLeadsToTheTitleAndTheTitleToTheChosenGame) {
  const int ret = DxLib::KEY_INPUT_RETURN;
  // keys[n - 1] is held on pass n: Return on pass 2 leaves the opening; the
  // title's first frame is pass 3, so its fade-in ends on pass 12, Return on
  // pass 13 opens the menu, and from pass 33 on the menu takes answers:
  // "１人練習" on pass 33, Down to "ダブル" on pass 35, answered on pass 37.
  std::vector<std::vector<int>> keys(80);
  keys[1] = {ret};
  keys[12] = {ret};
  keys[32] = {ret};
  keys[34] = {DxLib::KEY_INPUT_DOWN};
  keys[36] = {ret};
  // The title keeps the handle of its first frame for the whole run.
  static ModeHandle mode("SystemMode", "opening");
  ASSERT_EQ(Run(mode, keys, 75), 0);

  const std::vector<std::string>& modes = Recorded().modeAtFlip;
  ASSERT_GE(modes.size(), 72u);
  // modeAtFlip[n] is the mode as pass n + 1 begins.
  EXPECT_EQ(modes[1], "opening");
  EXPECT_EQ(modes[2], "title");
  // The choice on pass 37 is handed over on the title's 33rd frame after it.
  EXPECT_EQ(modes[69], "title");
  EXPECT_EQ(modes[70], "playing");
  EXPECT_EQ(mode.m_line, 58);
  std::vector<std::string> strings(mode.m_strings.begin(), mode.m_strings.end());
  EXPECT_EQ(strings, std::vector<std::string>{"SolitaireDouble"});
  EXPECT_TRUE(FindText(DrawsOfPass(3), Utf8(u8"タイトル画面を実装する予定です。")));
  EXPECT_TRUE(FindText(DrawsOfPass(36), Utf8(u8"ダブル")));
  // The title asked for its images in the order small cursor, big cursor,
  // logo, picture, after the opening's picture: their handles rise so.
  std::vector<double> icons, logo, picture;
  for (const DrawCall& call : DrawsOfPass(36)) {
    if (call.function == "DrawGraph") icons.push_back(call.args[2]);
    if (call.function == "DrawExtendGraphF") logo.push_back(call.args[4]);
    if (call.function == "DrawExtendGraph") picture.push_back(call.args[4]);
  }
  ASSERT_EQ(icons.size(), 2u);  // the mode box's big icon, the question box's small one
  ASSERT_EQ(logo.size(), 1u);
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_LT(icons[1], icons[0]);
  EXPECT_LT(icons[0], logo[0]);
  EXPECT_LT(logo[0], picture[0]);
  // The next pass shows the chosen game: two fields played from the
  // keyboard.
  int fields = 0;
  for (const DrawCall& call : DrawsOfPass(71)) fields += call.text == Utf8(u8"あなた");
  EXPECT_EQ(fields, 2);
  EXPECT_FALSE(FindText(DrawsOfPass(71), "Error"));
}

}  // namespace
}  // namespace system_test
