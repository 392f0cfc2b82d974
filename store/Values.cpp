// Conversion of stored values into the numbers the game uses.
#include "store/Values.h"

#include <cmath>

#include "engine/Numbers.h"

namespace qubrix::store {

std::optional<std::int64_t> wholeNumber(const QVariant& value) {
  if (value.isNull()) return std::nullopt;
  switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt: {
      bool ok = false;
      const qlonglong n = value.toLongLong(&ok);
      return ok ? std::optional<std::int64_t>(n) : std::nullopt;
    }
    case QMetaType::Double: {
      const double d = value.toDouble();
      // Far beyond every range a caller checks, and still convertible without overflow.
      constexpr double kLimit = 4.0e18;
      if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > kLimit) return std::nullopt;
      return static_cast<std::int64_t>(d);
    }
    default:
      return std::nullopt;
  }
}

std::optional<std::int16_t> wholeNumber16(const QVariant& value) {
  const auto n = wholeNumber(value);
  return n ? toInt16(*n) : std::nullopt;
}

}  // namespace qubrix::store
