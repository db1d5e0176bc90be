#pragma once
// The title screen: a wobbling logo, a picture and two lines of text, and
// the menus in which the player chooses a game. The whole screen fades in
// when it is entered; once a game is chosen the menu fades out, then the
// whole screen, and the choice goes to the playing screen through the main
// mode handle's hand-over lists:
//
//   game mode         m_strings                              m_ints
//   SolitaireSingle   "SolitaireSingle"                      -
//   SolitaireDouble   "SolitaireDouble"                      -
//   Battle            "Battle", opponent                     level
//   ObserveSolitaire  "ObserveSolitaire", opponent           level
//   ObserveBattle     "ObserveBattle", first, second name    first, second level
//
// The lists are empty whenever a choice is stored: a field empties them when
// its player leaves a game.
#include <string>

#include "Utility/Display/Fade/a.hpp"
#include "Utility/Display/Font/a.hpp"
#include "Utility/Display/Icon/Cursor/a.hpp"
#include "Utility/Display/ImageDeformer/a.hpp"
#include "Utility/Display/TextBox/FixedHeight/a.hpp"
#include "Utility/System/ModeHandle/a.hpp"
#include "Utility/System/Transition/a.hpp"
#include "Utility/VLArray/a.hpp"

// "レベルは？": the question of every level box.
const std::string& AskLevel();

// The state of the title under the whole screen's fade. The menu is a chain
// of boxes with one cursor level per box: the mode box first, then one
// question box per question the chosen path asks. The depth of the menu is
// the cursor's number of levels, and answer i is the position selected on
// level i + 1 (answer 0 in the mode box).
class TitleStatus_Body {
public:
  typedef Cursor::Grid Grid;

  // Every box of the menu, the mode box too.
  static constexpr int g_up_margin = 20;
  static constexpr int g_frame_size = 20;
  static constexpr int g_left_margin = 20;
  static constexpr int g_vspace = 80;
  // The icon of a cursor level opened on a question box fades in this fast.
  static constexpr int g_cursor_fade_span = 5;

  // The mode box: left, top, width, height, and the fade of its cursor's
  // big icon.
  static constexpr int g_ModeBox_x = 250;
  static constexpr int g_ModeBox_y = 100;
  static constexpr int g_ModeBox_width = 500;
  static constexpr int g_ModeBox_height = 380;
  static constexpr int g_ModeBox_cursor_fade_span = 20;

  // Question box geometry: left, top, width, height.
  static constexpr int g_SolitaireBox_x = 500;
  static constexpr int g_SolitaireBox_y = 150;
  static constexpr int g_SolitaireBox_width = 320;
  static constexpr int g_SolitaireBox_height = 280;
  static constexpr int g_EndGameBox_x = 500;
  static constexpr int g_EndGameBox_y = 150;
  static constexpr int g_EndGameBox_width = 300;
  static constexpr int g_EndGameBox_height = 300;
  static constexpr int g_BattleCharacterBox_x = 450;
  static constexpr int g_BattleCharacterBox_y = 50;
  static constexpr int g_BattleCharacterBox_width = 240;
  static constexpr int g_BattleCharacterBox_height = 530;
  static constexpr int g_BattleLevelBox_x = 550;
  static constexpr int g_BattleLevelBox_y = 50;
  static constexpr int g_BattleLevelBox_width = 350;
  static constexpr int g_BattleLevelBox_height = 530;
  static constexpr int g_ObserveNumberBox_x = 360;
  static constexpr int g_ObserveNumberBox_y = 150;
  static constexpr int g_ObserveNumberBox_width = 240;
  static constexpr int g_ObserveNumberBox_height = 280;
  static constexpr int g_ObserveSolitaireCharacterBox_x = 500;
  static constexpr int g_ObserveSolitaireCharacterBox_y = 50;
  static constexpr int g_ObserveSolitaireCharacterBox_width = 240;
  static constexpr int g_ObserveSolitaireCharacterBox_height = 530;
  static constexpr int g_ObserveSolitaireLevelBox_x = 600;
  static constexpr int g_ObserveSolitaireLevelBox_y = 50;
  static constexpr int g_ObserveSolitaireLevelBox_width = 350;
  static constexpr int g_ObserveSolitaireLevelBox_height = 530;
  static constexpr int g_ObserveBattleCharacterBox_x_1 = 425;
  static constexpr int g_ObserveBattleCharacterBox_x_2 = 575;
  static constexpr int g_ObserveBattleCharacterBox_y = 50;
  static constexpr int g_ObserveBattleCharacterBox_width = 240;
  static constexpr int g_ObserveBattleCharacterBox_height = 530;
  static constexpr int g_ObserveBattleLevelBox_x_1 = 500;
  static constexpr int g_ObserveBattleLevelBox_x_2 = 650;
  static constexpr int g_ObserveBattleLevelBox_y = 50;
  static constexpr int g_ObserveBattleLevelBox_width = 320;
  static constexpr int g_ObserveBattleLevelBox_height = 530;

  Transition m_menu_transition;  // up to 20 after the menu opens, down after a choice
  ModeHandle* m_handle;          // the main mode handle: mode changes and hand-over lists
  ImageDeformer m_logo;
  int m_picture;
  bool m_menu_open;
  VLArray<Fade<FixedHeightTextBox>> m_boxes;  // the mode box, then one per question
  int m_cursor_image[2];  // [0] the mode box's big icon, [1] the question boxes' small one
  Cursor m_cursor;
  FontHandle m_big_font;    // the mode box
  FontHandle m_small_font;  // the question boxes

  // The title at its start, for the main mode handle. Loads the images
  // (the cursors', the logo, the picture, in that order) and makes the two
  // fonts.
  explicit TitleStatus_Body(ModeHandle* const& handle);

  // One frame while the whole screen is shown: the logo, Return, and with
  // the menu open its transition, the back keys, the boxes and the cursor.
  void Update();
  void UpdateLogo();
  void UpdateTextBox();
  void Display() const;
  // The menu, every box and the cursor have faded out.
  bool Final() const;
  // Starts fading out the menu, every box and the cursor.
  void End();
  // The menu closed, without boxes, its cursor back on the mode box; the
  // logo, the images and the fonts are kept.
  void Initialise();

  // Return: opens the menu, or answers the current box once the menu has
  // opened fully.
  void PushReturn();
  // One level back; nothing while only the mode box is open.
  void PushDelete();

  // Return on each path of the menu, by depth.
  void Solitaire();
  void Battle();
  void Observe();
  void ObserveSolitaire();
  void ObserveBattle();
  void EndGame();

  // Store a choice in the hand-over lists and close the menu; the arguments
  // are answers.
  void StartSolitaire(const unsigned& fields);
  void StartBattle(const unsigned& name, const unsigned& level);
  void StartObserveSolitaire(const unsigned& name, const unsigned& level);
  void StartObserveBattle(const unsigned& name1, const unsigned& level1, const unsigned& name2,
                          const unsigned& level2);
  // Appends the name of a name answer; "誰でも" (4) draws one of the four
  // names afresh at every call.
  void SetCharacterName(const unsigned& n);

  // The cursor's positions beside the answers of each box, one column from
  // top to bottom.
  static Grid ModeBoxPositionTable();
  static Grid SoritairePositionTable();
  static Grid BattleCharacterPositionTable();
  static Grid BattleLevelPositionTable();
  static Grid ObserveNumberPositionTable();
  static Grid ObserveSolitaireCharacterPositionTable();
  static Grid ObserveSolitaireLevelPositionTable();
  static Grid ObserveBattleCharacterPositionTable_1();
  static Grid ObserveBattleLevelPositionTable_1();
  static Grid ObserveBattleCharacterPositionTable_2();
  static Grid ObserveBattleLevelPositionTable_2();
  static Grid EndGamePositionTable();

private:
  // The number of open levels, the mode box's included.
  unsigned int MenuDepth() const;
  // The answer given on level i + 1 (answer 0 in the mode box).
  unsigned int ChosenAnswer(const unsigned int& i) const;
  // The cursor's level on the mode box, the menu's first.
  Cursor ModeBoxCursor(const bool& horizontal) const;
  // Stores a game of one opponent, by its mode word, and closes the menu.
  void StartOneOpponent_Body(const char* word, const unsigned& name, const unsigned& level);
  // Opens a question box: the question and its answers, centred one per
  // line, and a new cursor level on the grid beside them.
  void OpenQuestionBox_Body(const int& x, const int& y, const int& width, const int& height,
                            const std::string& question, const VLArray<std::string>& answers,
                            const Grid& grid);
  // The next level's box of a name or a level question.
  void OpenNameBox_Body(const int& x, const int& y, const int& width, const int& height,
                        const std::string& question, const Grid& grid);
  void OpenLevelBox_Body(const int& x, const int& y, const int& width, const int& height,
                         const Grid& grid);
};

// How the whole screen's fade draws the title.
void DisplayInFade(const TitleStatus_Body& title);

// The title's state: the whole screen's fade around the menu state.
typedef TransFade<TitleStatus_Body> TitleStatus;

// One frame of the title screen, the mode "title". The state is built on
// the first call, for the handle of that call, and kept for the whole run.
void TitleMode(ModeHandle& handle);
// The frame's driver: the whole screen's fade in and out, the reset and the
// move to "playing" after a choice, and the menu's frame in between.
void UpdateTitle(ModeHandle& handle, TitleStatus& TS);
