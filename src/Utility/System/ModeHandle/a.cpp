/*
 * Bodies of ModeHandle and Memorise: every change first checks the lock and does nothing on a
 * locked handle. The constant forms of Memorise make their change through the unlocked forms and
 * only then set the lock, so the change they record is the last one the handle takes.
 */
#include "Utility/System/ModeHandle/a.hpp"

ModeHandle::ModeHandle(const char* const& name, const std::string& mode)
    : m_name(name),
      m_mode(mode),
      m_strings(),
      m_ints(),
      m_file("FILE_NAME"),
      m_line(0),
      m_function("FUNCTION_NAME"),
      m_argument("no argument"),
      m_locked(false)
{
}

ModeHandle& ModeHandle::operator=(const ModeHandle& other)
{
  // Self-assignment is skipped along with a locked handle; m_locked is never copied here, so only
  // Memorise and Alert move it.
  if (m_locked || this == &other) {
    return *this;
  }
  m_name = other.m_name;
  m_mode = other.m_mode;
  m_strings = other.m_strings;
  m_ints = other.m_ints;
  m_file = other.m_file;
  m_line = other.m_line;
  m_function = other.m_function;
  m_argument = other.m_argument;
  return *this;
}

ModeHandle& ModeHandle::operator=(const std::string& mode)
{
  if (!m_locked) {
    m_mode = mode;
  }
  return *this;
}

ModeHandle& ModeHandle::operator=(const char* const& mode)
{
  if (!m_locked) {
    m_mode = mode;
  }
  return *this;
}

void ModeHandle::SetPosition(const std::string& file, const int& line, const std::string& function)
{
  if (m_locked) {
    return;
  }
  m_file = file;
  m_line = line;
  m_function = function;
}

void ModeHandle::CopyPosition(const ModeHandle& other)
{
  if (m_locked || this == &other) {
    return;
  }
  m_file = other.m_file;
  m_line = other.m_line;
  m_function = other.m_function;
}

void Memorise(ModeHandle& h, const std::string& mode, const std::string& file, const int& line,
              const std::string& function)
{
  if (h.m_locked) {
    return;
  }
  h.m_mode = mode;
  h.m_file = file;
  h.m_line = line;
  h.m_function = function;
}

void Memorise(ModeHandle& h, const char* const& mode, const std::string& file, const int& line,
              const std::string& function)
{
  Memorise(h, std::string(mode), file, line, function);
}

// The constant forms write through the constant reference on purpose: a
// handle handed over as constant is flagged as holding an error. Every handle
// of the game is a modifiable object, so the cast is sound.
void Memorise(const ModeHandle& h, const ModeHandle& other)
{
  ModeHandle& target = const_cast<ModeHandle&>(h);
  if (target.m_locked) {
    return;
  }
  // target is unlocked at this point, so this assignment goes through and copies every field of
  // other but its lock.
  target = other;
  target.m_locked = true;
}

void Memorise(const ModeHandle& h, const char* const& mode, const std::string& file, const int& line,
              const std::string& function)
{
  ModeHandle& target = const_cast<ModeHandle&>(h);
  if (target.m_locked) {
    return;
  }
  // The non-constant overload, reached through the std::string form, records the mode and
  // position; the lock comes only after it, as that overload would refuse a locked handle.
  Memorise(target, mode, file, line, function);
  target.m_locked = true;
}
