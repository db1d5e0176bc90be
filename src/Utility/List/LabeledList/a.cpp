/*
 * Ends the tuple recursions: an empty tuple always matches and prints "( )".
 */
#include "Utility/List/LabeledList/a_Body.hpp"

bool Equal(const DirectProduct<>&)
{
  return true;
}

std::string to_string(const DirectProduct<>&)
{
  return "( )";
}
