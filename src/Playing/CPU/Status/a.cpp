/*
 * Maps each search status to the text the debug overlay shows.
 */
#include "Playing/CPU/Status/a.hpp"

const std::string& to_StatusText(const StatusOfSearch& status)
{
  static const std::string texts[] = {"not started yet", "computing", "waiting", "computed",
                                      "ready"};
  // The array follows the enum's declaration order, so the enum's underlying value indexes it
  // directly.
  return texts[static_cast<unsigned int>(status)];
}
