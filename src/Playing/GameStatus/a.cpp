/*
 * Defines the mode names and shared tables of a field, its layout numbers and how a field is
 * built, restarted and queued. The keyboard constructor hands the keyboard singleton to the
 * private constructor. That constructor places the field by the layout functions, derives the
 * next-pair box and its queue slots from them, sizes the grids and binds the pair table to this
 * field, then ends with Set. Assignment takes another field's play state but builds the pairs anew
 * for this field. Initialise raises the restart request that Set clears.
 */
#include "Playing/GameStatus/a.hpp"

#include "Playing/GameStatus/ConstantText/a.hpp"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/Display/Image/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

// Nothing is a free function; the mode names below go through the same macro with the class
// prefix, so each defines the static member the header declares.
TARVELLE_CONSTANT_TEXT(Nothing, "nothing")

#define TARVELLE_MODE_NAME(FUNCTION, TEXT) TARVELLE_CONSTANT_TEXT(GameStatusOfTarvelle::FUNCTION, TEXT)

TARVELLE_MODE_NAME(Sliding, "sliding")
TARVELLE_MODE_NAME(Falling, "falling")
TARVELLE_MODE_NAME(LeftShifting, "left shifting")
TARVELLE_MODE_NAME(RightShifting, "right shifting")
TARVELLE_MODE_NAME(LeftRotating, "left rotating")
TARVELLE_MODE_NAME(RightRotating, "right rotating")
TARVELLE_MODE_NAME(Switching, "switching")
TARVELLE_MODE_NAME(Dropping, "dropping")
TARVELLE_MODE_NAME(Erasing, "erasing")
TARVELLE_MODE_NAME(Reloading, "reloading")
TARVELLE_MODE_NAME(Losing, "losing")
TARVELLE_MODE_NAME(Winning, "winning")
TARVELLE_MODE_NAME(SpeedUp, "speed up")

#undef TARVELLE_MODE_NAME
#undef TARVELLE_CONSTANT_TEXT

const VLArray<GameStatusOfTarvelle::ModeName>& GameStatusOfTarvelle::GMT()
{
  // Built on the first call. The list holds twelve modes and leaves out SpeedUp, a request rather
  // than a mode; its order fixes the indices, so Losing is 10 and Winning 11.
  static const VLArray<ModeName> m_GMT(&Sliding, &Falling, &LeftShifting, &RightShifting,
                                       &LeftRotating, &RightRotating, &Switching, &Dropping,
                                       &Erasing, &Reloading, &Losing, &Winning);
  return m_GMT;
}

const VLArray<unsigned int>& GameStatusOfTarvelle::Prime()
{
  static const VLArray<unsigned int> m_Prime(2u, 3u, 5u, 7u);
  return m_Prime;
}

const VLArray<const int>& GameStatusOfTarvelle::PlopetImageTableTemplate()
{
  // Index 0 to 3 are the four colours and index 4 (m_ZorbetNumber) is the obstacle; the images
  // load once, on the first call.
  static const VLArray<const int> BIT(
      ToImageHandle("image/プロペット（その１）.png"), ToImageHandle("image/プロペット（その２）.png"),
      ToImageHandle("image/プロペット（その３）.png"), ToImageHandle("image/プロペット（その４）.png"),
      ToImageHandle("image/ゾルベット.png"));
  return BIT;
}

const std::string& GameStatusOfTarvelle::Template_PlayerLevel(const unsigned int& level)
{
  // LevelNames() is indexed directly, so callers pass a level 0 to 4.
  return LevelNames()[level]();
}

bool& GameStatusOfTarvelle::IsPause()
{
  // One flag for the whole program, so pausing one field pauses every field.
  static bool pause = false;
  return pause;
}

int GameStatusOfTarvelle::Template_Plopet_size(const bool& single)
{
  // A lone field uses 50-pixel cells; each of two fields side by side uses 25-pixel cells.
  return single ? 50 : 25;
}

int GameStatusOfTarvelle::Template_x0(const bool& single, const bool& first)
{
  if (single) {
    return first ? 300 : 1200;
  }
  // Two fields sit at x 100 and 550, so with 25-pixel cells the left field's eight columns end at
  // 300.
  return first ? 100 : 550;
}

int GameStatusOfTarvelle::Template_y0(const bool& single)
{
  return single ? 20 : 100;
}

namespace {

// The next-pair box lies ten cells right of the field and 100 pixels lower.
int NextX0(const bool& single, const bool& first)
{
  return GameStatusOfTarvelle::Template_x0(single, first)
         + 10 * GameStatusOfTarvelle::Template_Plopet_size(single);
}

int NextY0(const bool& single)
{
  return GameStatusOfTarvelle::Template_y0(single) + 100;
}

// Queue slots: the box's corner plus halves of cells, each product taken
// before the halving (3c/2 is 37 for c = 25).
VLArray<const int> Slots(const int& corner, const int& cell, const int (&halves)[5])
{
  // For a lone first field the box corner is (300 + 500, 20 + 100) = (800, 120) with 50-pixel
  // cells. The slots are then x 825, 875, 925, 975, 975 and y 245, 245, 295, 345, 345, so the last
  // two slots share a place.
  return VLArray<const int>(corner + halves[0] * cell / 2, corner + halves[1] * cell / 2,
                            corner + halves[2] * cell / 2, corner + halves[3] * cell / 2,
                            corner + halves[4] * cell / 2);
}

constexpr int kSlotHalvesX[5] = {1, 3, 5, 7, 7};
constexpr int kSlotHalvesY[5] = {5, 5, 7, 9, 9};

}  // namespace

// The keyboard form: not a computer player, with fixed texts for the name and level shown.
GameStatusOfTarvelle::GameStatusOfTarvelle(ModeHandle& handle, int& point, const bool& single,
                                           const bool& first)
    : GameStatusOfTarvelle(handle, &SingletonType<KeyBoard>::GetUniqueObject(), false, "あなた",
                           "不明", point, single, first)
{
}

// Members are set in declaration order, so the box corners and cell size are ready before the
// slots and frames use them. The grids have m_X columns and m_Y + 1 rows, row 0 sitting above the
// visible rows. The pair table keeps a reference to *this.
GameStatusOfTarvelle::GameStatusOfTarvelle(ModeHandle& handle, StateOfKey* const key_source,
                                           const bool& is_cpu, const std::string& player_name,
                                           const std::string& level_name, int& point,
                                           const bool& single, const bool& first)
    : m_transition(20),
      m_handle(handle),
      m_key_source(key_source),
      point(point),
      m_game_mode("GameMode", Sliding()),
      m_plopet_size(Template_Plopet_size(single)),
      m_x0(Template_x0(single, first)),
      m_y0(Template_y0(single)),
      m_next_x0(NextX0(single, first)),
      m_next_y0(NextY0(single)),
      m_slot_x(Slots(m_next_x0, m_plopet_size, kSlotHalvesX)),
      m_slot_y(Slots(m_next_y0, m_plopet_size, kSlotHalvesY)),
      m_field_frame(m_x0 - 1, m_y0 - 1, m_x0 + 8 * m_plopet_size - 2, m_y0 + 12 * m_plopet_size - 2,
                    20, 255, 255, 255),
      m_next_frame(m_next_x0 - 1, m_next_y0 - 1, m_next_x0 + 3 * m_plopet_size - 2,
                   m_next_y0 + 4 * m_plopet_size - 2, 20, 255, 255, 255),
      m_is_cpu(is_cpu),
      m_player_name(player_name),
      m_level_name(level_name),
      m_column(0),
      m_row(1),
      m_angle(90),
      m_angular_velocity(0.0f),
      m_switch_offset(0),
      m_switch_velocity(0.0f),
      step(0),
      m_falling_speed(0),
      m_erased(0),
      m_erased_total(0),
      m_chain(0),
      m_max_chain(0),
      m_all_clear(false),
      m_all_clear_count(0),
      m_drop_velocity(0.0f),
      DBV(Nothing()),
      DBP(Nothing()),
      DBS(Nothing()),
      m_movability(to_VLMatrix(m_X, m_Y + 1, true)),
      m_dropping(to_VLMatrix(m_X, m_Y + 1, false)),
      m_erase_degree(to_VLMatrix(m_X, m_Y + 1, 1u)),
      m_image(to_VLMatrix(m_X, m_Y + 1, 0)),
      m_image_table(&PlopetImageTableTemplate()),
      m_handle_table(*this, m_slot_x, m_slot_y),
      m_show_result(true),
      m_first(first)
{
  // Set runs last, so a freshly built field asks for no restart.
  Set();
}

GameStatusOfTarvelle::~GameStatusOfTarvelle() = default;

GameStatusOfTarvelle& GameStatusOfTarvelle::operator=(const GameStatusOfTarvelle& other)
{
  m_transition = other.m_transition;
  // The counter belongs to the playing screen, and a restart starts it from 0 instead of copying.
  point = 0;
  m_game_mode = other.m_game_mode;
  m_column = other.m_column;
  m_row = other.m_row;
  m_angle = other.m_angle;
  m_angular_velocity = other.m_angular_velocity;
  m_switch_offset = other.m_switch_offset;
  m_switch_velocity = other.m_switch_velocity;
  step = other.step;
  m_falling_speed = other.m_falling_speed;
  m_erased = other.m_erased;
  m_erased_total = other.m_erased_total;
  m_chain = other.m_chain;
  m_max_chain = other.m_max_chain;
  m_all_clear = other.m_all_clear;
  m_all_clear_count = other.m_all_clear_count;
  m_drop_velocity = other.m_drop_velocity;
  m_player_name = other.m_player_name;
  m_level_name = other.m_level_name;
  DBV = other.DBV;
  DBP = other.DBP;
  DBS = other.DBS;
  // The handle, key source, layout and frames stay as this field built them; only play state comes
  // from other.
  if (&other != this) {
    m_movability = other.m_movability;
    m_dropping = other.m_dropping;
    m_erase_degree = other.m_erase_degree;
    m_image = other.m_image;
  }
  // Fresh pairs bound to this field; other's pairs belong to other.
  m_handle_table.Initialise(*this, m_slot_x, m_slot_y);
  if (&other != this) {
    m_queue = other.m_queue;
    m_in_use = other.m_in_use;
  }
  m_show_result = other.m_show_result;
  m_first = other.m_first;
  return *this;
}

void GameStatusOfTarvelle::Initialise()
{
  // The transition is reset and m_not_started is set, which the playing screen reads as the
  // restart request.
  m_transition.m_count = 0;
  m_transition.m_not_started = true;
  m_transition.m_finished = false;
  // Both hand-over lists of the main handle are popped until empty.
  while (m_handle.m_strings.m_size > 0) {
    m_handle.m_strings.pop_back();
  }
  while (m_handle.m_ints.m_size > 0) {
    m_handle.m_ints.pop_back();
  }
}

void GameStatusOfTarvelle::Set()
{
  m_transition.m_not_started = false;
  // i runs 0 to m_BCTmax, so the queue holds pair indices 0 to 4 in order and every pair is marked
  // in use.
  for (unsigned int i = 0; i <= m_BCTmax; ++i) {
    m_queue.push_back(i);
    m_in_use.push_back(true);
  }
}

PlopetHandle* GameStatusOfTarvelle::CurrentPlopetHandle(const unsigned int& i) const
{
  // Queue position i gives a pair index, which selects the handle; position 0 is the current pair.
  return m_handle_table.m_handles[m_queue[i]];
}
