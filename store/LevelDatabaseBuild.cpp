// The build of a level database through a temporary file next to the target.
#include "store/LevelDatabaseBuild.h"

#include <QCoreApplication>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "store/LevelStore.h"
#include "store/Schema.h"

namespace qubrix::store {
namespace {

// A fresh file has no level to overwrite, and the level text holds each number once; a
// question would be a fault, answered No.
bool refuseOverwrite() { return false; }

QString temporaryPathFor(const QString& targetPath) {
  return targetPath + QStringLiteral(".building-") + QString::number(QCoreApplication::applicationPid());
}

std::optional<std::string> fillDatabase(const std::vector<LevelLine>& levels, const QString& path) {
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

std::optional<std::string> buildLevelDatabase(const std::vector<LevelLine>& levels, const QString& targetPath) {
  const QString temporary = temporaryPathFor(targetPath);
  QFile::remove(temporary);  // a leftover of an interrupted build by a process of the same id
  if (auto error = fillDatabase(levels, temporary)) {
    QFile::remove(temporary);
    return error;
  }
  std::error_code renameError;
  std::filesystem::rename(temporary.toStdString(), targetPath.toStdString(), renameError);
  if (renameError) {
    QFile::remove(temporary);
    return "cannot replace " + targetPath.toStdString() + ": " + renameError.message();
  }
  return std::nullopt;
}

}  // namespace qubrix::store
