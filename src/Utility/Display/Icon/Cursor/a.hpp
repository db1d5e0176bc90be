#pragma once
// The menu cursor: an icon moved over a grid of positions by the arrow keys,
// one grid per open menu level. Opening a deeper level leaves the previous
// level's icon on screen at the choice made there.
#include "Utility/Display/Fade/a.hpp"
#include "Utility/Display/Icon/a.hpp"
#include "Utility/VLArray/a.hpp"

class Cursor {
public:
  typedef VLArray<VLArray<PositionHandle>> Grid;

  Fade<Icon> m_icon;               // the icon of the current level
  VLArray<Fade<Icon>> m_icons;     // icons left on the earlier levels
  VLArray<Grid> m_grids;           // per level: groups of positions
  VLArray<unsigned int> m_rows;    // per level: current group
  VLArray<unsigned int> m_columns; // per level: current position in the group
  VLArray<bool> m_horizontal;      // per level: groups are rows across the screen
  bool m_group_select;             // the current level moves whole groups
  bool m_ending;                   // fading out for good

  Cursor(const Grid& grid, const unsigned int& span, const int& image, const bool& horizontal,
         const bool& group);

  void push_back(const Grid& grid, const unsigned int& span, const int& image,
                 const bool& horizontal, const bool& group);
  void push_back_Body(const Grid& grid, const unsigned int& span, const int& image,
                      const bool& horizontal, const bool& group);
  // Back one level; on the first level the icon stays where it is.
  void pop_back();
  void Update();
  void Display() const;
  void End();
  bool Final() const;

  // A held key acts at push times 1, 61, 111, 151, 161 and then every 20.
  static bool CheckHit(const int& key);

  void Left(unsigned int& r, unsigned int& c, bool& moved);
  void Right(unsigned int& r, unsigned int& c, bool& moved);
  void Up(unsigned int& r, unsigned int& c, bool& moved);
  void Down(unsigned int& r, unsigned int& c, bool& moved);
  void Left_Body(unsigned int& r, unsigned int& c, bool& moved);
  void Right_Body(unsigned int& r, unsigned int& c, bool& moved);
  void Up_Body(unsigned int& r, unsigned int& c, bool& moved);
  void Down_Body(unsigned int& r, unsigned int& c, bool& moved);

private:
  Grid& CurrentGrid_Body();
  // Whether a move along the arrow's axis steps the group (r) rather than
  // the position in it (c).
  bool StepsGroup_Body(const bool& across);
};
