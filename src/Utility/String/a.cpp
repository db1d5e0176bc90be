/*
 * Whether t occurs in s, found by searching for its first occurrence.
 */
#include "Utility/String/a.hpp"

bool CheckContain(const std::string& s, const std::string& t)
{
  return s.find(t) != std::string::npos;
}
