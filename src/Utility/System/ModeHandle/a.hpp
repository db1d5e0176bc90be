#pragma once
// A named state variable: the current mode text of a screen or a field, the
// source position where it was last set, and two lists that one mode hands to
// the next. Modes move on by Memorise, which records where the change was
// made, so that an unexpected mode text can be shown on the error screen
// together with its origin.
//
// A handle can be locked: while locked, every change is ignored (reading
// still works). Only the constant forms of Memorise lock a handle, and only
// Alert (the error screen) unlocks it, so the first error written into a
// handle survives until it has been shown.
#include <string>

// The bodies too: users of a handle push to and pop from its lists.
#include "Utility/VLArray/a_Body.hpp"

class ModeHandle {
public:
  std::string m_name;                // shown by the error screen
  std::string m_mode;                // an unexpected text doubles as the message
  VLArray<std::string> m_strings;    // hand-over list of strings
  VLArray<int> m_ints;               // hand-over list of integers
  std::string m_file;                // source file of the last change
  int m_line;                        // source line of the last change
  std::string m_function;            // function text of the last change
  std::string m_argument;            // shown by the error screen unless "no argument"
  bool m_locked;                     // while true, every change is ignored

  ModeHandle(const char* const& name, const std::string& mode);
  // Copies everything, the lock included.
  ModeHandle(const ModeHandle& other) = default;
  ~ModeHandle() = default;

  // Copies every field of other but the lock, which keeps its own value.
  ModeHandle& operator=(const ModeHandle& other);
  // Set the mode text only.
  ModeHandle& operator=(const std::string& mode);
  ModeHandle& operator=(const char* const& mode);

  void SetPosition(const std::string& file, const int& line, const std::string& function);
  void CopyPosition(const ModeHandle& other);

  // Draws the handle's report in white with its top-left corner at (x, y) and
  // unlocks the handle. (Lives with the error screen, Utility/System/Error.)
  void Alert(const int& x, const int& y);
};

// Unless h is locked: the mode text and the position of the change. The
// lists and the argument text are left alone.
void Memorise(ModeHandle& h, const std::string& mode, const std::string& file, const int& line,
              const std::string& function);
void Memorise(ModeHandle& h, const char* const& mode, const std::string& file, const int& line,
              const std::string& function);

// A handle passed as constant holds an error that must survive: unless it is
// locked already, these change it as above (the first assigns other to it)
// and then lock it. The handle itself must not be a constant object.
void Memorise(const ModeHandle& h, const ModeHandle& other);
void Memorise(const ModeHandle& h, const char* const& mode, const std::string& file, const int& line,
              const std::string& function);
