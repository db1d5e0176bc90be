/*
 * Helpers on texts, each a short loop or a call into the standard library, plus the demangling of
 * type names through the C++ ABI.
 */
#include "Utility/Text/a.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>

bool CheckContainInt(const std::string& s)
{
  for (int i = 0; i < 10; ++i) {
    if (CheckContain(s, std::to_string(i))) {
      return true;
    }
  }
  return false;
}

std::string Sum(const std::list<std::string>& l)
{
  std::string text;
  for (const std::string& s : l) {
    text += s;
  }
  return text;
}

bool Equal(const char* const& a, const char* const& b)
{
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  return std::strcmp(a, b) == 0;
}

std::string to_string(const std::type_info& t)
{
  const char* name = t.name();
  // A leading '*' is not part of the mangled name, so it is stepped over before demangling.
  if (*name == '*') {
    ++name;
  }
  int status = 0;
  // The demangler hands back a malloc'd buffer, freed here on every road.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  if (status != 0 || readable == nullptr) {
    // A name that cannot be demangled comes back as stored, less that '*'.
    return name;
  }
  return readable.get();
}
