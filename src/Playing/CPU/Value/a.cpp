#include "Playing/CPU/Value/a.hpp"

namespace {

// The level of a value that no search made.
const unsigned int kNoLevel = 0;

}  // namespace

ValueOfStrategy::ValueOfStrategy(const unsigned int& owner_level)
    : mc(0), ac(0), t(m_unset), w(m_unset), not_behind(true), level(&owner_level)
{
}

ValueOfStrategy::ValueOfStrategy() : ValueOfStrategy(kNoLevel)
{
}

ValueOfStrategy& ValueOfStrategy::operator=(const ValueOfStrategy& other)
{
  mc = other.mc;
  ac = other.ac;
  t = other.t;
  w = other.w;
  not_behind = other.not_behind;
  return *this;
}

void ValueOfStrategy::Initialise(const bool& flag)
{
  mc = 0;
  ac = 0;
  t = m_unset;
  w = m_unset;
  not_behind = flag;
}

bool ValueOfStrategy::Less(const ValueOfStrategy& a, const ValueOfStrategy& b)
{
  // A strategy that leaves no weight at all beats any that does.
  if (b.w == 0 && a.w != 0) {
    return true;
  }
  if (a.mc != b.mc) {
    return a.mc < b.mc;
  }
  if (a.ac != b.ac) {
    return a.ac < b.ac;
  }
  // Equal chains: the timing of the first largest chain. While that chain is
  // short for the level (and the field is not behind at levels 3 and 4) the
  // later one is preferred, so that the opponent goes on building; a long
  // chain, or a field behind at levels 3 and 4, fires as soon as it can.
  if (a.t < b.t) {
    if (b.t == m_unset) {
      return false;
    }
    const unsigned int L = *b.level;
    return b.mc < L && (L <= 2 || b.not_behind);
  }
  if (a.t > b.t) {
    if (a.t == m_unset) {
      return true;
    }
    const unsigned int L = *a.level;
    return a.mc >= L || (L > 2 && !a.not_behind);
  }
  return b.w < a.w;
}
