#include "Utility/VLArray/a_Body.hpp"
