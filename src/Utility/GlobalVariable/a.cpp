#include "Utility/GlobalVariable/a_Body.hpp"
