// A missing or read-only level database never ends the program: the window opens, the player
// can type and submit, and nothing is written where it cannot be.
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <cstdlib>

#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"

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
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"本关还未完成，没有成绩记录！"});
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

  // The clear cannot be written; the next level is still found and opens.
  EXPECT_EQ(game.noticeTexts(), std::vector<std::string>{"你太棒了! 顺利完成本关，即将开始新关卡！"});
  EXPECT_EQ(game.flow->state().currentLevel, 2);
  EXPECT_FALSE(game.storedLevel(1).cleared);
  EXPECT_EQ(game.storedLevel(1).bestSeconds, 0);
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

}  // namespace
}  // namespace qubrix::game::testing
