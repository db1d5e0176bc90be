#include "Utility/VLTree/Iterator/a_Body.hpp"
