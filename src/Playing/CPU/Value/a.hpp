#pragma once
// The value of a strategy: a path of placements from the current pair down to
// a leaf of the search tree, judged by its chains, their timing and the
// weight of the pieces it leaves on the field.
//
// All numbers are unsigned 32-bit; an unset t or w is all ones, so it counts
// as the largest value in every comparison.
#include <cstdint>

class ValueOfStrategy {
public:
  static constexpr std::uint32_t m_unset = 0xFFFFFFFFu;

  std::uint32_t mc;  // largest chain count of one placement on the path
  std::uint32_t ac;  // sum of the chain counts of the path
  std::uint32_t t;   // position on the path of the first largest chain; 3 when none
  std::uint32_t w;   // weight of the strategy's final field; lower is better
  bool not_behind;   // the field's score counter was not negative
  // The level of the search that made the value: always the m_level of that
  // search, which the timing rule of Less reads.
  const unsigned int* level;

  // An initialised value of the search whose level is given.
  explicit ValueOfStrategy(const unsigned int& owner_level);
  // The empty value a list keeps beside its elements: level 0, which no
  // search owns.
  ValueOfStrategy();
  // A copy keeps the level of the value it was copied from.
  ValueOfStrategy(const ValueOfStrategy& other) = default;
  // Copies everything but the level: a value that lives in a search keeps
  // referring to its own search's level.
  ValueOfStrategy& operator=(const ValueOfStrategy& other);

  // mc and ac 0, t and w unset, not_behind = flag; the level stays.
  void Initialise(const bool& flag);

  // Whether the search prefers b to a. The search keeps a best value and
  // replaces it by v exactly when Less(best, v), so among equal values the
  // earliest stays. This is not a strict weak ordering (its first rule looks
  // at b alone): never hand it to a standard sort or max.
  static bool Less(const ValueOfStrategy& a, const ValueOfStrategy& b);
};
