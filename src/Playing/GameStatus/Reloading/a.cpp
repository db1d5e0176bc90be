// The end of a turn: its score, the queue moving on, the next pair, and the
// end of the game when the entry cell is taken.
#include "Playing/GameStatus/a.hpp"
#include "Utility/Display/Random/a.hpp"

namespace {

const char* const kFile = "Playing/GameStatus/./Reloading/a.cpp";
const char* const kCheckPlayability = "void GameStatusOfTarvelle::CheckPlayability()";

}  // namespace

void GameStatusOfTarvelle::ReloadPlopet()
{
  if (m_chain > 0) {
    UpdatePoint();
  }
  m_erased = 0;
  m_chain = 0;
  DBV = Nothing();  // also ends the speed-up text

  // The pair just played leaves the queue; the others move up one place.
  m_in_use[m_queue[0]] = false;
  for (unsigned int i = 0; i < m_BCTmax; ++i) {
    m_queue[i] = m_queue[i + 1];
  }
  // The entering pair is the n-th free one; the queue keeps its five
  // entries, so with five pairs n is Random(0) and the pair just played
  // enters again.
  const unsigned int n = static_cast<unsigned int>(Random(m_BCTmax - (m_queue.m_size - 1)));
  unsigned int seen = 0;
  for (unsigned int index = 0; index < m_in_use.m_size; ++index) {
    if (m_in_use[index]) {
      continue;
    }
    if (seen == n) {
      m_queue[m_BCTmax] = index;
      m_in_use[index] = true;
      break;
    }
    ++seen;
  }

  CurrentPlopetHandle(0)->InitialiseMain();
  CurrentPlopetHandle(m_BCTmax)->InitialiseNext();
  CheckPlayability();
}

void GameStatusOfTarvelle::CheckClear()
{
  // Once every drop is over each piece rests on the bottom or on another
  // piece, so an empty bottom row is an empty field.
  m_all_clear = true;
  for (unsigned int c = 0; c < m_X; ++c) {
    if (m_image[m_Y][c] != 0) {
      m_all_clear = false;
      break;
    }
  }
  if (m_all_clear) {
    m_all_clear_count += 1;
  }
}

void GameStatusOfTarvelle::UpdatePoint()
{
  CheckClear();
  const unsigned int factor = m_all_clear ? m_chain + 4 : m_chain;
  point += static_cast<int>(m_erased * factor);
}

void GameStatusOfTarvelle::CheckPlayability()
{
  // Only the entry cell decides; the hidden cell above it does not.
  if (m_movability[1][0]) {
    Memorise(m_game_mode, Sliding(), kFile, 61, kCheckPlayability);
  } else {
    Memorise(m_game_mode, Losing(), kFile, 65, kCheckPlayability);
  }
}
