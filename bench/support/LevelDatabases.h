// Level databases of a chosen size for the benchmarks: a copy of the delivered database, filled
// up with copies of its level 2000 under the lowest free numbers, on which a player has cleared
// levels 1 to 10. Every size opens on a six-row board: level 2000 itself in the delivered 89,
// its copy as level 11 in the larger ones.
// Words: a size is the number of levels in the file, at most 32 767 (the highest level number).
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <cstdio>

namespace qubrix::bench {

inline constexpr int kLevelDatabaseSizes[] = {89, 10000, 32767};

inline bool runSql(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (query.exec(sql)) return true;
  std::fprintf(stderr, "bench database: %s\n", query.lastError().text().toUtf8().constData());
  return false;
}

// Copies the delivered database to target and brings it to the given size; without the index
// of the cleared levels when asked, as a file made before that index existed. False on failure.
inline bool makeLevelDatabase(const QString& delivered, const QString& target, int levels, bool clearedIndex = true) {
  QFile::remove(target);
  if (!QFile::copy(delivered, target)) return false;
  bool made = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-levels"));
    db.setDatabaseName(target);
    if (db.open()) {
      made = runSql(db, QStringLiteral("BEGIN")) &&
             runSql(db, QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 32767)"
                                       " INSERT INTO 关卡表 SELECT 0, 0, '2000-01-01 00:00:00', x, 行数, 难度, 对角线,"
                                       " 正确数据, 数独数据, '', '' FROM n, (SELECT * FROM 关卡表 WHERE 关卡号 = 2000)"
                                       " WHERE x NOT IN (SELECT 关卡号 FROM 关卡表) ORDER BY x LIMIT %1")
                                    .arg(levels - 89)) &&
             runSql(db, QStringLiteral("UPDATE 关卡表 SET 通关否 = -1, 通关秒数 = 60, 通关日期 = '2024-05-06 09:15:00',"
                                       " 说明 = '2024-5-6 9:15:00' WHERE 关卡号 BETWEEN 1 AND 10")) &&
             (clearedIndex || runSql(db, QStringLiteral("DROP INDEX IF EXISTS ClearedLevels"))) &&
             runSql(db, QStringLiteral("COMMIT"));
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bench-levels"));
  return made;
}

}  // namespace qubrix::bench
