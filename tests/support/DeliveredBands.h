// The bands of the delivered levels: which numbers exist, and the size, difficulty and
// diagonal rule each band has. Both the level text and the built database are held to it.
#pragma once

#include <array>
#include <cstddef>

namespace qubrix::testing {

struct DeliveredBand {
  int first;
  int last;
  int rowCount;
  const char* difficulty;
  bool diagonal;
};

inline constexpr std::array<DeliveredBand, 8> kDeliveredBands{{
    {1, 5, 4, " 1 级", false},        {6, 10, 4, " 2 级", true},        {2000, 2010, 6, " 2 级", false},
    {2600, 2605, 6, " 3 级", true},   {5000, 5025, 9, " 5 级", false},  {5026, 5035, 9, " 6 级", false},
    {5600, 5615, 9, " 6 级", true},   {9000, 9009, 16, " 9 级", false},
}};

inline constexpr std::size_t kDeliveredLevels = 89;

}  // namespace qubrix::testing
