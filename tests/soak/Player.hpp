#pragma once
// The random player of the long play: seeded random keys, weighted so that
// a run reaches every game mode, every menu path with its back keys, pauses,
// give-ups, the result box, leaving a game and the close question.
//
// In the title it keeps a model of the menu (depth, answers, what each box
// offers) from the keys it pressed, so that it knows which choice it stored;
// the game that then starts must be that choice.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "Utility/System/ModeHandle/a.hpp"
#include "soak/Coverage.hpp"

class GameStatusOfTarvelle;
struct SetOfPlaying;

namespace soak {

// The hand-over lists a stored choice must leave; an empty name stands for
// "誰でも", any of the four.
struct Choice {
  std::string word;
  std::vector<std::string> names;
  std::vector<int> levels;
};

// How to answer the close question, and whether that answer is yes.
struct Answer {
  enum Kind { KeyY, KeyReturn, ClickYes, KeyN, KeyEscape, ClickNo, CloseAgain, Ignore } kind;
  bool yes;
  const char* name;
};

class Player {
public:
  Player(std::uint32_t seed, Coverage& coverage);

  // The keys to hold on the next pass of the loop, given the system mode
  // after this pass and, while playing, the current game's objects.
  std::vector<int> Next(const ModeHandle& mode, const SetOfPlaying* game);

  // Whether to press the window's close button now (only between keys), and
  // how to answer the question it asks.
  bool WantsToClose();
  Answer ChooseAnswer();

  // The choice stored by the last Return that completed a menu path; empty
  // word when none is pending. Taken once.
  Choice TakeStoredChoice();

  // Whether the player chose "終了", "たるべ！".
  bool ChoseToEnd() const { return m_chose_end; }

private:
  struct Menu {
    std::vector<unsigned int> answers;  // one per open level
    std::vector<unsigned int> sizes;    // the entries of each level's box
    std::vector<unsigned int> targets;  // the answer the player aims at
    bool open = false;
    bool stored = false;
  };

  int Uniform(int low, int high);  // inclusive
  bool Chance(double p);
  int Pick(std::initializer_list<int> keys);

  void Press(int key, int up_frames);
  void Hold(const std::vector<int>& keys, int frames);
  void Wait(int frames);

  void PlanOpening();
  void PlanTitle();
  void PlanMenuStep();
  void OpenLevel(unsigned int size);
  unsigned int ChooseTarget(unsigned int size);
  void MenuReturn();
  void MenuBack();
  void PlanPlaying(const SetOfPlaying& game);
  void PlanPlayKeys();

  std::mt19937 m_random;
  Coverage& m_coverage;
  std::deque<std::vector<int>> m_keys;  // one entry per pass
  std::string m_last_mode;
  Menu m_menu;
  Choice m_stored;
  bool m_chose_end = false;

  // The current game.
  long m_game_frames = 0;
  long m_give_up_at = 0;
  bool m_rush = false;
  bool m_ended = false;
  bool m_left = false;
  int m_results_to_toggle = 0;
};

}  // namespace soak
