// The computer form of a field, apart from the rest of the field so that only
// a program that builds computer fields needs the computer player.
#include "Playing/GameStatus/a.hpp"

GameStatusOfTarvelle::GameStatusOfTarvelle(ModeHandle& handle, CPUOfTarvelle& cpu, int& point,
                                           const bool& single, const bool& first)
    : GameStatusOfTarvelle(handle, &to_StateOfKey(cpu), true, to_PlayerName(cpu),
                           Template_PlayerLevel(to_PlayerLevel(cpu)), point, single, first)
{
}
