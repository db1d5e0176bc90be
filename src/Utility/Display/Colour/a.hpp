#pragma once
// The named colours. They live in the registry of named values, so every
// caller asking for a name shares one value, fixed by the first request.
// The colour 0 (colourless()) means "draw nothing" for every drawable of the
// toolkit; the kit never returns 0 for a real colour, black included.
#include <string>

const unsigned int* white();
const unsigned int* black();
const int& colourless();

// The registry constant of that name, made from GetColor(red, green, blue)
// on its first request.
const unsigned int* to_NamedColour(const std::string& name, const int& red, const int& green,
                                   const int& blue);
