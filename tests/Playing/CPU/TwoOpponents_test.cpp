// Two level-4 opponents play on two headless computer fields for thousands of
// frames, as the playing screen runs them, while games are ended and the
// opponents reassigned in the middle of their searches. Meant for the
// ThreadSanitizer build: every crossing between the main thread and the two
// search threads is exercised; at the end no thread is left.
#include <gtest/gtest.h>

#include <memory>
#include <cctype>
#include <random>
#include <string>

#include "Playing/CPU/Name/a.hpp"
#include "Playing/CPU/OpponentFixture.hpp"

namespace {

using namespace opponent_test;
using Field = GameStatusOfTarvelle;

// The kit, the seed and the main handle of one opponent's tests; the two
// sides are the test's own.
class TwoOpponentsTest : public OpponentTest {};

// One side of the game: an opponent and its field, rebuilt in place as the
// playing screen rebuilds them (the opponent first).
struct Side {
  Side(ModeHandle& main, const bool first, const std::string& name)
      : m_main(main),
        m_first(first),
        m_cpu(std::make_unique<CPUOfTarvelle>(Field::m_X, Field::m_Y, name, 4)),
        m_field(std::make_unique<Field>(m_main, *m_cpu, m_point, false, m_first))
  {
  }

  void Restart(const std::string& name)
  {
    *m_cpu = CPUOfTarvelle(Field::m_X, Field::m_Y, name, 4);
    *m_field = Field(m_main, *m_cpu, m_point, false, m_first);
    m_ended_for = 0;
  }

  bool Running() const { return m_cpu->m_evaluation.m_computing.load(); }
  bool Ended() const
  {
    const std::string& mode = m_field->m_game_mode.m_mode;
    return mode == Field::Losing() || mode == Field::Winning();
  }

  ModeHandle& m_main;
  bool m_first;
  int m_point = 0;
  std::unique_ptr<CPUOfTarvelle> m_cpu;
  std::unique_ptr<Field> m_field;
  int m_ended_for = 0;
};

// How many solved lines the text is made of; -1 when it holds anything
// else.
int SolvedLinesIn(const std::string& text)
{
  const std::string head = "\nError #";
  const std::string tail = " has successfuly been solved.\n\n";
  int lines = 0;
  for (std::size_t at = 0; at < text.size(); ++lines) {
    if (text.compare(at, head.size(), head) != 0) {
      return -1;
    }
    at += head.size();
    const std::size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      ++at;
    }
    if (at == digits || text.compare(at, tail.size(), tail) != 0) {
      return -1;
    }
    at += tail.size();
  }
  return lines;
}

TEST_F(TwoOpponentsTest, ThousandsOfFramesWithGamesEndedAndOpponentsReassignedMidSearch)
{
  const int threads = BaselineThreadCount();
  const std::string names[] = {ImoutoChan(), OniiChan(), TsubaroSan(), MikeraSan()};
  std::mt19937 random(20240611u);
  int ended_mid_search = 0;
  int reassigned_mid_search = 0;
  int results_taken = 0;
  int games = 2;
  testing::internal::CaptureStdout();
  {
    Side sides[] = {Side(m_main, true, names[0]), Side(m_main, false, names[1])};
    for (int frame = 0; frame < 6000; ++frame) {
      for (Side& side : sides) {
        // A game left for a while is rebuilt, opponent first.
        if (side.Ended() && ++side.m_ended_for > 20) {
          side.Restart(names[random() % 4]);
          ++games;
        }
        const unsigned int roll = random() % 1000;
        if (side.Running() && !side.Ended()) {
          if (roll < 4) {
            side.m_field->m_game_mode = Field::Losing();
            ++ended_mid_search;
          } else if (roll < 8) {
            side.Restart(names[roll % 4]);
            ++reassigned_mid_search;
            ++games;
          } else if (roll < 60) {
            // Now and then a search is waited for, so that results are
            // taken and trees kept as well as discarded.
            while (side.Running()) {
              std::this_thread::yield();
            }
          }
        }
      }
      for (Side& side : sides) {
        const bool waiting = side.m_cpu->m_evaluation.flag == StatusOfSearch::Waiting;
        side.m_cpu->Update(*side.m_field);
        results_taken += waiting && side.m_cpu->m_evaluation.flag == StatusOfSearch::Computed;
        if (frame % 16 == 0) {
          side.m_cpu->Display(*side.m_field);
        }
      }
      // The end check of a battle: the other side wins.
      for (int i = 0; i < 2; ++i) {
        if (sides[i].m_field->m_game_mode.m_mode == Field::Losing() && !sides[1 - i].Ended()) {
          sides[1 - i].m_field->m_game_mode = Field::Winning();
        }
      }
      for (Side& side : sides) {
        test_support::RunPlayFrame(*side.m_field);
      }
    }
  }
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ThreadCount(), threads);
  // Stops took place, results were taken, and nothing but solved lines was
  // printed. How many stops printed a line depends on the scheduler: a stop
  // asked for once the search has published its result has nothing left to
  // stop, and the search ends as finished.
  EXPECT_GT(ended_mid_search, 0);
  EXPECT_GT(reassigned_mid_search, 0);
  EXPECT_GT(results_taken, 20);
  EXPECT_GT(games, 4);
  EXPECT_GE(SolvedLinesIn(printed), 0) << printed;
}

}  // namespace
