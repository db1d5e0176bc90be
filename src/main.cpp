// Tarvelle's entry point: a window of 1000 by 640 at 32-bit colour, captioned
// "Tarvelle". The game takes no command line.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Utility/System/a.hpp"

int main()
{
  try {
    return System("Tarvelle", 1000, 640, 32);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Tarvelle: %s\n", e.what());
    return EXIT_FAILURE;
  } catch (...) {
    // An error of the game that escaped a screen: its report is on standard
    // output, every search of a computer opponent is joined and the window
    // is closed. End here, inside the handler: leaving it would destroy the
    // error object, which would then report itself as solved.
    std::exit(EXIT_FAILURE);
  }
}
