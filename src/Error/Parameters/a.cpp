/*
 * Writes one finished parameters line through IndicateLine.
 */
#include "Error/Parameters/a_Body.hpp"

#include "Error/a.hpp"

void IndicateParameters_Body(const std::string& line)
{
  IndicateLine(line);
}
