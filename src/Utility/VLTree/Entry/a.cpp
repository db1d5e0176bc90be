#include "Utility/VLTree/Entry/a_Body.hpp"
