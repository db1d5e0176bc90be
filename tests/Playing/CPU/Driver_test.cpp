// The opponent's driver on a headless computer field, frame by frame: the
// handshake of one pair with its search thread, keeping and discarding the
// tree, a search that outlives its pair, the end of a game during a search,
// the closing of a search by Quit, assignment and destruction, and what the
// debug overlay may show while a search runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Error/a.hpp"
#include "Playing/CPU/Name/a.hpp"
#include "Playing/CPU/OpponentFixture.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace {

using namespace opponent_test;
using Field = GameStatusOfTarvelle;

std::vector<std::vector<int>> Cells(const VLArray<VLArray<int>>& grid)
{
  std::vector<std::vector<int>> cells;
  for (const VLArray<int>& row : grid) {
    cells.emplace_back(row.begin(), row.end());
  }
  return cells;
}

class DriverTest : public OpponentTest {
protected:
  void SetUp() override
  {
    OpponentTest::SetUp();
    m_threads = BaselineThreadCount();
  }

  // Waits for the running search to end, leaving its thread to be joined.
  void WaitForTheSearch()
  {
    while (Search().m_computing.load()) {
      std::this_thread::yield();
    }
  }

  // The passes a search makes, read once it has ended.
  void RecordPasses()
  {
    m_passes.clear();
    Search().m_landing_hook = [this] {
      if (m_passes.empty() || m_passes.back() != Search().step) {
        m_passes.push_back(Search().step);
      }
    };
  }

  // Frames, each search waited for as soon as it starts, until the field's
  // mode at the start of a frame is `mode`; returns whether it came.
  bool RunUntil(const std::string& mode, const int limit = 5000)
  {
    for (int frame = 0; frame < limit; ++frame) {
      if (Mode() == mode) {
        return true;
      }
      m_cpu->Update(*m_field);
      WaitForTheSearch();
      test_support::RunPlayFrame(*m_field);
    }
    return false;
  }

  int m_threads = 0;
  std::vector<unsigned int> m_passes;
};

TEST_F(DriverTest, OnePairsHandshakeFrameByFrame)
{
  Field& field = NewGame(ImoutoChan(), 4);
  Gate& gate = HoldTheSearch();
  RecordPasses();

  // The first frame of the first slide starts the first search.
  ASSERT_EQ(Mode(), "sliding");
  EXPECT_TRUE(Search().m_armed);
  EXPECT_EQ(Search().flag, StatusOfSearch::NotStartedYet);
  m_cpu->Update(field);
  EXPECT_EQ(Search().flag, StatusOfSearch::Computing);
  EXPECT_TRUE(Search().m_computing);
  EXPECT_FALSE(Search().m_armed);
  EXPECT_TRUE(Search().HasThread());
  gate.WaitUntilReached();
  gate.Open();
  WaitForTheSearch();
  EXPECT_EQ(Search().flag, StatusOfSearch::Waiting);
  EXPECT_EQ(m_passes, (std::vector<unsigned int>{1, 2}));
  test_support::RunPlayFrame(field);

  // The rest of the slide: the result waits, no key is pressed.
  int slide = 1;
  while (Mode() == "sliding") {
    m_cpu->Update(field);
    EXPECT_FALSE(Search().m_armed);
    EXPECT_EQ(Search().flag, StatusOfSearch::Waiting);
    EXPECT_EQ(HeldKeys(*m_cpu), "");
    test_support::RunPlayFrame(field);
    ASSERT_LT(++slide, 100);
  }
  // The first frame of the fall arms; the next takes the result.
  m_cpu->Update(field);
  EXPECT_TRUE(Search().m_armed);
  EXPECT_EQ(Search().flag, StatusOfSearch::Waiting);
  EXPECT_EQ(m_cpu->m_frame_count, 1u);
  test_support::RunPlayFrame(field);
  m_cpu->Update(field);
  EXPECT_EQ(Search().flag, StatusOfSearch::Computed);
  EXPECT_EQ(m_cpu->m_frame_count, 0u);
  test_support::RunPlayFrame(field);

  // The walk and the turn, until the pair stands at its placement.
  const unsigned int column = Search().xn_best;
  const int angle = Search().c_best.m_residue;
  int frames = 0;
  while (Search().flag != StatusOfSearch::Ready) {
    ASSERT_NE(Mode(), "sliding") << "landed before its placement";
    m_cpu->Update(field);
    ASSERT_LT(++frames, 3000);
    if (Search().flag == StatusOfSearch::Ready) {
      // In the column, or on the last shift into it: either way the pair
      // comes to rest there.
      EXPECT_EQ(field.m_column, column);
      EXPECT_EQ(field.m_angle.m_residue, angle);
    }
    test_support::RunPlayFrame(field);
  }
  EXPECT_TRUE(Search().HasThread());  // ended, not yet joined

  // Down to the next slide; its first frame keeps the tree under the
  // placement, which is the field the pair has left.
  ASSERT_TRUE(RunUntil("sliding"));
  EXPECT_EQ(Search().flag, StatusOfSearch::Ready);
  m_cpu->Update(field);
  EXPECT_EQ(Search().flag, StatusOfSearch::NotStartedYet);
  EXPECT_FALSE(Search().m_refresh);
  EXPECT_FALSE(Search().HasThread());
  EXPECT_EQ(Search().m_tree_xn.m_e.m_t, column);
  EXPECT_EQ(Search().m_tree_c.m_e.m_t.m_residue, angle);
  EXPECT_EQ(Cells(Search().m_tree_image.m_e.m_t), Cells(field.m_image));
  EXPECT_EQ(Search().step, 3u);
  test_support::RunPlayFrame(field);

  // A later frame of the slide starts the next search on the kept tree.
  ASSERT_EQ(Mode(), "sliding");
  m_passes.clear();
  m_cpu->Update(field);
  EXPECT_EQ(Search().flag, StatusOfSearch::Computing);
  EXPECT_FALSE(Search().m_armed);
  WaitForTheSearch();
  EXPECT_EQ(m_passes, (std::vector<unsigned int>{3, 4}));
  EXPECT_EQ(Search().flag, StatusOfSearch::Waiting);
}

TEST_F(DriverTest, APairThatLandsShortOfItsColumnMakesTheNextSearchStartAfresh)
{
  Field& field = NewGame(ImoutoChan(), 4);
  // Up to the frame that takes the first result.
  while (Search().flag != StatusOfSearch::Computed) {
    m_cpu->Update(field);
    WaitForTheSearch();
    if (Search().flag != StatusOfSearch::Computed) {
      test_support::RunPlayFrame(field);
    }
  }
  // A wall of obstacles right of the pair blocks its way to the right.
  const unsigned int x = field.m_column;
  ASSERT_EQ(Mode(), "falling");
  ASSERT_GT(Search().xn_best, x);
  for (unsigned int row = 0; row <= Field::m_Y; ++row) {
    field.m_image[row][x + 1] = Colour(Field::m_ZorbetNumber);
    field.m_movability[row][x + 1] = false;
  }
  test_support::RunPlayFrame(field);

  ASSERT_TRUE(RunUntil("sliding"));
  EXPECT_EQ(Search().flag, StatusOfSearch::Computed);
  EXPECT_NE(field.m_image[Field::m_Y][x], 0);  // the pair landed in its own column
  m_cpu->Update(field);
  EXPECT_EQ(Search().flag, StatusOfSearch::NotStartedYet);
  EXPECT_TRUE(Search().m_refresh);
  test_support::RunPlayFrame(field);

  RecordPasses();
  m_cpu->Update(field);
  WaitForTheSearch();
  EXPECT_EQ(m_passes, (std::vector<unsigned int>{1, 2}));
  EXPECT_FALSE(Search().m_refresh);
  EXPECT_EQ(Search().flag, StatusOfSearch::Waiting);
}

TEST_F(DriverTest, ASearchThatOutlivesItsPairIsStoppedAndJoinedBeforeTheNext)
{
  Field& field = NewGame(OniiChan(), 4);
  // Obstacles up to row 4, so that the pair lands soon even though it is
  // kept shifting to and fro (it falls only between two shifts).
  for (unsigned int row = 4; row <= Field::m_Y; ++row) {
    for (unsigned int column = 0; column < Field::m_X; ++column) {
      field.m_image[row][column] = Colour(Field::m_ZorbetNumber);
      field.m_movability[row][column] = false;
    }
  }
  Gate& gate = HoldTheSearch();
  m_cpu->Update(field);
  gate.WaitUntilReached();
  test_support::RunPlayFrame(field);

  // The pair falls and lands while its search is held; waiting, the opponent
  // keeps it moving near the left wall.
  std::string keys_seen;
  int frames = 0;
  bool fell = false;
  while (!fell || Mode() != "sliding") {
    fell = fell || Mode() == "falling";
    m_cpu->Update(field);
    keys_seen += HeldKeys(*m_cpu);
    test_support::RunPlayFrame(field);
    ASSERT_LT(++frames, 20000);
  }
  EXPECT_NE(keys_seen.find("RIGHT"), std::string::npos);
  EXPECT_EQ(Search().flag, StatusOfSearch::Computing);

  // The next slide asks for a stop; nothing starts while the search runs.
  const std::uint32_t error = NextErrorNumber();
  testing::internal::CaptureStdout();
  m_cpu->Update(field);
  EXPECT_TRUE(Search().m_refresh);
  EXPECT_EQ(Search().flag, StatusOfSearch::NotStartedYet);
  WaitForTheSearch();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, test_support::SolvedLines(error));
  EXPECT_EQ(Search().flag, StatusOfSearch::NotStartedYet);
  test_support::RunPlayFrame(field);

  // Once it has ended, the next frame of the slide joins it and starts the
  // next search, which discards the trees.
  ASSERT_EQ(Mode(), "sliding");
  RecordPasses();
  m_cpu->Update(field);
  EXPECT_EQ(Search().flag, StatusOfSearch::Computing);
  WaitForTheSearch();
  EXPECT_EQ(m_passes, (std::vector<unsigned int>{1, 2}));
  EXPECT_EQ(Search().flag, StatusOfSearch::Waiting);
}

TEST_F(DriverTest, TheEndOfAGameDuringASearchPrintsOneSolvedLineAndLeavesNoThread)
{
  for (const char* end : {"losing", "winning"}) {
    SCOPED_TRACE(end);
    Field& field = NewGame(MikeraSan(), 4);
    Gate& gate = HoldTheSearch();
    m_cpu->Update(field);
    gate.WaitUntilReached();
    EXPECT_EQ(ThreadCount(), m_threads + 1);

    field.m_game_mode = end;
    const std::uint32_t error = NextErrorNumber();
    testing::internal::CaptureStdout();
    m_cpu->Update(field);
    EXPECT_TRUE(Search().m_refresh);
    // The search stops at its next check; a later frame joins it.
    int frames = 0;
    while (Search().HasThread() && frames < 1000000) {
      std::this_thread::yield();
      m_cpu->Update(field);
      test_support::RunPlayFrame(field);
      ++frames;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), test_support::SolvedLines(error));
    EXPECT_FALSE(Search().HasThread());
    EXPECT_FALSE(Search().m_computing);
    EXPECT_EQ(Search().flag, StatusOfSearch::Computing);
    EXPECT_EQ(ThreadCount(), m_threads);
    EXPECT_EQ(Mode(), end);
  }
}

TEST_F(DriverTest, QuitAssignmentAndDestructionStopARunningSearchAndJoinIt)
{
  const std::function<void()> closers[] = {
      [this] { Search().Quit(); },
      [this] {
        *m_cpu = CPUOfTarvelle(Field::m_X, Field::m_Y, TsubaroSan(), 2);
        // A fresh opponent: bare trees, nothing started, armed.
        EXPECT_EQ(m_cpu->m_name, TsubaroSan());
        EXPECT_EQ(m_cpu->m_preference, "centre");
        EXPECT_EQ(Search().m_level, 2u);
        EXPECT_EQ(Search().flag, StatusOfSearch::NotStartedYet);
        EXPECT_TRUE(Search().m_armed);
        EXPECT_FALSE(Search().m_refresh);
        EXPECT_EQ(Search().step, 1u);
        EXPECT_TRUE(Search().m_tree_xn.m_e.IsLeaf());
        EXPECT_TRUE(Search().m_tree_image.m_e.IsLeaf());
        EXPECT_EQ(m_cpu->m_frame_count, 0u);
        EXPECT_EQ(HeldKeys(*m_cpu), "");
      },
      [this] {
        m_field.reset();
        m_cpu.reset();
      },
  };
  for (const auto& close : closers) {
    Field& field = NewGame(ImoutoChan(), 4);
    Gate& gate = HoldTheSearch();
    m_cpu->Update(field);
    gate.WaitUntilReached();
    ASSERT_TRUE(Search().m_computing);

    const std::uint32_t error = NextErrorNumber();
    testing::internal::CaptureStdout();
    close();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), test_support::SolvedLines(error));
    EXPECT_EQ(ThreadCount(), m_threads);
    if (m_cpu) {
      EXPECT_FALSE(Search().HasThread());
      EXPECT_FALSE(Search().m_computing);
    }
  }
}

TEST_F(DriverTest, AStopAskedAtOnceAfterTheStartIsNeverLost)
{
  // However late the search's thread runs its first line, a Quit right after
  // the start stops the search at its first check: no landing is made, the
  // search counts as abandoned, and its trees go at the next start.
  const CountsOfSearches& counts = to_CountsOfSearches();
  for (int attempt = 0; attempt < 40; ++attempt) {
    SCOPED_TRACE(attempt);
    Field& field = NewGame(MikeraSan(), 4);
    std::atomic<unsigned int> landings{0};
    Search().m_landing_hook = [&landings] { landings.fetch_add(1); };
    // The search may not end before the stop comes: its first check waits
    // for it. The wait is bounded so that a lost stop fails the test instead
    // of hanging it.
    EvaluationData& search = Search();
    bool first = true;
    search.m_refresh_hook = [&search, &first] {
      for (int wait = 0; first && wait < 100000 && !search.m_refresh.load(); ++wait) {
        usleep(100);
      }
      first = false;
    };
    const unsigned long finished = counts.finished, abandoned = counts.abandoned;
    const std::uint32_t error = NextErrorNumber();
    testing::internal::CaptureStdout();
    m_cpu->Update(field);
    ASSERT_TRUE(Search().HasThread());
    Search().Quit();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), test_support::SolvedLines(error));
    ASSERT_EQ(counts.abandoned, abandoned + 1);
    EXPECT_EQ(counts.finished, finished);
    EXPECT_EQ(landings.load(), 0u);
    EXPECT_TRUE(Search().m_refresh);
  }
}

TEST_F(DriverTest, ClosingAFinishedSearchKeepsItsTree)
{
  // A search that has ended is only joined: no stop is asked, so the
  // tree under the pair's placement may still be kept.
  Field& field = NewGame(ImoutoChan(), 2);
  m_cpu->Update(field);
  WaitForTheSearch();
  ASSERT_TRUE(Search().HasThread());
  Search().Quit();
  EXPECT_FALSE(Search().HasThread());
  EXPECT_FALSE(Search().m_refresh);
  Search().flag = StatusOfSearch::Ready;
  Search().Initialise();
  EXPECT_FALSE(Search().m_refresh);
  EXPECT_FALSE(Search().m_tree_xn.m_e.IsLeaf());
}

// Each search is counted once as started and, once it has ended, once as
// finished (its result published) or abandoned (stopped before it).
TEST_F(DriverTest, EverySearchIsCountedAsStartedAndThenFinishedOrAbandoned)
{
  struct Case {
    const char* name;
    bool stopped;
  };
  for (const Case& c : {Case{"run to its end", false}, Case{"stopped while it runs", true}}) {
    SCOPED_TRACE(c.name);
    Field& field = NewGame(ImoutoChan(), 4);
    const CountsOfSearches& counts = to_CountsOfSearches();
    const unsigned long started = counts.started, finished = counts.finished,
                        abandoned = counts.abandoned;
    Gate& gate = HoldTheSearch();
    m_cpu->Update(field);
    gate.WaitUntilReached();
    EXPECT_EQ(counts.started, started + 1);
    EXPECT_EQ(counts.finished + counts.abandoned, finished + abandoned);
    testing::internal::CaptureStdout();
    if (c.stopped) {
      Search().Quit();
    } else {
      gate.Open();
      Search().Join();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(counts.started, started + 1);
    EXPECT_EQ(counts.finished, finished + (c.stopped ? 0 : 1));
    EXPECT_EQ(counts.abandoned, abandoned + (c.stopped ? 1 : 0));
  }
}

TEST_F(DriverTest, TheOverlayShowsThePathOnlyWhenNoSearchRuns)
{
  Field& field = NewGame(ImoutoChan(), 4);
  Gate& gate = HoldTheSearch();
  m_cpu->Update(field);
  gate.WaitUntilReached();

  // Alone on the screen: the overlay's lines start at (25, 280), the keys'
  // at (725, 500).
  const auto drawn = [&] {
    DxLib::Test::SetRecording(true);
    m_cpu->Display(field);
    std::vector<std::string> texts;
    for (const DxLib::Test::DrawCall& call : DxLib::Test::TakeRecordedCalls()) {
      texts.push_back(std::to_string(static_cast<int>(call.args[0])) + ","
                      + std::to_string(static_cast<int>(call.args[1])) + ":" + call.text);
    }
    DxLib::Test::SetRecording(false);
    return texts;
  };
  const std::vector<std::string> running = drawn();
  EXPECT_EQ(running, (std::vector<std::string>{
                         "25,280:Eval::",
                         "25,300:FUNC = not started yet",
                         "25,320:(mc,ac,t,w) = (?,?,?,?)",
                         "25,340:flag = computing",
                         "25,360:step = 0",
                         "25,380:(nest,step) = (" + std::to_string(Search().nest) + ","
                             + std::to_string(Search().step) + ")",
                         "25,400:(xn,c)_best = (?,?)",
                         "25,420:(xn,c,chain) =",
                     }));

  gate.Open();
  WaitForTheSearch();
  m_cpu->m_key_state[205] = true;
  m_cpu->m_key_state[35] = true;
  const std::vector<std::string> idle = drawn();
  ASSERT_EQ(idle.size(), 11u);
  EXPECT_EQ(idle[3], "25,340:flag = waiting");
  EXPECT_EQ(idle[5], "25,380:(nest,step) = (0,2)");
  EXPECT_EQ(idle[6], "25,400:(xn,c)_best = (" + std::to_string(Search().xn_best) + ","
                         + std::to_string(Search().c_best.m_residue) + ")");
  // At the end of a pass the walk stands at the root: one path line.
  EXPECT_EQ(idle[8], "25,420:               (0,0,0)");
  EXPECT_EQ(idle[9], "725,540:INPUT: RIGHT");
  EXPECT_EQ(idle[10], "725,600:INPUT: H");
}

}  // namespace
