// The game started in a folder whose name is not UTF-8: the working directory's bytes reach
// SQLite as they are, so the level database there opens, progress and all.
// Words: a foreign name is a file name holding bytes that are no UTF-8.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <climits>
#include <string>

#include "game/Settings.h"
#include "tests/game/GameFixture.h"

namespace qubrix::game::testing {
namespace {

// Latin-1 "é" and a lone 0xFF: QString would turn either into U+FFFD.
const std::string kForeignName = "关卡-\xe9\xff";

bool copyBytes(const QString& from, const std::string& to) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = source.readAll();
  const int target = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (target < 0) return false;
  const bool written = write(target, bytes.constData(), bytes.size()) == bytes.size();
  return close(target) == 0 && written;
}

class ForeignFolderTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    foreign = QFile::encodeName(folder.path()).toStdString() + "/" + kForeignName;
    ASSERT_EQ(mkdir(foreign.c_str(), 0700), 0);
    ASSERT_TRUE(copyBytes(QStringLiteral(QUBRIX_DELIVERED_DB), foreign + "/Tamrix82.db"));
  }
  // Qt cannot remove what it cannot name, so the folder goes by its bytes.
  void TearDown() override {
    flow.reset();
    form.reset();
    store.reset();
    EXPECT_EQ(chdir(before), 0);
    unlink((foreign + "/Tamrix82.db").c_str());
    EXPECT_EQ(rmdir(foreign.c_str()), 0);
  }
  char before[PATH_MAX] = {};
  std::string foreign;
};

TEST_F(ForeignFolderTest, TheGameOpensTheDatabaseInItsWorkingDirectory) {
  const QByteArray there = QByteArray::fromStdString(foreign + "/Tamrix82.db");
  store::LevelStore(there).recordClear(1, 30, QStringLiteral("2020-1-2 3:04:05"), QDateTime::currentDateTime());

  ASSERT_EQ(chdir(foreign.c_str()), 0);
  // As the game builds its store: the file name alone, looked up in the working directory.
  store = std::make_unique<store::LevelStore>(
      QByteArray(settings::kDatabaseFile.data(), static_cast<qsizetype>(settings::kDatabaseFile.size())));
  session = std::make_unique<Session>(notices);
  form = std::make_unique<ui::GameWindow>(browser);
  designControl<QTimer>(*form, "TimerSD")->stop();
  flow = std::make_unique<GameFlow>(*session, *form, *store, random);
  flow->startUp();

  EXPECT_EQ(listEntries(), (std::vector<QString>{QStringLiteral("0002 关"), QStringLiteral("0001 关")}));
  EXPECT_EQ(flow->state().currentLevel, 2);
  EXPECT_EQ(session->board().rowCount, 4);
  const auto level2 = store::LevelStore(there).loadLevel(2);
  ASSERT_TRUE(level2.has_value());
  EXPECT_EQ(givensShown(), level2->givensText.toStdString()) << "the level's givens, not a placeholder board";
  EXPECT_TRUE(notices.notices.empty());
}

}  // namespace
}  // namespace qubrix::game::testing
