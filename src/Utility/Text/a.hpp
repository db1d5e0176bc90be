#pragma once
// Small utilities on texts. CheckContain, the test the error reports use,
// comes with them.
#include <list>
#include <string>
#include <typeinfo>

#include "Utility/String/a.hpp"

// Whether s holds a decimal digit.
bool CheckContainInt(const std::string& s);
// The texts of l joined in order with nothing between them.
std::string Sum(const std::list<std::string>& l);
// Whether two texts have the same characters. A null pointer equals only
// another null pointer.
bool Equal(const char* const& a, const char* const& b);
// The readable name of a type ("Angle"); the stored name when it cannot be
// read.
std::string to_string(const std::type_info& t);
