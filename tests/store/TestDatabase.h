// Real SQLite files for the store tests: the small fixture level set, raw SQL on a file
// through a connection of the test's own, and the bytes of a file to show it was not touched.
// Fixture levels: 1 and 2 cleared (40 s and 55 s), 3 and 10 not, 2000 a 6-row level; 10 has
// the diagonal rule.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "store/LevelStore.h"
#include "tests/support/RecordingNotices.h"

// Readable values in the messages of failed comparisons.
inline void PrintTo(const QVariant& value, std::ostream* out) {
  *out << (value.isNull() ? std::string("Null") : "\"" + value.toString().toStdString() + "\"");
}

namespace qubrix::testing {

inline constexpr const char* kLevel1Solution = "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3";
inline constexpr const char* kLevel1Givens = "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";
inline constexpr const char* kDiagonalSolution = "1,2,3,4;3,4,1,2;4,3,2,1;2,1,4,3";
inline constexpr const char* kSixRowSolution =
    "1,2,3,4,5,6;4,5,6,1,2,3;2,3,4,5,6,1;5,6,1,2,3,4;3,4,5,6,1,2;6,1,2,3,4,5";

using Bindings = std::initializer_list<std::pair<const char*, QVariant>>;

// The answers of nextLevelNumber: the level that follows, none follows, the lookup failed.
inline std::optional<store::NextLevel> follows(std::int16_t n) { return store::NextLevel{n}; }
inline const std::optional<store::NextLevel> kNoneFollows{store::NextLevel{}};
inline const std::optional<store::NextLevel> kLookupFailed{};

// The overwrite question asked of recorded notices, as the editor asks it of the player.
inline store::ConfirmOverwrite confirmWith(RecordingNotices& notices) {
  return [&notices] { return notices.confirm(store::kOverwriteQuestion); };
}

// A new database at dir/name holding the fixture levels.
QString makeFixtureDatabase(const QTemporaryDir& dir, const QString& name = QStringLiteral("levels.db"));

// Runs one statement on the file; fails the current test when it does not run.
void execSql(const QString& path, const QString& sql, Bindings bindings = {});

// Every row a query selects, each as its values in column order.
std::vector<QVariantList> selectRows(const QString& path, const QString& sql, Bindings bindings = {});

// The progress columns of one level: 通关否, 通关秒数, 通关日期, 说明.
QVariantList progressOf(const QString& path, int levelNumber);

QByteArray fileBytes(const QString& path);

// A file that is readable by everyone and can be replaced by nobody but root, as an unprivileged
// user sees a write-protected level database.
void makeReadOnly(const QString& path);

}  // namespace qubrix::testing
