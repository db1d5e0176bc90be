#pragma once
// The playing screen: the mode function of the system mode "playing". It
// reads the game the title chose from the main handle's hand-over lists and
// keeps, for each of the five game modes, its own fields, computer opponents
// and point counters, built on the first frame of that game mode and kept
// for the life of the program:
//
//   game mode         fields                            opponents (name, level)
//   SolitaireSingle   keyboard, alone                   -
//   SolitaireDouble   keyboard left, keyboard right     -
//   Battle            keyboard left, computer right     strings 1, ints 0
//   ObserveSolitaire  computer, alone                   strings 1, ints 0
//   ObserveBattle     computer left, computer right     strings 1, ints 0; strings 2, ints 1
//
// Each frame it rebuilds the fields that ask to restart (a computer field's
// opponent first, from the lists of that frame), then runs the end rule
// between two fields, the score exchange of a battle, every opponent's
// choice of keys, every field's frame and every field's drawing. Everything
// on the screen is drawn by the fields, and the fields lead back to the
// title at the end of a game.
//
// No search of an opponent ever runs while its opponent or a field is
// replaced or destroyed: a restart stops and joins the opponent's search
// before anything is assigned, and the end of the program stops and joins
// every search (QuitPlayingMode) before the kit shuts down and before the
// fields and opponents are destroyed at exit.
#include <string>

#include "Utility/System/ModeHandle/a.hpp"

class CPUOfTarvelle;
class GameStatusOfTarvelle;

// One frame of the playing screen with the main mode handle. A game mode
// word that is none of the five memorises "Unknown info" on the handle, and
// nothing is restarted, advanced or drawn in that frame.
void PlayingMode(ModeHandle& handle);

// The end rule between two fields: when exactly one of them is "losing",
// the other becomes "winning" in a battle and "losing" otherwise.
void CheckFinish(GameStatusOfTarvelle& first, GameStatusOfTarvelle& second, const bool& battle);

// The score exchange of a battle: the counter of the field that is ahead or
// level becomes 0, and the other holds minus the difference.
void CheckPoint(int& first, int& second);

// The end of the playing screen at the end of the program: every opponent's
// search is asked to stop and joined. The main loop calls it on every way
// out (the title's quit, the close button, a termination signal, a failing
// frame, an error that escapes a screen). The fields and opponents stay, with
// no thread left behind them; they are destroyed at exit.
void QuitPlayingMode();

// One field of a game mode as the playing screen built it: the field, its
// point counter, its opponent (null for a keyboard field) and where the
// opponent's name and level are in the hand-over lists (name in strings
// entry 1 + m_entry, level in ints entry m_entry).
struct FieldOfPlaying {
  GameStatusOfTarvelle* m_status;
  int* m_point;
  CPUOfTarvelle* m_cpu;
  unsigned int m_entry;
  bool m_single;
  bool m_first;
};

// The objects of one game mode: its one or two fields, first field first,
// and whether its two fields battle (the end rule then lets the other win,
// and the scores are set off against each other).
struct SetOfPlaying {
  std::string m_word;
  FieldOfPlaying m_fields[2];
  unsigned int m_count;
  bool m_battle;
};

// The objects of a game mode, once its first frame has built them; null
// before. For the end of the program and for tools that look into a game.
const SetOfPlaying* to_SetOfPlaying(const std::string& word);
