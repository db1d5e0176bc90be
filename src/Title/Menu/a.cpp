// The title's menus: what Return does at each depth of each path, the back
// keys, the question boxes and the cursor's grids beside their answers.
//
//   answer 0     depth 1          2                3             4             5             6
//   １人練習     fields box       store Solitaire*
//   CPU対戦      opponent box     level box        store Battle
//   CPU鑑賞      watch box        one: opponent    level         store ObserveSolitaire
//                                 two: 1st opp.    1st level     2nd opponent  2nd level     store ObserveBattle
//   終了         quit box         "finished", or back as a back key
#include <initializer_list>
#include <string>

#include "Playing/CPU/Name/a.hpp"
#include "Playing/GameStatus/ConstantText/a.hpp"
#include "Title/a.hpp"
#include "Utility/Display/Fade/a_Body.hpp"
#include "Utility/Display/Random/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

// Defines AskLevel, the question that OpenLevelBox_Body puts at the top of every level box.
TARVELLE_CONSTANT_TEXT(AskLevel, "レベルは？")

#undef TARVELLE_CONSTANT_TEXT

namespace {

// Every position table below returns this type: one column of cursor positions.
typedef TitleStatus_Body::Grid Grid;

// One column of icon positions at x, from top to bottom.
Grid Column(const int& x, std::initializer_list<int> ys)
{
  // Each y adds one position in that column, so the grid has as many rows as ys, all at the same
  // x.
  VLArray<PositionHandle> column;
  for (const int& y : ys) {
    column.push_back(PositionHandle(x, y));
  }
  return Grid(column);
}

// The rows of a box of five answers below its question.
Grid FiveAnswerColumn(const int& x)
{
  // The five rows are 80 apart, the same as g_vspace, so each one sits beside one of the five
  // answer lines.
  return Column(x, {175, 255, 335, 415, 495});
}

// The texts of a list of names, in its order.
VLArray<std::string> Texts(const VLArray<NameText>& names)
{
  VLArray<std::string> texts;
  for (const NameText& name : names) {
    // Calling a NameText yields its text; the texts keep the list's order, so an answer's index is
    // also its index in the name list.
    texts.push_back(name());
  }
  return texts;
}

// Starts a box's fade and fills it: its first line, then one line each,
// centred.
void StartCentredBox(Fade<FixedHeightTextBox>& box, const std::string& first,
                     const VLArray<std::string>& lines)
{
  // Clearing m_not_started lets the box's fade begin, as UpdateTitle does for the whole screen's
  // fade.
  box.m_not_started = false;
  box.m_t.m_text.m_t.m_alignment = "centre";
  box.m_t.Set(first);
  for (const std::string& line : lines) {
    box.m_t.Add(line);
  }
}

}  // namespace

unsigned int TitleStatus_Body::MenuDepth() const
{
  // Every open box has one cursor level, so the depth is 1 with only the mode box open and grows
  // by one with each question box.
  return m_cursor.m_grids.m_size;
}

Cursor TitleStatus_Body::ModeBoxCursor(const bool& horizontal) const
{
  // This level covers the four positions of the mode box and uses the big icon m_cursor_image[0],
  // which fades over 20 frames instead of 5.
  return Cursor(ModeBoxPositionTable(), g_ModeBox_cursor_fade_span, m_cursor_image[0], horizontal,
                false);
}

unsigned int TitleStatus_Body::ChosenAnswer(const unsigned int& i) const
{
  // Index 0 is the mode box's level, so ChosenAnswer(1) is the answer in the first question box.
  return m_cursor.m_columns[i];
}

void TitleStatus_Body::OpenQuestionBox_Body(const int& x, const int& y, const int& width,
                                            const int& height, const std::string& question,
                                            const VLArray<std::string>& answers, const Grid& grid)
{
  // No buffered line: a box holds exactly its question and answers.
  Fade<FixedHeightTextBox> box(10, -1, "BlackBoard", x, y, width, height, g_frame_size,
                               g_up_margin, g_left_margin, g_vspace, m_small_font,
                               FixedHeightTextBox::nobuf());
  // A wait of -1 never counts down in UpdateTextBox, so the box stays until End or PushDelete
  // removes it.
  StartCentredBox(box, question, answers);
  m_boxes.push_back(box);
  // The box and its cursor level are pushed together, and PushDelete removes them together, so
  // m_boxes.m_size stays equal to MenuDepth().
  m_cursor.push_back(grid, g_cursor_fade_span, m_cursor_image[1], false, false);
}

void TitleStatus_Body::OpenNameBox_Body(const int& x, const int& y, const int& width,
                                        const int& height, const std::string& question,
                                        const Grid& grid)
{
  VLArray<std::string> answers = Texts(OpponentNames());
  // The "any one" answer goes last, so its index equals the number of names, and SetCharacterName
  // treats that index as a draw.
  answers.push_back(AnyOne());
  OpenQuestionBox_Body(x, y, width, height, question, answers, grid);
}

void TitleStatus_Body::OpenLevelBox_Body(const int& x, const int& y, const int& width,
                                         const int& height, const Grid& grid)
{
  OpenQuestionBox_Body(x, y, width, height, AskLevel(), Texts(LevelNames()), grid);
}

void TitleStatus_Body::PushReturn()
{
  // The first Return only shows the mode box; its cursor level comes from the constructor or from
  // Initialise, so the depth is already 1.
  if (!m_menu_open) {
    // The cursor's level on the mode box stands already.
    m_menu_open = true;
    Fade<FixedHeightTextBox> box(10, -1, "BoardlessWhiteText", g_ModeBox_x, g_ModeBox_y,
                                 g_ModeBox_width, g_ModeBox_height, g_frame_size, g_up_margin,
                                 g_left_margin, g_vspace, m_big_font, FixedHeightTextBox::nobuf());
    StartCentredBox(box, "１人練習", VLArray<std::string>("CPU対戦", "CPU鑑賞", "終了"));
    m_boxes.push_back(box);
    return;
  }
  // Return is ignored while the menu is still fading in, and also once End has set m_closing, so a
  // choice cannot be stored twice.
  if (m_menu_transition.m_count != m_menu_transition.m_max || m_menu_transition.m_closing) {
    return;
  }
  // Answer 0 picks the path, and each path's function then acts according to the current depth.
  switch (ChosenAnswer(0)) {
  case 0:
    Solitaire();
    break;
  case 1:
    Battle();
    break;
  case 2:
    Observe();
    break;
  case 3:
    EndGame();
    break;
  default:
    // An answer outside 0 to 3 is passed to Memorise together with its value.
    Memorise(*m_handle, "j = " + std::to_string(ChosenAnswer(0)), "Title/a.cpp", 327,
             "void TitleStatus_Body::PushReturn()");
    break;
  }
}

void TitleStatus_Body::PushDelete()
{
  // At depth 1 only the mode box is open, and there is no level to go back to.
  if (MenuDepth() <= 1) {
    return;
  }
  // The previous level's icon comes back at the answer given there, and the
  // box goes at once, without fading out.
  m_cursor.pop_back();
  // The mode box is kept even if the two counts ever differ.
  if (m_boxes.m_size > 1) {
    m_boxes.pop_back();
  }
}

void TitleStatus_Body::Solitaire()
{
  // Trace: at depth 1 this opens the fields box, raising the depth to 2; the next Return calls
  // StartSolitaire with answer 1, where 0 is single and 1 is double.
  if (MenuDepth() == 1) {
    OpenQuestionBox_Body(g_SolitaireBox_x, g_SolitaireBox_y, g_SolitaireBox_width,
                         g_SolitaireBox_height, "フィールド数は？",
                         VLArray<std::string>("シングル", "ダブル"), SoritairePositionTable());
  } else {
    StartSolitaire(ChosenAnswer(1));
  }
}

void TitleStatus_Body::Battle()
{
  // Trace: Return at depth 1 opens the names box, at depth 2 the level box, and at depth 3 answers
  // 1 and 2 are stored.
  switch (MenuDepth()) {
  case 1:
    OpenNameBox_Body(g_BattleCharacterBox_x, g_BattleCharacterBox_y, g_BattleCharacterBox_width,
                     g_BattleCharacterBox_height, "誰と遊ぶ？", BattleCharacterPositionTable());
    break;
  case 2:
    OpenLevelBox_Body(g_BattleLevelBox_x, g_BattleLevelBox_y, g_BattleLevelBox_width,
                      g_BattleLevelBox_height, BattleLevelPositionTable());
    break;
  default:
    StartBattle(ChosenAnswer(1), ChosenAnswer(2));
    break;
  }
}

void TitleStatus_Body::Observe()
{
  if (MenuDepth() == 1) {
    OpenQuestionBox_Body(g_ObserveNumberBox_x, g_ObserveNumberBox_y, g_ObserveNumberBox_width,
                         g_ObserveNumberBox_height, "モードは？",
                         VLArray<std::string>("シングル", "対戦"), ObserveNumberPositionTable());
    return;
  }
  // From depth 2 on, answer 1 picks the watch mode: 0 watches one player, 1 watches a battle.
  switch (ChosenAnswer(1)) {
  case 0:
    ObserveSolitaire();
    break;
  case 1:
    ObserveBattle();
    break;
  default:
    Memorise(*m_handle, "j = " + std::to_string(ChosenAnswer(1)), "Title/a.cpp", 522,
             "void TitleStatus_Body::Observe()");
    break;
  }
}

void TitleStatus_Body::ObserveSolitaire()
{
  // Depth 1 is handled by Observe, so this path starts at depth 2; at depth 4 answers 2 and 3 are
  // the name and the level.
  switch (MenuDepth()) {
  case 2:
    OpenNameBox_Body(g_ObserveSolitaireCharacterBox_x, g_ObserveSolitaireCharacterBox_y,
                     g_ObserveSolitaireCharacterBox_width, g_ObserveSolitaireCharacterBox_height,
                     "誰を見る？", ObserveSolitaireCharacterPositionTable());
    break;
  case 3:
    OpenLevelBox_Body(g_ObserveSolitaireLevelBox_x, g_ObserveSolitaireLevelBox_y,
                      g_ObserveSolitaireLevelBox_width, g_ObserveSolitaireLevelBox_height,
                      ObserveSolitaireLevelPositionTable());
    break;
  default:
    StartObserveSolitaire(ChosenAnswer(2), ChosenAnswer(3));
    break;
  }
}

void TitleStatus_Body::ObserveBattle()
{
  // Trace: depths 2 to 5 open the first name box, the first level box, the second name box and the
  // second level box, and depth 6 stores answers 2 to 5.
  switch (MenuDepth()) {
  case 2:
    OpenNameBox_Body(g_ObserveBattleCharacterBox_x_1, g_ObserveBattleCharacterBox_y,
                     g_ObserveBattleCharacterBox_width, g_ObserveBattleCharacterBox_height,
                     "１人目は？", ObserveBattleCharacterPositionTable_1());
    break;
  case 3:
    OpenLevelBox_Body(g_ObserveBattleLevelBox_x_1, g_ObserveBattleLevelBox_y,
                      g_ObserveBattleLevelBox_width, g_ObserveBattleLevelBox_height,
                      ObserveBattleLevelPositionTable_1());
    break;
  case 4:
    OpenNameBox_Body(g_ObserveBattleCharacterBox_x_2, g_ObserveBattleCharacterBox_y,
                     g_ObserveBattleCharacterBox_width, g_ObserveBattleCharacterBox_height,
                     "２人目は？", ObserveBattleCharacterPositionTable_2());
    break;
  case 5:
    OpenLevelBox_Body(g_ObserveBattleLevelBox_x_2, g_ObserveBattleLevelBox_y,
                      g_ObserveBattleLevelBox_width, g_ObserveBattleLevelBox_height,
                      ObserveBattleLevelPositionTable_2());
    break;
  default:
    StartObserveBattle(ChosenAnswer(2), ChosenAnswer(3), ChosenAnswer(4), ChosenAnswer(5));
    break;
  }
}

void TitleStatus_Body::EndGame()
{
  if (MenuDepth() == 1) {
    OpenQuestionBox_Body(g_EndGameBox_x, g_EndGameBox_y, g_EndGameBox_width, g_EndGameBox_height,
                         "終了しますか？", VLArray<std::string>("たるべ！", "たるべ…"),
                         EndGamePositionTable());
  } else if (ChosenAnswer(1) == 0) {
    // The main loop ends at its next pass, without fading out.
    Memorise(*m_handle, "finished", "Title/a.cpp", 563, "void TitleStatus_Body::EndGame()");
  } else {
    // Answer 1 closes the quit box exactly as a back key would, and the menu returns to the mode
    // box.
    PushDelete();
  }
}

void TitleStatus_Body::StartSolitaire(const unsigned& fields)
{
  // Any fields answer other than 0 stores the double game.
  m_handle->m_strings.push_back(fields == 0 ? "SolitaireSingle" : "SolitaireDouble");
  // End sets m_closing, which then blocks both Return and the back keys until Initialise runs.
  End();
}

void TitleStatus_Body::StartBattle(const unsigned& name, const unsigned& level)
{
  StartOneOpponent_Body("Battle", name, level);
}

void TitleStatus_Body::StartObserveSolitaire(const unsigned& name, const unsigned& level)
{
  StartOneOpponent_Body("ObserveSolitaire", name, level);
}

void TitleStatus_Body::StartOneOpponent_Body(const char* word, const unsigned& name,
                                             const unsigned& level)
{
  // The mode word comes first, then the name, with the level in the int list, matching the
  // hand-over table.
  m_handle->m_strings.push_back(word);
  SetCharacterName(name);
  m_handle->m_ints.push_back(static_cast<int>(level));
  End();
}

void TitleStatus_Body::StartObserveBattle(const unsigned& name1, const unsigned& level1,
                                          const unsigned& name2, const unsigned& level2)
{
  m_handle->m_strings.push_back("ObserveBattle");
  SetCharacterName(name1);
  SetCharacterName(name2);
  // Both levels come after both names, in the same first-then-second order.
  m_handle->m_ints.push_back(static_cast<int>(level1), static_cast<int>(level2));
  End();
}

void TitleStatus_Body::SetCharacterName(const unsigned& n)
{
  const VLArray<NameText>& names = OpponentNames();
  // "誰でも", the answer after the four names, is drawn here, at the moment
  // the choice is stored, so each name answered with it gets a draw of its
  // own.
  const unsigned int answer =
      n == names.m_size ? static_cast<unsigned int>(Random(names.m_size - 1)) : n;
  // Any index not below the number of names stores an empty string instead of reading past the
  // list.
  m_handle->m_strings.push_back(answer < names.m_size ? names[answer]() : std::string());
}

Grid TitleStatus_Body::ModeBoxPositionTable()
{
  // Four rows 80 apart, one beside each of the mode box's four answers.
  return Column(295, {145, 225, 305, 385});
}

Grid TitleStatus_Body::SoritairePositionTable()
{
  // Two rows, one for single and one for double.
  return Column(550, {270, 350});
}

Grid TitleStatus_Body::BattleCharacterPositionTable()
{
  return FiveAnswerColumn(460);
}

Grid TitleStatus_Body::BattleLevelPositionTable()
{
  return FiveAnswerColumn(560);
}

Grid TitleStatus_Body::ObserveNumberPositionTable()
{
  // Two rows for the watch box's two modes.
  return Column(380, {275, 355});
}

Grid TitleStatus_Body::ObserveSolitaireCharacterPositionTable()
{
  return FiveAnswerColumn(510);
}

Grid TitleStatus_Body::ObserveSolitaireLevelPositionTable()
{
  return FiveAnswerColumn(610);
}

Grid TitleStatus_Body::ObserveBattleCharacterPositionTable_1()
{
  return FiveAnswerColumn(435);
}

Grid TitleStatus_Body::ObserveBattleLevelPositionTable_1()
{
  return FiveAnswerColumn(510);
}

Grid TitleStatus_Body::ObserveBattleCharacterPositionTable_2()
{
  return FiveAnswerColumn(585);
}

Grid TitleStatus_Body::ObserveBattleLevelPositionTable_2()
{
  return FiveAnswerColumn(660);
}

Grid TitleStatus_Body::EndGamePositionTable()
{
  // Two rows for the quit box's two answers.
  return Column(550, {275, 355});
}
