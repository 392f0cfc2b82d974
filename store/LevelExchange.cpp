// The import and export queries. The givens of stored levels are compared as cells read from
// their board text, so that a stored text written differently still matches.
#include "store/LevelExchange.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "engine/BoardText.h"
#include "engine/Difficulty.h"
#include "store/Connection.h"
#include "store/LevelInsert.h"
#include "store/NativePath.h"
#include "store/Schema.h"

namespace qubrix::store {
namespace {

// The column order is a contract with readKeys, which reads the values by position, 0 to 3. No
// ORDER BY is needed, since the keys go into a map and the highest number is taken as a running
// maximum.
constexpr const char* kSelectLevelKeys = "SELECT 关卡号, 行数, 对角线, 数独数据 FROM 关卡表";
// One prepared text serves both uses: with :anySize bound to 1 the size test is true for every
// row, with 0 only rows of :rowCount pass. readStoredLevels reads the columns by position.
constexpr const char* kSelectStoredLevels =
    "SELECT 关卡号, 行数, 难度, 对角线, 数独数据 FROM 关卡表 WHERE :anySize = 1 OR 行数 = :rowCount"
    " ORDER BY 关卡号 ASC";

// The key of a stored level; a text that is no board text of its size keeps its own text and
// so matches no puzzle.
std::string storedKey(int rowCount, bool diagonal, const QString& givens) {
  Grid grid{};
  const std::string text = givens.toStdString();
  // The size is tested first, so a stored size that is no board size never reaches the parser.
  if (!isBoardSize(rowCount) || !parseBoardText(text, grid, rowCount)) return levelKey(rowCount, diagonal, "?" + text);
  return levelKey(rowCount, diagonal, cellsOf(grid, rowCount));
}

// Turns cells back into the 1-based grid, the reverse of cellsOf: at size 9, index 10 lands in row
// 2, column 2 (10 / 9 + 1 and 10 % 9 + 1). The size must not be 0, and the cells must number no
// more than size times size, as nothing here checks the bounds.
QString boardTextOf(std::string_view cells, int rowCount) {
  Grid grid{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    grid[i / static_cast<std::size_t>(rowCount) + 1][i % static_cast<std::size_t>(rowCount) + 1] =
        static_cast<std::int16_t>(cells[i]);
  }
  return QString::fromStdString(writeBoardText(grid, rowCount));
}

// Reads every stored level's key on an open connection; the error, or nothing.
std::optional<StoreError> readKeys(QSqlDatabase& db, StoredKeys& keys) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QString::fromUtf8(kSelectLevelKeys))) return errorOf(query.lastError());
  while (query.next()) {
    const long long number = query.value(0).toLongLong();
    const int rowCount = query.value(1).toInt();
    // When two stored levels share a key, emplace keeps the one read first, and a later duplicate
    // is reported under that number.
    keys.levels.emplace(storedKey(rowCount, query.value(2).toInt() != 0, query.value(3).toString()),
                        number);
    keys.highest = std::max(keys.highest, number);
  }
  // next() answers false at the last row and on a failure alike. Without this test a broken read
  // would pass for a short table, and an import would miss duplicates or reuse a number.
  if (query.lastError().type() != QSqlError::NoError) return errorOf(query.lastError());
  return std::nullopt;
}

QString difficultyText(int level) {
  // Clamped before indexing, so a level outside 1 to 9 takes the nearest text: 12 gives index 8, 0
  // gives index 0.
  return QString::fromUtf8(kDifficultyTexts[static_cast<std::size_t>(std::clamp(level, 1, 9) - 1)]);
}

std::string numbered(std::int16_t levelNumber, int lineNumber) {
  return "level " + std::to_string(levelNumber) + " (line " + std::to_string(lineNumber) + ")";
}

}  // namespace

std::string cellsOf(const Grid& grid, int rowCount) {
  std::string cells;
  cells.reserve(static_cast<std::size_t>(rowCount * rowCount));
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) cells += static_cast<char>(grid[r][c]);
  }
  return cells;
}

std::string levelKey(int rowCount, bool diagonal, std::string_view givenCells) {
  // The braces make a string of two characters, the size as a byte and the rule's letter;
  // parentheses would ask for repeated copies of one character. Empty cells add zero bytes, so a
  // key must be handled with its length and never as a C string.
  std::string key{static_cast<char>(rowCount), diagonal ? 'D' : 'P'};
  key += givenCells;
  return key;
}

std::optional<StoredKeys> readStoredKeys(const QByteArray& databasePath, StoreError& error) {
  StoredKeys keys;
  std::optional<StoreError> failure;
  const bool read = withConnection(databasePath, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA query_only = ON"))) {
      failure = errorOf(query.lastError());
      return false;
    }
    failure = readKeys(db, keys);
    return !failure;
  });
  if (read) return keys;
  // The failure is still unset when the file could not be opened, because the body never ran and
  // withConnection answers only false; the fallback words cover that case.
  error = errorAt(databasePath, failure.value_or(StoreError{FailureCause::other, "cannot open the database"}));
  if (fileKind(databasePath) == FileKind::Other) error = StoreError{FailureCause::other, "not a regular file"};
  return std::nullopt;
}

ImportOutcome importLevels(const QByteArray& databasePath, const std::vector<ImportLevel>& levels) {
  ImportOutcome outcome;
  // Names the step under way and is set before each one, so that whichever return ends the
  // transaction, the error text can say where it stopped.
  std::string context = "cannot begin writing";
  const WriteOutcome written =
      writeInTransaction(databasePath, OpenMode::ReadWrite, [&](QSqlDatabase& db) -> std::optional<StoreError> {
        context = "cannot read the levels";
        StoredKeys stored;
        // The writer transaction has already begun, so no other connection can add a level between
        // this read and the inserts.
        if (auto error = readKeys(db, stored)) return error;
        LevelInsert insert(db);
        context = "cannot store the levels";
        if (insert.prepareError()) return insert.prepareError();
        for (const ImportLevel& level : levels) {
          const std::string key = levelKey(level.rowCount, level.diagonal, level.givens);
          if (const auto found = stored.levels.find(key); found != stored.levels.end()) {
            outcome.duplicates.push_back({level.lineNumber, found->second});
            continue;
          }
          // Tested before the increment, so the cast below always fits: from 32766 one more level
          // gets 32767, and the next new one ends the import and rolls back those before it.
          if (stored.highest >= kHighestLevelNumber) {
            context = "no level number is left above " + std::to_string(stored.highest);
            // Carries no cause and no engine text, which tells the end of importLevels that the
            // context is already the whole message.
            return StoreError{FailureCause::other, {}};
          }
          const auto number = static_cast<std::int16_t>(++stored.highest);
          context = "cannot store " + numbered(number, level.lineNumber);
          if (auto error = insert.insert(number, level.rowCount, difficultyText(level.difficulty),
                                         level.diagonal, boardTextOf(level.solution, level.rowCount),
                                         boardTextOf(level.givens, level.rowCount))) {
            return error;
          }
          // Makes a puzzle repeated later in the same import a duplicate of the level just added.
          stored.levels.emplace(key, number);
          outcome.imported.push_back({level.lineNumber, number});
        }
        // Set for the COMMIT, which runs only after this body has returned.
        context = "cannot commit the levels";
        return std::nullopt;
      });
  if (!written.stored()) {
    // The rollback has undone the inserts, so the numbers collected so far belong to no stored
    // level.
    outcome.imported.clear();
    outcome.duplicates.clear();
    const bool hasCause = written.error->cause != FailureCause::other || !written.error->engineText.empty();
    outcome.error = hasCause ? context + ": " + describe(*written.error) : context;
  }
  return outcome;
}

std::optional<std::vector<StoredLevel>> readStoredLevels(const QByteArray& databasePath, int rowCount, std::string& error) {
  std::vector<StoredLevel> levels;
  std::optional<StoreError> failure;
  std::string context = "cannot open the database";
  const bool read = withConnection(databasePath, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA query_only = ON"))) {
      failure = errorOf(query.lastError());
      return false;
    }
    context = "cannot read the levels";
    if (!query.prepare(QString::fromUtf8(kSelectStoredLevels))) {
      failure = errorOf(query.lastError());
      return false;
    }
    // Both placeholders are bound in either case; for size 0 the second has no effect on which
    // rows pass.
    query.bindValue(QStringLiteral(":anySize"), rowCount == 0 ? 1 : 0);
    query.bindValue(QStringLiteral(":rowCount"), rowCount);
    if (!query.exec()) {
      failure = errorOf(query.lastError());
      return false;
    }
    while (query.next()) {
      levels.push_back({static_cast<std::int16_t>(query.value(0).toInt()), query.value(1).toInt(),
                        query.value(2).toString(), query.value(3).toInt() != 0, query.value(4).toString()});
    }
    if (query.lastError().type() != QSqlError::NoError) {
      failure = errorOf(query.lastError());
      return false;
    }
    return true;
  });
  // Rows gathered before a failure are dropped, so a caller gets the full list or none.
  if (read) return levels;
  error = context + ": " + describe(errorAt(databasePath, failure.value_or(StoreError{FailureCause::other, {}})));
  return std::nullopt;
}

}  // namespace qubrix::store
