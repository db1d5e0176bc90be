#pragma once
// The opening screen, the first screen of the program: a picture and two
// lines of text; Return leads on to the title.
#include "Utility/System/ModeHandle/a.hpp"

void OpeningMode(ModeHandle& handle);
