// How the store fails: a missing file, a file that is no level database, a damaged row and a
// write-protected file. Each fails the way its caller expects and leaves the file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>

#include "store/LevelStore.h"
#include "tests/store/TestDatabase.h"
#include "tests/support/RecordingNotices.h"

namespace qubrix::store {
namespace {

using testing::execSql;
using testing::fileBytes;
using testing::progressOf;

// Breaks a temporary database in one particular way, runs LevelStore on it and checks that the
// failure comes back as a value: an empty optional, false, a failed lookup or a WriteOutcome that
// carries its cause. Most cases go through one shared helper that tries reads and writes alike,
// after which the test itself compares the bytes or the folder listing with what was there before.
// The damaged rows need only loadLevel. The write-protected case starts this same test program
// again as a child process and hands it the path through an environment variable.
const QDateTime kNow(QDate(2024, 5, 6), QTime(9, 15, 0));

// Runs every operation once; the caller then checks that nothing was changed.
void expectEveryOperationFails(const QString& path, const std::string& what, FailureCause cause) {
  const LevelStore store(path);
  testing::RecordingNotices notices;
  // The notices agree to whatever is asked, so a save that returns false cannot be put down to a
  // refused overwrite.
  notices.defaultAnswer = true;
  EXPECT_FALSE(store.loadLevel(1).has_value()) << what;
  EXPECT_FALSE(store.saveLevelRecord(1, 4, QStringLiteral(" 1 级"), false, QString::fromLatin1(testing::kLevel1Solution),
                                     QString::fromLatin1(testing::kLevel1Givens), QString(), QString(), testing::confirmWith(notices)))
      << what;
  // The save has to fail before it asks: nobody should be asked to confirm an overwrite that
  // cannot take place.
  EXPECT_TRUE(notices.confirmations.empty()) << what;
  EXPECT_EQ(store.nextLevelNumber(0), testing::kLookupFailed) << what;
  EXPECT_EQ(store.levelListNumbers(), std::nullopt) << what;
  // Both writes run while the list is being built, before the first outcome is looked at, so the
  // reset is tried even when the clear has failed. The ASSERT in the loop guards the dereference
  // of the error, and on failure it leaves only this helper; the calling test carries on.
  for (const WriteOutcome& outcome : {store.recordClear(1, 10, QStringLiteral("note"), kNow), store.resetProgress()}) {
    ASSERT_FALSE(outcome.stored()) << what;
    EXPECT_EQ(outcome.error->cause, cause) << what << ": " << describe(*outcome.error);
  }
}

TEST(MissingDatabase, EveryOperationFailsAndNoFileIsCreated) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Tamrix82.db"));
  expectEveryOperationFails(path, "missing file", FailureCause::fileGone);
  // SQLite can create an empty database when it opens a missing path. Hidden entries are listed
  // too, so that any file left in the folder shows up.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST(MissingDatabase, TheDefaultSettingIsTheFileInTheWorkingDirectory) {
  QTemporaryDir dir;
  const QString before = QDir::currentPath();
  // The default path is relative, so it is resolved against the working directory. That directory
  // belongs to the whole process, which is why the old one is put back at the end for the tests
  // that follow.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  EXPECT_EQ(LevelStore().databasePath(), QByteArray("Tamrix82.db"));
  // The folder is still empty here, so the lookup fails; once the fixture is copied in under the
  // default name, a new store finds level 1.
  EXPECT_EQ(LevelStore().nextLevelNumber(0), testing::kLookupFailed);
  ASSERT_TRUE(QFile::copy(testing::makeFixtureDatabase(dir, QStringLiteral("fixture.db")), dir.filePath("Tamrix82.db")));
  EXPECT_EQ(LevelStore().nextLevelNumber(0), testing::follows(1));
  QDir::setCurrent(before);
}

TEST(DatabasePath, CharactersWithAMeaningInAUriAreTakenLiterally) {
  QTemporaryDir dir;
  // Read as a URI, '#' would end the path, '?' would start the parameters, mode=rwc would ask
  // SQLite to create the file and %41 would turn into 'A'. Any of these would open or create a
  // file other than the one named.
  const QString name = QStringLiteral("关卡 #1?mode=rwc&x=%41.db");
  const QString path = testing::makeFixtureDatabase(dir, name);
  EXPECT_EQ(LevelStore(path).nextLevelNumber(0), testing::follows(1));
  // With the file gone, a store that took mode=rwc as a parameter could create one. The lookup
  // must fail and the folder must stay empty.
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_EQ(LevelStore(path).nextLevelNumber(0), testing::kLookupFailed);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty())
      << "neither the file nor one named after a piece of its name was created";
}

TEST(ForeignFile, EveryOperationFailsAndTheFileKeepsItsBytes) {
  QTemporaryDir dir;
  const QString fixture = testing::makeFixtureDatabase(dir, QStringLiteral("fixture.db"));
  QByteArray damaged = fileBytes(fixture);
  // The damage starts at byte 4096, so a file of two such pages or more has at least one whole
  // page to overwrite. The first 4096 bytes stay intact: the file still begins like a database,
  // and the fault shows only when the rows are read.
  ASSERT_GE(damaged.size(), 8192);
  // Every page after the schema's becomes noise: the table's and the cleared levels' index's.
  damaged.replace(4096, damaged.size() - 4096, QByteArray(damaged.size() - 4096, '\x5a'));

  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"a text file", QByteArray("1\t4\t 1 级\t0\n")},
      {"an empty file", QByteArray()},
      {"a damaged database", damaged},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.what));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    // SQLite takes a file of no bytes for a database without tables, so the empty file opens and
    // fails only for want of the level table. It must still be reported with the same cause as the
    // text file.
    expectEveryOperationFails(path, c.what, FailureCause::notLevelDatabase);
    EXPECT_EQ(fileBytes(path), c.bytes) << c.what;
  }
}

TEST(ForeignFile, ADatabaseWithoutTheLevelTableFailsAndStaysAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("other.db"));
  // A sound SQLite database that even has a 关卡号 column, but in another table. The cause must be
  // the same as for a file that is no database at all.
  execSql(path, QStringLiteral("CREATE TABLE 其他表 (关卡号 INTEGER)"));
  const QByteArray before = fileBytes(path);
  expectEveryOperationFails(path, "no level table", FailureCause::notLevelDatabase);
  EXPECT_EQ(fileBytes(path), before);
}

// Each damage, written into level 1 of the fixture, makes its load return nothing.
TEST(DamagedRow, LoadLevelReturnsNothingForADamagedRow) {
  // QVariant() stands for Null. The two large times lie one past either end of the 32-bit range,
  // 2147483647 and -2147483648. "1 级" fails because it lacks the leading space that valid
  // difficulties have. Of the short solutions, one lacks its fourth row and the other the last
  // number of that row.
  const struct {
    const char* column;
    QVariant value;
  } damages[] = {
      {"通关否", QVariant()},
      {"通关否", QStringLiteral("yes")},
      {"通关秒数", QVariant()},
      {"通关秒数", 2147483648LL},
      {"通关秒数", -2147483649LL},
      {"通关秒数", 1.5},
      {"通关日期", QVariant()},
      {"通关日期", QStringLiteral("2000/1/1")},
      {"通关日期", QStringLiteral("yesterday")},
      {"通关日期", QStringLiteral("2024-02-30 10:00:00")},
      {"行数", QVariant()},
      {"行数", 5},
      {"行数", 0},
      {"行数", 65540},  // 4 once wrapped to 16 bits
      {"行数", 9},      // the board texts hold 4 rows
      {"难度", QVariant()},
      {"难度", QStringLiteral("1 级")},
      {"难度", QStringLiteral(" 10 级")},
      {"正确数据", QVariant()},
      {"正确数据", QStringLiteral("1,4,3,2;3,2,4,1;2,3,1,4")},
      {"正确数据", QStringLiteral("1,4,3,2;3,2,4,1;2,3,1,4;4,1,2")},
      {"数独数据", QVariant()},
      {"数独数据", QStringLiteral("")},
      {"数独数据", QStringLiteral("1,0,3,0;0,2,0,1;0,3,0,0;4,0,99999")},
  };
  QTemporaryDir dir;
  for (const auto& damage : damages) {
    // Each damage gets a fresh fixture, so that a load fails through this one value and not
    // through one left by an earlier case. The file number is the entry's index, taken as its
    // distance from the start of the array.
    const QString path = testing::makeFixtureDatabase(dir, QStringLiteral("damaged-%1.db").arg(&damage - damages));
    // SQL cannot bind a column name, so the name is put into the text, while the value is bound to
    // :v.
    execSql(path, QStringLiteral("UPDATE 关卡表 SET %1 = :v WHERE 关卡号 = 1").arg(QString::fromUtf8(damage.column)),
            {{":v", damage.value}});
    const LevelStore store(path);
    EXPECT_FALSE(store.loadLevel(1).has_value()) << damage.column << " = " << damage.value.toString().toStdString();
    EXPECT_TRUE(store.loadLevel(2).has_value()) << "the other rows still load";
  }
}

TEST(DamagedRow, TheUncheckedColumnsMayHoldAnything) {
  // Only the loading and the diagonal flag are checked. Null and 0 both read as no diagonal and -1
  // as diagonal, while Null game data and a note that is Null or a number do not stop the row from
  // loading.
  const struct {
    const char* column;
    QVariant value;
    bool diagonal;
  } cases[] = {
      {"对角线", QVariant(), false},
      {"对角线", 0, false},
      {"对角线", -1, true},
      {"游戏数据", QVariant(), false},
      {"说明", QVariant(), false},
      {"说明", 12, false},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString path = testing::makeFixtureDatabase(dir, QStringLiteral("sound-%1.db").arg(&c - cases));
    execSql(path, QStringLiteral("UPDATE 关卡表 SET %1 = :v WHERE 关卡号 = 1").arg(QString::fromUtf8(c.column)),
            {{":v", c.value}});
    const auto level = LevelStore(path).loadLevel(1);
    ASSERT_TRUE(level.has_value()) << c.column;
    EXPECT_EQ(level->diagonal, c.diagonal) << c.column;
  }
}

// Sets the process's time zone for one test and puts the old one back.
class TimeZoneScope {
 public:
  // Both members are filled before the body overwrites TZ. had_ is kept apart from old_ because an
  // unset variable and an empty one both give an empty byte array.
  explicit TimeZoneScope(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
    qputenv("TZ", zone);
    // The C library keeps the zone it has already worked out; tzset makes it read TZ again.
    tzset();
  }
  ~TimeZoneScope() {
    // Writing back an empty TZ where there was none would not restore the old state: an empty
    // value selects UTC on common C libraries, an unset one the system's zone.
    if (had_) {
      qputenv("TZ", old_);
    } else {
      qunsetenv("TZ");
    }
    tzset();
  }
  // A copy would restore the zone a second time when it is destroyed, possibly in the middle of
  // another test.
  TimeZoneScope(const TimeZoneScope&) = delete;
  TimeZoneScope& operator=(const TimeZoneScope&) = delete;

 private:
  bool had_;
  QByteArray old_;
};

// A level cleared at 2:30 on 31 March 2024 somewhere without summer time, then loaded in
// Berlin, where that hour was skipped: the row is sound and must still load.
TEST(DamagedRow, ADateTheTimeZoneSkipsIsNoDamage) {
  const TimeZoneScope berlin("Europe/Berlin");
  const QString skipped = QStringLiteral("2024-03-31 02:30:00");
  // In Berlin the clock went from 2:00 straight to 3:00 that night, so the parsed time must be
  // invalid. If it is valid, the zone did not take effect and the test would prove nothing.
  if (QDateTime::fromString(skipped, QString::fromLatin1(kDateFormat)).isValid()) {
    GTEST_SKIP() << "no zone data for Europe/Berlin: the hour is not skipped here";
  }
  QTemporaryDir dir;
  const QString path = testing::makeFixtureDatabase(dir);
  execSql(path, QStringLiteral("UPDATE 关卡表 SET 通关日期 = :d WHERE 关卡号 = 1"), {{":d", skipped}});
  const auto level = LevelStore(path).loadLevel(1);
  ASSERT_TRUE(level.has_value());
  // The time must come back as 02:30, not moved to an hour that exists in Berlin, such as 03:30.
  EXPECT_EQ(level->clearDate.toString(QString::fromLatin1(kDateFormat)), skipped);
}

// Run as an unprivileged user by ReadOnlyDatabase.ReadsWorkAndWritesFail, with the path of a
// write-protected copy of the fixture in QUBRIX_READONLY_DB; not run on its own.
TEST(ReadOnlyChild, DISABLED_ReadsWorkAndWritesFail) {
  const char* env = std::getenv("QUBRIX_READONLY_DB");
  ASSERT_NE(env, nullptr);
  const QString path = QString::fromLocal8Bit(env);
  const LevelStore store(path);
  ASSERT_TRUE(store.loadLevel(1).has_value());
  EXPECT_EQ(store.nextLevelNumber(3), testing::follows(10));
  // A failed lookup becomes an empty list, which fails the size check instead of ending the child
  // with an exception.
  EXPECT_EQ(store.levelListNumbers().value_or(LevelNumbers{}).size(), 3u);

  testing::RecordingNotices notices;
  notices.defaultAnswer = true;
  // Two saves are tried: level 11, which the fixture does not have, and level 1, which it has.
  // Neither adding a row nor replacing one may succeed, though the overwrite is agreed to.
  EXPECT_FALSE(store.saveLevelRecord(11, 4, QStringLiteral(" 1 级"), false, QString::fromLatin1(testing::kLevel1Solution),
                                     QString::fromLatin1(testing::kLevel1Givens), QString(), QString(), testing::confirmWith(notices)));
  EXPECT_FALSE(store.saveLevelRecord(1, 4, QStringLiteral(" 1 级"), false, QString::fromLatin1(testing::kLevel1Solution),
                                     QString::fromLatin1(testing::kLevel1Givens), QString(), QString(), testing::confirmWith(notices)));
  const QVariantList before = progressOf(path, 3);
  for (const WriteOutcome& outcome : {store.recordClear(3, 10, QStringLiteral("note"), kNow), store.resetProgress()}) {
    ASSERT_FALSE(outcome.stored());
    // Write protection has a cause of its own, so a caller can tell it from a missing or foreign
    // file.
    EXPECT_EQ(outcome.error->cause, FailureCause::readOnly) << describe(*outcome.error);
  }
  EXPECT_EQ(progressOf(path, 3), before);
  EXPECT_FALSE(store.loadLevel(11).has_value());
}

TEST(ReadOnlyDatabase, ReadsWorkAndWritesFail) {
  QTemporaryDir dir;
  // The unprivileged user must reach the folder; the file itself stays write-protected.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
  const QString path = testing::makeFixtureDatabase(dir);
  testing::makeReadOnly(path);
  const QByteArray before = fileBytes(path);

  // The child test's DISABLED_ prefix keeps it out of ordinary runs, so the filter alone would not
  // run it; the first flag lifts that.
  QStringList arguments{QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=ReadOnlyChild.DISABLED_ReadsWorkAndWritesFail")};
  QString program = QCoreApplication::applicationFilePath();
  // As root the command becomes setpriv, its three options, this program's path and then the two
  // test flags. The path has to be joined to the arguments before program is overwritten with
  // setpriv.
  if (geteuid() == 0) {
    // Root writes whatever the file mode says; only another user sees the file as protected.
    arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups"), program} +
                arguments;
    program = QStringLiteral("setpriv");
  }
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QUBRIX_READONLY_DB"), path);
  child.setProcessEnvironment(environment);
  // Standard output and error come back as one stream, so a message from setpriv also appears in
  // the failure text.
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(program, arguments);
  ASSERT_TRUE(child.waitForFinished(60000));
  const std::string output = child.readAll().toStdString();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(child.exitCode(), 0) << output;
  // A filter that matches no test also ends with exit code 0. Only this line proves that the child
  // test ran and passed.
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  EXPECT_EQ(fileBytes(path), before);
  // No journal or other file may be left beside the database by the refused writes.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{QStringLiteral("levels.db")});
}

}  // namespace
}  // namespace qubrix::store
