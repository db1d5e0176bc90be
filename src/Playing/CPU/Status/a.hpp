#pragma once
// The status a search shares with its opponent. Both threads write it, so it
// lives in an atomic cell as one of these values; the texts are what the
// debug overlay shows.
#include <string>

enum class StatusOfSearch : unsigned char {
  NotStartedYet,  // no search for the coming pair yet
  Computing,      // a search thread has been started
  Waiting,        // the search's result is there
  Computed,       // the opponent has taken the result
  Ready,          // the pair stands at the chosen column and angle
};

// "not started yet", "computing", "waiting", "computed" or "ready".
const std::string& to_StatusText(const StatusOfSearch& status);
