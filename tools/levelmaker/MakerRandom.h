// The level maker's own seeded random numbers (splitmix64), kept here so that the delivered
// levels depend only on the seed and this file, never on a library's shuffle or distribution.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace qubrix::levelmaker {

class MakerRandom {
 public:
  explicit MakerRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // A number in 0..bound-1; bound ≥ 1.
  int below(int bound);

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(below(i + 1))]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace qubrix::levelmaker
