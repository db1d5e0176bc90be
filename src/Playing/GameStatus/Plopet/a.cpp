/*
 * Builds, draws and places the pairs of pieces a field drops. A pair keeps a pixel position and
 * velocity in its handle part, and each of its two pieces gets its own pixel position from the
 * angle and switch offset. ComputeCoordinateSub turns a grid cell and an angle into the cells both
 * pieces occupy; UpdateMovability and UpdateImage then write those cells into the field's grids. A
 * handle table holds five pairs and never moves them, so its handles into them stay valid.
 */
#include "Playing/GameStatus/Plopet/a.hpp"

#include <cmath>

#include "DxLib.h"
#include "Playing/GameStatus/a.hpp"
#include "Utility/Display/Random/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

PlopetHandle::PlopetHandle(GameStatusOfTarvelle& owner, const int& x, const int& y,
                           const float& acceleration)
    : m_owner(&owner),
      m_x(x),
      m_y(y),
      m_vx(0.0f),
      m_vy(0.0f),
      m_column(owner.m_column),
      m_row(owner.m_row),
      m_angle(owner.m_angle),
      m_angular_velocity(owner.m_angular_velocity),
      m_switch_offset(owner.m_switch_offset),
      m_switch_velocity(owner.m_switch_velocity),
      m_acceleration(acceleration)
{
}

PlopetHandle::~PlopetHandle() = default;

// Copies only pixel position, velocity and acceleration. The grid coordinates, angle and switch
// state set in the constructor stay as they are.
PlopetHandle& PlopetHandle::operator=(const PlopetHandle& other)
{
  m_x = other.m_x;
  m_y = other.m_y;
  m_vx = other.m_vx;
  m_vy = other.m_vy;
  m_acceleration = other.m_acceleration;
  return *this;
}

namespace {

// A colour of the field's image table.
int TableImage(const GameStatusOfTarvelle& owner, const unsigned int& index)
{
  return (*owner.m_image_table)[index];
}

}  // namespace

// Builds the pair with placeholder images 0 and acceleration 0.5, then draws each colour as a
// random entry of the field's image table.
PlopetPair::PlopetPair(const int& x, const int& y, GameStatusOfTarvelle& owner)
    : PlopetPair(x, y, owner, 0, 0, 0.5f)
{
  // The second piece's colour is drawn first, then the axis piece's.
  m_second.m_image_handle = TableImage(owner, static_cast<unsigned int>(Random(3)));
  m_axis.m_image_handle = TableImage(owner, static_cast<unsigned int>(Random(3)));
}

PlopetPair::PlopetPair(const int& x, const int& y, GameStatusOfTarvelle& owner,
                       const int& axis_image, const int& second_image, const float& acceleration)
    : PlopetHandle(owner, x, y, acceleration),
      m_X(GameStatusOfTarvelle::m_X),
      m_Y(GameStatusOfTarvelle::m_Y),
      m_slot_x(owner.m_slot_x),
      m_slot_y(owner.m_slot_y),
      m_BCTmax(GameStatusOfTarvelle::m_BCTmax),
      m_plopet_size(owner.m_plopet_size),
      DBV(owner.DBV),
      DBP(owner.DBP),
      DBS(owner.DBS),
      m_movability(owner.m_movability),
      point(owner.point),
      m_wall(GameStatusOfTarvelle::m_wall),
      m_axis(x, y, axis_image),
      m_second(x, y + owner.m_plopet_size, second_image),
      m_axis_column(owner.m_column),
      m_axis_row(owner.m_row),
      m_second_column(0),
      m_second_row(0)
{
}

PlopetPair::~PlopetPair() = default;

// Replaces the base part, both pieces and the second piece's cell. Every member the constructor
// took from the field is left untouched.
PlopetPair& PlopetPair::operator=(const PlopetPair& other)
{
  PlopetHandle::operator=(other);
  m_axis = other.m_axis;
  m_second = other.m_second;
  m_second_column = other.m_second_column;
  m_second_row = other.m_second_row;
  return *this;
}

void PlopetPair::InitialiseMain()
{
  m_column = 0;
  m_row = 1;
  m_second_column = 0;
  m_second_row = 0;
  m_angle = Angle(90);
}

void PlopetPair::InitialiseNext()
{
  // Index m_BCTmax of the slot coordinates is the place where the new pair is built.
  const int x = m_slot_x[m_BCTmax];
  const int y = m_slot_y[m_BCTmax];
  // The counter is signed: a balance of -8 or less owes an obstacle pair.
  if (point > -static_cast<int>(m_wall)) {
    const PlopetPair fresh(x, y, *m_owner);
    *this = fresh;
  } else {
    // Pays off one wall's worth of the debt. For example, with point at -(m_wall + 2), the test
    // fails, point becomes -2 and an obstacle pair is made.
    point += static_cast<int>(m_wall);
    // Only the PlopetPair part of the obstacle pair is assigned, which carries its obstacle images
    // and its 0.2 acceleration.
    const ZorbetPair fresh(x, y, *m_owner);
    *this = fresh;
  }
}

void PlopetPair::DisplayMain() const
{
  DisplaySub();
}

void PlopetPair::DisplaySub() const
{
  for (const Plopet* piece : {&m_axis, &m_second}) {
    // A piece's m_y is the bottom edge of its square, so it is drawn from m_y - m_plopet_size down
    // to m_y, plus one pixel on the right and bottom.
    DxLib::DrawExtendGraph(piece->m_x, piece->m_y - m_plopet_size, piece->m_x + m_plopet_size + 1,
                           piece->m_y + 1, piece->m_image_handle, TRUE);
  }
}

void PlopetPair::UpdateMovability(const unsigned int&, const unsigned int&,
                                  VLArray<VLArray<bool>>& movability, const unsigned int& column,
                                  const unsigned int& row, const Angle& angle) const
{
  // Works on a local copy of the row, so any shift of the axis row by ComputeCoordinateSub does
  // not reach the caller.
  unsigned int axis_row = row;
  unsigned int second_column = 0;
  unsigned int second_row = 0;
  ComputeCoordinateSub(column, axis_row, second_column, second_row, angle);
  UpdateMovability(0, 0, movability, column, axis_row, second_column, second_row);
}

void PlopetPair::UpdateImage(const unsigned int&, const unsigned int&, VLArray<VLArray<int>>& image,
                             const unsigned int& column, const unsigned int& row,
                             const Angle& angle) const
{
  unsigned int axis_row = row;
  unsigned int second_column = 0;
  unsigned int second_row = 0;
  ComputeCoordinateSub(column, axis_row, second_column, second_row, angle);
  UpdateImage(0, 0, image, column, axis_row, second_column, second_row);
}

void PlopetPair::UpdateMovability(const unsigned int&, const unsigned int&,
                                  VLArray<VLArray<bool>>& movability, const unsigned int& column,
                                  const unsigned int& row, const unsigned int& second_column,
                                  const unsigned int& second_row) const
{
  movability[row][column] = false;
  movability[second_row][second_column] = false;
}

void PlopetPair::UpdateImage(const unsigned int&, const unsigned int&, VLArray<VLArray<int>>& image,
                             const unsigned int& column, const unsigned int& row,
                             const unsigned int& second_column,
                             const unsigned int& second_row) const
{
  image[row][column] = m_axis.m_image_handle;
  image[second_row][second_column] = m_second.m_image_handle;
}

// The second piece starts in the axis cell and moves by the angle. For example, column 3, row 5:
// angle 0 puts the second piece at (4,5) and angle 90 at (3,4). With angle 270 the second piece
// stays at row 5 and the axis moves up to row 4. At row 0 the other piece is pushed down instead.
// Angles other than quarters leave both pieces in one cell.
void PlopetPair::ComputeCoordinateSub(const unsigned int& column, unsigned int& row,
                                      unsigned int& second_column, unsigned int& second_row,
                                      const Angle& angle) const
{
  second_column = column;
  second_row = row;
  switch (angle.m_residue) {
  case 0:
    second_column += 1;
    break;
  case 90:
    if (second_row > 0) {
      second_row -= 1;
    } else {
      row += 1;
    }
    break;
  case 180:
    second_column -= 1;
    break;
  case 270:
    if (row > 0) {
      row -= 1;
    } else {
      second_row += 1;
    }
    break;
  default:
    break;
  }
}

void PlopetPair::SynchroniseCoordinateMain()
{
  // Exact at the quarters; in between, on the circle, in single precision.
  float cx;
  float cy;
  // Screen y grows downward, so angle 90 gives cy = -1 and points up.
  switch (m_angle.m_residue) {
  case 0:
    cx = 1.0f;
    cy = 0.0f;
    break;
  case 90:
    cx = 0.0f;
    cy = -1.0f;
    break;
  case 180:
    cx = -1.0f;
    cy = 0.0f;
    break;
  case 270:
    cx = 0.0f;
    cy = 1.0f;
    break;
  default: {
    const float r = static_cast<float>(m_angle.m_residue) * 3.1415925f / 180.0f;
    cx = std::cos(r);
    cy = -std::sin(r);
    break;
  }
  }
  // The axis piece sits m_switch_offset along the direction and the second piece sits the rest of
  // a cell along it. For example, with a cell size of 32 at angle 0, an offset of 0 gives x and
  // x+32, and an offset of 16 puts both at x+16, halfway through a switch. The int casts truncate
  // toward zero.
  const float f = static_cast<float>(m_switch_offset);
  const float rest = static_cast<float>(m_plopet_size - m_switch_offset);
  m_axis.m_x = m_x + static_cast<int>(cx * f);
  m_axis.m_y = m_y + static_cast<int>(cy * f);
  m_second.m_x = m_x + static_cast<int>(cx * rest);
  m_second.m_y = m_y + static_cast<int>(cy * rest);
}

void PlopetPair::SynchroniseCoordinateSub()
{
  // The second piece is drawn one cell above the pair's position.
  m_axis.m_x = m_x;
  m_axis.m_y = m_y;
  m_second.m_x = m_x;
  m_second.m_y = m_y - m_plopet_size;
}

// Both pieces use the table entry m_ZorbetNumber, and acceleration 0.2 makes every scaled move
// slower than the 0.5 of a normal pair.
ZorbetPair::ZorbetPair(const int& x, const int& y, GameStatusOfTarvelle& owner)
    : PlopetPair(x, y, owner, TableImage(owner, GameStatusOfTarvelle::m_ZorbetNumber),
                 TableImage(owner, GameStatusOfTarvelle::m_ZorbetNumber), 0.2f)
{
}

ZorbetPair::~ZorbetPair() = default;

PlopetHandleTable::PlopetHandleTable(GameStatusOfTarvelle& field, const VLArray<const int>& xs,
                                     const VLArray<const int>& ys)
    // A braced list is evaluated in order: pair 0 draws its colours first.
    : m_pairs{PlopetPair(xs[0], ys[0], field), PlopetPair(xs[1], ys[1], field),
              PlopetPair(xs[2], ys[2], field), PlopetPair(xs[3], ys[3], field),
              PlopetPair(xs[4], ys[4], field)},
      m_handles(&m_pairs[0], &m_pairs[1], &m_pairs[2], &m_pairs[3], &m_pairs[4])
{
}

void PlopetHandleTable::Initialise(GameStatusOfTarvelle& field, const VLArray<const int>& xs,
                                   const VLArray<const int>& ys)
{
  // Replaces each pair by assignment instead of rebuilding it, so m_pairs keeps its addresses and
  // m_handles stays valid.
  for (unsigned int i = 0; i < 5; ++i) {
    const PlopetPair fresh(xs[i], ys[i], field);
    m_pairs[i] = fresh;
  }
}
