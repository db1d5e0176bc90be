/*
 * Keeps one snapshot of all 256 key states from the library and, on each Count, updates a per-key
 * count of consecutive frames the key has been held. CheckHit and GetPushTime read those arrays,
 * and IsKeyboardKeyPressed reads the single KeyBoard object.
 */
#include "Utility/Controller/Key/a.hpp"

#include <algorithm>

#include "DxLib.h"
#include "Error/BreakPoint/a.hpp"

KeyBoard::KeyBoard() : StateOfKey(), SingletonType<KeyBoard>(), m_key_state(), m_push_time()
{
  ReadState_Body();
}

KeyBoard::~KeyBoard() = default;

void KeyBoard::ReadState_Body()
{
  if (DxLib::GetHitKeyStateAll(m_key_state) != 0) {
    // If the read fails, every key is treated as up, so held counts drop back to 0.
    std::fill_n(m_key_state, 256, 0);
  }
}

void KeyBoard::Count()
{
  ReadState_Body();
  for (int i = 0; i < 256; ++i) {
    // A key that is down adds one to its count; a key that is up resets it to 0.
    m_push_time[i] = m_key_state[i] != 0 ? m_push_time[i] + 1 : 0;
  }
}

bool KeyBoard::CheckHit(const unsigned int& key) const
{
  if (key >= 256) {
    ThrowFaultInCoding("../Utility/Controller/Key/a.cpp", 49,
                       "virtual bool KeyBoard::CheckHit(const uint&) const");
  }
  return m_key_state[key] != 0;
}

const unsigned int& KeyBoard::GetPushTime(const unsigned int& key) const
{
  if (key >= 256) {
    ThrowFaultInCoding("../Utility/Controller/Key/a.cpp", 62,
                       "virtual const uint& KeyBoard::GetPushTime(const uint&) const");
  }
  return m_push_time[key];
}

bool IsKeyboardKeyPressed(const unsigned int& key)
{
  return IsPressed(SingletonType<KeyBoard>::GetUniqueObject(), key);
}
