// Levels taken in from puzzle files and given out to them: the import adds new levels after the
// highest in one transaction, skipping a level the database already holds; the export reads
// the levels of one size in level order.
// Words: a duplicate is a level of the same size and diagonal rule with the same givens; a new
// level has no progress and an empty game text, as the build of the delivered database writes;
// cells are a board's values row by row, one byte each, 0 for an empty cell.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Board.h"
#include "store/StoreError.h"

namespace qubrix::store {

inline constexpr long long kHighestLevelNumber = 32767;

// The cells of a grid of a size.
std::string cellsOf(const Grid& grid, int rowCount);

// What tells levels apart for the import: size, rule and givens.
std::string levelKey(int rowCount, bool diagonal, std::string_view givenCells);

struct ImportLevel {
  int lineNumber = 0;  // where the puzzle stands in its file
  std::int16_t rowCount = 0;
  bool diagonal = false;
  int difficulty = 1;    // 1 to 9
  std::string givens;    // cells
  std::string solution;  // cells
};

struct ImportedLevel {
  int lineNumber = 0;
  long long levelNumber = 0;  // the new level's number, or the stored level it duplicates, whole
};

struct ImportOutcome {
  std::optional<std::string> error;  // the database was not changed
  std::vector<ImportedLevel> imported;
  std::vector<ImportedLevel> duplicates;
};

// The levels a database holds, by key, and the highest level number (0 for none).
struct StoredKeys {
  long long highest = 0;
  std::unordered_map<std::string, long long> levels;  // a damaged number is kept whole
};

// Read as the game reads, writing nothing; nothing when the database cannot be read, and why.
std::optional<StoredKeys> readStoredKeys(const QByteArray& databasePath, StoreError& error);

// Adds the levels, numbered on from the highest stored level, all or none. The levels stored
// are read again inside the transaction, so an import that landed meanwhile is seen.
ImportOutcome importLevels(const QByteArray& databasePath, const std::vector<ImportLevel>& levels);

struct StoredLevel {
  std::int16_t levelNumber = 0;
  int rowCount = 0;
  QString difficulty;
  bool diagonal = false;
  QString givens;  // board text as stored
};

// Every level in level order, or those of one size when rowCount is not 0; nothing when the
// database cannot be read, with the reason in error. The file is opened as the game reads it, with writing refused.
std::optional<std::vector<StoredLevel>> readStoredLevels(const QByteArray& databasePath, int rowCount, std::string& error);

}  // namespace qubrix::store
