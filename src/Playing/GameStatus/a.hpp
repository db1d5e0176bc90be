#pragma once
// One player's field: the grids of 13 x 8 cells, the queue of five pairs with
// the pair table, the score and chain counters, the field's own mode, the
// request strings that pass between the stages of a frame, the key source
// that plays it and its place on the screen.
//
// The playing screen owns every field for the life of the program. It
// rebuilds a field that asks to restart by assigning a freshly built one to
// it; a field is never copied or moved, since its pairs refer into it.
#include <string>

#include "Playing/CPU/Name/a.hpp"
#include "Playing/GameStatus/Erasing/Rule/a.hpp"
#include "Playing/GameStatus/Plopet/a.hpp"
#include "Utility/Controller/a.hpp"
#include "Utility/Display/Frame/a.hpp"
#include "Utility/Mod/Angle/a.hpp"
#include "Utility/System/ModeHandle/a.hpp"
#include "Utility/System/Transition/a.hpp"
#include "Utility/VLArray/a.hpp"

class CPUOfTarvelle;

// What a computer field needs of its player: the key source it presses, its
// name and the level of its search. Defined with the computer player.
StateOfKey& to_StateOfKey(CPUOfTarvelle& cpu);
const std::string& to_PlayerName(const CPUOfTarvelle& cpu);
unsigned int to_PlayerLevel(const CPUOfTarvelle& cpu);

// "nothing": the idle value of the request strings.
const std::string& Nothing();

class GameStatusOfTarvelle {
public:
  // The name of a mode: a constant text behind a function.
  typedef const std::string& (*ModeName)();

  static constexpr unsigned int m_X = kFieldColumns;   // columns (8)
  static constexpr unsigned int m_Y = kFieldBottomRow; // index of the bottom row (12)
  static constexpr unsigned int m_wall = 8;         // points of one obstacle pair
  static constexpr unsigned int m_BCTmax = 4;       // the last queue slot
  static constexpr unsigned int m_ZorbetNumber = 4; // the obstacle in the image table

  Transition m_transition;  // only m_not_started is used: the restart request
  ModeHandle& m_handle;     // the program's main mode handle
  StateOfKey* m_key_source;
  int& point;               // score counter, owned by the playing screen
  ModeHandle m_game_mode;   // "GameMode": the field's mode
  int m_plopet_size;        // cell size in pixels
  int m_x0;                 // left and top of the visible field (row 1, column 0)
  int m_y0;
  int m_next_x0;            // left and top of the next-pair box
  int m_next_y0;
  VLArray<const int> m_slot_x;  // the five queue slots
  VLArray<const int> m_slot_y;
  Frame m_field_frame;
  Frame m_next_frame;
  bool m_is_cpu;
  std::string m_player_name;  // the field's own copies of the texts shown
  std::string m_level_name;
  unsigned int m_column;      // axis cell of the current pair
  unsigned int m_row;
  Angle m_angle;
  float m_angular_velocity;
  int m_switch_offset;
  float m_switch_velocity;
  int step;                   // slide marks, erase fade frames or drop offset
  unsigned int m_falling_speed;
  unsigned int m_erased;
  unsigned int m_erased_total;
  unsigned int m_chain;
  unsigned int m_max_chain;
  bool m_all_clear;
  unsigned int m_all_clear_count;
  float m_drop_velocity;
  std::string DBV;  // requests of the velocity, position and status stages
  std::string DBP;
  std::string DBS;
  VLArray<VLArray<bool>> m_movability;          // true: free
  VLArray<VLArray<bool>> m_dropping;            // a loose piece drops into the cell
  VLArray<VLArray<unsigned int>> m_erase_degree; // 4: to erase, 1: rest
  VLArray<VLArray<int>> m_image;                // image handle, 0: empty
  const VLArray<const int>* m_image_table;
  PlopetHandleTable m_handle_table;
  VLArray<unsigned int> m_queue;  // pair indices in play order; 0 is current
  VLArray<bool> m_in_use;         // per pair index: in the queue
  bool m_show_result;
  bool m_first;                   // owns the pause, give-up and leave keys

  // A field played from the keyboard; single: alone on the screen, first:
  // the left or only field.
  GameStatusOfTarvelle(ModeHandle& handle, int& point, const bool& single, const bool& first);
  // A field played by a computer player.
  GameStatusOfTarvelle(ModeHandle& handle, CPUOfTarvelle& cpu, int& point, const bool& single,
                       const bool& first);
  GameStatusOfTarvelle(const GameStatusOfTarvelle&) = delete;
  ~GameStatusOfTarvelle();
  // Restarts this field from other, a freshly built field of the same
  // handle, key source, counter and placement: the score counter goes to 0
  // and the pairs are made anew for this field.
  GameStatusOfTarvelle& operator=(const GameStatusOfTarvelle& other);

  // Raises the restart request and empties the hand-over lists.
  void Initialise();
  // The last step of construction: clears the restart request and fills the
  // queue and its flags.
  void Set();

  // The pair at queue position i.
  PlopetHandle* CurrentPlopetHandle(const unsigned int& i) const;

  // The erase test on any image grid of the field's size, with this field's
  // image table; mode true for the game's mode, false for the graded mode.
  void CheckErasability_Body(const VLArray<VLArray<int>>& image,
                             VLArray<VLArray<unsigned int>>& marks, bool& erasable,
                             const bool& mode) const;
  // The field's own test after a landing or a drop: DBS becomes "erasing"
  // (one more chain step) or "reloading".
  void CheckErasability();
  void AddChain();

  // One frame, and its drawing. Update (like a restart by assignment) is
  // the whole of a frame's change to the field: it runs on the main thread,
  // finishes before it returns and leaves nothing running, so between two
  // calls the field is consistent and may be copied for a search. Display
  // changes nothing. The pause, give-up, result and leave keys are read from
  // the keyboard whoever plays the field.
  void Update();
  void Display() const;

  // The frame cycle.
  void CheckMode1(bool* const& go_on);
  void CheckPause(bool* const& go_on);
  void CheckMode2(bool* const& go_on);
  void UpdatePlopetVelocity();
  void UpdatePlopetPosition();
  void UpdatePlopetStatus();
  void SynchronisePlopetCoordinate();
  void FinishTarvelle();
  void WinTarvelle();
  void LoseTarvelle();

  // Stages of the modes of the current pair.
  void UpdateSlidingPlopetVelocity();
  void UpdateSlidingPlopetPosition();
  void UpdateSlidingPlopetStatus();
  void UpdateFallingPlopetVelocity();
  void UpdateFallingPlopetPosition();
  void UpdateFallingPlopetStatus();
  void UpdateLeftShiftingPlopetVelocity();
  void UpdateRightShiftingPlopetVelocity();
  void UpdateShiftingPlopetPosition();
  void UpdateShiftingPlopetStatus();
  void UpdateLeftRotatingPlopetVelocity();
  void UpdateRightRotatingPlopetVelocity();
  void UpdateRotatingPlopetPosition();
  void UpdateRotatingPlopetStatus();
  void UpdateSwitchingPlopetVelocity();
  void UpdateSwitchingPlopetPosition();
  void UpdateSwitchingPlopetStatus();
  void CheckChangeOfLeftRotatingVelocity();
  void CheckChangeOfRightRotatingVelocity();
  void CheckChangeOfSwitchingVelocity();
  void CheckChangeOfLeftShiftingVelocity();
  void CheckChangeOfRightShiftingVelocity();
  void CheckChangeOfFallingVelocity();

  // Dropping, erasing, scoring and reloading.
  void CheckDroppability();
  void UpdateDroppingPlopetVelocity();
  void UpdateDroppingPlopetPosition();
  void UpdateDroppingPlopetStatus();
  void UpdateDroppability();
  void ErasePlopet();
  void ReloadPlopet();
  void CheckClear();
  void UpdatePoint();
  void CheckPlayability();

  // Drawing.
  void DisplayScore() const;
  void DisplayPlopet() const;
  void DisplayPlopetsRegular() const;
  void DisplayDroppedPlopets() const;
  void DisplayDroppingPlopets() const;
  void DisplayErasingPlopets() const;
  void DisplayFrame() const;
  void DisplayPlayer() const;
  void DisplayZorbet() const;
  void DisplayPause() const;
  void DisplayGameOver() const;
  void DisplayDebugData() const;

  // The twelve modes; the index in GMT() is how the rules name a mode.
  static const VLArray<ModeName>& GMT();
  static const std::string& Sliding();
  static const std::string& Falling();
  static const std::string& LeftShifting();
  static const std::string& RightShifting();
  static const std::string& LeftRotating();
  static const std::string& RightRotating();
  static const std::string& Switching();
  static const std::string& Dropping();
  static const std::string& Erasing();
  static const std::string& Reloading();
  static const std::string& Losing();
  static const std::string& Winning();

  // "speed up", the request of an erase step that raised the falling speed.
  static const std::string& SpeedUp();
  // {2, 3, 5, 7}: the marks of the slide's queue positions.
  static const VLArray<unsigned int>& Prime();
  // The four colours and the obstacle, loaded on the first call.
  static const VLArray<const int>& PlopetImageTableTemplate();
  // The name of a level 0 to 4.
  static const std::string& Template_PlayerLevel(const unsigned int& level);
  // The pause shared by every field.
  static bool& IsPause();

  // The layout numbers of a placement.
  static int Template_Plopet_size(const bool& single);
  static int Template_x0(const bool& single, const bool& first);
  static int Template_y0(const bool& single);

private:
  // Both forms of construction.
  GameStatusOfTarvelle(ModeHandle& handle, StateOfKey* key_source, const bool& is_cpu,
                       const std::string& player_name, const std::string& level_name, int& point,
                       const bool& single, const bool& first);
};
