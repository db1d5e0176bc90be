// One frame's key choice. While its search works the opponent keeps the pair
// moving near the left wall; with the result it walks the pair to the chosen
// column, gives one rotation or switch press every 30 frames until the pair
// has left angle 90, and then drops it with a share of DOWN that grows with
// its level and with the promise of the chosen strategy.
#include <cstdint>

#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

void CPUOfTarvelle::Hold(const Key& key)
{
  m_key_state[key] = true;
}

void CPUOfTarvelle::PushKey(const GameStatusOfTarvelle& field)
{
  for (const unsigned int& key : KeyTable()) {
    m_key_state[key] = false;
  }
  const unsigned int n = ++m_frame_count;
  const StatusOfSearch status = m_evaluation.flag.load();
  if (status == StatusOfSearch::Computed || status == StatusOfSearch::Ready) {
    PushChosenKey(field, n);
  } else {
    PushWaitingKey(field, n);
  }
}

void CPUOfTarvelle::PushChosenKey(const GameStatusOfTarvelle& field, const unsigned int& n)
{
  typedef GameStatusOfTarvelle Field;
  const unsigned int x = field.m_column;
  const unsigned int target = m_evaluation.xn_best;
  const std::string& mode = field.m_game_mode.m_mode;
  // A shift under way onto the target is let finish with the key released.
  if (x > target && !(x == target + 1 && mode == Field::LeftShifting())) {
    Hold(kLeft);
    return;
  }
  if (x < target && !(x + 1 == target && mode == Field::RightShifting())) {
    Hold(kRight);
    return;
  }
  const int angle = m_evaluation.c_best.m_residue;
  // The pair still stands upright, and no switch is about to end.
  if (field.m_angle.m_residue == 90
      && static_cast<float>(field.m_plopet_size)
             > static_cast<float>(field.m_switch_offset) + 2 * field.m_switch_velocity
      && angle != 90) {
    if (n % 30 == 0 && x == target) {
      Hold(angle == 180 ? kReturn : (angle == 0 ? kLShift : kH));
    }
    return;
  }
  // Only a pair standing in the target column has reached the placement: one
  // still finishing its last left shift may yet stop a column short.
  if (x == target) {
    m_evaluation.flag = StatusOfSearch::Ready;
  }
  const ValueOfStrategy& value = m_evaluation.m_value;
  const std::uint64_t w =
      field.point < 0 ? 5 : value.w / (static_cast<std::uint64_t>(value.ac) * 800 + 500) + 5;
  if (n % w <= m_evaluation.m_level) {
    Hold(kDown);
  }
}

void CPUOfTarvelle::PushWaitingKey(const GameStatusOfTarvelle& field, const unsigned int& n)
{
  typedef GameStatusOfTarvelle Field;
  if (n == 1 || n < 60 / (m_evaluation.m_level + 1)) {
    return;
  }
  const std::string& mode = field.m_game_mode.m_mode;
  if (mode == Field::RightShifting()) {
    Hold(kRight);
    return;
  }
  if (mode != Field::Falling()) {
    Hold(kLeft);
    return;
  }
  const unsigned int x = field.m_column;
  const VLArray<bool>& free = field.m_movability[field.m_row];
  if (x == 0) {
    Hold(kRight);
  } else if (x == 1) {
    Hold(free[2] ? kRight : kLeft);
  } else {
    Hold(free[x - 1] && free[x - 2] ? kLeft : kRight);
  }
}
