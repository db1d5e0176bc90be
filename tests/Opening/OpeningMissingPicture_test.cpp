// The opening without its picture file: nothing is reported, the picture
// draws nothing, and the texts and Return work as usual.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Utility/System/SystemHarness.hpp"

namespace system_test {
namespace {

TEST_F(SystemTest, AMissingPictureStillGivesTheTextsAndAWorkingReturn) {
  // Images from a folder that does not exist, before the picture is first
  // asked for: it is loaded once per run.
  DxLib::Test::SetDataFolders(
      std::vector<std::string>{::testing::TempDir() + "tarvelle_no_images_" + std::to_string(getpid())});

  ModeHandle mode("SystemMode", "opening");
  testing::internal::CaptureStdout();
  // Two passes: the title, from the third on, cannot run without image/.
  const int status = Run(mode, {{}, {DxLib::KEY_INPUT_RETURN}}, 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(status, 0);

  const auto& draws = DrawsOfPass(1);
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws[0].function, "DrawGraph");
  EXPECT_EQ(draws[0].args[2], -1);
  EXPECT_EQ(draws[0].result, -1);
  EXPECT_TRUE(FindText(draws, Utf8(u8"オープニング画面を実装する予定です。")));
  EXPECT_TRUE(FindText(draws, Utf8(u8"Enter/Returnキーを押して下さい。")));
  EXPECT_EQ(mode.m_mode, "title");
}

}  // namespace
}  // namespace system_test
