#pragma once
// The keyboard: counted once per frame by the main loop, read by everyone
// else through SingletonType<KeyBoard>::GetUniqueObject().
#include "Utility/Controller/Singleton/a_Body.hpp"
#include "Utility/Controller/a.hpp"

class KeyBoard : public StateOfKey, public SingletonType<KeyBoard> {
public:
  char m_key_state[256];           // the kit's key states at the last count
  unsigned int m_push_time[256];   // push time of every key

  // Reads the key states once and counts nothing: a key held already gets
  // push time 1 at the first count.
  KeyBoard();
  ~KeyBoard() override;

  void Count() override;
  // Key codes of 256 or more are a fault of the calling code.
  bool CheckHit(const unsigned int& key) const override;
  const unsigned int& GetPushTime(const unsigned int& key) const override;

private:
  // Reads all 256 states; a failed read (no kit) counts as every key up.
  void ReadState_Body();
};

// Whether the key went down on this frame on the keyboard.
bool IsKeyboardKeyPressed(const unsigned int& key);
