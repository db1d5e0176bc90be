// Computer opponents on headless computer fields: the opponent's frame before
// the field's, the keys it holds, a gate that holds a search thread at its
// first refresh check, and the number of threads of the process.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "support/ErrorReports.hpp"
#include "support/PlayDriver.hpp"
#include "support/Threads.hpp"

namespace opponent_test {

using test_support::BaselineThreadCount;
using test_support::ThreadCount;

// The names of the keys an opponent holds, in key-table order, joined by
// spaces; "" for none.
inline std::string HeldKeys(const CPUOfTarvelle& cpu)
{
  std::string held;
  auto name = CPUOfTarvelle::KeyNameTable().begin();
  for (const unsigned int& key : CPUOfTarvelle::KeyTable()) {
    if (cpu.CheckHit(key)) {
      held += (held.empty() ? "" : " ") + *name;
    }
    ++name;
  }
  return held;
}

// Holds a search at its first refresh check until opened or asked to stop;
// the search thread waits there, so the main thread knows the search is
// under way.
class Gate {
public:
  void Install(EvaluationData& search)
  {
    search.m_refresh_hook = [this, &search] {
      if (!m_reached.exchange(true)) {
        while (!m_open.load() && !search.m_refresh.load()) {
          std::this_thread::yield();
        }
      }
    };
  }
  void WaitUntilReached() const
  {
    while (!m_reached.load()) {
      std::this_thread::yield();
    }
  }
  void Open() { m_open = true; }

private:
  std::atomic<bool> m_reached{false};
  std::atomic<bool> m_open{false};
};

// One opponent and its computer field, alone on the screen.
class OpponentTest : public test_support::HeadlessKitTest {
protected:
  void SetUp() override
  {
    DxLib::Test::SetRandomSeed(20240611u);
    GameStatusOfTarvelle::IsPause() = false;
    test_support::SettleErrors();
  }
  void TearDown() override
  {
    m_field.reset();
    m_cpu.reset();
    // No rule of play sent the program to its error screen.
    EXPECT_EQ(m_main.m_mode, "playing");
    test_support::SettleErrors();
  }

  GameStatusOfTarvelle& NewGame(const std::string& name, const unsigned int level)
  {
    m_field.reset();
    m_cpu = std::make_unique<CPUOfTarvelle>(GameStatusOfTarvelle::m_X, GameStatusOfTarvelle::m_Y,
                                            name, level);
    m_field = std::make_unique<GameStatusOfTarvelle>(m_main, *m_cpu, m_point, true, true);
    return *m_field;
  }

  // One frame of the playing screen for this field: the opponent, then the
  // field.
  void Frame()
  {
    m_cpu->Update(*m_field);
    test_support::RunPlayFrame(*m_field);
  }

  // Holds the opponent's next search at its first refresh check.
  Gate& HoldTheSearch()
  {
    m_gate = std::make_unique<Gate>();
    m_gate->Install(Search());
    return *m_gate;
  }

  const std::string& Mode() const { return m_field->m_game_mode.m_mode; }
  EvaluationData& Search() { return m_cpu->m_evaluation; }

  static int Colour(const unsigned int k)
  {
    return GameStatusOfTarvelle::PlopetImageTableTemplate()[k];
  }

  ModeHandle m_main{"SystemMode", "playing"};
  int m_point = 0;
  // Declared before the opponent, so destroyed after it: the opponent's
  // search may still pass it.
  std::unique_ptr<Gate> m_gate;
  std::unique_ptr<CPUOfTarvelle> m_cpu;
  std::unique_ptr<GameStatusOfTarvelle> m_field;
};

}  // namespace opponent_test
