// A frame of a field whose game has ended. Every field reads these keys from
// the keyboard itself, so one press shows or hides the result box of every
// field and every field asks to restart; only the first field moves the
// program to the title.
#include "DxLib.h"
#include "Playing/GameStatus/System/a.hpp"
#include "Playing/GameStatus/a.hpp"

namespace {

const char* const kFile = "Playing/GameStatus/./Finishing/a.cpp";
const char* const kFinishTarvelle = "void GameStatusOfTarvelle::FinishTarvelle()";

}  // namespace

void GameStatusOfTarvelle::FinishTarvelle()
{
  if (IsKeyboardKeyPressed(DxLib::KEY_INPUT_RETURN) || IsKeyboardKeyPressed(DxLib::KEY_INPUT_SPACE)) {
    m_show_result = !m_show_result;
  }
  if (IsKeyboardKeyPressed(DxLib::KEY_INPUT_ESCAPE) || IsKeyboardKeyPressed(DxLib::KEY_INPUT_DELETE)) {
    Initialise();
    if (m_first) {
      Memorise(m_handle, "title", kFile, 22, kFinishTarvelle);
    }
  }
}

void GameStatusOfTarvelle::WinTarvelle()
{
  FinishTarvelle();
}

void GameStatusOfTarvelle::LoseTarvelle()
{
  FinishTarvelle();
}
