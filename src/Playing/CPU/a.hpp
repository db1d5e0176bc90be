#pragma once
// A computer opponent: a key source that plays a field by pressing the same
// six keys a player would, chosen anew on every frame in which the pair can
// move, with its search running on a thread of its own to tell it the column
// and angle at which the current pair goes.
//
// The playing screen drives it once per frame with Update, before the
// field's own Update; the field reads its keys through the StateOfKey
// operations. Everything here runs on the main thread. What crosses to the
// search thread is the search's status, flags and counters (all atomic), the
// result, read only once the search has published it ("waiting"), and the
// trees, touched here only while no search runs.
#include <string>

#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/Controller/a.hpp"
#include "Utility/VLArray/a.hpp"

class GameStatusOfTarvelle;

class CPUOfTarvelle final : public StateOfKey {
public:
  bool m_key_state[256];          // the key is held this frame
  unsigned int m_push_time[256];  // consecutive counted frames held
  std::string m_name;
  std::string m_preference;       // "right", "down", "centre", "right down" or ""
  // Position weights, Y + 1 rows of X columns, [row][column]: low where the
  // opponent likes its pieces. Each search is started with a copy.
  VLArray<VLArray<unsigned int>> m_weights;
  // Frames of key choice since the search's last result was taken; not
  // reset per pair.
  unsigned int m_frame_count;
  EvaluationData m_evaluation;

  // An opponent for a field of X columns and bottom row Y, with a name and a
  // level 0 to 4. It holds no key.
  CPUOfTarvelle(const unsigned int& X, const unsigned int& Y, const std::string& name,
                const unsigned int& level);
  CPUOfTarvelle(const CPUOfTarvelle&) = delete;
  // The playing screen's restart: other's keys, names, weights, counter and
  // search state are copied. A running search may go on meanwhile, since it
  // reads its own copy of the weights, taken when it started; the search's
  // assignment stops and joins it before replacing anything of its own.
  // other must have no search running (a freshly built opponent has none).
  CPUOfTarvelle& operator=(const CPUOfTarvelle& other);
  // The search's destructor stops and joins a running search.
  ~CPUOfTarvelle() = default;

  // --- The key source --------------------------------------------------------------
  // Counts the six keys: push time + 1 while held, else 0.
  void Count() override;
  // Any key code: a code outside the six (256 and above included) is never
  // held, and its push time is 0.
  bool CheckHit(const unsigned int& key) const override;
  const unsigned int& GetPushTime(const unsigned int& key) const override;

  // The six keys the opponent presses, in the kit's key codes.
  enum Key : unsigned int {
    kDown = 208,
    kLeft = 203,
    kRight = 205,
    kReturn = 28,
    kLShift = 42,
    kH = 35,
  };
  // The six keys in the order DOWN, LEFT, RIGHT, RETURN, LSHIFT, H, and their
  // names in the same order.
  static const VLArray<unsigned int>& KeyTable();
  static const VLArray<std::string>& KeyNameTable();

  // --- Names and weights ---------------------------------------------------------
  // The preference of an opponent's name; "" for any other name.
  static std::string NormalisePreference(const std::string& name);
  // The weight table of a preference: Y + 1 rows of X; row 0, and every row
  // of an unknown preference, all 0.
  static VLArray<VLArray<unsigned int>> NormaliseWeight(const unsigned int& X,
                                                        const unsigned int& Y,
                                                        const std::string& preference);
  // One of the four names at random.
  static std::string NormaliseName();

  // --- Per frame -------------------------------------------------------------------
  // One frame: the keys of a moving pair, the start of a search as a new pair
  // slides in (keeping the tree under the placement reached, or asking for a
  // discard), the result taken once the pair is falling, and a stop asked of
  // the search when the game has ended.
  void Update(const GameStatusOfTarvelle& field);
  // One frame's key choice while the pair can move.
  void PushKey(const GameStatusOfTarvelle& field);
  // A debug overlay beside the field. While a search runs it shows only the
  // status, the counters and a result already taken; the path of the walk
  // only when no search runs.
  void Display(const GameStatusOfTarvelle& field) const;

private:
  void Hold(const Key& key);
  // The keys while the search's result is not taken: the pair kept moving
  // near the left wall.
  void PushWaitingKey(const GameStatusOfTarvelle& field, const unsigned int& n);
  // The keys once the result is taken: the walk to the chosen column, the
  // turn to the chosen angle, then the drop.
  void PushChosenKey(const GameStatusOfTarvelle& field, const unsigned int& n);
};
