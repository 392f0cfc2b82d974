// Counting the set bits of a word (32 bits, or 64 with countBits64) with the processor's POPCNT
// instruction where it has one, chosen at run time, so that one binary built for any x86-64
// still uses it; elsewhere, and before the processor has been asked, the library's count.
// Words: the processor is asked once, during the program's start-up.
#pragma once

#include <bit>
#include <cstdint>

namespace qubrix {

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__POPCNT__)
inline const bool kProcessorHasPopcnt = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("popcnt") != 0;
}();

inline int countBits64(std::uint64_t word) {
  if (kProcessorHasPopcnt) {
    std::uint64_t count;
    __asm__("popcntq %1, %0" : "=r"(count) : "rm"(word) : "cc");
    return static_cast<int>(count);
  }
  return std::popcount(word);
}
#else
inline int countBits64(std::uint64_t word) { return std::popcount(word); }
#endif

// A 32-bit word counts as the 64-bit word it widens to.
inline int countBits(std::uint32_t word) { return countBits64(word); }

}  // namespace qubrix
