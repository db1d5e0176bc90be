// The title's menus, driven by keys: every path to what it hands over, the
// boxes and the cursor at each level, the back keys and the quit question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Title/TitleDriver.hpp"

namespace title_test {
namespace {

struct PathCase {
  const char8_t* name;
  std::vector<std::vector<int>> arrows;  // before each Return, from the mode box on
  std::vector<std::string> strings;
  std::vector<int> ints;
};

// All four arrows move along a box's one column, wrapping at both ends.
const PathCase kPaths[] = {
    {u8"１人練習, シングル", {{}, {}}, {"SolitaireSingle"}, {}},
    {u8"１人練習, ダブル", {{}, {kLeft}}, {"SolitaireDouble"}, {}},
    {u8"CPU対戦, ミケラさん, スムース", {{kDown}, Times(3, kDown), Times(2, kDown)}, {"Battle", "ミケラさん"}, {2}},
    {u8"CPU対戦, ツバロさん, ベースフィールド", {{kRight}, Times(3, kLeft), {kUp}}, {"Battle", "ツバロさん"}, {4}},
    {u8"CPU鑑賞, シングル, お兄ちゃん, レギュラー",
     {Times(2, kDown), {}, {kDown}, {kRight}},
     {"ObserveSolitaire", "お兄ちゃん"},
     {1}},
    {u8"CPU鑑賞, 対戦, 妹ちゃん, ノンシンギュラー, ツバロさん, ノーマル",
     {Times(2, kUp), {kDown}, {}, Times(3, kDown), Times(2, kDown), {}},
     {"ObserveBattle", "妹ちゃん", "ツバロさん"},
     {3, 0}},
};

TEST_F(TitleTest, EveryPathHandsItsGameOver)
{
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(Utf8(c.name));
    OpenMenu();
    Answers(c.arrows);
    ASSERT_TRUE(RunToPlaying());
    EXPECT_EQ(Strings(MainHandle()), c.strings);
    EXPECT_EQ(Ints(MainHandle()), c.ints);
    BackToTitle();
  }
}

// "誰でも" is drawn from the four names with Random(3) when the choice is
// stored, once per name that asked for it: with the kit's generator seeded,
// the names are the next draws of that seed, and "誰でも" itself is never
// handed over.
TEST_F(TitleTest, AnyOneIsDrawnAtStoreTimeForEachName)
{
  const std::vector<std::string> names{"妹ちゃん", "お兄ちゃん", "ツバロさん", "ミケラさん"};
  // A seed whose two first draws differ, so that one draw used twice shows.
  std::uint32_t seed = 1;
  for (;; ++seed) {
    DxLib::Test::SetRandomSeed(seed);
    const int first = DxLib::GetRand(3);
    if (DxLib::GetRand(3) != first) break;
  }
  DxLib::Test::SetRandomSeed(seed);
  const int first = DxLib::GetRand(3);
  const int second = DxLib::GetRand(3);
  const int third = DxLib::GetRand(3);

  DxLib::Test::SetRandomSeed(seed);
  OpenMenu();
  Answers({Times(2, kDown), {kDown}, {kUp}, {}, {kUp}, {kUp}});
  ASSERT_TRUE(RunToPlaying());
  EXPECT_EQ(Strings(MainHandle()),
            (std::vector<std::string>{"ObserveBattle", names[std::size_t(first)], names[std::size_t(second)]}));
  EXPECT_EQ(Ints(MainHandle()), (std::vector<int>{0, 4}));
  BackToTitle();

  OpenMenu();
  Answers({{kDown}, {kUp}, {}});
  ASSERT_TRUE(RunToPlaying());
  EXPECT_EQ(Strings(MainHandle()), (std::vector<std::string>{"Battle", names[std::size_t(third)]}));
  BackToTitle();
}

// Each box as it opens: its board (the mode box has none), its question and
// answers one to a line from its top offset on, nothing more (no line wraps
// in the real font, no overflow sign), and the new cursor level on its first
// answer, beside it.
struct BoxCase {
  const char* name;
  std::vector<std::vector<int>> arrows;  // the answers that open it
  Rect box;                              // x, y, width, height
  std::vector<std::string> lines;        // UTF-8
  Point firstIcon;
  // The longest answers fill the text width exactly, so they start at its
  // left edge.
  std::vector<std::size_t> filling = {};
};

std::vector<std::string> U8(std::initializer_list<const char8_t*> texts)
{
  std::vector<std::string> out;
  for (const char8_t* t : texts) out.push_back(Utf8(t));
  return out;
}

const std::vector<std::string> kNames = U8({u8"妹ちゃん", u8"お兄ちゃん", u8"ツバロさん", u8"ミケラさん", u8"誰でも"});
const std::vector<std::string> kLevels =
    U8({u8"ノーマル", u8"レギュラー", u8"スムース", u8"ノンシンギュラー", u8"ベースフィールド"});

std::vector<std::string> Ask(const char8_t* question, const std::vector<std::string>& answers)
{
  std::vector<std::string> lines{Utf8(question)};
  lines.insert(lines.end(), answers.begin(), answers.end());
  return lines;
}

const BoxCase kBoxes[] = {
    {"mode", {}, {250, 100, 500, 380}, U8({u8"１人練習", u8"CPU対戦", u8"CPU鑑賞", u8"終了"}), {295, 145}},
    {"solitaire", {{}}, {500, 150, 320, 280}, Ask(u8"フィールド数は？", U8({u8"シングル", u8"ダブル"})), {550, 270},
     {0}},
    {"battle opponent", {{kDown}}, {450, 50, 240, 530}, Ask(u8"誰と遊ぶ？", kNames), {460, 175}},
    {"battle level", {{kDown}, {}}, {550, 50, 350, 530}, Ask(u8"レベルは？", kLevels), {560, 175}},
    {"watch", {Times(2, kDown)}, {360, 150, 240, 280}, Ask(u8"モードは？", U8({u8"シングル", u8"対戦"})), {380, 275}},
    {"watch one, opponent", {Times(2, kDown), {}}, {500, 50, 240, 530}, Ask(u8"誰を見る？", kNames), {510, 175}},
    {"watch one, level", {Times(2, kDown), {}, {}}, {600, 50, 350, 530}, Ask(u8"レベルは？", kLevels), {610, 175}},
    {"watch two, first opponent", {Times(2, kDown), {kDown}}, {425, 50, 240, 530}, Ask(u8"１人目は？", kNames),
     {435, 175}},
    {"watch two, first level", {Times(2, kDown), {kDown}, {}}, {500, 50, 320, 530}, Ask(u8"レベルは？", kLevels),
     {510, 175}, {4, 5}},
    {"watch two, second opponent", {Times(2, kDown), {kDown}, {}, {}}, {575, 50, 240, 530}, Ask(u8"２人目は？", kNames),
     {585, 175}},
    {"watch two, second level", {Times(2, kDown), {kDown}, {}, {}, {}}, {650, 50, 320, 530},
     Ask(u8"レベルは？", kLevels), {660, 175}, {4, 5}},
    {"quit", {Times(3, kDown)}, {500, 150, 300, 300}, Ask(u8"終了しますか？", U8({u8"たるべ！", u8"たるべ…"})),
     {550, 275}},
};

TEST_F(TitleTest, EveryBoxHoldsItsQuestionAndAnswersWithTheCursorBesideTheFirst)
{
  OpenMenu();
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    Answers(c.arrows);
    Frames(10);
    const Shown shown = Read(LastDraws());
    const std::size_t depth = c.arrows.size() + 1;
    ASSERT_EQ(shown.boxLines.size(), depth);
    ASSERT_EQ(shown.icons.size(), depth);
    const bool question = depth > 1;
    ASSERT_EQ(shown.boards.size(), depth - 1);
    if (question) {
      EXPECT_EQ(shown.boards.back(),
                (Rect{c.box.x1, c.box.y1, c.box.x1 + c.box.x2 - 1, c.box.y1 + c.box.y2 - 1}));
    }
    EXPECT_FALSE(shown.overflowSign);

    const std::vector<Line>& lines = shown.boxLines.back();
    ASSERT_EQ(lines.size(), c.lines.size());
    const int textLeft = c.box.x1 + 40;
    const int textWidth = c.box.x2 - 80;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(lines[k].text, c.lines[k]);
      EXPECT_EQ(lines[k].y, c.box.y1 + 40 + 80 * int(k));
      EXPECT_GE(lines[k].x, textLeft);
      EXPECT_LT(lines[k].x, textLeft + textWidth / 2);
    }
    for (std::size_t k : c.filling) EXPECT_EQ(lines[k].x, textLeft) << c.lines[k];

    // The first answer is the mode box's first line, a question box's second.
    const Line& first = lines[question ? 1 : 0];
    EXPECT_EQ(shown.icons.back(), c.firstIcon);
    // Level with the line: the grids put the icon's top at most 5 pixels
    // below the line's (the solitaire box's exactly on it).
    EXPECT_GE(shown.icons.back().y, first.y);
    EXPECT_LE(shown.icons.back().y, first.y + 5);
    EXPECT_LT(shown.icons.back().x, first.x);
    EXPECT_EQ(shown.lastIconAlpha, 255);

    // Back to the mode box and its first answer for the next box.
    for (std::size_t d = depth; d > 1; --d) Press(kEscape);
    Press(Times(c.arrows.empty() ? 0 : int(c.arrows[0].size()), kUp));
  }
  Rest(1, 0);
}

// Along the longest path and back: each back key takes away the last box at
// once and brings the cursor back, fading in anew, to the answer given on
// that level; on the mode box the back keys do nothing. Going forward again
// starts each new level on its first answer.
TEST_F(TitleTest, BackKeysGoOneLevelBackKeepingTheEarlierAnswer)
{
  // The watch-two path's grids and the answers given on each level.
  const std::vector<Point> firstOf{{295, 145}, {380, 275}, {435, 175}, {510, 175}, {585, 175}, {660, 175}};
  const int answers[] = {2, 1, 3, 2, 4, 1};
  const int backKeys[] = {kEscape, kDelete, kBack};

  OpenMenu();
  for (int level = 0; level < 5; ++level) Answer(Times(answers[level], kDown));
  Press(Times(answers[5], kDown));

  for (int depth = 6; depth >= 1; --depth) {
    SCOPED_TRACE(depth);
    const int key = backKeys[depth % 3];
    const Shown shown = Read(Frame({key}));
    Frame();
    const int now = depth > 1 ? depth - 1 : 1;
    ASSERT_EQ(shown.icons.size(), std::size_t(now));
    EXPECT_EQ(shown.boards.size(), std::size_t(now - 1));
    EXPECT_EQ(shown.boxLines.size(), std::size_t(now));
    const Point expected{firstOf[std::size_t(now - 1)].x, firstOf[std::size_t(now - 1)].y + 80 * answers[now - 1]};
    EXPECT_EQ(shown.icons.back(), expected);
    if (depth > 1) {
      EXPECT_LT(shown.lastIconAlpha, 255);
    }
  }
  EXPECT_EQ(MainHandle().m_mode, "title");
  EXPECT_TRUE(Read(LastDraws()).darkLayer);

  // Answer 0 is still "CPU鑑賞"; the watch box starts on "シングル" again.
  Answers({{}, {}, {kDown}, {kDown}});
  ASSERT_TRUE(RunToPlaying());
  EXPECT_EQ(Strings(MainHandle()), (std::vector<std::string>{"ObserveSolitaire", "お兄ちゃん"}));
  EXPECT_EQ(Ints(MainHandle()), (std::vector<int>{1}));
  BackToTitle();
}

TEST_F(TitleTest, TheQuitQuestionEndsTheProgramOrGoesBack)
{
  // "たるべ…": back on the mode box with "終了" selected, nothing stored.
  OpenMenu();
  Answer(Times(3, kDown));
  Answer({kDown});
  Shown shown = Read(LastDraws());
  EXPECT_EQ(MainHandle().m_mode, "title");
  EXPECT_EQ(shown.icons, (std::vector<Point>{{295, 385}}));
  EXPECT_TRUE(shown.boards.empty());
  EXPECT_TRUE(Strings(MainHandle()).empty());

  // "たるべ！": "finished" at once, on the frame of the answer, without
  // fading out; the main loop ends at its next pass.
  Answer({});
  Frame({kReturn});
  ModeHandle& h = MainHandle();
  EXPECT_EQ(h.m_mode, "finished");
  EXPECT_EQ(h.m_file, "Title/a.cpp");
  EXPECT_EQ(h.m_line, 563);
  EXPECT_EQ(h.m_function, "void TitleStatus_Body::EndGame()");
  shown = Read(LastDraws());
  EXPECT_EQ(shown.screenAlpha, 255);
  EXPECT_EQ(shown.boards.size(), 1u);
  EXPECT_TRUE(Strings(h).empty());
  EXPECT_TRUE(Ints(h).empty());

  // The game would be over here; the title goes on for the tests that follow.
  Frame();
  h = "title";
  Rest(2, 3);
}

}  // namespace
}  // namespace title_test
