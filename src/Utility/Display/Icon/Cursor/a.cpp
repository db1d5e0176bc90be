/*
 * Keeps one icon fade per open menu level. push_back files the current icon among the kept ones
 * and opens a new level at its grid's first position; pop_back restores the last kept icon and
 * fades it in again. Update steps every fade, then applies the arrows to the last level's row and
 * column; Display draws the kept icons beneath the current one. After End, Final turns true once
 * every fade has finished.
 */
#include "Utility/Display/Icon/Cursor/a.hpp"

#include "Utility/Controller/Key/a.hpp"
#include "Utility/Display/Fade/a_Body.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

template <typename T>
T& Last(VLArray<T>& list)
{
  return list[list.m_size - 1];
}

}  // namespace

Cursor::Cursor(const Grid& grid, const unsigned int& span, const int& image,
               const bool& horizontal, const bool& group)
    : m_icon(), m_icons(), m_grids(), m_rows(), m_columns(), m_horizontal(),
      m_group_select(false), m_ending(false)
{
  push_back_Body(grid, span, image, horizontal, group);
}

void Cursor::push_back(const Grid& grid, const unsigned int& span, const int& image,
                       const bool& horizontal, const bool& group)
{
  m_icons.push_back(m_icon);
  push_back_Body(grid, span, image, horizontal, group);
}

void Cursor::push_back_Body(const Grid& grid, const unsigned int& span, const int& image,
                            const bool& horizontal, const bool& group)
{
  PositionHandle start;
  // An empty grid or an empty first group leaves the icon at (0, 0).
  if (grid.m_size > 0 && grid[0].m_size > 0) {
    start = grid[0][0];
  }
  // A group-select icon waits 5 frames at full visibility, then closes, and Update restarts it
  // once finished.
  m_icon = Fade<Icon>(span, group ? 5 : -1);
  m_icon.m_not_started = false;
  m_icon.m_t.m_image_handle = image;
  m_icon.m_t.SetPosition(start);
  m_grids.push_back(grid);
  m_rows.push_back(0);
  m_columns.push_back(0);
  m_horizontal.push_back(horizontal);
  m_group_select = group;
}

void Cursor::pop_back()
{
  if (m_icons.m_size > 0) {
    m_icon = Last(m_icons);
    m_icon.Restart();
  }
  m_icons.pop_back();
  m_grids.pop_back();
  m_rows.pop_back();
  m_columns.pop_back();
  m_horizontal.pop_back();
  // The restored level always moves single positions, whatever group flag it was pushed with.
  m_group_select = false;
}

bool Cursor::CheckHit(const int& key)
{
  const unsigned int t =
      SingletonType<KeyBoard>::GetUniqueObject().GetPushTime(static_cast<unsigned int>(key));
  return t == 1 || t == 61 || t == 111 || t == 151 || (t > 151 && t % 20 == 1);
}

Cursor::Grid& Cursor::CurrentGrid_Body()
{
  return Last(m_grids);
}

void Cursor::Left_Body(unsigned int& r, unsigned int& c, bool& moved)
{
  const unsigned int m = CurrentGrid_Body()[r].m_size;
  if (m > 0) {
    // Wraps within the group: with 3 positions, column 0 steps left to 2.
    c = (c + m - 1) % m;
  }
  moved = true;
}

void Cursor::Right_Body(unsigned int& r, unsigned int& c, bool& moved)
{
  const unsigned int m = CurrentGrid_Body()[r].m_size;
  if (m > 0) {
    c = (c + 1) % m;
  }
  moved = true;
}

void Cursor::Up_Body(unsigned int& r, unsigned int& c, bool& moved)
{
  Grid& g = CurrentGrid_Body();
  const unsigned int n = g.m_size;
  if (n > 0) {
    r = (r + n - 1) % n;
    const unsigned int m = g[r].m_size;
    // Keeps the column if the new group is long enough, else clamps to its last position: column 2
    // moving into a group of 2 lands on 1.
    c = m == 0 ? 0 : (c < m - 1 ? c : m - 1);
  }
  moved = true;
}

void Cursor::Down_Body(unsigned int& r, unsigned int& c, bool& moved)
{
  Grid& g = CurrentGrid_Body();
  const unsigned int n = g.m_size;
  if (n > 0) {
    r = (r + 1) % n;
    const unsigned int m = g[r].m_size;
    c = m == 0 ? 0 : (c < m - 1 ? c : m - 1);
  }
  moved = true;
}

bool Cursor::StepsGroup_Body(const bool& across)
{
  Grid& g = CurrentGrid_Body();
  const unsigned int n = g.m_size;
  const unsigned int m = g[Last(m_rows)].m_size;
  const bool horizontal = Last(m_horizontal);
  if (across) {
    // Left or right on a horizontal grid steps the group only for a one-position group or in group
    // select; on a vertical grid it does so unless there is one group and no group select.
    return horizontal ? (m == 1 || m_group_select) : !(n == 1 && !m_group_select);
  }
  // A horizontal grid with one row of 3 and no group select gives false here, so Up moves left
  // along the row.
  return horizontal ? (n > 1 || m_group_select) : (m == 1 || m_group_select);
}

void Cursor::Left(unsigned int& r, unsigned int& c, bool& moved)
{
  StepsGroup_Body(true) ? Up_Body(r, c, moved) : Left_Body(r, c, moved);
}

void Cursor::Right(unsigned int& r, unsigned int& c, bool& moved)
{
  StepsGroup_Body(true) ? Down_Body(r, c, moved) : Right_Body(r, c, moved);
}

void Cursor::Up(unsigned int& r, unsigned int& c, bool& moved)
{
  StepsGroup_Body(false) ? Up_Body(r, c, moved) : Left_Body(r, c, moved);
}

void Cursor::Down(unsigned int& r, unsigned int& c, bool& moved)
{
  StepsGroup_Body(false) ? Down_Body(r, c, moved) : Right_Body(r, c, moved);
}

void Cursor::Update()
{
  if (m_grids.m_size == 0) {
    return;
  }
  // A finished group-select icon fades in again, so it blinks; once ending, finished icons stay
  // finished.
  if (m_icon.m_finished) {
    if (m_group_select && !m_ending) {
      m_icon.Restart();
    }
  } else if (m_icon.m_count != m_icon.m_max || m_icon.m_closing) {
    m_icon.Update();
  } else if (m_icon.m_wait_limit != -1) {
    if (m_icon.m_wait < m_icon.m_wait_limit) {
      ++m_icon.m_wait;
    } else {
      m_icon.m_closing = true;
    }
  }
  for (Fade<Icon>& kept : m_icons) {
    // Kept icons are stepped only while opening or closing; fully shown they need no step.
    if (!kept.m_finished && (kept.m_count < kept.m_max || kept.m_closing)) {
      kept.Update();
    }
  }
  if (m_ending) {
    return;
  }
  unsigned int& r = Last(m_rows);
  unsigned int& c = Last(m_columns);
  bool moved = false;
  // All four arrows are read each frame, and each later move starts from the r and c the earlier
  // ones left.
  if (CheckHit(0xD0)) {
    Down(r, c, moved);
  }
  if (CheckHit(0xC8)) {
    Up(r, c, moved);
  }
  if (CheckHit(0xCB)) {
    Left(r, c, moved);
  }
  if (CheckHit(0xCD)) {
    Right(r, c, moved);
  }
  if (moved) {
    m_icon.m_t.SetPosition(CurrentGrid_Body()[r][c]);
  }
}

void Cursor::Display() const
{
  for (const Fade<Icon>& kept : m_icons) {
    kept.Display();
  }
  if (!m_group_select) {
    m_icon.Display();
  } else if (m_grids.m_size > 0) {
    const Grid& g = m_grids[m_grids.m_size - 1];
    for (const PositionHandle& p : g[m_rows[m_rows.m_size - 1]]) {
      // Each position of the current group gets a copy, since Display is const and SetPosition
      // changes the icon; all copies share the current alpha.
      Fade<Icon> copy = m_icon;
      copy.m_t.SetPosition(p);
      copy.Display();
    }
  }
}

void Cursor::End()
{
  for (Fade<Icon>& kept : m_icons) {
    kept.m_closing = true;
    kept.m_wait = kept.m_wait_limit;
  }
  m_icon.m_closing = true;
  m_icon.m_wait = m_icon.m_wait_limit;
  m_ending = true;
}

bool Cursor::Final() const
{
  if (!m_icon.m_finished) {
    return false;
  }
  for (const Fade<Icon>& kept : m_icons) {
    if (!kept.m_finished) {
      return false;
    }
  }
  return true;
}
