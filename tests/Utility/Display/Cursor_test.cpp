/*
 * Exercises the menu cursor: the repeat timing of a held key read through Cursor::CheckHit from
 * the singleton keyboard, how moves wrap or clamp within a grid's rows and columns, and how
 * pushing and popping levels and End drive the icon and its fade.
 */
#include <gtest/gtest.h>

#include "Utility/Controller/Key/a.hpp"
#include "Utility/Display/Fade/a_Body.hpp"
#include "Utility/Display/Icon/Cursor/a.hpp"
#include "Utility/Display/ToolkitFixture.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

using toolkit_test::ToolkitTest;
using Grid = Cursor::Grid;
using CursorTest = ToolkitTest;

Grid Rows(const VLArray<PositionHandle>& first, const VLArray<PositionHandle>& second)
{
  Grid g(first);
  g.push_back(second);
  return g;
}

TEST_F(CursorTest, AHeldKeyActsAt1_61_111_151_161AndThenEvery20Frames)
{
  // The gaps between hits shrink from 60 to 50, 40 and 10 frames, and then stay at 20.
  KeyBoard& k = SingletonType<KeyBoard>::GetUniqueObject();
  DxLib::Test::SetKeyScript(std::vector<std::vector<int>>(230, {DxLib::KEY_INPUT_DOWN}));
  std::vector<int> hits;
  for (int t = 1; t <= 230; ++t) {
    k.Count();
    if (Cursor::CheckHit(DxLib::KEY_INPUT_DOWN)) {
      hits.push_back(t);
    }
    DxLib::ScreenFlip();
  }
  EXPECT_EQ(hits, (std::vector<int>{1, 61, 111, 151, 161, 181, 201, 221}));
  // Clearing the script and counting once more leaves the shared keyboard with no key down for the
  // tests that follow.
  DxLib::Test::ClearKeyScript();
  k.Count();
}

TEST_F(CursorTest, MovesWrapAndClampOnAHorizontalGrid)
{
  const Grid g = Rows(VLArray<PositionHandle>(PositionHandle(0, 0), PositionHandle(10, 0),
                                              PositionHandle(20, 0)),
                      VLArray<PositionHandle>(PositionHandle(0, 10)));
  Cursor cursor(g, 5, -1, true, false);
  unsigned int r = 0, c = 2;
  bool moved = false;
  // Before each move the test writes the current row into m_rows[0], which keeps the cursor's
  // stored row in step with r.
  cursor.m_rows[0] = r;
  // Down from column 2 of the three-wide row lands on the one-wide row, clamped to its column 0.
  cursor.Down(r, c, moved);
  EXPECT_EQ(std::make_pair(r, c), std::make_pair(1u, 0u));
  EXPECT_TRUE(moved);
  cursor.m_rows[0] = r;
  cursor.Right(r, c, moved);  // a row of one position switches rows
  EXPECT_EQ(std::make_pair(r, c), std::make_pair(0u, 0u));
  cursor.m_rows[0] = r;
  // Left from column 0 wraps to the row's last column, 2.
  cursor.Left(r, c, moved);
  EXPECT_EQ(std::make_pair(r, c), std::make_pair(0u, 2u));

  const Grid column(VLArray<PositionHandle>(PositionHandle(0, 0), PositionHandle(0, 10),
                                            PositionHandle(0, 20), PositionHandle(0, 30)));
  cursor.push_back(column, 5, -1, false, false);
  r = 0;
  c = 0;
  cursor.Up(r, c, moved);
  EXPECT_EQ(c, 3u);
  // Right also steps along the single column, wrapping 3 to 0 and then going on to 1.
  cursor.Right(r, c, moved);
  cursor.Right(r, c, moved);
  EXPECT_EQ(std::make_pair(r, c), std::make_pair(0u, 1u));
}

TEST_F(CursorTest, KeysMoveTheIconAndEndFadesEverythingOut)
{
  const Grid column(VLArray<PositionHandle>(PositionHandle(5, 0), PositionHandle(5, 40),
                                            PositionHandle(5, 80)));
  Cursor cursor(column, 3, -1, true, false);
  cursor.push_back(column, 3, -1, true, false);
  KeyBoard& k = SingletonType<KeyBoard>::GetUniqueObject();
  // Both keys are down on the same counted frame, so one Update applies both steps and takes the
  // column from 0 to 2.
  DxLib::Test::SetKeyScript({{DxLib::KEY_INPUT_DOWN, DxLib::KEY_INPUT_RIGHT}, {}});
  k.Count();
  cursor.Update();
  // a single column of a horizontal grid: Down and Right both step along it
  EXPECT_EQ(cursor.m_columns[1], 2u);
  EXPECT_EQ(cursor.m_icon.m_t.m_y, 80);
  EXPECT_EQ(cursor.m_icon.m_count, 1u);
  // Popping the second level sets the icon's count back to 0 and leaves one grid.
  cursor.pop_back();
  EXPECT_EQ(cursor.m_icon.m_count, 0u);
  EXPECT_EQ(cursor.m_grids.m_size, 1u);
  for (int i = 0; i < 3; ++i) {
    cursor.Update();
  }
  // The 100-frame cap ends the loop if Final never turns true.
  cursor.End();
  int frames = 0;
  while (!cursor.Final() && frames < 100) {
    DxLib::ScreenFlip();
    k.Count();
    cursor.Update();
    ++frames;
  }
  EXPECT_EQ(frames, 4);  // span steps plus one
  DxLib::Test::ClearKeyScript();
  k.Count();
}

}  // namespace
