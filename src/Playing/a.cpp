// The playing screen: the five sets of fields and opponents, their restarts,
// the frame of each game mode and the end of every search at the end of the
// program.
#include "Playing/a.hpp"

#include <initializer_list>

#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

typedef GameStatusOfTarvelle Field;

// Every set built so far, in the order of their first frames. A list keeps
// its elements where they are, so a set's address stays valid.
VLArray<SetOfPlaying>& BuiltSets()
{
  static VLArray<SetOfPlaying> sets;
  return sets;
}

// Lists a set once its fields are built from its description: each field
// takes its place in the description.
const SetOfPlaying& Register(SetOfPlaying set, std::initializer_list<Field*> fields)
{
  unsigned int i = 0;
  for (Field* const field : fields) {
    set.m_fields[i++].m_status = field;
  }
  VLArray<SetOfPlaying>& sets = BuiltSets();
  sets.push_back(set);
  return sets[sets.m_size - 1];
}

// The descriptions of a field, before the field is built from them.
FieldOfPlaying KeyboardField(int& point, const bool single, const bool first)
{
  return FieldOfPlaying{nullptr, &point, nullptr, 0, single, first};
}

FieldOfPlaying ComputerField(int& point, CPUOfTarvelle& cpu, const unsigned int entry,
                             const bool single, const bool first)
{
  return FieldOfPlaying{nullptr, &point, &cpu, entry, single, first};
}

// The level of the opponent at this place of the hand-over lists.
unsigned int LevelOf(const ModeHandle& handle, const unsigned int entry)
{
  return static_cast<unsigned int>(handle.m_ints[entry]);
}

// An opponent as the lists of this frame name it, for a field of the game's
// size: the first build of an opponent and every restart of it.
CPUOfTarvelle NewOpponent(const ModeHandle& handle, const unsigned int entry)
{
  return CPUOfTarvelle(Field::m_X, Field::m_Y, handle.m_strings[1 + entry], LevelOf(handle, entry));
}

// A field as its description says: the first build of a field and every
// restart of it.
Field NewField(ModeHandle& handle, const FieldOfPlaying& field)
{
  if (field.m_cpu == nullptr) {
    return Field(handle, *field.m_point, field.m_single, field.m_first);
  }
  return Field(handle, *field.m_cpu, *field.m_point, field.m_single, field.m_first);
}

// Rebuilds a field that asks to restart, in place. A computer field's
// opponent comes first, from the lists of this frame, so that the field
// takes the new name and level from it. The opponent's assignment stops and
// joins its old search before anything is replaced, so no search runs while
// the opponent or the field changes.
void Restart(ModeHandle& handle, const FieldOfPlaying& field)
{
  if (!field.m_status->m_transition.m_not_started) {
    return;
  }
  if (field.m_cpu != nullptr) {
    *field.m_cpu = NewOpponent(handle, field.m_entry);
  }
  *field.m_status = NewField(handle, field);
}

// The frame of a game mode:
//
//   SolitaireSingle   Update; Display
//   SolitaireDouble   CheckFinish (no battle); Update 1, 2; Display 1, 2
//   Battle            CheckFinish (battle); CheckPoint; the opponent's
//                     Update on field 2; Update 1, 2; Display 1, 2
//   ObserveSolitaire  the opponent's Update; Update; Display
//   ObserveBattle     CheckFinish (battle); CheckPoint; opponent 1's Update
//                     on field 1, then opponent 2's on field 2; Update 1, 2;
//                     Display 1, 2
//
// So the end rule and the score exchange see what the last frame left, each
// opponent chooses its keys before its field reads them, and both fields
// are advanced before either is drawn.
void RunFrame(const SetOfPlaying& set)
{
  const FieldOfPlaying* const fields = set.m_fields;
  if (set.m_count == 2) {
    CheckFinish(*fields[0].m_status, *fields[1].m_status, set.m_battle);
    if (set.m_battle) {
      CheckPoint(*fields[0].m_point, *fields[1].m_point);
    }
  }
  for (unsigned int i = 0; i < set.m_count; ++i) {
    if (fields[i].m_cpu != nullptr) {
      fields[i].m_cpu->Update(*fields[i].m_status);
    }
  }
  for (unsigned int i = 0; i < set.m_count; ++i) {
    fields[i].m_status->Update();
  }
  for (unsigned int i = 0; i < set.m_count; ++i) {
    fields[i].m_status->Display();
  }
}

}  // namespace

void PlayingMode(ModeHandle& handle)
{
  // Each set is built on the first frame of its game mode, object by object
  // in the order written, from the lists of that frame. Its opponents and
  // fields are built by the helpers a restart uses, its fields from the
  // description a restart reads, so a restart rebuilds what the first frame
  // built. The point counters are plain ints, 0 from the start of the
  // program, so declaring them first builds nothing.
  const std::string& word = handle.m_strings[0];
  const SetOfPlaying* set = nullptr;
  if (word == "SolitaireSingle") {
    static int point;
    static const SetOfPlaying described{word, {KeyboardField(point, true, true), {}}, 1, false};
    static Field status = NewField(handle, described.m_fields[0]);
    static const SetOfPlaying& built = Register(described, {&status});
    set = &built;
  } else if (word == "SolitaireDouble") {
    static int point1, point2;
    static const SetOfPlaying described{
        word, {KeyboardField(point1, false, true), KeyboardField(point2, false, false)}, 2, false};
    static Field status1 = NewField(handle, described.m_fields[0]);
    static Field status2 = NewField(handle, described.m_fields[1]);
    static const SetOfPlaying& built = Register(described, {&status1, &status2});
    set = &built;
  } else if (word == "Battle") {
    static int point1, point2;
    static CPUOfTarvelle CPU = NewOpponent(handle, 0);
    static const SetOfPlaying described{
        word,
        {KeyboardField(point1, false, true), ComputerField(point2, CPU, 0, false, false)},
        2,
        true};
    static Field status1 = NewField(handle, described.m_fields[0]);
    static Field status2 = NewField(handle, described.m_fields[1]);
    static const SetOfPlaying& built = Register(described, {&status1, &status2});
    set = &built;
  } else if (word == "ObserveSolitaire") {
    static int point;
    static CPUOfTarvelle CPU = NewOpponent(handle, 0);
    static const SetOfPlaying described{
        word, {ComputerField(point, CPU, 0, true, true), {}}, 1, false};
    static Field status = NewField(handle, described.m_fields[0]);
    static const SetOfPlaying& built = Register(described, {&status});
    set = &built;
  } else if (word == "ObserveBattle") {
    static int point1, point2;
    static CPUOfTarvelle CPU1 = NewOpponent(handle, 0);
    static CPUOfTarvelle CPU2 = NewOpponent(handle, 1);
    static const SetOfPlaying described{
        word,
        {ComputerField(point1, CPU1, 0, false, true), ComputerField(point2, CPU2, 1, false, false)},
        2,
        true};
    static Field status1 = NewField(handle, described.m_fields[0]);
    static Field status2 = NewField(handle, described.m_fields[1]);
    static const SetOfPlaying& built = Register(described, {&status1, &status2});
    set = &built;
  } else {
    Memorise(handle, "Unknown info", "Playing/a.cpp", 182, "void PlayingMode(ModeHandle&)");
    return;
  }
  // The first field, then the second. A fresh set asks for no restart.
  for (unsigned int i = 0; i < set->m_count; ++i) {
    Restart(handle, set->m_fields[i]);
  }
  RunFrame(*set);
}

void CheckFinish(GameStatusOfTarvelle& first, GameStatusOfTarvelle& second, const bool& battle)
{
  const std::string& losing = Field::GMT()[10]();
  const bool first_loses = first.m_game_mode.m_mode == losing;
  const bool second_loses = second.m_game_mode.m_mode == losing;
  if (first_loses == second_loses) {
    return;
  }
  ModeHandle& other = first_loses ? second.m_game_mode : first.m_game_mode;
  other = battle ? Field::GMT()[11]() : losing;
}

void CheckPoint(int& first, int& second)
{
  if (first < second) {
    first -= second;
    second = 0;
  } else {
    second -= first;
    first = 0;
  }
}

void QuitPlayingMode()
{
  for (const SetOfPlaying& set : BuiltSets()) {
    for (unsigned int i = 0; i < set.m_count; ++i) {
      if (set.m_fields[i].m_cpu != nullptr) {
        set.m_fields[i].m_cpu->m_evaluation.Quit();
      }
    }
  }
}

const SetOfPlaying* to_SetOfPlaying(const std::string& word)
{
  for (const SetOfPlaying& set : BuiltSets()) {
    if (set.m_word == word) {
      return &set;
    }
  }
  return nullptr;
}
