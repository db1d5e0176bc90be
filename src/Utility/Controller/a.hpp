#pragma once
// A source of key presses: the keyboard, or a computer player pressing keys
// of its own. Each source counts, once per frame, how many consecutive frames
// every key has been held; a key counts as pressed on the frame its push
// time is 1.
typedef unsigned int uint;

class StateOfKey {
public:
  // Advances every key's push time by one frame.
  virtual void Count() = 0;
  // Whether the key was down at the last count.
  virtual bool CheckHit(const unsigned int& key) const = 0;
  // Consecutive counted frames the key has been down: 0 while up, 1 on the
  // first counted frame it is down.
  virtual const unsigned int& GetPushTime(const unsigned int& key) const = 0;

protected:
  // Sources are never destroyed through this class; the destructor is
  // protected so that nobody can try.
  StateOfKey() = default;
  StateOfKey(const StateOfKey&) = default;
  StateOfKey& operator=(const StateOfKey&) = default;
  ~StateOfKey() = default;
};

// Whether the key went down on this frame: its push time is 1. Keys that act
// once per press are all read through this.
bool IsPressed(const StateOfKey& keys, const unsigned int& key);
