// The build of a level database through a temporary file next to the target.
#include "store/LevelDatabaseBuild.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/LevelStore.h"
#include "store/NativePath.h"
#include "store/Schema.h"

namespace qubrix::store {
namespace {

// A fresh file has no level to overwrite, and the level text holds each number once; a
// question would be a fault, answered No.
bool refuseOverwrite() { return false; }

QByteArray temporaryPathFor(const QByteArray& targetPath) {
  return targetPath + ".building-" + QByteArray::number(QCoreApplication::applicationPid());
}

std::optional<std::string> fillDatabase(const std::vector<LevelLine>& levels, const QByteArray& path) {
  if (!createLevelDatabase(path)) return "cannot create " + path.toStdString();
  const LevelStore store(path);
  for (const LevelLine& level : levels) {
    if (!store.saveLevelRecord(level.levelNumber, level.rowCount, level.difficulty, level.diagonal, level.solution,
                               level.givens, QString(), QString(), refuseOverwrite)) {
      return "cannot store level " + std::to_string(level.levelNumber) + " (line " + std::to_string(level.lineNumber) +
             ")";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unplayableLevelSet(const std::vector<LevelLine>& levels) {
  if (levels.empty()) return "the level text holds no level";
  const bool hasLevelOne = std::ranges::any_of(levels, [](const LevelLine& level) { return level.levelNumber == 1; });
  if (!hasLevelOne) return "the level text holds no level 1, which the game opens while none is cleared";
  return std::nullopt;
}

std::optional<std::string> buildLevelDatabase(const std::vector<LevelLine>& levels, const QByteArray& targetPath) {
  if (auto fault = unplayableLevelSet(levels)) return fault;
  if (fileKind(targetPath) == FileKind::Other) return targetPath.toStdString() + " is not a regular file";
  const QByteArray temporary = temporaryPathFor(targetPath);
  removeFile(temporary);  // a leftover of an interrupted build by a process of the same id
  if (auto error = fillDatabase(levels, temporary)) {
    removeFile(temporary);
    return error;
  }
  if (std::rename(temporary.constData(), targetPath.constData()) != 0) {
    const std::string reason = std::strerror(errno);
    removeFile(temporary);
    return "cannot replace " + targetPath.toStdString() + ": " + reason;
  }
  return std::nullopt;
}

}  // namespace qubrix::store
