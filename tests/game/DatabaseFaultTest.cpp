// A missing or read-only level database never ends the program: the window opens, the player
// can type and submit, and nothing is written where it cannot be. A clear or a reset the
// database refuses (write-protected, a full disk, a lock another program holds) is told with
// its cause, is not shown as done, and the next start opens the same level.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdlib>
#include <functional>

#include "game/Settings.h"
#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"
#include "tests/support/SmallFileSystem.h"

namespace qubrix::game::testing {
namespace {

using DatabaseFaultTest = GameFixture;

TEST_F(DatabaseFaultTest, MissingOrUnreadableDatabaseOpensTheDesignBoardSilently) {
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "not a database" : "missing");
    const QString path = folder.filePath(QStringLiteral("Tamrix82.db"));
    QFile::remove(path);
    if (present) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(4096, 'x'));
    }
    const QByteArray before = [&] {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    openGame(path);
    flow->startUp();

    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->count(), 20);  // the design entries stay
    EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->currentIndex(), 0);
    EXPECT_EQ(flow->state().currentLevel, 1);
    EXPECT_EQ(session->board().rowCount, 4);
    EXPECT_EQ(designControl<ui::PickList>(*form, "Combo行数")->listText(), QStringLiteral(" 4 行"));
    EXPECT_EQ(session->cells().text(3, 1), "3");  // the placeholder texts
    EXPECT_EQ(session->cells().text(3, 4), "4");
    EXPECT_FALSE(session->cells().locked(1, 1));

    // The player can still type and submit; nothing is claimed and nothing written.
    typeBoard(kLevel1Solution);
    designControl<QPushButton>(*form, "Command结束")->click();
    designControl<QPushButton>(*form, "Command查看")->click();
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{present ? "数据库文件已损坏，无法记录本关成绩！"
                                                               : "找不到数据库文件，无法记录本关成绩！",
                                                       "本关还未完成，没有成绩记录！"}));
    EXPECT_EQ(flow->state().currentLevel, 1);
    EXPECT_EQ(QFile::exists(path), present);
    QFile file(path);
    if (present && file.open(QIODevice::ReadOnly)) {
      EXPECT_EQ(file.readAll(), before);
    }
    notices.notices.clear();
  }
}

// The checks on a read-only copy at this path; run by the test itself or, as root, by an
// unprivileged copy of this program.
void checkReadOnlyDatabase(GameFixture& game, const QString& path) {
  game.openGame(path);
  game.flow->startUp();
  ASSERT_EQ(game.flow->state().currentLevel, 1);
  ASSERT_EQ(game.givensShown(), kLevel1Givens);
  game.typeBoard(kLevel1Solution);
  game.flow->tick();

  designControl<QPushButton>(*game.form, "Command结束")->click();

  // The clear cannot be written and is told so, not praised; the next level still opens.
  EXPECT_EQ(game.noticeTexts(), std::vector<std::string>{"数据库文件是只读的，无法记录本关成绩！"});
  EXPECT_EQ(game.flow->state().currentLevel, 2);
  EXPECT_FALSE(game.storedLevel(1).cleared);
  EXPECT_EQ(game.storedLevel(1).bestSeconds, 0);

  game.notices.notices.clear();
  game.notices.defaultAnswer = true;
  game.enterCode(std::string(settings::kResetCode));
  EXPECT_EQ(game.noticeTexts(), std::vector<std::string>{"数据库文件是只读的，无法清除游戏记录！"});

  // The next start opens the level that was not recorded.
  game.openGame(path);
  game.flow->startUp();
  EXPECT_EQ(game.flow->state().currentLevel, 1);
}

TEST_F(DatabaseFaultTest, ReadOnlyDatabaseIsPlayedButNotWritten) {
  if (const char* given = std::getenv("QUBRIX_READ_ONLY_DATABASE")) {
    checkReadOnlyDatabase(*this, QString::fromLocal8Bit(given));  // the unprivileged run
    return;
  }
  // A world-readable folder holding a copy nobody may write.
  const QString path = copyDeliveredDatabase();
  ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
  const QByteArray before = [&] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();

  if (geteuid() != 0) {
    checkReadOnlyDatabase(*this, path);
  } else {
    // Root writes through any mode: the same checks as nobody.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUBRIX_READ_ONLY_DATABASE"), path);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), folder.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                {"--reuid=65534", "--regid=65534", "--clear-groups", QFile::symLinkTarget("/proc/self/exe"),
                 "--gtest_filter=DatabaseFaultTest.ReadOnlyDatabaseIsPlayedButNotWritten"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
  }

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

// Holds a write lock on the file through a connection of its own, as another program would.
class LockHolder {
 public:
  explicit LockHolder(const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
    db.setDatabaseName(path);
    locked_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
  }
  ~LockHolder() {
    {
      QSqlDatabase db = QSqlDatabase::database(kName);
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
      db.close();
    }
    QSqlDatabase::removeDatabase(kName);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool locked() const { return locked_; }

 private:
  static inline const QString kName = QStringLiteral("lock-holder");
  bool locked_ = false;
};

// Levels 1 and 2 cleared, level 3 open: its clear meets the fault.
void expectRefusedClearIsToldAndNotKept(GameFixture& game, const QString& path, const std::string& cause) {
  game.openGame(path);
  game.flow->startUp();
  ASSERT_EQ(game.flow->state().currentLevel, 3);
  const auto listBefore = game.listEntries();
  game.solveOpenLevel();
  game.flow->tick();

  designControl<QPushButton>(*game.form, "Command结束")->click();

  EXPECT_EQ(game.noticeTexts(), std::vector<std::string>{cause + "，无法记录本关成绩！"});
  EXPECT_EQ(game.flow->state().currentLevel, 4);  // the next level opens after the notice
  EXPECT_EQ(game.listEntries().front(), QStringLiteral("0004 关"));
  EXPECT_EQ(game.listEntries().size(), listBefore.size() + 1);
  EXPECT_FALSE(game.storedLevel(3).cleared);
  EXPECT_EQ(game.storedLevel(3).note, QString());
}

TEST_F(DatabaseFaultTest, AClearOnAFullDiskIsToldAndTheNextStartOpensTheSameLevel) {
  const QString small = folder.filePath(QStringLiteral("small"));
  ASSERT_TRUE(QDir().mkpath(small));
  const qubrix::testing::SmallFileSystem disk(small, 256);
  if (!disk.mounted()) GTEST_SKIP() << disk.reason() << " (root may mount one; this user may not)";
  const QString path = small + QStringLiteral("/Tamrix82.db");
  ASSERT_TRUE(QFile::copy(copyDeliveredDatabase(), path));
  openGame(path);
  markCleared({1, 2});
  ASSERT_TRUE(disk.fill());

  expectRefusedClearIsToldAndNotKept(*this, path, "磁盘空间不足");
  notices.notices.clear();
  notices.defaultAnswer = true;
  enterCode(std::string(settings::kResetCode));
  EXPECT_EQ(noticeTexts(), std::vector<std::string>{"磁盘空间不足，无法清除游戏记录！"});
  EXPECT_TRUE(storedLevel(1).cleared);

  openGame(path);
  flow->startUp();
  EXPECT_EQ(flow->state().currentLevel, 3);
}

TEST_F(DatabaseFaultTest, AClearUnderAnotherProgramsLockWaitsThenIsToldAndNotKept) {
  const QString path = copyDeliveredDatabase();
  openGame(path);
  markCleared({1, 2});
  {
    const LockHolder holder(path);
    ASSERT_TRUE(holder.locked());
    // The submit waits out the 20 s a write waits for the lock.
    expectRefusedClearIsToldAndNotKept(*this, path, "数据库文件正被其他程序占用");
  }
  openGame(path);
  flow->startUp();
  EXPECT_EQ(flow->state().currentLevel, 3);
}

}  // namespace
}  // namespace qubrix::game::testing
