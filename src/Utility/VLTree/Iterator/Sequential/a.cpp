#include "Utility/VLTree/Iterator/Sequential/a_Body.hpp"
