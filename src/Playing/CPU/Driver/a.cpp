// The opponent's step of one frame. A new pair's slide takes two of its
// frames: the first hands the last search's tree over (kept under the chosen
// placement when the pair reached it, else to be discarded), a later one
// starts the next search once the previous one has ended. Start clears
// m_armed, which only the field's next "falling" sets again, so one slide
// starts at most one search; the result too is taken only after that
// "falling".
#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

// The modes in which the pair can move: "falling" to "switching".
bool IsMoving(const std::string& mode)
{
  const VLArray<GameStatusOfTarvelle::ModeName>& modes = GameStatusOfTarvelle::GMT();
  for (unsigned int i = 1; i <= 6; ++i) {
    if (mode == modes[i]()) {
      return true;
    }
  }
  return false;
}

}  // namespace

void CPUOfTarvelle::Update(const GameStatusOfTarvelle& field)
{
  typedef GameStatusOfTarvelle Field;
  const std::string& mode = field.m_game_mode.m_mode;
  EvaluationData& search = m_evaluation;
  // Elsewhere the keys keep their last states.
  if (IsMoving(mode)) {
    PushKey(field);
    Count();
  }
  // A game that has ended wants no search: a running one stops at its next
  // check and is joined on a later frame, once it has ended.
  if (mode == Field::Losing() || mode == Field::Winning()) {
    search.m_refresh = true;
    if (!search.m_computing.load(std::memory_order_acquire) && search.HasThread()) {
      search.Quit();
    }
  }
  if (!search.m_armed) {
    if (mode == Field::Falling()) {
      search.m_armed = true;
    }
    return;
  }
  if (mode == Field::Sliding()) {
    if (search.flag.load() != StatusOfSearch::NotStartedYet) {
      search.Initialise();
    } else if (!search.m_computing.load(std::memory_order_acquire)) {
      // Start joins the ended thread of the last search first.
      search.Start(field, m_weights);
    }
  } else if (search.flag.load() == StatusOfSearch::Waiting) {
    // Only this thread moves the status on from "waiting".
    m_frame_count = 0;
    search.flag = StatusOfSearch::Computed;
  }
}
