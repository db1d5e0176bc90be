// A seeded player for benchmarks of a field: it mostly pushes down and
// spreads its pairs to the right, with a tap of a rotation or a switch now
// and then, through the kit's key script and the keyboard's count.
#pragma once

#include <random>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Utility/Controller/Key/a.hpp"

namespace bench_support {

class KeyPlayer {
public:
  explicit KeyPlayer(const unsigned int seed) : m_random(seed) {}

  void PressKeys()
  {
    if (m_left == 0) {
      const int keys[] = {DxLib::KEY_INPUT_DOWN, DxLib::KEY_INPUT_DOWN, DxLib::KEY_INPUT_RIGHT,
                          DxLib::KEY_INPUT_LEFT, DxLib::KEY_INPUT_C, DxLib::KEY_INPUT_Z,
                          DxLib::KEY_INPUT_X};
      m_key = keys[std::uniform_int_distribution<int>(0, 6)(m_random)];
      m_left = std::uniform_int_distribution<int>(2, 20)(m_random);
    }
    --m_left;
    DxLib::Test::SetKeyScript({m_left % 2 == 0 ? std::vector<int>{m_key} : std::vector<int>{}});
    SingletonType<KeyBoard>::GetUniqueObject().Count();
  }

private:
  std::mt19937 m_random;
  int m_key = 0;
  int m_left = 0;
};

}  // namespace bench_support
