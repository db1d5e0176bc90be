#include "Utility/Mod/a_Body.hpp"

// The game turns pieces by degrees; this is the one modulus it uses.
template class Mod<360>;
