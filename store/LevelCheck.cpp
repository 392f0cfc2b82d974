// The level check. The rules check is the game's own (the first fault names the line or
// block); the count of solutions comes from the exact solver, stopping at two.
#include "store/LevelCheck.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "engine/Rules.h"
#include "engine/Solver.h"
#include "store/Connection.h"
#include "store/LevelRow.h"
#include "store/NativePath.h"
#include "store/Schema.h"
#include "store/StoreError.h"
#include "store/Values.h"

namespace qubrix::store {
namespace {

constexpr const char* kUnknown = "-";

std::string joinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : "\t") + fields[i];
  return line;
}

std::string rawText(const QVariant& value) { return value.isNull() ? kUnknown : value.toString().trimmed().toStdString(); }

std::vector<std::string> solutionFaults(const LevelRecord& level) {
  std::vector<std::string> faults;
  const int n = level.rowCount;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      if (level.solution[r][c] == 0) {
        faults.push_back("solution incomplete: cell (" + std::to_string(r) + ", " + std::to_string(c) + ") is empty");
        return faults;
      }
    }
  }
  Board board;
  board.rowCount = level.rowCount;
  board.boardGrid = level.solution;
  board.diagonal = level.diagonal;
  if (const auto fault = Rules(board).firstFault()) faults.push_back("solution breaks a rule: " + fault->text);
  return faults;
}

std::vector<std::string> givensFaults(const LevelRecord& level) {
  std::vector<std::string> faults;
  for (int r = 1; r <= level.rowCount; ++r) {
    for (int c = 1; c <= level.rowCount; ++c) {
      const int given = level.puzzle[r][c];
      if (given != 0 && given != level.solution[r][c]) {
        faults.push_back("given " + std::to_string(given) + " at (" + std::to_string(r) + ", " + std::to_string(c) +
                         ") disagrees with the solution's " + std::to_string(level.solution[r][c]));
      }
    }
  }
  return faults;
}

int countGivens(const LevelRecord& level) {
  int count = 0;
  for (int r = 1; r <= level.rowCount; ++r) {
    for (int c = 1; c <= level.rowCount; ++c) count += level.puzzle[r][c] != 0 ? 1 : 0;
  }
  return count;
}

// The game reads a Null in these as false or empty, and anything in 对角线 but a stored true
// as false, but nothing the store writes holds one.
std::vector<std::string> storedFormFaults(const QSqlRecord& row) {
  std::vector<std::string> faults;
  for (const Column column : {Column::diagonal, Column::gameText, Column::note}) {
    const int index = static_cast<int>(column);
    if (row.value(index).isNull()) faults.push_back(row.fieldName(index).toStdString() + " is Null");
  }
  const QVariant diagonal = row.value(static_cast<int>(Column::diagonal));
  const auto flag = wholeNumber(diagonal);
  if (!diagonal.isNull() && (!flag || (*flag != kYes && *flag != kNo))) {
    faults.push_back("对角线 holds \"" + diagonal.toString().toStdString() + "\", neither true (-1) nor false (0)");
  }
  return faults;
}

std::string solutionCountFault(const CountOutcome& count) {
  if (!count.decided) {
    return "the exact solver gave up after " + std::to_string(count.effort.guesses) + " guesses: the solutions are undecided";
  }
  const int solutions = count.solutions;
  if (solutions == 0) return "the givens have no solution";
  if (solutions > 1) return "the givens have more than one solution";
  return {};
}

// The game opens level 1 while nothing is cleared; its fault goes where the level would stand.
class LevelOneWatch {
 public:
  void see(const QSqlRecord& row, LevelCheckReport& report) {
    const auto number = wholeNumber(row.value(static_cast<int>(Column::levelNumber)));
    if (done_ || !number || *number < 1) return;
    if (*number != 1) report.faultLines.push_back(kMissing);
    done_ = true;
  }
  void finish(LevelCheckReport& report) {
    if (!done_) report.faultLines.push_back(kMissing);
  }

 private:
  static constexpr const char* kMissing = "1: no such level, and the game opens level 1 while none is cleared";
  bool done_ = false;
};

// A lock is no damage: the file is in use, and the check may be run again. A read-only file
// is none either: a journal an interrupted write left beside it needs writing to roll back.
std::string engineFault(const std::string& what, const QSqlError& error) {
  const StoreError cause = errorOf(error);
  switch (cause.cause) {
    case FailureCause::locked:
      return "the database is locked or busy: another program holds it (" + cause.engineText + ")";
    case FailureCause::readOnly:
      return describe(cause) + ", and an unfinished write's journal beside it can only be rolled back by writing";
    default:
      return what + ": " + error.text().toStdString();
  }
}

void checkRow(const QSqlRecord& row, std::int64_t budget, LevelCheckReport& report) {
  const std::string number = rawText(row.value(static_cast<int>(Column::levelNumber)));
  const auto reading = readLevelRow(row);
  if (!reading.record) {
    const auto diagonal = wholeNumber(row.value(static_cast<int>(Column::diagonal)));
    report.levels.push_back({joinFields({number, rawText(row.value(static_cast<int>(Column::rowCount))),
                                         rawText(row.value(static_cast<int>(Column::difficulty))),
                                         diagonal && *diagonal == kYes ? "1" : "0", kUnknown, kUnknown}),
                             std::nullopt});
    report.faultLines.push_back(number + ": " + reading.fault);
    return;
  }
  const LevelRecord& level = *reading.record;
  const CountOutcome count = countWithin(level.puzzle, level.rowCount, level.diagonal, {.limit = 2, .budget = budget});
  report.levels.push_back({joinFields({number, std::to_string(level.rowCount), level.difficulty.trimmed().toStdString(),
                                       level.diagonal ? "1" : "0", std::to_string(countGivens(level)),
                                       count.decided ? std::to_string(count.solutions) : "undecided"}),
                           level});
  std::vector<std::string> faults = storedFormFaults(row);
  for (auto& fault : solutionFaults(level)) faults.push_back(std::move(fault));
  for (auto& fault : givensFaults(level)) faults.push_back(std::move(fault));
  if (auto fault = solutionCountFault(count); !fault.empty()) faults.push_back(std::move(fault));
  for (const auto& fault : faults) report.faultLines.push_back(number + ": " + fault);
}

}  // namespace

LevelCheckReport checkLevelDatabase(const QByteArray& path, std::int64_t budget) {
  LevelCheckReport report;
  const std::string named = path.toStdString();
  switch (fileKind(path)) {
    case FileKind::Missing:
      report.error = "cannot open " + named + ": no such file";
      return report;
    case FileKind::Other:
      report.error = named + " is not a regular file";
      return report;
    case FileKind::Regular:
      break;
  }
  bool opened = false;
  // Read-write with writing refused, as the game reads: only a connection that may write
  // removes a WAL database's -wal and -shm files when it closes, so a read-only one would
  // leave them beside the file.
  const bool read = withConnection(path, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    opened = true;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA query_only = ON"))) {
      report.error = engineFault("cannot open " + named, query.lastError());
      return false;
    }
    query.setForwardOnly(true);
    if (!query.exec(QString::fromUtf8(kSelectAllLevels))) {
      report.error = engineFault("not a level database", query.lastError());
      return false;
    }
    LevelOneWatch levelOne;
    while (query.next()) {
      const QSqlRecord row = query.record();
      levelOne.see(row, report);
      checkRow(row, budget, report);
    }
    if (query.lastError().type() != QSqlError::NoError) {
      report.error = engineFault("the level table cannot be read", query.lastError());
      return false;
    }
    levelOne.finish(report);
    return true;
  });
  if (!opened) report.error = "cannot open " + named;
  report.readable = read;
  if (!read) {
    report.levels.clear();
    report.faultLines.clear();
  }
  return report;
}

}  // namespace qubrix::store
