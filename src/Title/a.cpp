#include "Title/a.hpp"

#include "DxLib.h"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/Display/Box/a.hpp"
#include "Utility/Display/Colour/a.hpp"
#include "Utility/Display/Fade/a_Body.hpp"
#include "Utility/Display/Image/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

// The cursors' images are asked for before the logo's and the picture's,
// so the four are loaded in the order small cursor, big cursor, logo,
// picture; this loads the cursors' and returns the logo's handle.
const int& LoadLogoAfterCursors()
{
  ToImageHandle("image/プロペット・カーソル.png");
  ToImageHandle("image/プロペット・カーソル大.png");
  return ToImageHandle("image/タイトルロゴ.png");
}

}  // namespace

TitleStatus_Body::TitleStatus_Body(ModeHandle* const& handle)
    : m_menu_transition(20), m_handle(handle), m_logo(500, 150, 250, 100, LoadLogoAfterCursors()),
      m_picture(ToImageHandle("image/プロペット・グランデ.png")), m_menu_open(false), m_boxes(),
      m_cursor_image{ToImageHandle("image/プロペット・カーソル大.png"),
                     ToImageHandle("image/プロペット・カーソル.png")},
      // The first cursor is built horizontal and the one Initialise builds
      // is not; on the mode box's single column the arrows act alike.
      m_cursor(ModeBoxCursor(true)),
      m_big_font("title big font", 50, 3, 2), m_small_font("title small font", 30, 3, 2)
{
}

void TitleStatus_Body::Update()
{
  UpdateLogo();
  if (IsKeyboardKeyPressed(DxLib::KEY_INPUT_RETURN)) {
    PushReturn();
  }
  if (!m_menu_open) {
    return;
  }
  m_menu_transition.Update();
  // Once a choice is stored the menu only closes: going back a level then
  // would bring back a cursor icon that never fades out, and the title
  // would wait for it for ever on a dark screen.
  if (!m_menu_transition.m_closing
      && (IsKeyboardKeyPressed(DxLib::KEY_INPUT_DELETE)
          || IsKeyboardKeyPressed(DxLib::KEY_INPUT_ESCAPE)
          || IsKeyboardKeyPressed(DxLib::KEY_INPUT_BACK))) {
    PushDelete();
  }
  UpdateTextBox();
  m_cursor.Update();
}

void TitleStatus_Body::UpdateLogo()
{
  // The logo's motion starts afresh every 90 frames.
  if (m_logo.m_frame_count == 0 || m_logo.m_frame_count == 90) {
    static_cast<ImageDeformer_Body&>(m_logo) =
        ImageDeformer_Body(m_logo.m_x, m_logo.m_y, m_logo.m_w_half, m_logo.m_h_half);
    m_logo.m_amp_x = 1.0f;
    m_logo.m_vc_x = 0.05f;
    m_logo.m_amp_y = 1.2f;
    m_logo.m_vc_y = 0.06f;
    m_logo.m_amp_w_half = 18.0f;
    m_logo.m_amp_h_half = 30.0f;
  }
  if (m_logo.m_initial || !m_logo.m_stable) {
    ExplosiveExtension(m_logo, 15, true, 4.0f, 2, 0.83f);
    ExplosiveExtension(m_logo, 15, false, 4.0f, 2, 0.5f);
  }
  m_logo.Update();
}

void TitleStatus_Body::UpdateTextBox()
{
  for (Fade<FixedHeightTextBox>& box : m_boxes) {
    if (box.m_count != box.m_max || box.m_closing) {
      box.Update();
    } else if (box.m_wait_limit != -1) {
      if (box.m_wait < box.m_wait_limit) {
        ++box.m_wait;
      } else {
        box.m_closing = true;
      }
    }
  }
}

void DisplayInFade(const TitleStatus_Body& title)
{
  title.Display();
}

void TitleStatus_Body::Display() const
{
  m_logo.Display(0, 255);
  DxLib::DrawExtendGraph(400, 300, 599, 499, m_picture, TRUE);
  DxLib::DrawString(400, 550, "タイトル画面を実装する予定です。", *white(), 0);
  DxLib::DrawString(400, 600, "Enter/Returnキーを押して下さい。", *white(), 0);
  if (!m_menu_open) {
    return;
  }
  // The dark layer sets its own blend and puts it back to none, so it stays
  // at alpha 200 through the whole screen's fade, and what follows is drawn
  // under its own fades only.
  Box(0, 0, 999, 639, *black()).Display(DxLib::DX_BLENDMODE_ALPHA, 200);
  bool first = true;
  for (const Fade<FixedHeightTextBox>& box : m_boxes) {
    if (first) {
      // The mode box has no board: its blend draws nothing of its own.
      box.Display(DxLib::DX_BLENDMODE_ALPHA, 10);
      first = false;
    } else {
      box.Display();
    }
  }
  m_cursor.Display();
}

bool TitleStatus_Body::Final() const
{
  if (!m_menu_transition.m_finished) {
    return false;
  }
  for (const Fade<FixedHeightTextBox>& box : m_boxes) {
    if (!box.m_finished) {
      return false;
    }
  }
  return m_cursor.Final();
}

void TitleStatus_Body::End()
{
  m_menu_transition.m_closing = true;
  for (Fade<FixedHeightTextBox>& box : m_boxes) {
    box.m_closing = true;
    box.m_wait = box.m_wait_limit;
  }
  m_cursor.End();
}

void TitleStatus_Body::Initialise()
{
  m_menu_transition = Transition(m_menu_transition.m_max);
  m_menu_open = false;
  m_boxes = VLArray<Fade<FixedHeightTextBox>>();
  m_cursor = ModeBoxCursor(false);
}

void UpdateTitle(ModeHandle& handle, TitleStatus& TS)
{
  if (TS.m_not_started) {
    TS.m_not_started = false;
    TS.m_t.m_menu_transition.m_not_started = false;
  }
  if (TS.m_finished) {
    // The fade-out is over: the title goes back to its start, to fade in
    // again with the menu closed on the next visit.
    TS.Restart();
    TS.m_t.Initialise();
    TS.m_t.m_menu_transition.m_not_started = false;
    Memorise(handle, "playing", "Title/a.cpp", 58, "void UpdateTitle(ModeHandle&, TitleStatus&)");
  } else if (TS.m_count != TS.m_max || TS.m_closing) {
    // No key is read while the whole screen fades in or out.
    TS.Update();
  } else if (TS.m_t.Final()) {
    TS.m_closing = true;
    TS.m_wait = TS.m_wait_limit;
  } else {
    TS.m_t.Update();
  }
}

void TitleMode(ModeHandle& handle)
{
  static TitleStatus TS(10, -1, &handle);
  UpdateTitle(handle, TS);
  TS.Display();
}
