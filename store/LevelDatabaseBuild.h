// Building a level database from the level text: a fresh file, every level inserted by the
// store's own save, without progress. An existing file at the target is replaced only once
// the new one is complete, by renaming it into place.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "store/LevelText.h"

namespace qubrix::store {

// Nothing on success, otherwise what went wrong; the target is then left as it was.
std::optional<std::string> buildLevelDatabase(const std::vector<LevelLine>& levels, const QString& targetPath);

}  // namespace qubrix::store
