// Building a level database from the level text: a fresh file, every level inserted by the
// store's own save, without progress. An existing file at the target is replaced only once
// the new one is complete, by renaming it into place.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "store/LevelText.h"

namespace qubrix::store {

// Why the levels cannot make a database the game can start on: none at all, or no level 1,
// which the game opens while nothing is cleared. Nothing when they can.
std::optional<std::string> unplayableLevelSet(const std::vector<LevelLine>& levels);

// Nothing on success, otherwise what went wrong; the target is then left as it was. An
// unplayable level set is refused, and so is a target that exists but is not a regular file.
std::optional<std::string> buildLevelDatabase(const std::vector<LevelLine>& levels, const QByteArray& targetPath);

}  // namespace qubrix::store
