#pragma once
// What must hold of a field between two of its frames, for tests and for the
// long random play that look at a field after every frame. Each check
// returns an empty text when everything holds, else what is wrong first.
#include <string>

#include "Playing/GameStatus/a.hpp"

struct FieldOfPlaying;

namespace test_support {

// The field's own consistency:
// - every grid is 13 rows of 8 cells, and the mode is one of the twelve;
// - a cell holds nothing or one of the field's pictures; a free cell is
//   empty and an occupied cell holds a piece, except a cell a dropping piece
//   is heading for, which is free and holds that piece (only while pieces
//   drop, or frozen so by the end of the game);
// - only pieces are marked to erase;
// - the queue holds five different pairs, each of them listed as in use,
//   and every pair holds two of the field's pictures;
// - the current pair, while it falls upright or lying, stands on free cells
//   inside the field.
std::string CheckField(const GameStatusOfTarvelle& field);

// A computer field of the playing screen plays with its own opponent's keys
// and shows that opponent's name and level.
std::string CheckOpponentOfField(const FieldOfPlaying& field);

}  // namespace test_support
