#pragma once
// What the frame cycle, the end of a game and the drawing of a field share:
// where the field's mode stands in the list of modes, and the keyboard's
// press test: the pause, give-up, result and leave keys come from the
// keyboard whoever plays the field.
#include <string>

#include "Playing/GameStatus/a.hpp"
#include "Utility/Controller/Key/a.hpp"

// The index of mode in GameStatusOfTarvelle::GMT() (0 "sliding" to 11
// "winning"), or the size of the list for a name that is not a mode.
inline unsigned int to_ModeIndex(const std::string& mode)
{
  const VLArray<GameStatusOfTarvelle::ModeName>& modes = GameStatusOfTarvelle::GMT();
  unsigned int index = 0;
  for (const GameStatusOfTarvelle::ModeName& name : modes) {
    if (name() == mode) {
      return index;
    }
    ++index;
  }
  return index;
}
