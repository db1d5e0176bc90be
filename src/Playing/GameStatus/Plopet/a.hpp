#pragma once
// Pieces and pairs of a field.
//
// A field owns five pairs in its table; one of them is the current pair, the
// others wait in the queue box. A pair's column, row, angle and the speeds of
// a rotation or a switch are the field's own values, which every pair of the
// field refers to: they describe the current pair only. A pair's pixel
// position, velocity and acceleration are its own.
//
// Pixel positions grow right and down; a piece's position is the bottom-left
// corner of its square. Cells are (row, column), row 0 the hidden row above
// the field. The angle says where the second piece lies seen from the axis
// piece: 0 right, 90 above, 180 left, 270 below.
#include <string>

#include "Utility/Mod/Angle/a.hpp"
#include "Utility/VLArray/a.hpp"

class GameStatusOfTarvelle;

// One piece: its position and its picture, which is also its colour.
class Plopet {
public:
  int m_x;
  int m_y;
  int m_image_handle;

  Plopet() : m_x(0), m_y(0), m_image_handle(0) {}
  Plopet(const int& x, const int& y, const int& image_handle)
      : m_x(x), m_y(y), m_image_handle(image_handle) {}
};

// The moving handle of a pair; every pair operation of the rules goes through
// it. No object of this class alone is ever made.
class PlopetHandle {
public:
  GameStatusOfTarvelle* m_owner;
  int m_x;  // axis piece at rest
  int m_y;
  float m_vx;  // pixels per frame, right and down
  float m_vy;
  unsigned int& m_column;  // the field's: the current pair's axis cell
  unsigned int& m_row;
  Angle& m_angle;
  float& m_angular_velocity;
  int& m_switch_offset;
  float& m_switch_velocity;
  float m_acceleration;  // 0.5 for coloured pieces, 0.2 for obstacles

  PlopetHandle(GameStatusOfTarvelle& owner, const int& x, const int& y, const float& acceleration);
  // A handle is bound to its field for good: it is assigned, never copied.
  PlopetHandle(const PlopetHandle&) = delete;
  virtual ~PlopetHandle();
  // Position, velocities and acceleration; the target keeps its own field.
  PlopetHandle& operator=(const PlopetHandle& other);

  virtual void InitialiseMain() = 0;
  virtual void InitialiseNext() = 0;
  virtual void DisplayMain() const = 0;
  virtual void DisplaySub() const = 0;
  virtual void UpdateFallingStatus() = 0;
  virtual void UpdateMovability(const unsigned int&, const unsigned int&,
                                VLArray<VLArray<bool>>& movability, const unsigned int& column,
                                const unsigned int& row, const Angle& angle) const = 0;
  virtual void UpdateImage(const unsigned int&, const unsigned int&, VLArray<VLArray<int>>& image,
                           const unsigned int& column, const unsigned int& row,
                           const Angle& angle) const = 0;
  virtual void UpdateShiftingStatus() = 0;
  virtual void CheckLeftShiftability() = 0;
  virtual void CheckRightShiftability() = 0;
  virtual void UpdateRotatingStatus() = 0;
  virtual void CheckLeftRotatability() = 0;
  virtual void CheckRightRotatability() = 0;
  virtual void UpdateSwitchingStatus() = 0;
  virtual void SynchroniseCoordinateMain() = 0;
  virtual void SynchroniseCoordinateSub() = 0;

  // Velocity steps of the moves.
  void Left();
  void Right();
  void Up();
  void Down();
  void RotateRight();
  void RotateLeft();
  void Switch();
  void UpdateLeftShiftingVelocity();
  void UpdateRightShiftingVelocity();
  void UpdateSwitchingVelocity();
  // Position steps of the moves.
  void UpdateFallingPosition();
  void UpdateShiftingPosition();
  void UpdateRotatingPosition();
  void UpdateSwitchingPosition();
  // Steps of the slide of a new pair, by queue position.
  void UpdateSlidingVelocityMain();
  void UpdateSlidingVelocitySub1();
  void UpdateSlidingVelocitySub2();
  void UpdateSlidingVelocitySub3();
  void UpdateSlidingPositionMain();
  void UpdateSlidingPositionSub1();
  void UpdateSlidingPositionSub2();
  void UpdateSlidingPositionSub3();
  void UpdateSlidingStatusMain();
  void UpdateSlidingStatusSub1();
  void UpdateSlidingStatusSub2();
  void UpdateSlidingStatusSub3();
};

// A pair of two pieces.
class PlopetPair : public PlopetHandle {
public:
  // The field's constants and data.
  const unsigned int& m_X;
  const unsigned int& m_Y;
  const VLArray<const int>& m_slot_x;
  const VLArray<const int>& m_slot_y;
  const unsigned int& m_BCTmax;
  int& m_plopet_size;
  std::string& DBV;
  std::string& DBP;
  std::string& DBS;
  VLArray<VLArray<bool>>& m_movability;
  int& point;
  const unsigned int& m_wall;

  Plopet m_axis;    // the piece at (m_row, m_column)
  Plopet m_second;  // the other piece
  unsigned int& m_axis_column;
  unsigned int& m_axis_row;
  unsigned int m_second_column;
  unsigned int m_second_row;

  // A pair of two random colours at (x, y), the second piece one cell below
  // the axis piece. The first draw is the second piece's colour, the second
  // draw the axis piece's.
  PlopetPair(const int& x, const int& y, GameStatusOfTarvelle& owner);
  PlopetPair(const PlopetPair&) = delete;
  ~PlopetPair() override;
  // Values only: the handle's, both pieces and the second piece's cell.
  PlopetPair& operator=(const PlopetPair& other);

  // The entry cell, upright: column 0, row 1, angle 90.
  void InitialiseMain() override;
  // A fresh pair in the last queue slot: coloured, or an obstacle pair paid
  // for with 8 points while the score counter is -8 or less.
  void InitialiseNext() override;
  // Both pieces, each stretched over its cell and one pixel more.
  void DisplayMain() const override;
  void DisplaySub() const override;
  void UpdateFallingStatus() override;
  void UpdateMovability(const unsigned int&, const unsigned int&, VLArray<VLArray<bool>>& movability,
                        const unsigned int& column, const unsigned int& row,
                        const Angle& angle) const override;
  void UpdateImage(const unsigned int&, const unsigned int&, VLArray<VLArray<int>>& image,
                   const unsigned int& column, const unsigned int& row,
                   const Angle& angle) const override;
  void UpdateShiftingStatus() override;
  void CheckLeftShiftability() override;
  void CheckRightShiftability() override;
  void UpdateRotatingStatus() override;
  void CheckLeftRotatability() override;
  void CheckRightRotatability() override;
  void UpdateSwitchingStatus() override;
  // The current pair: pieces placed from the handle's position, the angle
  // and the switch offset.
  void SynchroniseCoordinateMain() override;
  // A waiting pair: upright at the handle's position.
  void SynchroniseCoordinateSub() override;

  // The cells given explicitly.
  void UpdateMovability(const unsigned int&, const unsigned int&, VLArray<VLArray<bool>>& movability,
                        const unsigned int& column, const unsigned int& row,
                        const unsigned int& second_column, const unsigned int& second_row) const;
  void UpdateImage(const unsigned int&, const unsigned int&, VLArray<VLArray<int>>& image,
                   const unsigned int& column, const unsigned int& row,
                   const unsigned int& second_column, const unsigned int& second_row) const;

  // The two cells of a pair at an angle, given the column and the row of its
  // lower piece: row becomes the axis row; a vertical pair given row 0
  // occupies rows 0 and 1.
  void ComputeCoordinateSub(const unsigned int& column, unsigned int& row,
                            unsigned int& second_column, unsigned int& second_row,
                            const Angle& angle) const;

  // A shift has left its column's span: the next column or a collision.
  void UpdateShiftability();

protected:
  // A pair of the given pictures and acceleration, with no random draw.
  PlopetPair(const int& x, const int& y, GameStatusOfTarvelle& owner, const int& axis_image,
             const int& second_image, const float& acceleration);
};

// The obstacle pair: both pieces the obstacle picture, acceleration 0.2. It
// only serves as the value from which InitialiseNext makes a table pair an
// obstacle pair.
class ZorbetPair : public PlopetPair {
public:
  ZorbetPair(const int& x, const int& y, GameStatusOfTarvelle& owner);
  ~ZorbetPair() override;
};

// The field's five pairs, reached by index through m_handles.
class PlopetHandleTable {
public:
  PlopetPair m_pairs[5];
  VLArray<PlopetHandle*> m_handles;

  // Pair i at (xs[i], ys[i]), for i = 0 to 4 in this order.
  PlopetHandleTable(GameStatusOfTarvelle& field, const VLArray<const int>& xs,
                    const VLArray<const int>& ys);
  PlopetHandleTable(const PlopetHandleTable&) = delete;
  PlopetHandleTable& operator=(const PlopetHandleTable&) = delete;
  // Five fresh pairs of new random colours at the same places.
  void Initialise(GameStatusOfTarvelle& field, const VLArray<const int>& xs,
                  const VLArray<const int>& ys);
};
