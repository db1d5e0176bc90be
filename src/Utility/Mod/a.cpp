#include "Utility/Mod/a_Body.hpp"
