// Mode handles: assignment, Memorise in its plain and locking forms, and the
// lock that lets the first error survive.
#include <gtest/gtest.h>

#include <string>

#include "Utility/System/ModeHandle/a.hpp"

namespace {

// Holds a handle's position so it can be compared after later changes.
struct Position {
  std::string file;
  int line;
  std::string function;
};

Position PositionOf(const ModeHandle& h) { return {h.m_file, h.m_line, h.m_function}; }

void ExpectPosition(const ModeHandle& h, const std::string& file, int line, const std::string& function) {
  EXPECT_EQ(h.m_file, file);
  EXPECT_EQ(h.m_line, line);
  EXPECT_EQ(h.m_function, function);
}

// A handle with something in every field, so that copies can be told apart.
ModeHandle FilledHandle() {
  ModeHandle h("GameMode", "falling");
  // push_back takes several values at once, so each list ends with two entries.
  h.m_strings.push_back(std::string("Battle"), std::string("Mirelle"));
  h.m_ints.push_back(3, 4);
  // Memorise through a non-const handle sets the mode and position without locking.
  Memorise(h, "falling", "Playing/GameStatus/./Sliding/a.cpp", 118,
           "void GameStatusOfTarvelle::UpdateSlidingPlopetStatus()");
  // The argument is set after Memorise because Memorise leaves the argument alone.
  h.m_argument = "an argument";
  return h;
}

TEST(ModeHandle, StartsWithItsNameAndModeAndTheDefaults) {
  const ModeHandle h("SystemMode", "opening");
  EXPECT_EQ(h.m_name, "SystemMode");
  EXPECT_EQ(h.m_mode, "opening");
  EXPECT_EQ(h.m_strings.m_size, 0u);
  EXPECT_EQ(h.m_ints.m_size, 0u);
  // A new handle starts with the placeholder position "FILE_NAME", 0, "FUNCTION_NAME".
  ExpectPosition(h, "FILE_NAME", 0, "FUNCTION_NAME");
  EXPECT_EQ(h.m_argument, "no argument");
  EXPECT_FALSE(h.m_locked);
}

TEST(ModeHandle, MemoriseSetsModeAndPositionButNotListsOrArgument) {
  ModeHandle h("SystemMode", "opening");
  h.m_strings.push_back(std::string("SolitaireSingle"));
  h.m_ints.push_back(2);
  Memorise(h, "title", "Opening/a.cpp", 27, "void OpeningMode(ModeHandle&)");
  EXPECT_EQ(h.m_mode, "title");
  ExpectPosition(h, "Opening/a.cpp", 27, "void OpeningMode(ModeHandle&)");
  // The std::string form of the mode behaves like the literal form.
  Memorise(h, std::string("playing"), "Title/a.cpp", 9, "f");
  EXPECT_EQ(h.m_mode, "playing");
  ExpectPosition(h, "Title/a.cpp", 9, "f");
  EXPECT_EQ(h.m_strings.m_size, 1u);
  EXPECT_EQ(h.m_strings[0], "SolitaireSingle");
  EXPECT_EQ(h.m_ints[0], 2);
  EXPECT_EQ(h.m_argument, "no argument");
  EXPECT_FALSE(h.m_locked);
}

TEST(ModeHandle, CopyConstructionTakesEverythingTheLockIncluded) {
  ModeHandle source = FilledHandle();
  const ModeHandle& constant = source;
  // Memorise through a const reference is the locking form; the copy then takes m_locked = true
  // with everything else.
  Memorise(constant, "Unknown info", "Playing/a.cpp", 182, "void PlayingMode(ModeHandle&)");
  ASSERT_TRUE(source.m_locked);

  const ModeHandle copy(source);
  EXPECT_EQ(copy.m_name, "GameMode");
  EXPECT_EQ(copy.m_mode, "Unknown info");
  ASSERT_EQ(copy.m_strings.m_size, 2u);
  EXPECT_EQ(copy.m_strings[1], "Mirelle");
  ASSERT_EQ(copy.m_ints.m_size, 2u);
  EXPECT_EQ(copy.m_ints[1], 4);
  ExpectPosition(copy, "Playing/a.cpp", 182, "void PlayingMode(ModeHandle&)");
  EXPECT_EQ(copy.m_argument, "an argument");
  EXPECT_TRUE(copy.m_locked);
  // The lists are copies, not shared.
  source.m_locked = false;
  source.m_strings.pop_back();
  EXPECT_EQ(copy.m_strings.m_size, 2u);
}

TEST(ModeHandle, AssignmentCopiesAllButTheLock) {
  ModeHandle source = FilledHandle();
  source.m_locked = true;  // a locked source can still be read and copied
  ModeHandle target("SystemMode", "playing");
  // Assignment replaces the name as well as the mode. The source's lock is not copied, so the
  // target stays unlocked.
  target = source;
  EXPECT_EQ(target.m_name, "GameMode");
  EXPECT_EQ(target.m_mode, "falling");
  EXPECT_EQ(target.m_strings.m_size, 2u);
  EXPECT_EQ(target.m_ints.m_size, 2u);
  ExpectPosition(target, "Playing/GameStatus/./Sliding/a.cpp", 118,
                 "void GameStatusOfTarvelle::UpdateSlidingPlopetStatus()");
  EXPECT_EQ(target.m_argument, "an argument");
  EXPECT_FALSE(target.m_locked);

  ModeHandle& alias = source;
  // Self-assignment must not clear the lists it copies from.
  source = alias;  // self-assignment keeps the lists
  EXPECT_EQ(source.m_strings.m_size, 2u);
  EXPECT_EQ(source.m_ints.m_size, 2u);
}

TEST(ModeHandle, ModeAssignmentSetsTheModeOnly) {
  ModeHandle h = FilledHandle();
  const Position before = PositionOf(h);
  // Both the std::string and the literal form change m_mode alone, leaving the name and position
  // as they were.
  h = std::string("winning");
  EXPECT_EQ(h.m_mode, "winning");
  h = "losing";
  EXPECT_EQ(h.m_mode, "losing");
  ExpectPosition(h, before.file, before.line, before.function);
  EXPECT_EQ(h.m_name, "GameMode");
}

TEST(ModeHandle, SetAndCopyPosition) {
  ModeHandle h("SystemMode", "opening");
  h.SetPosition("a.cpp", 5, "void f()");
  ExpectPosition(h, "a.cpp", 5, "void f()");
  ModeHandle other = FilledHandle();
  h.CopyPosition(other);
  ExpectPosition(h, "Playing/GameStatus/./Sliding/a.cpp", 118,
                 "void GameStatusOfTarvelle::UpdateSlidingPlopetStatus()");
  EXPECT_EQ(h.m_mode, "opening");
  // Copying a handle's position onto itself leaves that position unchanged.
  h.CopyPosition(h);
  ExpectPosition(h, "Playing/GameStatus/./Sliding/a.cpp", 118,
                 "void GameStatusOfTarvelle::UpdateSlidingPlopetStatus()");
}

// Every change of a locked handle is ignored, whichever way it comes.
TEST(ModeHandle, ALockedHandleIgnoresEveryChange) {
  ModeHandle h = FilledHandle();
  // The lock is set directly, so every route below is tried against the same locked handle.
  h.m_locked = true;
  const ModeHandle other("SystemMode", "title");
  Memorise(h, "title", "Opening/a.cpp", 27, "void OpeningMode(ModeHandle&)");
  Memorise(h, std::string("title"), "Opening/a.cpp", 27, "void OpeningMode(ModeHandle&)");
  h = other;
  h = std::string("title");
  h = "title";
  h.SetPosition("x.cpp", 1, "g");
  h.CopyPosition(other);
  const ModeHandle& constant = h;
  // The const forms, which lock an unlocked handle, change nothing on a handle that is already
  // locked.
  Memorise(constant, other);
  Memorise(constant, "title", "x.cpp", 1, "g");

  EXPECT_EQ(h.m_name, "GameMode");
  EXPECT_EQ(h.m_mode, "falling");
  EXPECT_EQ(h.m_strings.m_size, 2u);
  ExpectPosition(h, "Playing/GameStatus/./Sliding/a.cpp", 118,
                 "void GameStatusOfTarvelle::UpdateSlidingPlopetStatus()");
  EXPECT_TRUE(h.m_locked);
}

TEST(ModeHandle, TheConstantFormsLockAndTheFirstErrorWins) {
  const ModeHandle field = FilledHandle();
  ModeHandle system("SystemMode", "playing");
  const ModeHandle& constant = system;

  // The const handle form copies the whole field handle, name, lists and argument included, then
  // locks.
  Memorise(constant, field);
  EXPECT_TRUE(system.m_locked);
  EXPECT_EQ(system.m_name, "GameMode");
  EXPECT_EQ(system.m_mode, "falling");
  EXPECT_EQ(system.m_ints.m_size, 2u);
  EXPECT_EQ(system.m_argument, "an argument");

  // Once locked, the second and third errors are ignored, so the first error's name and mode
  // remain.
  Memorise(constant, ModeHandle("Other", "second error"));
  Memorise(constant, "third error", "x.cpp", 1, "g");
  EXPECT_EQ(system.m_name, "GameMode");
  EXPECT_EQ(system.m_mode, "falling");

  ModeHandle plain("SystemMode", "title");
  const ModeHandle& plainConstant = plain;
  // The five-argument const form also locks, sets the mode and position, and keeps the default
  // argument.
  Memorise(plainConstant, "Unknown info", "Playing/a.cpp", 182, "void PlayingMode(ModeHandle&)");
  EXPECT_TRUE(plain.m_locked);
  EXPECT_EQ(plain.m_mode, "Unknown info");
  ExpectPosition(plain, "Playing/a.cpp", 182, "void PlayingMode(ModeHandle&)");
  EXPECT_EQ(plain.m_argument, "no argument");
}

}  // namespace
