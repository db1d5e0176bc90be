// A small program of the kit alone: opens the game's window with the game's
// set-up, draws the pieces, boxes, a triangle and a fading box, and runs until
// the window is closed (or for --frames N). It prints the window's size and
// caption as the window system has them, so a display check can compare.
//
//   kit_window_demo [--frames N] [--save frame.png]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DxLib.h"
#include "DxLibTest.h"

using namespace DxLib;

int main(int argc, char** argv) {
  long frames = -1;
  std::string save;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--save") == 0) save = argv[i + 1];
  }

  SetOutApplicationLogValidFlag(FALSE);
  ChangeWindowMode(TRUE);
  SetDrawScreen(DX_SCREEN_BACK);
  SetGraphMode(999, 639, 32, 60);
  SetMainWindowText("Tarvelle");
  SetMouseDispFlag(TRUE);
  SetWindowSizeChangeEnableFlag(FALSE, TRUE);
  SetWindowUserCloseEnableFlag(FALSE);
  SetDXArchiveExtension("dat");
  SetAlwaysRunFlag(TRUE);
  if (DxLib_Init() != 0) return EXIT_FAILURE;

  const Test::Size size = Test::WindowSize();
  std::printf("window %dx%d caption \"%s\"\n", size.width, size.height, Test::WindowCaption().c_str());
  std::fflush(stdout);

  const int pieces[] = {LoadGraph("image/プロペット（その１）.png"), LoadGraph("image/プロペット（その２）.png"),
                        LoadGraph("image/プロペット（その３）.png"), LoadGraph("image/プロペット（その４）.png"),
                        LoadGraph("image/ゾルベット.png")};
  const int logo = LoadGraph("image/タイトルロゴ.png");

  for (long frame = 0; frames < 0 || frame < frames; ++frame) {
    if (ScreenFlip() != 0 || ProcessMessage() != 0 || ClearDrawScreen() != 0) break;
    if (GetWindowUserCloseFlag(TRUE)) break;
    DrawBox(299, 19, 699, 619, GetColor(40, 40, 60), TRUE);
    DrawBox(299, 19, 699, 619, GetColor(255, 255, 255), FALSE);
    for (int i = 0; i < 5; ++i) DrawExtendGraph(320 + 70 * i, 540, 371 + 70 * i, 591, pieces[i], TRUE);
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    DrawExtendGraphF(249.5f, 60.0f, 749.5f, 260.0f + 10.0f * (frame % 20) / 20.0f, logo, TRUE);
    SetDrawMode(DX_DRAWMODE_NEAREST);
    DrawTriangle(760, 300, 860, 300, 760, 400, GetColor(255, 200, 0), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, static_cast<int>(frame * 4 % 256));
    DrawBox(40, 300, 240, 500, GetColor(0, 160, 255), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
    if (!save.empty() && frames >= 0 && frame == frames - 1) Test::SaveFramePng(save);
  }
  DxLib_End();
  return EXIT_SUCCESS;
}
