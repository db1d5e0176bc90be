#include "Opening/a.hpp"

#include "DxLib.h"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/Display/Colour/a.hpp"

void OpeningMode(ModeHandle& handle)
{
  // Loaded once and kept for the program's life; a missing file leaves -1,
  // which draws nothing while the texts and Return still work.
  static const int Plopman = DxLib::LoadGraph("image/プロペット大好き人間.png", 0);
  if (DxLib::GetMovieStateToGraph(Plopman) == 0) {
    DxLib::PlayMovieToGraph(Plopman, 1, 0);
  }
  DxLib::DrawGraph(300, 100, Plopman, TRUE);
  const unsigned int colour = *white();
  DxLib::DrawString(400, 400, "オープニング画面を実装する予定です。", colour, 0);
  DxLib::DrawString(400, 500, "Enter/Returnキーを押して下さい。", colour, 0);
  if (IsKeyboardKeyPressed(DxLib::KEY_INPUT_RETURN)) {
    Memorise(handle, "title", "Opening/a.cpp", 27, "void OpeningMode(ModeHandle&)");
  }
}
