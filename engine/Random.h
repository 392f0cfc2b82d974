// The generator's source of uniform numbers in [0, 1), each with 53 random bits.
// ClockRandom is the game's: it reseeds from the clock before every draw, mixing in a draw
// counter so that draws within one tick of the clock differ. SeededRandom is reproducible.
#pragma once

#include <cstdint>

namespace qubrix {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;  // uniform in [0, 1)
};

// Every draw reads the calendar clock (seconds; a cheap read, unlike the nanosecond clocks)
// and seeds from it, the draw counter and a nanosecond reading taken when the source was
// made, so that two sources made within the same second differ too.
class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  double next() override;

 private:
  std::uint64_t start_;
  std::uint64_t counter_ = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  double next() override;

 private:
  std::uint64_t state_[4];
};

// A well-mixed 64-bit value from any 64-bit input (splitmix64).
std::uint64_t mix64(std::uint64_t x);

// The top 53 bits of a 64-bit value as a number in [0, 1).
double unitFromBits(std::uint64_t bits);

}  // namespace qubrix
