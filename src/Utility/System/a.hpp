#pragma once
// The program's frame: the kit's set-up, the loop that runs once per
// displayed frame, the dispatch of the system mode to its screen and the
// question asked when the user presses the window's close button.
#include "DxLib.h"
#include "Utility/System/ModeHandle/a.hpp"

// The kit calls of the set-up and of every pass of the loop. The frame makes
// them through this table so that a test can watch their order or make one of
// them fail; each entry is the kit's own function unless a test replaced it.
struct SystemKit {
  int (*SetOutApplicationLogValidFlag)(int);
  int (*ChangeWindowMode)(int);
  int (*SetDrawScreen)(int);
  int (*SetGraphMode)(int, int, int, int);
  int (*SetMainWindowText)(const char*);
  int (*SetMouseDispFlag)(int);
  int (*SetWindowSizeChangeEnableFlag)(int, int);
  int (*SetWindowUserCloseEnableFlag)(int);
  int (*SetDXArchiveExtension)(const char*);
  int (*SetAlwaysRunFlag)(int);
  int (*DxLib_Init)();
  int (*DxLib_End)();
  int (*ScreenFlip)();
  int (*ProcessMessage)();
  int (*ClearDrawScreen)(const DxLib::RECT*);

  // The kit's own functions.
  static SystemKit Kit();
};
// The table in use, the kit's own functions until a test changes it.
SystemKit& to_SystemKit();

// Sets up the kit, runs the main loop from the mode "opening" until the mode
// is "finished", the user answers yes to the quit question or the kit fails a
// frame, and shuts the kit down. Returns the program's exit status: 0; 1 when
// the kit could not be started (told on standard error); 130, 143 or 129 when
// SIGINT, SIGTERM or SIGHUP ended the loop. An exception that escapes a screen leaves
// System after the kit was shut down; its report is already on standard
// output. Whatever the way out, every search of a computer opponent has been
// stopped and joined before the kit is shut down, so none is left running
// when System returns or throws.
int System(const char* const& title, const int& width, const int& height, const int& colour_bits);
// The loop of System on a given mode handle, with the kit set up and shut down
// around it.
int System_Body(const char* const& title, const int& width, const int& height, const int& colour_bits,
                ModeHandle& mode);

// The set-up of System up to the archive extension, but with the sizes as
// passed; the game does not call it.
void SetModeOfDxLib(const char* const& title, const int& width, const int& height, const int& colour_bits);

// Calls the screen named by the handle's mode; a name without a screen shows
// the error screen.
void CheckSystemMode(ModeHandle& mode);

// When the user has pressed the window's close button, asks whether to end
// the program and stores the answer in quit; otherwise leaves quit alone.
void CheckCloseWindow(const char* const& title, bool& quit);
