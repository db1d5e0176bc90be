#pragma once
// Driving a field frame by frame without the playing screen: a key source
// whose held keys a test sets before each count, and one frame of the field
// with the pause kept off.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "Playing/GameStatus/a.hpp"
#include "Utility/Controller/a.hpp"

namespace test_support {

// One headless kit for a whole test program, so that the image handles of a
// field's table stay valid from test to test.
class HeadlessKitTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
};

class ScriptedKeys : public StateOfKey {
public:
  ScriptedKeys();
  // The keys held at the next count; every other key is up.
  void Hold(std::initializer_list<int> keys);
  void Hold(const std::vector<int>& keys);
  void Count() override;
  bool CheckHit(const unsigned int& key) const override;
  const unsigned int& GetPushTime(const unsigned int& key) const override;

private:
  std::array<bool, 256> m_held;
  std::array<unsigned int, 256> m_push_time;
};

// One frame of the field, its Update, with the pause off.
void RunPlayFrame(GameStatusOfTarvelle& field);

// Counts the keys held and runs one frame.
void RunPlayFrame(GameStatusOfTarvelle& field, ScriptedKeys& keys, std::initializer_list<int> held);

// Runs frames with no key held until the field's mode is `mode` or `limit`
// frames have passed; returns the frames run.
int RunUntilMode(GameStatusOfTarvelle& field, ScriptedKeys& keys, const std::string& mode,
                 int limit = 2000);

}  // namespace test_support
