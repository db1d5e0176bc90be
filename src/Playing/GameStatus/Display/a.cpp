// Drawing a field: counters, the queue, the cells by mode (with the drop and
// the erase fade animated), masks and frames, the player, the texts of the
// turn, the obstacle count, and the pause and result boxes. Drawing only
// reads the field.
#include <optional>

#include "DxLib.h"
#include "Playing/GameStatus/System/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/Display/Box/a.hpp"
#include "Utility/Display/Colour/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

// The frames of the fade: the marked pieces darken over these many steps.
constexpr int kFadeSteps = 50;

}  // namespace

void GameStatusOfTarvelle::Display() const
{
  const int c = m_plopet_size;
  DisplayScore();
  DisplayPlopet();
  DisplayFrame();
  DisplayPlayer();
  if (DBV == SpeedUp()) {
    DxLib::DrawString(m_next_x0 + 2 * c / 5, m_next_y0 + 8 * c, "スピードアップ！", *white(), 0);
  }
  if (point < -7) {
    DisplayZorbet();
  }
  if (IsPause()) {
    DisplayPause();
  }
  const std::string& mode = m_game_mode.m_mode;
  if ((mode == Losing() || mode == Winning()) && m_show_result) {
    DisplayGameOver();
  }
}

void GameStatusOfTarvelle::DisplayScore() const
{
  const int x = m_next_x0 - m_plopet_size / 2;
  const unsigned int colour = *white();
  DxLib::DrawFormatString(x, m_y0, colour, "落下速度：　　　　 %d", m_falling_speed);
  DxLib::DrawFormatString(x, m_y0 + 20, colour, "昇華プロペット数：　 %d", m_erased_total);
  DxLib::DrawFormatString(x, m_y0 + 40, colour, "最大連続昇華回数： %d", m_max_chain);
  DxLib::DrawFormatString(x, m_y0 + 60, colour, "全昇華回数：　　　 %d", m_all_clear_count);
}

void GameStatusOfTarvelle::DisplayPlopet() const
{
  for (unsigned int i = 1; i <= 3; ++i) {
    CurrentPlopetHandle(i)->DisplaySub();
  }
  const unsigned int mode = to_ModeIndex(m_game_mode.m_mode);
  if (mode == 7) {
    DisplayDroppingPlopets();
  } else if (mode == 8) {
    DisplayErasingPlopets();
  } else if (mode == 9) {
    DisplayDroppedPlopets();
  } else if (mode < GMT().m_size) {
    DisplayPlopetsRegular();
  }
  // A name that is not a mode draws no cells: the error screen follows.
}

namespace {

// The brightness at which the erase fade draws the pieces marked to erase.
struct Brightness {
  int red;
  int green;
  int blue;
};

// The piece of the cell of row r, column col, stretched over that cell and
// moved down by dy.
void DrawCell(const GameStatusOfTarvelle& field, const unsigned int& r, const unsigned int& col,
              const int& dy)
{
  const int c = field.m_plopet_size;
  const int left = field.m_x0 + c * static_cast<int>(col);
  const int top = field.m_y0 + c * (static_cast<int>(r) - 1) + dy;
  DxLib::DrawExtendGraph(left, top, left + c, top + c, field.m_image[r][col], TRUE);
}

// Draws the cells column by column, each column from the top: every occupied
// cell with its piece, at the fade's brightness if it is marked to erase and
// a fade is given. Given a drop offset, a cell that a piece is dropping into
// (free while the piece is in flight) is drawn next, with its piece moved by
// that offset from the cell.
void DrawCells(const GameStatusOfTarvelle& field, const std::optional<Brightness>& fade,
               const std::optional<int>& drop_offset)
{
  for (unsigned int col = 0; col < GameStatusOfTarvelle::m_X; ++col) {
    for (unsigned int r = 0; r <= GameStatusOfTarvelle::m_Y; ++r) {
      if (!field.m_movability[r][col]) {
        if (fade && field.m_erase_degree[r][col] == 4) {
          DxLib::SetDrawBright(fade->red, fade->green, fade->blue);
          DrawCell(field, r, col, 0);
          DxLib::SetDrawBright(255, 255, 255);
        } else {
          DrawCell(field, r, col, 0);
        }
      }
      if (drop_offset && field.m_dropping[r][col]) {
        DrawCell(field, r, col, *drop_offset);
      }
    }
  }
}

}  // namespace

void GameStatusOfTarvelle::DisplayDroppedPlopets() const
{
  DrawCells(*this, std::nullopt, std::nullopt);
}

void GameStatusOfTarvelle::DisplayPlopetsRegular() const
{
  DisplayDroppedPlopets();
  CurrentPlopetHandle(0)->DisplayMain();
  if (m_all_clear) {
    const int c = m_plopet_size;
    DxLib::DrawFormatString(m_next_x0 + 2 * c / 5, m_next_y0 + 8 * c + 40, *white(), "全昇華！！");
  }
}

void GameStatusOfTarvelle::DisplayDroppingPlopets() const
{
  // A dropping piece is already written into its destination: it is drawn
  // coming from the cell above.
  DrawCells(*this, std::nullopt, step - m_plopet_size);
}

void GameStatusOfTarvelle::DisplayErasingPlopets() const
{
  // Red fades linearly and green and blue faster, so the pieces pass
  // through red on their way to black.
  const int rest = kFadeSteps - step;
  const int green_blue = rest * rest * 255 / (kFadeSteps * kFadeSteps);
  DrawCells(*this, Brightness{rest * 255 / kFadeSteps, green_blue, green_blue}, std::nullopt);
  if (m_chain >= 2) {
    const int c = m_plopet_size;
    DxLib::DrawFormatString(m_next_x0 + 2 * c / 5, m_next_y0 + 8 * c + 20, *white(), "%d 連昇華！",
                            m_chain);
  }
}

void GameStatusOfTarvelle::DisplayFrame() const
{
  const int c = m_plopet_size;
  const int nx = m_next_x0;
  const int ny = m_next_y0;
  const unsigned int colour = *black();
  // The later pairs of the queue wait and slide to the right of and below
  // the next-pair box; these masks hide them, and the frames go over them.
  DxLib::DrawBox(nx + 16 * c / 5, ny, nx + 15 * c / 2, ny + 31 * c / 5, colour, TRUE);
  DxLib::DrawBox(nx - 2 * c / 5, ny + 21 * c / 5, nx + 15 * c / 2, ny + 31 * c / 5, colour, TRUE);
  m_field_frame.Display();
  m_next_frame.Display();
}

void GameStatusOfTarvelle::DisplayPlayer() const
{
  const int c = m_plopet_size;
  const unsigned int colour = *white();
  if (m_is_cpu) {
    DxLib::DrawFormatString(m_next_x0 - c, m_next_y0 + 5 * c, colour, "CPU：%s",
                            m_player_name.c_str());
    DxLib::DrawFormatString(m_next_x0 - c, m_next_y0 + 5 * c + 20, colour, "レベル：%s",
                            m_level_name.c_str());
  } else {
    DxLib::DrawFormatString(m_next_x0 + 2 * c / 5, m_next_y0 + 5 * c, colour, "%s",
                            m_player_name.c_str());
  }
}

void GameStatusOfTarvelle::DisplayZorbet() const
{
  const int c = m_plopet_size;
  const int nx = m_next_x0;
  const int ny = m_next_y0;
  DxLib::DrawExtendGraph(nx + 4 * c, ny + 3 * c, nx + 9 * c / 2 + 1, ny + 7 * c / 2 + 1,
                         (*m_image_table)[m_ZorbetNumber], TRUE);
  // Two obstacle pieces per 8 points owed.
  DxLib::DrawFormatString(nx + 47 * c / 10, ny + 3 * c, *white(), "×%d", -(point / 4));
}

namespace {

// The translucent black over a field, under the pause and the result texts.
void DisplayShade(const GameStatusOfTarvelle& field)
{
  const int c = field.m_plopet_size;
  const Box shade(field.m_x0 - c / 2, field.m_y0 - c, field.m_x0 + 18 * c - c / 2 - 1,
                  field.m_y0 + 13 * c - 1, *black());
  shade.Display(DxLib::DX_BLENDMODE_ALPHA, 100);
}

}  // namespace

void GameStatusOfTarvelle::DisplayPause() const
{
  DisplayShade(*this);
  if (m_first) {
    // The same place whatever the layout: the texts are the whole screen's.
    DxLib::DrawString(300, 500, "     一時停止中です。再開するにはSpaceキーを、", *white(), 0);
    DxLib::DrawString(300, 540, "中断するにはEscapeキーまたはDeleteキーを押して下さい。", *white(),
                      0);
  }
}

void GameStatusOfTarvelle::DisplayGameOver() const
{
  const int c = m_plopet_size;
  DisplayShade(*this);
  const char* const result =
      m_game_mode.m_mode == Losing() ? "ゲームオーバーです。" : "ゲームクリアです。";
  DxLib::DrawString(m_x0 + c + 100, m_y0 + 6 * c, result, *white(), 0);
  DxLib::DrawString(m_x0 + c, m_y0 + 6 * c + 20, "EscapeキーまたはDeleteキーを押して終了して下さい。",
                    *white(), 0);
}

void GameStatusOfTarvelle::DisplayDebugData() const
{
  const int x = m_x0 + (-11 * m_plopet_size) / 2;
  const unsigned int colour = *white();
  DxLib::DrawFormatString(x, m_y0, colour, "%s = %s", m_game_mode.m_name.c_str(),
                          m_game_mode.m_mode.c_str());
  DxLib::DrawFormatString(x, m_y0 + 20, colour, "step = %d", step);
  DxLib::DrawFormatString(x, m_y0 + 40, colour, "DBV = %s", DBV.c_str());
  DxLib::DrawFormatString(x, m_y0 + 60, colour, "DBP = %s", DBP.c_str());
  DxLib::DrawFormatString(x, m_y0 + 80, colour, "DBS = %s", DBS.c_str());
  DxLib::DrawFormatString(x, m_y0 + 100, colour, "point = %d", point);
}
