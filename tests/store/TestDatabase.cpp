// The fixture database and raw access for the store tests.
#include "tests/store/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

#include "store/Schema.h"

namespace qubrix::testing {
namespace {

// Builds a real SQLite file with a handful of known levels and gives tests raw SQL access to it.
// The store's code creates the schema, but the rows go in through execSql. Each statement runs on
// a newly named connection of its own, which is closed and removed once the statement's work is
// done, so nothing is shared between calls but the file. Failures are reported to GoogleTest
// rather than returned, and a caller may then simply see an empty result.
struct FixtureRow {
  int cleared;
  int seconds;
  const char* date;
  int levelNumber;
  int rowCount;
  const char* difficulty;
  int diagonal;
  const char* solution;
  const char* givens;
  const char* note;
};

// The gaps after 3 and 10 make a search for the next level skip numbers that are not stored. True
// is written as -1 in the first and seventh values.
const FixtureRow kFixtureRows[] = {
    {-1, 40, "2024-03-01 10:00:00", 1, 4, " 1 级", 0, kLevel1Solution, kLevel1Givens, "2024-3-1 10:00:00"},
    {-1, 55, "2024-03-02 11:30:00", 2, 4, " 1 级", 0, kLevel1Solution, kLevel1Givens, "2024-3-2 11:30:00"},
    {0, 0, "2000-01-01 00:00:00", 3, 4, " 1 级", 0, kLevel1Solution, kLevel1Givens, ""},
    {0, 0, "2000-01-01 00:00:00", 10, 4, " 2 级", -1, kDiagonalSolution, "0,2,3,4;3,4,1,0;4,3,0,1;2,0,4,3", ""},
    {0, 0, "2000-01-01 00:00:00", 2000, 6, " 2 级", 0, kSixRowSolution,
     "0,2,3,4,5,6;4,5,6,1,2,0;2,3,4,5,0,1;5,6,1,0,3,4;3,4,0,6,1,2;6,0,2,3,4,5", ""},
};

// Written out here rather than taken from the store, so a wrong column in the store's own
// insert cannot hide behind the same mistake in the fixture.
constexpr const char* kFixtureInsert =
    "INSERT INTO 关卡表 (通关否, 通关秒数, 通关日期, 关卡号, 行数, 难度, 对角线, 正确数据, 数独数据, 游戏数据, 说明)"
    " VALUES (:cleared, :seconds, :date, :levelNumber, :rowCount, :difficulty, :diagonal, :solution, :givens, :game,"
    " :note)";

// Qt replaces an existing connection when a name is added again, so the counter gives each call a
// new one: store-test-1, then store-test-2.
QString nextTestConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("store-test-%1").arg(++counter);
}

// Runs the body on a plain connection to the file, removed afterwards.
template <typename Body>
void onConnection(const QString& path, Body body) {
  const QString name = nextTestConnectionName();
  {
    // The inner block ends this handle's life before removeDatabase. Qt prints a warning if a
    // connection is removed while a handle or query still uses it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    body(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

// A failed ASSERT leaves only this function, and the caller carries on. In selectRows, next() is
// then false on the inactive query, so no rows are gathered.
void prepareAndRun(QSqlQuery& query, const QString& sql, Bindings bindings) {
  ASSERT_TRUE(query.prepare(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
  for (const auto& [name, value] : bindings) query.bindValue(QString::fromLatin1(name), value);
  ASSERT_TRUE(query.exec()) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

}  // namespace

QString makeFixtureDatabase(const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  EXPECT_TRUE(store::createLevelDatabase(QFile::encodeName(path)));
  for (const FixtureRow& row : kFixtureRows) {
    execSql(path, QString::fromUtf8(kFixtureInsert),
            {{":cleared", row.cleared},
             {":seconds", row.seconds},
             {":date", QString::fromLatin1(row.date)},
             {":levelNumber", row.levelNumber},
             {":rowCount", row.rowCount},
             {":difficulty", QString::fromUtf8(row.difficulty)},
             {":diagonal", row.diagonal},
             {":solution", QString::fromLatin1(row.solution)},
             {":givens", QString::fromLatin1(row.givens)},
             {":game", QString()},
             {":note", QString::fromLatin1(row.note)}});
  }
  return path;
}

void execSql(const QString& path, const QString& sql, Bindings bindings) {
  onConnection(path, [&](QSqlDatabase& db) {
    // Local to the lambda, so the query is destroyed before onConnection closes the database.
    QSqlQuery query(db);
    prepareAndRun(query, sql, bindings);
  });
}

std::vector<QVariantList> selectRows(const QString& path, const QString& sql, Bindings bindings) {
  std::vector<QVariantList> rows;
  onConnection(path, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    prepareAndRun(query, sql, bindings);
    while (query.next()) {
      QVariantList values;
      for (int i = 0; i < query.record().count(); ++i) values.push_back(query.value(i));
      rows.push_back(values);
    }
  });
  return rows;
}

QVariantList progressOf(const QString& path, int levelNumber) {
  const auto rows = selectRows(path, QStringLiteral("SELECT 通关否, 通关秒数, 通关日期, 说明 FROM 关卡表 WHERE 关卡号 = :n"),
                               {{":n", levelNumber}});
  return rows.size() == 1 ? rows.front() : QVariantList{};
}

// A file that cannot be opened and one of zero length both give an empty array, so two equal
// results prove something only when they hold bytes.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// setPermissions replaces the whole set, so the write bits are cleared for owner, group and others
// alike.
void makeReadOnly(const QString& path) {
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
}

}  // namespace qubrix::testing
