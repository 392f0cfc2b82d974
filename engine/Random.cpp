// The random sources of the generator. Both turn 64 random bits into a number in [0, 1) by
// keeping the top 53, so every double they return is exact and below 1.
// Words: a seed is the 64-bit value a source starts from; mix64 is splitmix64's finaliser.
#include "engine/Random.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <ctime>

namespace qubrix {
namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;  // splitmix64's increment

std::atomic<std::uint64_t> sourcesMade{0};

std::uint64_t nanosecondsNow() {
  const auto steady = std::chrono::steady_clock::now().time_since_epoch();
  const auto system = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count()) ^
         static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(system).count());
}

}  // namespace

std::uint64_t mix64(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

double unitFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

// Two sources made within one tick of the clock, or at readings whose two clocks' mix happens to
// agree, would draw alike: the count of sources made so far keeps their starts apart.
ClockRandom::ClockRandom() : start_(mix64(nanosecondsNow()) ^ mix64(kGolden * ++sourcesMade)) {}

// The seed of each draw is the clock mixed with the count of draws so far: two draws within
// one tick of the clock still start from different seeds.
double ClockRandom::next() {
  ++counter_;
  const std::uint64_t seed = mix64(start_ ^ static_cast<std::uint64_t>(std::time(nullptr))) + counter_ * kGolden;
  return unitFromBits(mix64(seed));
}

SeededRandom::SeededRandom(std::uint64_t seed) {
  // xoshiro256** must not start from all zeros; splitmix64 never gives four zeros in a row.
  for (auto& word : state_) {
    seed += kGolden;
    word = mix64(seed);
  }
}

double SeededRandom::next() {
  const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 45);
  return unitFromBits(result);
}

}  // namespace qubrix
