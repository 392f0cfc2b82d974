// Moving texts between the engine's UTF-8 std::strings and Qt's QStrings.
#pragma once

#include <QString>
#include <string_view>

namespace qubrix::game {

inline QString qtText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace qubrix::game
