// Sliding in the next pair: the new current pair glides from the queue box to
// the top-left corner of the field while the three pairs behind it move up
// one queue slot each. The keys of play do nothing meanwhile.
//
// The four moving pairs arrive at different times. `step` keeps the record:
// it starts at 1 and is multiplied by the prime of a queue position (2, 3, 5,
// 7) when that pair arrives, and once more when its last status step has
// run. A queue pair that stands at its place before the current pair has
// arrived is pulled a third of the way back each frame and waits, so that
// all four are counted in the frame the current pair arrives at the latest.
#include "Playing/GameStatus/Plopet/Moves/a.hpp"
#include "Playing/GameStatus/a.hpp"

namespace {

const char* const kFile = "Playing/GameStatus/./Sliding/a.cpp";
const char* const kStatus = "void GameStatusOfTarvelle::UpdateSlidingPlopetStatus()";

typedef void (PlopetHandle::*SlideStep)();

const SlideStep kVelocitySteps[4] = {
    &PlopetHandle::UpdateSlidingVelocityMain, &PlopetHandle::UpdateSlidingVelocitySub1,
    &PlopetHandle::UpdateSlidingVelocitySub2, &PlopetHandle::UpdateSlidingVelocitySub3};
const SlideStep kPositionSteps[4] = {
    &PlopetHandle::UpdateSlidingPositionMain, &PlopetHandle::UpdateSlidingPositionSub1,
    &PlopetHandle::UpdateSlidingPositionSub2, &PlopetHandle::UpdateSlidingPositionSub3};
const SlideStep kStatusSteps[4] = {
    &PlopetHandle::UpdateSlidingStatusMain, &PlopetHandle::UpdateSlidingStatusSub1,
    &PlopetHandle::UpdateSlidingStatusSub2, &PlopetHandle::UpdateSlidingStatusSub3};

int PrimeOf(const unsigned int& position)
{
  return static_cast<int>(GameStatusOfTarvelle::Prime()[position]);
}

void RunStep(PlopetHandle* const handle, const SlideStep move)
{
  (handle->*move)();
}

}  // namespace

void GameStatusOfTarvelle::UpdateSlidingPlopetVelocity()
{
  if (DBV == Nothing()) {
    DBV = Request::Sliding();
    step = 1;
  }
  for (unsigned int p = 0; p < 4; ++p) {
    if (step % PrimeOf(p) != 0) {
      RunStep(CurrentPlopetHandle(p), kVelocitySteps[p]);
    }
  }
}

void GameStatusOfTarvelle::UpdateSlidingPlopetPosition()
{
  bool moved = false;
  for (unsigned int p = 0; p < 4; ++p) {
    if (step % PrimeOf(p) != 0) {
      RunStep(CurrentPlopetHandle(p), kPositionSteps[p]);
      moved = true;
    }
  }
  if (!moved) {
    DBS = Request::NecessaryToCheckSlidability();
  }
}

void GameStatusOfTarvelle::UpdateSlidingPlopetStatus()
{
  bool stepped = false;
  for (unsigned int p = 0; p < 4; ++p) {
    if (step % (PrimeOf(p) * PrimeOf(p)) != 0) {
      RunStep(CurrentPlopetHandle(p), kStatusSteps[p]);
      stepped = true;
    }
  }
  if (stepped) {
    return;
  }
  // Every pair is in place: the current pair starts to fall.
  step = 0;
  DBV = Nothing();
  DBS = Nothing();
  Memorise(m_game_mode, Falling(), kFile, 118, kStatus);
  m_all_clear = false;
  // A field that owes obstacle points starts each pair faster: one more
  // step per 8 points owed. Past half a cell a step changes nothing.
  unsigned int steps = 5;
  if (point < 0) {
    steps += static_cast<unsigned int>(-static_cast<long long>(point) / static_cast<long long>(m_wall));
  }
  PlopetHandle& pair = *CurrentPlopetHandle(0);
  for (unsigned int i = 0; i < steps && pair.m_vy < HalfCell(*this); ++i) {
    pair.Down();
  }
}

// --- The pairs' parts ----------------------------------------------------------

void PlopetHandle::UpdateSlidingVelocityMain()
{
  Left();
  Left();
  Left();
  Left();
  Up();
  Up();
}

void PlopetHandle::UpdateSlidingVelocitySub1()
{
  Left();
}

void PlopetHandle::UpdateSlidingVelocitySub2()
{
  Left();
  Up();
  Up();
}

void PlopetHandle::UpdateSlidingVelocitySub3()
{
  Left();
}

void PlopetHandle::UpdateSlidingPositionMain()
{
  GameStatusOfTarvelle& field = *m_owner;
  m_x = Advance(m_x, m_vx);
  m_y = Advance(m_y, m_vy);
  if (m_x > field.m_x0) {
    return;
  }
  m_vx = 0.0f;
  m_vy = 0.0f;
  field.step *= 2;
}

namespace {

// A queue pair at or past its destination x: arrived once the current pair
// has (step even), otherwise held back a third of the way.
void ArriveOrWait(PlopetHandle& pair, const unsigned int& slot, const unsigned int& position,
                  const bool& vertical)
{
  GameStatusOfTarvelle& field = *pair.m_owner;
  pair.m_vx = 0.0f;
  pair.m_vy = 0.0f;
  if (field.step % 2 != 0) {
    pair.m_x = (field.m_slot_x[slot] + 2 * pair.m_x) / 3;
    if (vertical) {
      pair.m_y = (field.m_slot_y[slot] + 2 * pair.m_y) / 3;
    }
    return;
  }
  field.step *= PrimeOf(position);
}

}  // namespace

void PlopetHandle::UpdateSlidingPositionSub1()
{
  m_x = Advance(m_x, m_vx);
  if (m_x <= m_owner->m_slot_x[0]) {
    ArriveOrWait(*this, 0, 1, false);
  }
}

void PlopetHandle::UpdateSlidingPositionSub2()
{
  m_x = Advance(m_x, m_vx);
  m_y = Advance(m_y, m_vy);
  if (m_x <= m_owner->m_slot_x[1]) {
    ArriveOrWait(*this, 1, 2, true);
  }
}

void PlopetHandle::UpdateSlidingPositionSub3()
{
  m_x = Advance(m_x, m_vx);
  if (m_x <= m_owner->m_slot_x[2]) {
    ArriveOrWait(*this, 2, 3, false);
  }
}

void PlopetHandle::UpdateSlidingStatusMain()
{
  GameStatusOfTarvelle& field = *m_owner;
  field.step *= 2;
  m_x = field.m_x0;
  m_y = field.m_y0;
}

void PlopetHandle::UpdateSlidingStatusSub1()
{
  m_owner->step *= 3;
}

void PlopetHandle::UpdateSlidingStatusSub2()
{
  m_owner->step *= 5;
}

void PlopetHandle::UpdateSlidingStatusSub3()
{
  m_owner->step *= 7;
}
