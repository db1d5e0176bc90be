#pragma once
// The error screen: the screen of every system mode that names no screen. It
// shows the handle's report (see ModeHandle::Alert) until Return ends the
// program.
#include "Utility/System/ModeHandle/a.hpp"

void ErrorMode(ModeHandle& mode);
