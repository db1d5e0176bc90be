#include "Utility/VLTree/SubTree/a_Body.hpp"

// The tree is instantiated for its value types in Utility/VLTree/a.cpp.
