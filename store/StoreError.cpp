// SQLite's primary result codes sorted into the causes a user can act on.
#include "store/StoreError.h"

#include <QSqlError>

#include "store/NativePath.h"

namespace qubrix::store {
namespace {

// SQLite's primary result codes (the low byte of an extended one).
enum SqliteCode : int {
  kError = 1,
  kPermission = 3,
  kBusy = 5,
  kLocked = 6,
  kReadOnly = 8,
  kCorrupt = 11,
  kFull = 13,
  kCannotOpen = 14,
  kNotADatabase = 26,
};

FailureCause causeOf(int code) {
  switch (code) {
    case kPermission:
    case kReadOnly:
      return FailureCause::readOnly;
    case kBusy:
    case kLocked:
      return FailureCause::locked;
    case kFull:
      return FailureCause::diskFull;
    // The plain error code stands for a failed statement in general; it is read here as the file
    // lacking the expected table.
    case kError:  // among others "no such table"
    case kCorrupt:
    case kNotADatabase:
      return FailureCause::notLevelDatabase;
    case kCannotOpen:
    default:
      return FailureCause::other;
  }
}

const char* causeText(FailureCause cause) {
  switch (cause) {
    case FailureCause::readOnly: return "the database is read-only";
    case FailureCause::diskFull: return "the disk is full";
    case FailureCause::locked: return "the database is locked by another program";
    case FailureCause::fileGone: return "the database file is gone";
    case FailureCause::notLevelDatabase: return "not a level database";
    case FailureCause::noSuchLevel: return "no such level";
    case FailureCause::other: break;
  }
  return "the database failed";
}

}  // namespace

StoreError errorOf(const QSqlError& error) {
  bool isNumber = false;
  // An extended code keeps its primary code in the low byte: 517, a busy snapshot, & 0xff is 5, so
  // the cause is locked. An empty or non-numeric code leaves isNumber false and the cause becomes
  // other.
  const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
  const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return {isNumber ? causeOf(code) : FailureCause::other, text.trimmed().toStdString()};
}

StoreError errorAt(const QByteArray& path, StoreError error) {
  // The path is looked at after the failure, and only the cause changes; the engine's text stays
  // for the details.
  if (fileKind(path) == FileKind::Missing) error.cause = FailureCause::fileGone;
  return error;
}

std::string describe(const StoreError& error) {
  std::string text = causeText(error.cause);
  // Text equal to the cause is not said twice: noSuchLevel with the engine text "no such level"
  // stays just "no such level".
  if (!error.engineText.empty() && error.engineText != text) text += " (" + error.engineText + ")";
  return text;
}

}  // namespace qubrix::store
