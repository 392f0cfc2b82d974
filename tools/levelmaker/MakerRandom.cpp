// splitmix64, and numbers below a bound by remainder (the bias, below 2^-50, does not matter here).
#include "tools/levelmaker/MakerRandom.h"

namespace qubrix::levelmaker {

std::uint64_t MakerRandom::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int MakerRandom::below(int bound) {
  return static_cast<int>(next() % static_cast<std::uint64_t>(bound));
}

}  // namespace qubrix::levelmaker
