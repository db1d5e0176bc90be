// The long random play: the real program, headless, through its real main
// loop from the opening, played by seeded random keys (soak::Player) for a
// given number of frames, checked after every frame.
//
//   tarvelle_soak --frames N --seed S
//
// The run is cut into segments, each a process of its own (this program
// again, with --segment): the title and the playing screen keep their
// objects for the life of a process, so once the player ends the program
// ("終了", "たるべ！", or yes to the close question) the next segment starts
// the program afresh. A segment fails on a crash, on any sanitizer report
// or other text on standard error, on the error screen, on standard output
// other than the solved lines of abandoned searches, on a field that is not
// consistent, on a game other than the one chosen, and on a search thread
// left behind. The parent sums the segments' coverage and prints it as
// "name value" lines; it exits 1 at the first failing segment, naming its
// seed.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Error/a.hpp"
#include "Playing/CPU/Evaluation/a.hpp"
#include "Playing/CPU/Name/a.hpp"
#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Playing/a.hpp"
#include "Utility/System/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "soak/Coverage.hpp"
#include "soak/Player.hpp"
#include "support/FieldChecks.hpp"
#include "support/Process.hpp"

namespace soak {
namespace {

const char* const kWords[] = {"SolitaireSingle", "SolitaireDouble", "Battle", "ObserveSolitaire", "ObserveBattle"};

// A segment ends early when the player ends the program; this bounds one
// process's share of a long run all the same.
constexpr long kSegmentFrames = 25000;

// What standard output may hold: the solved lines of abandoned searches,
// each "\nError #N has successfuly been solved.\n\n". Counts and removes
// the whole ones at the front of `text`; returns false if the rest cannot
// be the start of one.
bool TakeSolvedLines(std::string& text, unsigned long& solved)
{
  static const std::string head = "\nError #";
  static const std::string tail = " has successfuly been solved.\n\n";
  while (!text.empty()) {
    const std::size_t known = std::min(text.size(), head.size());
    if (text.compare(0, known, head, 0, known) != 0) return false;
    if (text.size() <= head.size()) return true;
    std::size_t i = head.size();
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == head.size() && i < text.size()) return false;
    const std::size_t rest = std::min(text.size() - i, tail.size());
    if (text.compare(i, rest, tail, 0, rest) != 0) return false;
    if (rest < tail.size()) return true;
    text.erase(0, i + tail.size());
    ++solved;
  }
  return true;
}

bool IsOver(const GameStatusOfTarvelle& field)
{
  const std::string& mode = field.m_game_mode.m_mode;
  return mode == GameStatusOfTarvelle::Losing() || mode == GameStatusOfTarvelle::Winning();
}

// One segment: the program from its start, in this process.
class Segment {
public:
  Segment(const std::uint32_t seed, const long frames) : m_seed(seed), m_frames(frames), m_player(seed, m_coverage)
  {
  }

  int Run(const std::string& report_path)
  {
    CaptureStandardOutput();
    DxLib::Test::Reset();
    DxLib::Test::SetHeadless(true);
    DxLib::Test::SetRandomSeed(m_seed);
    DxLib::Test::SetFrameLimit(m_frames);
    DxLib::Test::SetFlipCallback([this](long) { OnFlip(); });
    DxLib::Test::SetQuestionFrameCallback([this](long frame) { OnQuestion(frame); });
    ModeHandle mode("SystemMode", "opening");
    m_mode = &mode;
    int status = -1;
    try {
      status = System_Body("Tarvelle", 1000, 640, 32, mode);
    } catch (...) {
      // End inside the handler, as the game does: leaving it would report
      // the error object as solved.
      Fault("an error of the game ended the loop (its report is above)");
      Finish(report_path);
      std::fflush(nullptr);
      std::_Exit(1);
    }
    if (status != 0) Fault("the loop ended with status " + std::to_string(status));
    CheckAfterTheLoop();
    return Finish(report_path);
  }

private:
  void CaptureStandardOutput()
  {
    char name[] = "/tmp/tarvelle_soak_stdout_XXXXXX";
    m_output = mkstemp(name);
    if (m_output < 0) {
      std::perror("soak: no file for standard output");
      std::exit(2);
    }
    unlink(name);
    std::fflush(stdout);
    dup2(m_output, STDOUT_FILENO);
  }

  // What the game printed since the last look.
  void CheckOutput()
  {
    char buffer[4096];
    ssize_t n;
    while ((n = pread(m_output, buffer, sizeof buffer, m_read)) > 0) {
      m_read += n;
      m_pending.append(buffer, static_cast<std::size_t>(n));
    }
    if (!TakeSolvedLines(m_pending, m_solved)) {
      Fault("standard output holds more than solved lines:\n" + m_pending);
      m_pending.clear();
    }
  }

  void Fault(const std::string& what)
  {
    if (m_faults.empty()) DxLib::Test::SetFrameLimit(0);
    m_faults.push_back("frame " + std::to_string(m_frame) + ": " + what);
  }

  void CheckFields()
  {
    for (const char* word : kWords) {
      const SetOfPlaying* const set = to_SetOfPlaying(word);
      if (set == nullptr) continue;
      for (unsigned int i = 0; i < set->m_count; ++i) {
        const FieldOfPlaying& field = set->m_fields[i];
        std::string problem = test_support::CheckField(*field.m_status);
        if (problem.empty()) problem = test_support::CheckOpponentOfField(field);
        if (!problem.empty()) {
          Fault(std::string(word) + " field " + std::to_string(i + 1) + ": " + problem);
          return;
        }
      }
    }
  }

  // The first frame of a game: the lists hold the choice the player made.
  void CheckChoice(const ModeHandle& mode)
  {
    const Choice choice = m_player.TakeStoredChoice();
    std::string problem;
    if (choice.word.empty()) {
      problem = "a game started that nobody chose";
    } else if (mode.m_strings.m_size != 1 + choice.names.size() || mode.m_ints.m_size != choice.levels.size()
               || mode.m_strings[0] != choice.word) {
      problem = "the game is not the one chosen";
    } else {
      for (std::size_t i = 0; i < choice.names.size(); ++i) {
        const std::string& name = mode.m_strings[static_cast<unsigned int>(1 + i)];
        const bool any = name == ImoutoChan() || name == OniiChan() || name == TsubaroSan() || name == MikeraSan();
        if (!(choice.names[i].empty() ? any : name == choice.names[i])) problem = "an opponent is not the one chosen";
        if (mode.m_ints[static_cast<unsigned int>(i)] != choice.levels[i]) problem = "a level is not the one chosen";
      }
    }
    if (!problem.empty()) Fault(problem + " (chosen: " + choice.word + ")");
  }

  void OnFlip()
  {
    ++m_frame;
    const ModeHandle& mode = *m_mode;
    const std::string& now = mode.m_mode;
    m_coverage.Add("frames");
    if (now != "opening" && now != "title" && now != "playing" && now != "finished") {
      Fault("the error screen shows: " + now);
      return;
    }
    // The flip shows the frame of the mode the last pass ran, which the
    // handle named at the last flip; `now` runs next.
    const std::string ran = m_last;
    m_last = now;
    if (ran.empty()) {
      m_coverage.Add("frames.before_the_first");
    } else {
      m_coverage.Add("frames." + ran);
    }
    const SetOfPlaying* game = nullptr;
    if (ran == "playing") {
      // The frame in which the player left the game emptied the lists.
      const std::string word = mode.m_strings.m_size > 0 ? mode.m_strings[0] : m_word;
      game = to_SetOfPlaying(word);
      m_coverage.Add("frames.game." + word);
      if (m_ran_before != "playing") {
        m_word = word;
        m_coverage.Add("games.started." + word);
        if (m_built.count(word) > 0) m_coverage.Add("games.restarted." + word);
        m_built.insert(word);
        m_over = false;
        CheckChoice(mode);
      }
    } else if (m_ran_before == "playing") {
      m_coverage.Add("games.left." + m_word);
    }
    m_ran_before = ran;
    if (game != nullptr) {
      const GameStatusOfTarvelle& first = *game->m_fields[0].m_status;
      if (IsOver(first) && !m_over) {
        m_coverage.Add("games.ended." + m_word);
        if (game->m_battle) {
          const bool won = first.m_game_mode.m_mode == GameStatusOfTarvelle::Winning();
          m_coverage.Add(won ? "games.won_by_the_left_field" : "games.won_by_the_right_field");
        }
      }
      if (m_over && !IsOver(first)) {
        Fault("the first field of " + m_word + " went on to " + first.m_game_mode.m_mode + " after its game ended");
      }
      m_over = IsOver(first);
      const bool paused = GameStatusOfTarvelle::IsPause();
      if (paused && !m_paused) m_coverage.Add("play.paused");
      m_paused = paused;
    }
    CheckFields();
    CheckOutput();
    if (!m_faults.empty()) return;
    DxLib::Test::SetKeyScript({{}, m_player.Next(mode, game)});
    if (m_player.WantsToClose()) {
      m_answer = m_player.ChooseAnswer();
      DxLib::Test::ClickCloseButton();
      m_coverage.Add("question.clicked");
    }
  }

  void OnQuestion(const long frame)
  {
    if (frame != 0) return;
    m_coverage.Add(std::string("question.answered.") + m_answer.name);
    switch (m_answer.kind) {
    case Answer::KeyY: DxLib::Test::PushQuestionKey(DxLib::KEY_INPUT_Y); break;
    case Answer::KeyReturn: DxLib::Test::PushQuestionKey(DxLib::KEY_INPUT_RETURN); break;
    case Answer::ClickYes: DxLib::Test::PushQuestionClick(true); break;
    case Answer::KeyN: DxLib::Test::PushQuestionKey(DxLib::KEY_INPUT_N); break;
    case Answer::KeyEscape: DxLib::Test::PushQuestionKey(DxLib::KEY_INPUT_ESCAPE); break;
    case Answer::ClickNo: DxLib::Test::PushQuestionClick(false); break;
    case Answer::CloseAgain: DxLib::Test::PushQuestionClose(); break;
    case Answer::Ignore: break;
    }
  }

  void CheckAfterTheLoop()
  {
    for (const DxLib::Test::Question& question : DxLib::Test::TakeQuestions()) {
      m_coverage.Add(question.answer == IDYES ? "question.yes" : "question.no");
    }
    CheckFields();
    for (const char* word : kWords) {
      if (const SetOfPlaying* const set = to_SetOfPlaying(word)) {
        for (unsigned int i = 0; i < set->m_count; ++i) {
          const CPUOfTarvelle* const cpu = set->m_fields[i].m_cpu;
          if (cpu != nullptr && (cpu->m_evaluation.HasThread() || cpu->m_evaluation.m_computing.load())) {
            Fault(std::string("a search of ") + word + " was left behind at the end of the program");
          }
        }
      }
    }
    CheckOutput();
    if (!m_pending.empty()) Fault("standard output ends in the middle of a line:\n" + m_pending);
    const unsigned long abandoned = to_CountsOfSearches().abandoned.load();
    if (m_solved != abandoned) {
      Fault(std::to_string(abandoned) + " searches were abandoned but " + std::to_string(m_solved)
            + " solved lines printed");
    }
    m_coverage.Add("searches.started", to_CountsOfSearches().started.load());
    m_coverage.Add("searches.abandoned", abandoned);
    m_coverage.Add(m_player.ChoseToEnd() ? "segments.ended_from_the_menu" : "segments.ended_otherwise");
  }

  int Finish(const std::string& report_path)
  {
    std::ofstream report(report_path);
    m_coverage.Write(report);
    for (const std::string& fault : m_faults) {
      std::cerr << "soak: segment seed " << m_seed << ", " << fault << '\n';
    }
    return m_faults.empty() ? 0 : 1;
  }

  std::uint32_t m_seed;
  long m_frames;
  Coverage m_coverage;
  Player m_player;
  ModeHandle* m_mode = nullptr;
  long m_frame = 0;
  std::string m_last;
  std::string m_ran_before;
  std::string m_word;
  std::set<std::string> m_built;
  bool m_over = false;
  bool m_paused = false;
  Answer m_answer{Answer::KeyN, false, "key_n"};
  int m_output = -1;
  off_t m_read = 0;
  std::string m_pending;
  unsigned long m_solved = 0;
  std::vector<std::string> m_faults;
};

// The segments of a run, one after the other, each in a child process.
int RunSegments(const long frames, const std::uint32_t seed)
{
  Coverage total;
  char folder[] = "/tmp/tarvelle_soak_XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    std::perror("soak: no folder for the reports");
    return 2;
  }
  const std::string report = std::string(folder) + "/report";
  int status = 0;
  long left = frames;
  for (std::uint32_t k = 0; left > 0; ++k) {
    const std::uint32_t segment_seed = seed * 1000003u + k;
    const long segment_frames = std::min(left, kSegmentFrames);
    test_support::Child child(test_support::ThisProgram(), {{"--segment", "--seed", std::to_string(segment_seed), "--frames",
                                               std::to_string(segment_frames), "--report", report},
                                              {},
                                              {},
                                              "",
                                              true});
    if (!child.Started()) {
      std::cerr << "soak: the segment could not be started\n";
      status = 2;
      break;
    }
    const int ended = child.Wait();
    const std::string said = child.StandardError();
    Coverage part;
    std::ifstream in(report);
    part.Read(in);
    total.Merge(part);
    total.Add("segments");
    if (!WIFEXITED(ended) || WEXITSTATUS(ended) != 0 || !said.empty()) {
      std::cerr << "soak: the segment of seed " << segment_seed << " (" << segment_frames << " frames) "
                << test_support::DescribeStatus(ended) << ":\n"
                << said << "soak: to run it again: " << test_support::ThisProgram() << " --segment --seed " << segment_seed
                << " --frames " << segment_frames << " --report /dev/null\n";
      total.Add("faults");
      status = 1;
      break;
    }
    left -= std::max(part.Get("frames"), 1ul);
  }
  std::remove(report.c_str());
  rmdir(folder);
  std::cout << "# tarvelle_soak --frames " << frames << " --seed " << seed << '\n';
  total.Add("faults", 0);
  total.Write(std::cout);
  return status;
}

int Usage()
{
  std::cerr << "usage: tarvelle_soak --frames N --seed S\n";
  return 2;
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv)
{
  long frames = -1;
  long long seed = -1;
  bool segment = false;
  std::string report;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--segment") {
      segment = true;
    } else if (arg == "--frames" && has_value) {
      frames = std::atol(argv[++i]);
    } else if (arg == "--seed" && has_value) {
      seed = std::atoll(argv[++i]);
    } else if (arg == "--report" && has_value) {
      report = argv[++i];
    } else {
      return soak::Usage();
    }
  }
  if (frames <= 0 || seed < 0) return soak::Usage();
  const auto seed32 = static_cast<std::uint32_t>(seed);
  if (segment) {
    soak::Segment run(seed32, frames);
    return run.Run(report.empty() ? "/dev/null" : report);
  }
  return soak::RunSegments(frames, seed32);
}
