#pragma once
#include <string>

// Whether t occurs in s at any position; the empty text always occurs.
bool CheckContain(const std::string& s, const std::string& t);
