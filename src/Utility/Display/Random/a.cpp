/*
 * Wraps the kit's GetRand, narrowing n to int.
 */
#include "Utility/Display/Random/a.hpp"

#include "DxLib.h"

int Random(const unsigned int& n)
{
  return DxLib::GetRand(static_cast<int>(n));
}
