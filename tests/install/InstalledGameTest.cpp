// The installed game started as its menu entry starts it, qubrix-sudoku --player-data, with an
// empty data home, in a real X window on a private Xvfb: it copies the delivered database and
// opens level 1; progress stored between two starts opens the next level on the second. Its
// window tells the window manager the class the menu entry names and offers no maximise.
// Words: the board is read off the screen by its green givens, as in the end-to-end test; the
// Motif hints are the functions and decorations a window allows its window manager.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "store/LevelStore.h"
#include "tests/e2e/GameOnScreen.h"
#include "tests/e2e/X11Session.h"

namespace qubrix::e2e {
namespace {

using namespace std::chrono_literals;

QString buildDirectory;
QString cmakeProgram;

// The green cells on the screen as a pattern, when they take every row and column.
std::string greenPatternOnScreen(const VirtualDisplay& display) {
  const auto board = BoardOnScreen::fromGivens(display.colourBoxes({0, 0, 1280, 1024}, kGivenGreen));
  return board ? greenPattern(display, *board) : std::string();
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
    const std::string expected = givensPattern(record->givensText.toStdString());
    ChildProcess game({prefix.filePath(QUBRIX_INSTALL_BINDIR "/qubrix-sudoku"), "--player-data"}, workingFolder.path());
    std::optional<QString> window;
    ASSERT_TRUE(gameWindowOpens(game, window));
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

// The value of a key of the desktop entry's main group, or nothing.
std::optional<QString> desktopEntryValue(const QString& file, const QString& key) {
  QFile entry(file);
  if (!entry.open(QIODevice::ReadOnly)) return std::nullopt;
  const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    if (line.startsWith(key + QLatin1Char('='))) return line.mid(key.size() + 1);
  }
  return std::nullopt;
}

TEST_F(InstalledGameTest, WindowHasTheMenuEntrysClassAndNoMaximise) {
  const auto wmClass = desktopEntryValue(prefix.filePath("share/applications/" QUBRIX_APP_ID ".desktop"),
                                         QStringLiteral("StartupWMClass"));
  ASSERT_TRUE(wmClass.has_value()) << "the menu entry names no StartupWMClass";
  ChildProcess game({prefix.filePath(QUBRIX_INSTALL_BINDIR "/qubrix-sudoku"), "--player-data"}, workingFolder.path());
  std::optional<QString> window;
  ASSERT_TRUE(gameWindowOpens(game, window));
  const CommandResult xprop = runCommand("xprop", {"-id", *window, "WM_CLASS", "_MOTIF_WM_HINTS"});
  ASSERT_EQ(xprop.exitCode, 0) << xprop.output.toStdString();

  // WM_CLASS(STRING) = "instance", "class": docks match the class against StartupWMClass.
  const auto classMatch =
      QRegularExpression(QStringLiteral("WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\"")).match(xprop.output);
  ASSERT_TRUE(classMatch.hasMatch()) << xprop.output.toStdString();
  EXPECT_EQ(classMatch.captured(2), *wmClass) << xprop.output.toStdString();

  // flags, functions, decorations, ...: with bit 0 of flags the functions count, with bit 1 the
  // decorations; a set "all" bit turns the others into exceptions.
  const auto hints = QRegularExpression(QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)"))
                         .match(xprop.output);
  ASSERT_TRUE(hints.hasMatch()) << "no Motif hints, so the window manager offers every button: "
                                << xprop.output.toStdString();
  const auto word = [&](int i) { return hints.captured(i).toUInt(nullptr, 16); };
  const auto allows = [](unsigned bits, unsigned bit) { return (bits & 1U) ? !(bits & bit) : (bits & bit) != 0; };
  constexpr unsigned kFunctionMaximise = 0x10, kFunctionClose = 0x20, kDecorationMaximise = 0x40;
  ASSERT_TRUE((word(1) & 3U) == 3U) << xprop.output.toStdString();
  EXPECT_FALSE(allows(word(2), kFunctionMaximise)) << xprop.output.toStdString();
  EXPECT_FALSE(allows(word(3), kDecorationMaximise)) << xprop.output.toStdString();
  EXPECT_TRUE(allows(word(2), kFunctionClose)) << xprop.output.toStdString();
}

}  // namespace
}  // namespace qubrix::e2e

int main(int argc, char* argv[]) {
  return qubrix::e2e::runTests(argc, argv, "installed_game_tests <build folder> <cmake>",
                               {&qubrix::e2e::buildDirectory, &qubrix::e2e::cmakeProgram});
}
