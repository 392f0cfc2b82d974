// The installed game started as its menu entry starts it, qubrix-sudoku --player-data, with an
// empty data home, in a real X window on a private Xvfb: it copies the delivered database and
// opens level 1; progress stored between two starts opens the next level on the second.
// Words: the board is read off the screen by its green givens, as in the end-to-end test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

#include "engine/BoardText.h"
#include "store/LevelStore.h"
#include "tests/e2e/X11Session.h"

namespace qubrix::e2e {
namespace {

using namespace std::chrono_literals;

QString buildDirectory;
QString cmakeProgram;
constexpr unsigned kGreen = 0x00FF00;
constexpr int kRows = 4;

// "1" for a given, "0" elsewhere, row by row.
std::string patternOf(const QString& givensText) {
  Grid grid{};
  if (!parseBoardText(givensText.toStdString(), grid, kRows)) return {};
  std::string pattern;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kRows; ++c) pattern += grid[r][c] ? '1' : '0';
  }
  return pattern;
}

// The green cells on the screen as the same pattern, when they take every row and column.
std::string greenPatternOnScreen(const VirtualDisplay& display) {
  const auto boxes = display.colourBoxes({0, 0, 1280, 1024}, kGreen);
  std::set<int> lefts, tops;
  for (const auto& box : boxes) {
    lefts.insert(box.left);
    tops.insert(box.top);
  }
  if (lefts.size() != kRows || tops.size() != kRows) return {};
  std::string pattern(kRows * kRows, '0');
  for (const auto& box : boxes) {
    const auto row = std::distance(tops.begin(), tops.find(box.top));
    const auto column = std::distance(lefts.begin(), lefts.find(box.left));
    pattern[static_cast<std::size_t>(row * kRows + column)] = '1';
  }
  return pattern;
}

class InstalledGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(prefix.isValid() && dataHome.isValid() && workingFolder.isValid());
    QProcess install;
    install.start(cmakeProgram, {"--install", buildDirectory, "--prefix", prefix.path()});
    ASSERT_TRUE(install.waitForFinished(60000) && install.exitCode() == 0)
        << install.readAllStandardError().toStdString();
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    ASSERT_TRUE(display.started()) << "Xvfb did not start";
  }

  // Starts the installed game and waits until its board shows the givens of the level, as
  // the delivered database holds them.
  void expectLevelOnScreen(std::int16_t level) {
    const auto record = store::LevelStore(prefix.filePath("share/qubrix-sudoku/Tamrix82.db")).loadLevel(level);
    ASSERT_TRUE(record.has_value());
    const std::string expected = patternOf(record->givensText);
    ChildProcess game({prefix.filePath("bin/qubrix-sudoku"), "--player-data"}, workingFolder.path());
    ASSERT_TRUE(waitFor([] { return findWindow("Qubrix数独 3.00 版").has_value(); }, 30s))
        << "no game window;" << windowsOnDisplay().toStdString() << "\nthe game said: "
        << game.drainOutput().toStdString();
    std::string shown;
    EXPECT_TRUE(waitFor([&] { return (shown = greenPatternOnScreen(display)) == expected; }, 20s))
        << "level " << level << " is not on the board: " << shown << " instead of " << expected;
  }

  QTemporaryDir prefix, dataHome, workingFolder;
  VirtualDisplay display;
};

TEST_F(InstalledGameTest, FirstStartCopiesTheDeliveredLevelsAndASecondKeepsTheProgress) {
  const QString delivered = prefix.filePath("share/qubrix-sudoku/Tamrix82.db");
  const QString player = dataHome.filePath("qubrix-sudoku/Tamrix82.db");
  const store::LevelStore store(player);

  expectLevelOnScreen(1);
  QFile copy(player), original(delivered);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), original.readAll()) << "the first start is to copy the delivered file unchanged";

  // Level 1 cleared between the starts: the second start opens level 2 from the same file.
  store.recordClear(1, 30, store::clearNoteText(QDateTime::currentDateTime()), QDateTime::currentDateTime());
  expectLevelOnScreen(2);
  const auto level1 = store.loadLevel(1);
  ASSERT_TRUE(level1.has_value());
  EXPECT_TRUE(level1->cleared);
  EXPECT_EQ(level1->bestSeconds, 30);
  EXPECT_TRUE(QDir(workingFolder.path()).isEmpty()) << "the game wrote into its working folder";
}

}  // namespace
}  // namespace qubrix::e2e

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    fprintf(stderr, "usage: installed_game_tests <build folder> <cmake>\n");
    return 2;
  }
  qubrix::e2e::buildDirectory = QString::fromLocal8Bit(argv[1]);
  qubrix::e2e::cmakeProgram = QString::fromLocal8Bit(argv[2]);
  return RUN_ALL_TESTS();
}
