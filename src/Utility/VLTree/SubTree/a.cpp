#include "Utility/VLTree/SubTree/a_Body.hpp"
