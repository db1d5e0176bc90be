#include "Utility/VLTree/a_Body.hpp"
