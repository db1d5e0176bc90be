/*
 * A key counts as pressed only on the first counted frame it is down.
 */
#include "Utility/Controller/a.hpp"

bool IsPressed(const StateOfKey& keys, const unsigned int& key)
{
  return keys.GetPushTime(key) == 1;
}
