// Why a database operation did not do its work, as the store hands it up: a cause the player or
// the author can act on, and the engine's own words for whoever shows the details.
// Words: read-only covers a write-protected file or folder; locked is a lock another program
// held past the wait; the file gone is a file no longer at its path.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>

class QSqlError;

namespace qubrix::store {

enum class FailureCause { readOnly, diskFull, locked, fileGone, notLevelDatabase, noSuchLevel, other };

struct StoreError {
  FailureCause cause = FailureCause::other;
  std::string engineText;  // SQLite's message, or the store's own when SQLite said nothing
};

// The outcome of a write: stored, or the error that kept it from the file.
struct WriteOutcome {
  std::optional<StoreError> error;
  bool stored() const { return !error.has_value(); }
};

// The cause SQLite's result code names; a statement that ran gives other.
StoreError errorOf(const QSqlError& error);

// A failure seen at this path: the file gone whatever the engine said, otherwise the error.
StoreError errorAt(const QByteArray& path, StoreError error);

// The error in the authors' tool's words: the cause, then the engine's text in brackets.
std::string describe(const StoreError& error);

}  // namespace qubrix::store
