// Fuzz target: the leading-number reader against the slow reference, and the 16-bit reader
// as exactly the values that fit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/Numbers.h"
#include "tests/fuzz/ReferenceNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::int64_t n = qubrix::leadingNumber(text);
  if (n != qubrix::fuzz::referenceLeadingNumber(text)) std::abort();
  const auto n16 = qubrix::leadingNumber16(text);
  const bool fits = n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max();
  if (n16.has_value() != fits || (fits && *n16 != n)) std::abort();
  return 0;
}
