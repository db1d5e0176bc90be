#include "Utility/System/a.hpp"

#include <cstdio>
#include <string>

#include "Opening/a.hpp"
#include "Playing/a.hpp"
#include "Title/a.hpp"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/System/Error/a.hpp"

SystemKit SystemKit::Kit()
{
  return SystemKit{
      &DxLib::SetOutApplicationLogValidFlag,
      &DxLib::ChangeWindowMode,
      &DxLib::SetDrawScreen,
      &DxLib::SetGraphMode,
      &DxLib::SetMainWindowText,
      &DxLib::SetMouseDispFlag,
      &DxLib::SetWindowSizeChangeEnableFlag,
      &DxLib::SetWindowUserCloseEnableFlag,
      &DxLib::SetDXArchiveExtension,
      &DxLib::SetAlwaysRunFlag,
      &DxLib::DxLib_Init,
      &DxLib::DxLib_End,
      &DxLib::ScreenFlip,
      &DxLib::ProcessMessage,
      &DxLib::ClearDrawScreen,
  };
}

SystemKit& to_SystemKit()
{
  static SystemKit kit = SystemKit::Kit();
  return kit;
}

namespace {

// The set-up shared by System and SetModeOfDxLib, up to the archive
// extension; they differ only in the graphics mode they ask for.
void SetUpKit_Body(const SystemKit& kit, const char* const& title, const int& graph_width,
                   const int& graph_height, const int& colour_bits)
{
  kit.SetOutApplicationLogValidFlag(FALSE);
  kit.ChangeWindowMode(TRUE);
  kit.SetDrawScreen(DxLib::DX_SCREEN_BACK);
  kit.SetGraphMode(graph_width, graph_height, colour_bits, 60);
  kit.SetMainWindowText(title);
  kit.SetMouseDispFlag(TRUE);
  kit.SetWindowSizeChangeEnableFlag(FALSE, TRUE);
  kit.SetWindowUserCloseEnableFlag(FALSE);
  kit.SetDXArchiveExtension("dat");
}

// One pass of the loop after the frame calls; false when the loop is over.
bool UpdateSystem_Body(const char* const& title, ModeHandle& mode, bool& quit)
{
  if (mode.m_mode == "finished" || quit) {
    return false;
  }
  SingletonType<KeyBoard>::GetUniqueObject().Count();
  CheckSystemMode(mode);
  CheckCloseWindow(title, quit);
  return true;
}

}  // namespace

int System(const char* const& title, const int& width, const int& height, const int& colour_bits)
{
  ModeHandle mode("SystemMode", "opening");
  return System_Body(title, width, height, colour_bits, mode);
}

int System_Body(const char* const& title, const int& width, const int& height, const int& colour_bits,
                ModeHandle& mode)
{
  const SystemKit kit = to_SystemKit();
  // The graphics mode is one pixel smaller than asked each way: 999 by 639
  // for the window of 1000 by 640, which every screen's layout assumes.
  SetUpKit_Body(kit, title, width - 1, height - 1, colour_bits);
  kit.SetAlwaysRunFlag(TRUE);
  if (kit.DxLib_Init() != 0) {
    // Without a window there is nothing to play; say so rather than end as
    // if the player had quit.
    std::fprintf(stderr, "%s: the kit could not be started\n", DxLib::ToTerminalText(title).c_str());
    kit.DxLib_End();
    return 1;
  }

  // Whatever ends the loop, every search of a computer opponent is stopped
  // and joined first: none may outlive the loop and still run while the
  // program's objects are destroyed at exit.
  const auto end = [&kit] {
    QuitPlayingMode();
    kit.DxLib_End();
  };
  bool quit = false;
  try {
    // Each pass shows what the last one drew, then draws the next frame into
    // the cleared back buffer; a failing frame call stops the ones behind it.
    while (kit.ScreenFlip() == 0 && kit.ProcessMessage() == 0 && kit.ClearDrawScreen(nullptr) == 0) {
      if (!UpdateSystem_Body(title, mode, quit)) {
        break;
      }
    }
  } catch (...) {
    // An error that escapes a screen ends the program. Its report is on
    // standard output already; shut the window properly and let the caller
    // end the process.
    end();
    throw;
  }
  // SIGINT, SIGTERM and SIGHUP end the loop like a quit; the status then says
  // so, as a shell expects of a program such a signal ended: 128 plus its
  // number.
  const int signal = DxLib::GetTerminationSignal();
  end();
  return signal != 0 ? 128 + signal : 0;
}

void SetModeOfDxLib(const char* const& title, const int& width, const int& height, const int& colour_bits)
{
  SetUpKit_Body(to_SystemKit(), title, width, height, colour_bits);
}

void CheckSystemMode(ModeHandle& mode)
{
  if (mode.m_mode == "opening") {
    OpeningMode(mode);
  } else if (mode.m_mode == "title") {
    TitleMode(mode);
  } else if (mode.m_mode == "playing") {
    PlayingMode(mode);
  } else {
    ErrorMode(mode);
  }
}

void CheckCloseWindow(const char* const& title, bool& quit)
{
  static const HWND MainWindowHandle = DxLib::GetMainWindowHandle();
  if (DxLib::GetWindowUserCloseFlag(TRUE) == 0) {
    return;
  }
  const std::string question = std::string(title) + "を終了しますか？";
  quit = MessageBoxA(MainWindowHandle, question.c_str(), title, MB_YESNO) == IDYES;
}
