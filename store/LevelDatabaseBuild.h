// Building a level database from the level text: a fresh file, every level inserted without
// progress in one transaction. The file is made beside the target under a random name
// (store/TemporaryFile.h) and replaces an existing target only once complete, by a rename that
// keeps the target's mode. A target that is a symbolic link is refused: the link is never
// replaced by a file, nor is the file it names written through it.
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

// Why the target cannot be built over: a symbolic link, or something else than a regular file
// (a folder, a FIFO, a device); nothing for a regular file or nothing at all.
std::optional<std::string> targetFault(const QByteArray& targetPath);

// Nothing on success, otherwise what went wrong; the target is then left as it was and no
// temporary file remains. An unplayable level set and a target with a fault are refused.
std::optional<std::string> buildLevelDatabase(const std::vector<LevelLine>& levels, const QByteArray& targetPath);

}  // namespace qubrix::store
