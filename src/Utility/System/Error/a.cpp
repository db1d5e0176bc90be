#include "Utility/System/Error/a.hpp"

#include <string>

#include "DxLib.h"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/Display/Colour/a.hpp"
#include "Utility/Display/Font/a.hpp"
#include "Utility/Display/TextBox/a.hpp"

void ModeHandle::Alert(const int& x, const int& y)
{
  const unsigned int colour = *white();
  // The function text can be long (a full signature), so it wraps in a box;
  // the box has no board and no frame, so only its text shows.
  TextBox function_box("BoardlessWhiteText", x + 40, y + 40, 600, 0, 0, 16, 16, FontHandle());
  function_box.Set("the function '" + m_function + "'");

  DxLib::DrawString(x, y, "Error", colour);
  DxLib::DrawFormatString(x + 20, y + 20, colour, "%s:%d in the call of", m_file.c_str(), m_line);
  function_box.Display(0, 255, 0, 255);
  int offset = 0;
  if (m_argument != "no argument") {
    DxLib::DrawString(x, y + 200, m_argument.c_str(), colour);
    offset = 20;
  }
  DxLib::DrawFormatString(x, y + 200 + offset, colour, "The %s assigns the following message:", m_name.c_str());
  DxLib::DrawString(x + 20, y + 220 + offset, m_mode.c_str(), colour);
  // Shown once: from now on the handle takes changes again, so that Return
  // can end the program.
  m_locked = false;
}

void ErrorMode(ModeHandle& mode)
{
  mode.Alert(200, 200);
  if (IsKeyboardKeyPressed(DxLib::KEY_INPUT_RETURN)) {
    Memorise(mode, "finished", "../Utility/System/Error/a.cpp", 15, "void ErrorMode(ModeHandle&)");
  }
}
