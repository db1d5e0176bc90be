/*
 * Supplies named colours through the registry of named values, each made by the kit's GetColor on
 * its first request, and the colourless value 0.
 */
#include "Utility/Display/Colour/a.hpp"

#include "DxLib.h"
#include "Utility/GlobalVariable/a_Body.hpp"

const unsigned int* to_NamedColour(const std::string& name, const int& red, const int& green,
                                   const int& blue)
{
  return to_GlobalConstant<unsigned int>(name, Construct<unsigned int, unsigned int>,
                                         DxLib::GetColor(red, green, blue));
}

const unsigned int* white()
{
  return to_NamedColour("white", 255, 255, 255);
}

const unsigned int* black()
{
  return to_NamedColour("black", 0, 0, 0);
}

const int& colourless()
{
  // A static, so the reference colourless() returns stays valid for the whole run.
  static const int colour = 0;
  return colour;
}
