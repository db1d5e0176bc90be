#pragma once

#include <string>

// A constant text behind a function, so that every caller shares one string
// and compares against it without building a new one. Function-local statics
// are built once even when the search thread and the main thread ask first at
// the same time.
#define TARVELLE_CONSTANT_TEXT(FUNCTION, TEXT) \
  const std::string& FUNCTION()                \
  {                                            \
    static const std::string s = TEXT;         \
    return s;                                  \
  }
