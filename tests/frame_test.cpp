/*
 * Checks that narrow literals hold Shift-JIS bytes, that __FILE__ is the relative path, and that a
 * thread runs and joins.
 */
#include <gtest/gtest.h>
#include <thread>
TEST(Frame, ShiftJisLiterals) {
  const char text[] = "ソ";
  ASSERT_EQ(sizeof text, 3u);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x83);
  EXPECT_EQ(text[1], '\\');
  EXPECT_STREQ(__FILE__, "tests/frame_test.cpp");
  int x = 0;
  std::thread t([&] { x = 1; });
  t.join();
  EXPECT_EQ(x, 1);
}
