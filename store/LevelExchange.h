// Levels taken in from puzzle files and given out to them: the import adds new levels after the
// highest in one transaction, skipping a level the database already holds; the export reads
// the levels of one size in level order.
// Words: a duplicate is a level of the same size and diagonal rule with the same givens; a new
// level has no progress and an empty game text, as the build of the delivered database writes.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qubrix::store {

struct ImportLevel {
  int lineNumber = 0;  // where the puzzle stands in its file
  std::int16_t rowCount = 0;
  bool diagonal = false;
  QString difficulty;  // one of the nine difficulty texts
  QString solution;    // board text
  QString givens;      // board text
};

struct ImportedLevel {
  int lineNumber = 0;
  std::int16_t levelNumber = 0;  // the new level's number, or the level it duplicates
};

struct ImportOutcome {
  std::optional<std::string> error;  // the database was not changed
  std::vector<ImportedLevel> imported;
  std::vector<ImportedLevel> duplicates;
};

// Adds the levels, numbered on from the highest stored level, all or none.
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
