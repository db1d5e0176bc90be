#pragma once
// A random integer from 0 to n inclusive, from the kit's generator.
int Random(const unsigned int& n);
