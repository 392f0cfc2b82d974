// The build of a level database through a temporary file beside the target, in one
// transaction: every level or none.
#include "store/LevelDatabaseBuild.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <sys/stat.h>

#include "store/Connection.h"
#include "store/LevelInsert.h"
#include "store/Schema.h"
#include "store/TemporaryFile.h"

namespace qubrix::store {
namespace {

std::optional<std::string> fillDatabase(const std::vector<LevelLine>& levels, const QByteArray& path) {
  std::string context = "cannot create the level table";
  const auto error = onConnection(path, OpenMode::ReadWrite, [&](QSqlDatabase& db) -> std::optional<StoreError> {
    // The file becomes the target only when complete, so a crash needs no journal on disk.
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"))) return errorOf(pragma.lastError());
    pragma.finish();  // a statement still stepping would keep the commit from happening
    return writeTransaction(db, [&](QSqlDatabase& open) -> std::optional<StoreError> {
      if (auto failure = createLevelTable(open)) return failure;
      LevelInsert insert(open);
      for (const LevelLine& level : levels) {
        context = "cannot store level " + std::to_string(level.levelNumber) + " (line " + std::to_string(level.lineNumber) + ")";
        if (auto failure = insert.insert(level.levelNumber, level.rowCount, level.difficulty, level.diagonal,
                                         level.solution, level.givens)) {
          return failure;
        }
      }
      context = "cannot commit the levels";
      return std::nullopt;
    });
  });
  if (error) return context + ": " + describe(*error);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unplayableLevelSet(const std::vector<LevelLine>& levels) {
  if (levels.empty()) return "the level text holds no level";
  const bool hasLevelOne = std::ranges::any_of(levels, [](const LevelLine& level) { return level.levelNumber == 1; });
  if (!hasLevelOne) return "the level text holds no level 1, which the game opens while none is cleared";
  return std::nullopt;
}

std::optional<std::string> targetFault(const QByteArray& targetPath) {
  struct stat status {};
  if (::lstat(targetPath.constData(), &status) != 0) return std::nullopt;
  if (S_ISLNK(status.st_mode)) return targetPath.toStdString() + " is a symbolic link; name the file it points to";
  if (!S_ISREG(status.st_mode)) return targetPath.toStdString() + " is not a regular file";
  return std::nullopt;
}

std::optional<std::string> buildLevelDatabase(const std::vector<LevelLine>& levels, const QByteArray& targetPath) {
  if (auto fault = unplayableLevelSet(levels)) return fault;
  if (auto fault = targetFault(targetPath)) return fault;
  TemporaryFile temporary(targetPath);
  if (temporary.error()) return temporary.error();
  if (auto error = fillDatabase(levels, temporary.path())) return error;  // the file goes with temporary
  return temporary.keep();
}

}  // namespace qubrix::store
