// The erase animation: the marked pieces fade out over 50 frames and are
// then removed, and whatever stood on them drops.
#include "Playing/GameStatus/a.hpp"

namespace {

const char* const kFile = "Playing/GameStatus/./Erasing/a.cpp";
const char* const kErasePlopet = "void GameStatusOfTarvelle::ErasePlopet()";

// Calls f(row, column) for every cell of rows 12 up to 1 marked to erase.
template <typename F>
void ForEachMarked(GameStatusOfTarvelle& field, F f)
{
  for (unsigned int r = GameStatusOfTarvelle::m_Y; r >= 1; --r) {
    for (unsigned int c = 0; c < GameStatusOfTarvelle::m_X; ++c) {
      if (field.m_erase_degree[r][c] == 4) {
        f(r, c);
      }
    }
  }
}

constexpr unsigned int kPiecesPerSpeedStep = 50;
constexpr unsigned int kFastest = 100;

}  // namespace

void GameStatusOfTarvelle::ErasePlopet()
{
  if (step == 0) {
    ForEachMarked(*this, [this](const unsigned int&, const unsigned int&) {
      m_erased += 1;
      m_erased_total += 1;
    });
    // At most one speed step per erase step.
    if (m_falling_speed < m_erased_total / kPiecesPerSpeedStep && m_falling_speed < kFastest) {
      m_falling_speed += 1;
      DBV = SpeedUp();
    }
  }
  if (step >= 50) {
    ForEachMarked(*this, [this](const unsigned int& r, const unsigned int& c) {
      m_erase_degree[r][c] = 1;
      m_movability[r][c] = true;
      m_image[r][c] = 0;
    });
    step = 0;
    CheckDroppability();
    if (DBS != Dropping()) {
      // Nothing stood on the erased pieces, so no new match can have arisen.
      Memorise(m_game_mode, Reloading(), kFile, 96, kErasePlopet);
    } else {
      DBS = Nothing();
      Memorise(m_game_mode, Dropping(), kFile, 92, kErasePlopet);
    }
    return;
  }
  step += 1;
}
