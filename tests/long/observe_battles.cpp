// Watches whole battles between two computer opponents at the strongest
// level, through the real program, headless: from the opening through the
// title ("CPU鑑賞", "対戦", two opponents, "ベースフィールド" twice) to the end
// of the battle, back to the title with Escape, and chosen again, for a
// given number of games; then "終了", "たるべ！" ends the program. The
// opponents are drawn from the menu's five answers by a seeded generator.
//
//   observe_battles [--games N] [--seed S] [--rss-after G]...
//
// It prints the games played, the frames drawn, the searches started,
// finished and abandoned, resident memory after the games named by
// --rss-after, the sanitizer reports seen, and what the game printed on
// standard output (nothing but the solved lines of abandoned searches). It
// exits 0 only when every game ended, the program ended by its own quit
// with every search joined, and nothing else went wrong.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Playing/a.hpp"
#include "support/LoopPlayer.hpp"
#include "support/Threads.hpp"

namespace {

using test_support::Draws;
using test_support::LoopPlayer;

// Reports of a sanitizer: each one ends with its summary line, which the
// sanitizer hands to this hook (in place of printing it itself).
int g_reports = 0;

}  // namespace

extern "C" void __sanitizer_report_error_summary(const char* summary)
{
  ++g_reports;
  std::fprintf(stderr, "%s\n", summary);
}

namespace {

constexpr int kStrongest = 4;       // "ベースフィールド" in the level box
constexpr int kAnswers = 5;         // four opponents and "誰でも"
constexpr long kFramesPerGame = 400000;

struct Options {
  long games = 3;
  unsigned int seed = 1;
  std::set<long> rss_after;
};

bool ReadOptions(int argc, char** argv, Options& options)
{
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const long value = std::strtol(argv[++i], nullptr, 10);
    if (value <= 0) return false;
    if (name == "--games") {
      options.games = value;
    } else if (name == "--seed") {
      options.seed = static_cast<unsigned int>(value);
    } else if (name == "--rss-after") {
      options.rss_after.insert(value);
    } else {
      return false;
    }
  }
  return true;
}

// Resident memory of this process in kB, as the kernel counts it.
long ResidentKilobytes()
{
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Bytes the program holds from the general allocator (every arena), to
// tell a growth of what is held from memory the allocator keeps.
long HeldKilobytes() { return static_cast<long>(mallinfo2().uordblks / 1024); }

const SetOfPlaying* Battle() { return to_SetOfPlaying("ObserveBattle"); }

bool Ended(const GameStatusOfTarvelle& field)
{
  const std::string& mode = field.m_game_mode.m_mode;
  return mode == GameStatusOfTarvelle::Losing() || mode == GameStatusOfTarvelle::Winning();
}

// Standard output of the game goes to a file while it runs, so that what it
// printed can be checked line by line afterwards.
class CapturedOutput {
public:
  CapturedOutput()
  {
    std::fflush(stdout);
    m_saved = dup(STDOUT_FILENO);
    m_file = std::tmpfile();
    dup2(fileno(m_file), STDOUT_FILENO);
  }
  ~CapturedOutput() { std::fclose(m_file); }
  std::vector<std::string> Lines()
  {
    std::cout.flush();
    std::fflush(stdout);
    dup2(m_saved, STDOUT_FILENO);
    close(m_saved);
    std::rewind(m_file);
    std::vector<std::string> lines;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, m_file)) {
      std::string line = buffer;
      if (!line.empty() && line.back() == '\n') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

private:
  int m_saved = -1;
  std::FILE* m_file = nullptr;
};

// The solved line of an abandoned search, and the empty line around it.
bool SolvedLine(const std::string& line)
{
  if (line.empty()) return true;
  unsigned long number = 0;
  int end = 0;
  return std::sscanf(line.c_str(), "Error #%lu has successfuly been solved.%n", &number, &end) == 1 &&
         static_cast<std::size_t>(end) == line.size();
}

class Watcher {
public:
  explicit Watcher(const Options& options) : m_options(options), m_random(options.seed) {}

  int Run()
  {
    const int threads = test_support::BaselineThreadCount();
    m_player.m_every_frame = [this](const Draws& d) { m_error_screen = m_error_screen || test_support::Shows(d, "Error"); };
    m_player.WaitFor(test_support::kOpeningText, 3).Press(DxLib::KEY_INPUT_RETURN);
    PlanGame();

    CapturedOutput output;
    const int status = m_player.Play(m_options.games * kFramesPerGame, m_options.seed);
    const std::vector<std::string> printed = output.Lines();

    int solved = 0, other = 0;
    for (const std::string& line : printed) {
      if (!SolvedLine(line)) {
        ++other;
        if (other <= 5) std::printf("unexpected output: %s\n", line.c_str());
      } else {
        solved += !line.empty();
      }
    }
    bool joined = test_support::ThreadCount() == threads;
    if (const SetOfPlaying* set = Battle()) {
      for (unsigned int i = 0; i < set->m_count; ++i) {
        joined = joined && !set->m_fields[i].m_cpu->m_evaluation.HasThread();
      }
    }
    const CountsOfSearches& searches = to_CountsOfSearches();
    std::printf("games: %ld\n", m_games);
    std::printf("frames: %ld\n", m_player.Frames());
    std::printf("searches: started %lu, finished %lu, abandoned %lu\n", searches.started.load(),
                searches.finished.load(), searches.abandoned.load());
    for (std::size_t i = 0; i < m_rss.size(); ++i) {
      std::printf("resident memory after game %ld: %ld kB (allocated: %ld kB)\n", m_rss[i].first,
                  m_rss[i].second, m_held[i]);
    }
    if (m_rss.size() >= 2) {
      const double first = static_cast<double>(m_rss.front().second);
      const double last = static_cast<double>(m_rss.back().second);
      std::printf("resident memory growth: %+.1f%%\n", 100.0 * (last - first) / first);
    }
    std::printf("standard output: %d solved lines, %d other lines\n", solved, other);
    std::printf("sanitizer reports: %d\n", g_reports);

    std::vector<std::string> faults;
    if (status != 0) faults.push_back("the program ended with status " + std::to_string(status));
    if (!m_player.Failure().empty()) faults.push_back(m_player.Failure());
    if (!m_player.Done()) faults.push_back("the plan was not played to its end");
    if (m_games != m_options.games) faults.push_back("not every game ended");
    if (m_error_screen) faults.push_back("the error screen was shown");
    if (!m_fault.empty()) faults.push_back(m_fault);
    if (!joined) faults.push_back("a search thread was left");
    if (other != 0) faults.push_back("the game printed more than solved lines");
    if (g_reports != 0) faults.push_back("a sanitizer reported");
    for (const std::string& fault : faults) std::printf("FAULT: %s\n", fault.c_str());
    std::fflush(stdout);
    return faults.empty() ? 0 : 1;
  }

private:
  // One game from the title's first frame, then the next one or the quit.
  void PlanGame()
  {
    std::uniform_int_distribution<int> answer(0, kAnswers - 1);
    const int first = answer(m_random), second = answer(m_random);
    m_player.Choose({2, 1, first, kStrongest, second, kStrongest});
    m_player.WaitUntil("the start of the battle", [this] { return Started(); },
                       test_support::kTitleClosing + 10);
    m_player.WaitUntil("the end of the battle", [] { return Ended(*Battle()->m_fields[0].m_status) &&
                                                            Ended(*Battle()->m_fields[1].m_status); },
                       kFramesPerGame);
    m_player.Do([this](const Draws&) {
      ++m_games;
      if (m_options.rss_after.count(m_games)) {
        m_rss.emplace_back(m_games, ResidentKilobytes());
        m_held.push_back(HeldKilobytes());
        // At once too, for a long run watched while it goes.
        std::fprintf(stderr, "after game %ld: resident memory %ld kB (allocated: %ld kB)\n", m_games,
                     m_rss.back().second, m_held.back());
      }
      m_player.Press(DxLib::KEY_INPUT_ESCAPE).WaitFor(test_support::kTitleText, 5);
      if (m_games < m_options.games) {
        PlanGame();
      } else {
        m_player.Choose({3, 0});  // "終了", "たるべ！"
      }
    });
  }

  // Both fields of a fresh battle are in play, each with its opponent at
  // the strongest level.
  bool Started()
  {
    const SetOfPlaying* set = Battle();
    if (set == nullptr) return false;
    for (unsigned int i = 0; i < set->m_count; ++i) {
      const FieldOfPlaying& field = set->m_fields[i];
      if (field.m_status->m_transition.m_not_started || Ended(*field.m_status)) return false;
      if (field.m_cpu == nullptr || field.m_cpu->m_evaluation.m_level != kStrongest) {
        m_fault = "a field of the battle has no opponent at the strongest level";
      }
    }
    return true;
  }

  const Options m_options;
  std::mt19937 m_random;
  LoopPlayer m_player;
  long m_games = 0;
  std::vector<std::pair<long, long>> m_rss;
  std::vector<long> m_held;
  bool m_error_screen = false;
  std::string m_fault;
};

}  // namespace

int main(int argc, char** argv)
{
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--games N] [--seed S] [--rss-after GAME]...\n", argv[0]);
    return 2;
  }
  return Watcher(options).Run();
}
