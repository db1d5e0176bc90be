// The computer opponent: construction, assignment, the key source, and the
// names, preferences and weights it plays by.
#include "Playing/CPU/a.hpp"

#include "Playing/CPU/Name/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/Display/Random/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

// m_weights is built from m_preference. Because members are initialised in declaration order,
// m_preference must be declared before m_weights.
CPUOfTarvelle::CPUOfTarvelle(const unsigned int& X, const unsigned int& Y, const std::string& name,
                             const unsigned int& level)
    : m_key_state(),
      m_push_time(),
      m_name(name),
      m_preference(NormalisePreference(name)),
      m_weights(NormaliseWeight(X, Y, m_preference)),
      m_frame_count(0),
      m_evaluation(X, Y, level)
{
}

CPUOfTarvelle& CPUOfTarvelle::operator=(const CPUOfTarvelle& other)
{
  // All 256 entries of both key arrays are copied, not only the six keys in KeyTable.
  for (unsigned int key = 0; key < 256; ++key) {
    m_key_state[key] = other.m_key_state[key];
    m_push_time[key] = other.m_push_time[key];
  }
  m_name = other.m_name;
  m_preference = other.m_preference;
  m_weights = other.m_weights;
  m_frame_count = other.m_frame_count;
  m_evaluation = other.m_evaluation;
  return *this;
}

// --- The key source ------------------------------------------------------------------

void CPUOfTarvelle::Count()
{
  for (const unsigned int& key : KeyTable()) {
    // A held key's count rises by one each frame and a released key's count drops to 0. Example:
    // held for three calls, it reads 3.
    m_push_time[key] = m_key_state[key] ? m_push_time[key] + 1 : 0;
  }
}

bool CPUOfTarvelle::CheckHit(const unsigned int& key) const
{
  // A key code of 256 or more reads as not pressed instead of being indexed.
  return key < 256 && m_key_state[key];
}

const unsigned int& CPUOfTarvelle::GetPushTime(const unsigned int& key) const
{
  // An out-of-range key gets a reference to a static zero, so the returned reference stays valid.
  static const unsigned int never = 0;
  return key < 256 ? m_push_time[key] : never;
}

const VLArray<unsigned int>& CPUOfTarvelle::KeyTable()
{
  // These are the only keys the computer presses; PushKey clears exactly these at each frame.
  static const VLArray<unsigned int> keys(kDown, kLeft, kRight, kReturn, kLShift, kH);
  return keys;
}

const VLArray<std::string>& CPUOfTarvelle::KeyNameTable()
{
  // The order matches KeyTable.
  static const VLArray<std::string> names(std::string("DOWN"), std::string("LEFT"),
                                          std::string("RIGHT"), std::string("RETURN"),
                                          std::string("LSHIFT"), std::string("H"));
  return names;
}

// --- Names and weights ---------------------------------------------------------------

std::string CPUOfTarvelle::NormalisePreference(const std::string& name)
{
  if (name == ImoutoChan()) {
    return "right";
  }
  if (name == OniiChan()) {
    return "down";
  }
  if (name == TsubaroSan()) {
    return "centre";
  }
  if (name == MikeraSan()) {
    return "right down";
  }
  // Any other name, AnyOne included, gives an empty preference, for which NormaliseWeight leaves
  // every weight at 0.
  return "";
}

VLArray<VLArray<unsigned int>> CPUOfTarvelle::NormaliseWeight(const unsigned int& X,
                                                              const unsigned int& Y,
                                                              const std::string& preference)
{
  // Row 0 is never visited by the loop below, so it keeps weight 0.
  VLArray<VLArray<unsigned int>> weights = to_VLMatrix(X, Y + 1, 0u);
  // v is unsigned, so the loop stops after row 1; when Y is 0 it does not run at all.
  for (unsigned int v = Y; v >= 1; --v) {
    VLArray<unsigned int>& row = weights[v];
    unsigned int j = 0;
    for (unsigned int& weight : row) {
      if (preference == "right") {
        // Lower weights fall to the right and to the bottom. Example with X=8 and Y=12: j=7, v=12
        // gives 1, and j=0, v=12 gives 85.
        weight = Y * (X - 1 - j) + 2 * (Y - v) + 1;
      } else if (preference == "down") {
        weight = X * (Y - v) + (X - j) + 1;
      } else if (preference == "centre") {
        // Example with X=8 and Y=12: j=4 gives 0 for the column part, j=3 gives 24 and j=5 gives
        // 12, so the middle columns weigh least.
        weight = (2 * j <= X ? Y * (X - 2 * j) : Y * (2 * j - 1 - X)) + 4 * (Y - v) + 1;
      } else if (preference == "right down") {
        weight = Y * (X - 1 - j) + X * (Y - v) + 1;
      }
      ++j;
    }
  }
  return weights;
}

std::string CPUOfTarvelle::NormaliseName()
{
  const VLArray<NameText>& names = OpponentNames();
  // The index comes from Random given the last index, 3 for the four opponents.
  return names[static_cast<unsigned int>(Random(names.m_size - 1))]();
}

// --- What a computer field needs of its player -------------------------------------

StateOfKey& to_StateOfKey(CPUOfTarvelle& cpu)
{
  // The CPU converts to its StateOfKey base, so a field reads its keys through that interface.
  return cpu;
}

const std::string& to_PlayerName(const CPUOfTarvelle& cpu)
{
  return cpu.m_name;
}

unsigned int to_PlayerLevel(const CPUOfTarvelle& cpu)
{
  // This is the level held by m_evaluation, which was given at construction.
  return cpu.m_evaluation.m_level;
}
