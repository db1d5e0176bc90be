#pragma once
// What a search reads of its field, copied on the main thread when the
// search starts: the search thread never reads the live field, which the
// main thread goes on playing meanwhile.
#include "Utility/VLArray/a.hpp"

class GameStatusOfTarvelle;

// One queued pair: the images (colours) of its two pieces. An obstacle
// pair's pieces both show the obstacle, which the erase rule never matches,
// so the search needs to know nothing more of it.
class PairOfSnapshot {
public:
  int m_axis;    // the axis piece
  int m_second;  // the other piece

  PairOfSnapshot();
  PairOfSnapshot(const int& axis, const int& second);
};

class SnapshotOfGameStatus {
public:
  VLArray<VLArray<int>> m_image;     // the image grid, 13 rows of 8, [row][column]
  VLArray<PairOfSnapshot> m_pairs;   // the five queued pairs, current pair first
  VLArray<const int> m_image_table;  // the four colours, then the obstacle
  int point;                         // the score counter

  // An empty grid, no pair, no image, point 0.
  SnapshotOfGameStatus();
};

// Everything the search reads of the field, as it stands now. Call it on the
// thread that plays the field, between two of its frames.
SnapshotOfGameStatus to_SnapshotOfGameStatus(const GameStatusOfTarvelle& field);
