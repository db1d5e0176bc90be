/*
 * Turns a seeded random generator into a queue of key sets, one per pass of the main loop. Next is
 * called once per pass with the system mode; on a mode change it drops the queue and resets that
 * screen's state, and when the queue is empty it asks the planner for the screen (opening, title
 * or playing) to refill it. In the title, Menu mirrors each open box's answer, size and target,
 * moving its answer as arrows are queued; once answer meets target, Return opens the next box or
 * stores a Choice that TakeStoredChoice hands over once. Every draw comes from m_random, so one
 * seed replays the same keys.
 */
#include "soak/Player.hpp"

#include "DxLib.h"
#include "Playing/CPU/Name/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Playing/a.hpp"

namespace soak {
namespace {

using namespace DxLib;

// The menu's boxes: the mode box, and the entries of each question box.
constexpr unsigned int kModeBox = 4;
// Entry counts of the boxes after the mode box: the two-way questions, and the five-entry name and
// level boxes.
constexpr unsigned int kTwoAnswers = 2;
constexpr unsigned int kFiveAnswers = 5;

// Order of the entries in the mode box; answers[0] holds one of these.
enum Path : unsigned int { Solitaire = 0, Battle = 1, Observe = 2, Quit = 3 };

// The name stored for a name answer; empty for "誰でも", which draws one.
std::string NameOf(const unsigned int answer)
{
  switch (answer) {
  case 0: return ImoutoChan();
  case 1: return OniiChan();
  case 2: return TsubaroSan();
  case 3: return MikeraSan();
  // Answer 4, the fifth name entry, gives the empty name that Choice reads as any of the four.
  default: return "";
  }
}

// The moves of the cursor while an arrow is held this many frames: on the
// frames it has been held for 1, 61, 111 and 151 frames, then every 20.
unsigned int MovesOfHold(const int frames)
{
  // Counts the frames on which the held key moves the cursor. For example, 120 frames give 3 (1,
  // 61, 111), and 220 frames give 7 (1, 61, 111, 151, 161, 181, 201).
  unsigned int moves = 0;
  for (int t = 1; t <= frames; ++t) {
    moves += t == 1 || t == 61 || t == 111 || t == 151 || (t > 151 && t % 20 == 1);
  }
  return moves;
}

bool IsOver(const GameStatusOfTarvelle& field)
{
  const std::string& mode = field.m_game_mode.m_mode;
  return mode == GameStatusOfTarvelle::Losing() || mode == GameStatusOfTarvelle::Winning();
}

}  // namespace

Player::Player(const std::uint32_t seed, Coverage& coverage) : m_random(seed), m_coverage(coverage) {}

int Player::Uniform(const int low, const int high)
{
  return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool Player::Chance(const double p)
{
  return std::bernoulli_distribution(p)(m_random);
}

int Player::Pick(std::initializer_list<int> keys)
{
  // Uniform is inclusive, so the index runs from 0 to size minus 1; keys must not be empty.
  return *(keys.begin() + Uniform(0, static_cast<int>(keys.size()) - 1));
}

void Player::Press(const int key, const int up_frames)
{
  // One pass with the key down, then up_frames passes with nothing held; with 0 the key is down
  // for one pass only.
  m_keys.push_back({key});
  Wait(up_frames);
}

void Player::Hold(const std::vector<int>& keys, const int frames)
{
  // Queues the same set once per frame; 0 frames queues nothing.
  for (int i = 0; i < frames; ++i) m_keys.push_back(keys);
}

void Player::Wait(const int frames)
{
  Hold({}, frames);
}

std::vector<int> Player::Next(const ModeHandle& mode, const SetOfPlaying* const game)
{
  const std::string& now = mode.m_mode;
  if (now != m_last_mode) {
    // A new screen: what was planned for the last one is dropped.
    m_keys.clear();
    if (now == "title") {
      m_menu = Menu();
    } else if (now == "playing") {
      m_game_frames = 0;
      // 40% of games have an early give-up frame from 60 to 1500; the rest have one from 3000 to
      // 6000.
      m_give_up_at = Chance(0.4) ? Uniform(60, 1500) : Uniform(3000, 6000);
      m_rush = Chance(0.4);
      m_ended = m_left = false;
    }
    m_last_mode = now;
  }
  // The count includes the first pass of the game, so m_give_up_at is measured from entering the
  // playing mode.
  if (now == "playing") ++m_game_frames;
  // The queue is refilled only when empty, so a plan plays out whole unless the mode changes.
  if (m_keys.empty()) {
    if (now == "opening") {
      PlanOpening();
    } else if (now == "title") {
      PlanTitle();
    } else if (now == "playing" && game != nullptr) {
      PlanPlaying(*game);
    } else {
      // One idle pass keeps the queue non-empty, so front below always has an entry.
      Wait(1);
    }
  }
  std::vector<int> keys = m_keys.front();
  m_keys.pop_front();
  return keys;
}

bool Player::WantsToClose()
{
  // Drawn once per call at 1 in 2500.
  return Chance(1.0 / 2500);
}

Answer Player::ChooseAnswer()
{
  static const Answer yes[] = {{Answer::KeyY, true, "key_y"},
                               {Answer::KeyReturn, true, "key_return"},
                               {Answer::ClickYes, true, "click_yes"}};
  static const Answer no[] = {{Answer::KeyN, false, "key_n"},
                              {Answer::KeyEscape, false, "key_escape"},
                              {Answer::ClickNo, false, "click_no"},
                              {Answer::CloseAgain, false, "close_again"},
                              {Answer::Ignore, false, "unanswered"}};
  // Yes in 20% of calls, split evenly over three ways; otherwise no is unanswered 5% of the time,
  // else one of the first four.
  if (Chance(0.2)) return yes[Uniform(0, 2)];
  // Left unanswered the question waits 120 frames: now and then only.
  return no[Chance(0.05) ? 4 : Uniform(0, 3)];
}

Choice Player::TakeStoredChoice()
{
  Choice choice = m_stored;
  // Resetting to an empty word makes a second take read as no pending choice.
  m_stored = Choice();
  return choice;
}

void Player::PlanOpening()
{
  // 30% of the time a stray key comes first, then a wait of 0 to 30 passes before Return.
  if (Chance(0.3)) Press(Pick({KEY_INPUT_SPACE, KEY_INPUT_DOWN, KEY_INPUT_ESCAPE, KEY_INPUT_Z}), Uniform(1, 5));
  Wait(Uniform(0, 30));
  Press(KEY_INPUT_RETURN, 3);
}

void Player::PlanTitle()
{
  if (!m_menu.open) {
    // No key is read while the whole screen fades in (10 frames); keys that
    // do nothing on the closed title may come meanwhile.
    if (Chance(0.3)) Press(Pick({KEY_INPUT_DOWN, KEY_INPUT_UP, KEY_INPUT_ESCAPE, KEY_INPUT_BACK}), 1);
    Wait(Uniform(12, 30));
    Press(KEY_INPUT_RETURN, 0);
    m_menu.open = true;
    // The model opens at depth 1 with the four-entry mode box.
    OpenLevel(kModeBox);
    m_coverage.Add("menu.opened");
    // Return answers only once the menu has opened fully, after 20 frames.
    Wait(21);
    return;
  }
  // Once a choice is stored or the end is chosen, only noise keys or waits follow until the mode
  // changes.
  if (m_menu.stored || m_chose_end) {
    // Until the title has faded out, keys change nothing: the stored
    // choice stands.
    if (Chance(0.3)) {
      Press(Pick({KEY_INPUT_ESCAPE, KEY_INPUT_DELETE, KEY_INPUT_BACK, KEY_INPUT_RETURN, KEY_INPUT_UP}), Uniform(1, 8));
    } else {
      Wait(Uniform(1, 8));
    }
    return;
  }
  PlanMenuStep();
}

void Player::OpenLevel(const unsigned int size)
{
  // Every box's modeled cursor starts at 0; the three vectors grow and shrink together.
  m_menu.answers.push_back(0);
  m_menu.sizes.push_back(size);
  m_menu.targets.push_back(ChooseTarget(size));
}

unsigned int Player::ChooseTarget(const unsigned int size)
{
  // Depth counts the answer just pushed, so 1 means the mode box. Its targets are weighted 25%
  // Solitaire, 30% Battle, 33% Observe and 12% Quit.
  const unsigned int depth = static_cast<unsigned int>(m_menu.answers.size());
  if (depth == 1) {
    const int r = Uniform(0, 99);
    return r < 25 ? Solitaire : r < 55 ? Battle : r < 88 ? Observe : Quit;
  }
  if (depth == 2 && m_menu.answers[0] == Quit) {
    return Chance(0.25) ? 0 : 1;  // "たるべ！" ends the program
  }
  return static_cast<unsigned int>(Uniform(0, static_cast<int>(size) - 1));
}

void Player::PlanMenuStep()
{
  const std::size_t depth = m_menu.answers.size();
  unsigned int& answer = m_menu.answers.back();
  const unsigned int size = m_menu.sizes.back();
  // At depth above 1, r below 10 (10%) backs out and 10 to 13 (4%) is noise; at depth 1, r below
  // 12 is a back key and 12 to 13 is noise.
  const int r = Uniform(0, 99);
  const int gap = Uniform(1, 6);
  if (r < 10 && depth > 1) {
    MenuBack();
    return;
  }
  if (r < 12 && depth == 1) {
    // The mode box is never closed by a back key.
    Press(Pick({KEY_INPUT_ESCAPE, KEY_INPUT_DELETE, KEY_INPUT_BACK}), gap);
    m_coverage.Add("menu.back_at_the_mode_box");
    return;
  }
  if (r < 14) {
    Press(Pick({KEY_INPUT_SPACE, KEY_INPUT_Z, KEY_INPUT_T, KEY_INPUT_LSHIFT}), gap);
    return;
  }
  if (answer != m_menu.targets.back()) {
    const bool up = Chance(0.5);
    const int key = up ? Pick({KEY_INPUT_UP, KEY_INPUT_LEFT}) : Pick({KEY_INPUT_DOWN, KEY_INPUT_RIGHT});
    // 8% of arrow moves are long holds of 61 to 220 frames.
    const int frames = Chance(0.08) ? Uniform(61, 220) : 1;
    Hold({key}, frames);
    Wait(gap);
    const unsigned int moves = MovesOfHold(frames) % size;
    // Adding size before subtracting keeps the unsigned value from wrapping below zero. For
    // example, with size 5, answer 1 and 3 moves up, the result is (1+5-3)%5 = 3.
    answer = up ? (answer + size - moves) % size : (answer + moves) % size;
    m_coverage.Add(frames > 1 ? "menu.arrow_held" : "menu.arrow_pressed");
    return;
  }
  MenuReturn();
}

void Player::MenuBack()
{
  Press(Pick({KEY_INPUT_ESCAPE, KEY_INPUT_DELETE, KEY_INPUT_BACK}), Uniform(1, 6));
  // Named with the depth before the pop.
  m_coverage.Add("menu.back_from_depth_" + std::to_string(m_menu.answers.size()));
  m_menu.answers.pop_back();
  m_menu.sizes.pop_back();
  m_menu.targets.pop_back();
  // Back on the level below, the player may aim elsewhere.
  if (Chance(0.5)) m_menu.targets.back() = ChooseTarget(m_menu.sizes.back());
}

void Player::MenuReturn()
{
  const std::vector<unsigned int>& a = m_menu.answers;
  const std::size_t depth = a.size();
  const int gap = Uniform(1, 6);
  const auto open = [&](const unsigned int size) {
    Press(KEY_INPUT_RETURN, gap);
    OpenLevel(size);
  };
  const auto store = [&](const Choice& choice) {
    Press(KEY_INPUT_RETURN, gap);
    m_menu.stored = true;
    m_stored = choice;
    std::string path = choice.word;
    for (std::size_t i = 1; i < depth; ++i) path += "." + std::to_string(a[i]);
    m_coverage.Add("menu.chose." + choice.word);
    for (std::size_t i = 1; i < depth; ++i) {
      m_coverage.Add("menu.answer." + choice.word + ".box" + std::to_string(i) + "." + std::to_string(a[i]));
    }
  };
  // Each path stores at its full depth: Solitaire 2 levels, Battle 3 (name, level), observed
  // solitaire 4 and observed battle 6 (name and level for each side).
  switch (a[0]) {
  case Solitaire:
    if (depth == 1) {
      open(kTwoAnswers);
    } else {
      store({a[1] == 0 ? "SolitaireSingle" : "SolitaireDouble", {}, {}});
    }
    break;
  case Battle:
    if (depth < 3) {
      open(kFiveAnswers);
    } else {
      store({"Battle", {NameOf(a[1])}, {static_cast<int>(a[2])}});
    }
    break;
  case Observe:
    if (depth == 1) {
      open(kTwoAnswers);
    } else if (a[1] == 0) {
      if (depth < 4) {
        open(kFiveAnswers);
      } else {
        store({"ObserveSolitaire", {NameOf(a[2])}, {static_cast<int>(a[3])}});
      }
    } else if (depth < 6) {
      open(kFiveAnswers);
    } else {
      store({"ObserveBattle", {NameOf(a[2]), NameOf(a[4])}, {static_cast<int>(a[3]), static_cast<int>(a[5])}});
    }
    break;
  default:
    if (depth == 1) {
      open(kTwoAnswers);
    } else if (a[1] == 0) {
      Press(KEY_INPUT_RETURN, gap);
      // With m_chose_end set, PlanTitle queues only noise and waits from then on.
      m_chose_end = true;
      m_coverage.Add("menu.quit_chosen");
    } else {
      // "たるべ…" goes back to the mode box as a back key does.
      Press(KEY_INPUT_RETURN, gap);
      m_coverage.Add("menu.quit_declined");
      m_menu.answers.pop_back();
      m_menu.sizes.pop_back();
      m_menu.targets.pop_back();
      // After the pop, depth is 1 again, so ChooseTarget redraws with the mode box weights.
      m_menu.targets.back() = ChooseTarget(kModeBox);
    }
    break;
  }
}

void Player::PlanPlaying(const SetOfPlaying& game)
{
  // Only the first field's mode decides whether the game is over.
  const GameStatusOfTarvelle& first = *game.m_fields[0].m_status;
  if (IsOver(first)) {
    // After the end: one wait, 0 to 3 result toggles, then one leaving key, then idle passes.
    if (!m_ended) {
      m_ended = true;
      m_results_to_toggle = Uniform(0, 3);
      Wait(Uniform(5, 60));
    } else if (m_results_to_toggle > 0) {
      --m_results_to_toggle;
      Press(Pick({KEY_INPUT_RETURN, KEY_INPUT_SPACE}), Uniform(3, 30));
      m_coverage.Add("play.result_toggled");
    } else if (!m_left) {
      m_left = true;
      Press(Pick({KEY_INPUT_ESCAPE, KEY_INPUT_DELETE}), 5);
    } else {
      Wait(1);
    }
    return;
  }
  if (GameStatusOfTarvelle::IsPause()) {
    Wait(Uniform(3, 60));
    // Gives up once past the give-up frame or on a 25% draw; otherwise presses Space, the key that
    // paused.
    if (m_game_frames >= m_give_up_at || Chance(0.25)) {
      Press(Pick({KEY_INPUT_ESCAPE, KEY_INPUT_DELETE}), 5);
      m_coverage.Add("play.gave_up");
    } else {
      Press(KEY_INPUT_SPACE, 3);
    }
    return;
  }
  // Space here queues a pause; the next plan takes the paused branch, where the give-up is
  // decided.
  if (m_game_frames >= m_give_up_at || Chance(1.0 / 250)) {
    Press(KEY_INPUT_SPACE, Uniform(2, 6));
    return;
  }
  // When the first field has a CPU, 80% of plans only watch.
  if (game.m_fields[0].m_cpu != nullptr && Chance(0.8)) {
    Wait(Uniform(5, 60));  // watching
    return;
  }
  PlanPlayKeys();
}

void Player::PlanPlayKeys()
{
  const int r = Uniform(0, 99);
  // Rush games hold down in 70% of plans. Otherwise the split is 25% sideways, 20% down, 15% one
  // of seven keys, 10% one of fourteen, 5% both arrows, 7% down with a side and 18% waiting.
  if (m_rush && r < 70) {
    Hold({KEY_INPUT_DOWN}, Uniform(5, 40));
  } else if (r < 25) {
    Hold({Pick({KEY_INPUT_LEFT, KEY_INPUT_RIGHT})}, Uniform(1, 12));
  } else if (r < 45) {
    Hold({KEY_INPUT_DOWN}, Uniform(1, 30));
  } else if (r < 60) {
    Press(Pick({KEY_INPUT_RETURN, KEY_INPUT_RSHIFT, KEY_INPUT_C, KEY_INPUT_TAB, KEY_INPUT_CAPSLOCK,
                KEY_INPUT_LSHIFT, KEY_INPUT_Z}),
          Uniform(1, 6));
  } else if (r < 70) {
    Press(Pick({KEY_INPUT_T, KEY_INPUT_Y, KEY_INPUT_U, KEY_INPUT_I, KEY_INPUT_F, KEY_INPUT_G, KEY_INPUT_H,
                KEY_INPUT_J, KEY_INPUT_K, KEY_INPUT_V, KEY_INPUT_B, KEY_INPUT_N, KEY_INPUT_M, KEY_INPUT_X}),
          Uniform(1, 6));
  } else if (r < 75) {
    Hold({KEY_INPUT_LEFT, KEY_INPUT_RIGHT}, Uniform(1, 5));
  } else if (r < 82) {
    Hold({KEY_INPUT_DOWN, Pick({KEY_INPUT_LEFT, KEY_INPUT_RIGHT})}, Uniform(1, 10));
  } else {
    Wait(Uniform(1, 20));
  }
}

}  // namespace soak
