// The level table 关卡表 and every SQL text the store runs, in SQLite's dialect, in one place.
// Words: a Yes/No column holds -1 for true and 0 for false; 通关日期 is text in kDateFormat,
// local time; "no progress" is 通关否 0, 通关秒数 0, 通关日期 kNoClearDate and an empty 说明.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include <optional>

#include "engine/Difficulty.h"
#include "store/StoreError.h"

class QSqlDatabase;

namespace qubrix::store {

inline constexpr int kYes = -1;
inline constexpr int kNo = 0;
inline constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char* kNoClearDate = "2000-01-01 00:00:00";
inline constexpr const char* kDefaultDatabaseFile = "Tamrix82.db";

// The only values 难度 may hold are the difficulty list's texts, kDifficultyTexts.

// The eleven columns in table order (通关否, 通关秒数, 通关日期, 关卡号, 行数, 难度, 对角线, 正确数据,
// 数独数据, 游戏数据, 说明); the row queries select them in this order, so a column's position in
// a selected row is its value here.
enum class Column {
  cleared,
  seconds,
  clearDate,
  levelNumber,
  rowCount,
  difficulty,
  diagonal,
  solutionText,
  givensText,
  gameText,
  note
};

// The text columns keep the sizes of the Access fields they stand for (难度 20, 说明 50), so an
// over-long value fails its write there too. No column refuses Null: the reader checks.
inline constexpr const char* kCreateLevelTable =
    "CREATE TABLE 关卡表 ("
    " 通关否 INTEGER,"
    " 通关秒数 INTEGER,"
    " 通关日期 TEXT,"
    " 关卡号 INTEGER NOT NULL,"
    " 行数 INTEGER,"
    " 难度 TEXT CHECK (length(难度) <= 20),"
    " 对角线 INTEGER,"
    " 正确数据 TEXT,"
    " 数独数据 TEXT,"
    " 游戏数据 TEXT,"
    " 说明 TEXT CHECK (length(说明) <= 50),"
    " CONSTRAINT PrimaryKey PRIMARY KEY (关卡号))";

// The cleared levels by number: the level list's query reads this index alone instead of
// every row. It changes no answer, only the way to it.
inline constexpr const char* kCreateClearedLevelsIndex =
    "CREATE INDEX ClearedLevels ON 关卡表 (关卡号) WHERE 通关否 = -1";

inline constexpr const char* kSelectLevel =
    "SELECT 通关否, 通关秒数, 通关日期, 关卡号, 行数, 难度, 对角线, 正确数据, 数独数据, 游戏数据, 说明"
    " FROM 关卡表 WHERE 关卡号 = :levelNumber";

inline constexpr const char* kSelectAllLevels =
    "SELECT 通关否, 通关秒数, 通关日期, 关卡号, 行数, 难度, 对角线, 正确数据, 数独数据, 游戏数据, 说明"
    " FROM 关卡表 ORDER BY 关卡号 ASC";

inline constexpr const char* kInsertLevel =
    "INSERT INTO 关卡表 (通关否, 通关秒数, 通关日期, 关卡号, 行数, 难度, 对角线, 正确数据, 数独数据, 游戏数据, 说明)"
    " VALUES (:cleared, :seconds, :date, :levelNumber, :rowCount, :difficulty, :diagonal, :solution, :givens,"
    " :game, :note)";

inline constexpr const char* kOverwriteLevel =
    "UPDATE 关卡表 SET 行数 = :rowCount, 难度 = :difficulty, 对角线 = :diagonal, 正确数据 = :solution,"
    " 数独数据 = :givens, 游戏数据 = :game, 说明 = :note WHERE 关卡号 = :levelNumber";

inline constexpr const char* kSelectNextLevel =
    "SELECT 关卡号 FROM 关卡表 WHERE 关卡号 > :levelNumber ORDER BY 关卡号 ASC LIMIT 1";

inline constexpr const char* kSelectClearedLevels =
    "SELECT 关卡号 FROM 关卡表 WHERE 通关否 = -1 ORDER BY 关卡号 DESC LIMIT 500";

inline constexpr const char* kSelectProgress =
    "SELECT 通关否, 通关秒数, 通关日期, 关卡号, 说明 FROM 关卡表 WHERE 关卡号 = :levelNumber";

inline constexpr const char* kUpdateProgress =
    "UPDATE 关卡表 SET 通关否 = :cleared, 通关秒数 = :seconds, 通关日期 = :date, 说明 = :note"
    " WHERE 关卡号 = :levelNumber";

inline constexpr const char* kCountLevels = "SELECT COUNT(*) FROM 关卡表";

inline constexpr const char* kResetAllProgress =
    "UPDATE 关卡表 SET 通关否 = :cleared, 通关秒数 = :seconds, 通关日期 = :date, 说明 = :note";

// The most rows the progress reset handles: its row count is a 16-bit number.
inline constexpr long long kMaxResetRows = 32767;

// Creates a new database file holding the empty level table. Fails (false) when a file
// already exists at the path or cannot be written; a file it fails to finish is removed.
bool createLevelDatabase(const QByteArray& path);

// Creates the level table and its index on an open connection; the statement's error, or
// nothing.
std::optional<StoreError> createLevelTable(QSqlDatabase& db);

// Adds the index of the cleared levels to a database being made. A file made before it existed
// goes without: the game changes nothing on a player's file beyond the rows it writes, and the
// list's query answers the same either way.
bool addClearedLevelsIndex(QSqlDatabase& db);

}  // namespace qubrix::store
