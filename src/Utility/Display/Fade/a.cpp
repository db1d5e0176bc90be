#include "Utility/Display/Fade/a_Body.hpp"
