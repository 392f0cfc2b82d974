// The player's database on real temporary folders: the first copy, a file already there, the
// folders that cannot be made, and file names that are not UTF-8.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/PlayerDatabase.h"

namespace qubrix::app {
namespace {

CommandLine playerData() {
  CommandLine line;
  line.playerData = true;
  return line;
}
CommandLine database(const QByteArray& path) {
  CommandLine line;
  line.database = path;
  return line;
}

class PlayerDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    root = QFile::encodeName(folder.path());
    delivered = root + "/delivered.db";
    write(delivered, "delivered levels");
  }

  static void write(const QByteArray& path, const QByteArray& content) {
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // Read by bytes, so that names which are not UTF-8 are read as they are.
  static std::optional<QByteArray> contentOf(const QByteArray& path) {
    FILE* file = std::fopen(path.constData(), "rb");
    if (!file) return std::nullopt;
    QByteArray content;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, static_cast<qsizetype>(n));
    std::fclose(file);
    return content;
  }
  static QStringList entriesOf(const QByteArray& path) {
    return QDir(QFile::decodeName(path)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder;
  QByteArray root, delivered;
};

TEST_F(PlayerDatabaseTest, FirstStartCreatesTheFoldersAndCopiesTheDeliveredFile) {
  const QByteArray target = root + "/home/share/qubrix-sudoku/Tamrix82.db";
  EXPECT_TRUE(seedDatabase(target, delivered));
  EXPECT_EQ(contentOf(target), QByteArray("delivered levels"));
  EXPECT_EQ(entriesOf(root + "/home/share/qubrix-sudoku"), QStringList{"Tamrix82.db"}) << "a temporary copy is left";
  struct stat info {};
  ASSERT_EQ(::stat(target.constData(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IWUSR) << "the player's copy must be writable";
}

TEST_F(PlayerDatabaseTest, AFileAlreadyThereIsNeverReplaced) {
  const QByteArray data = root + "/qubrix-sudoku";
  ASSERT_TRUE(QDir().mkpath(QFile::decodeName(data)));
  for (const QByteArray& kept : {QByteArray("the player's progress"), QByteArray()}) {
    write(data + "/Tamrix82.db", kept);
    EXPECT_TRUE(seedDatabase(data + "/Tamrix82.db", delivered));
    EXPECT_EQ(contentOf(data + "/Tamrix82.db"), kept);
  }
  // Nor is a name taken by something else, even a link to nowhere.
  ASSERT_EQ(::symlink("nowhere.db", (data + "/link.db").constData()), 0);
  EXPECT_TRUE(seedDatabase(data + "/link.db", delivered));
  EXPECT_EQ(contentOf(data + "/link.db"), std::nullopt);
  EXPECT_EQ(contentOf(data + "/nowhere.db"), std::nullopt);
}

TEST_F(PlayerDatabaseTest, NothingIsLeftWhenNoCopyCanBeMade) {
  // A file where the data folder should be: the folder cannot be made.
  write(root + "/blocked", "not a folder");
  EXPECT_FALSE(seedDatabase(root + "/blocked/qubrix-sudoku/Tamrix82.db", delivered));
  EXPECT_EQ(contentOf(root + "/blocked"), QByteArray("not a folder"));

  // No delivered database: nothing at the target, no temporary file.
  EXPECT_FALSE(seedDatabase(root + "/data/Tamrix82.db", QByteArray()));
  EXPECT_FALSE(seedDatabase(root + "/data/Tamrix82.db", root + "/missing.db"));
  EXPECT_TRUE(entriesOf(root + "/data").isEmpty()) << entriesOf(root + "/data").join(' ').toStdString();
}

TEST_F(PlayerDatabaseTest, NamesThatAreNotUtf8AreKeptByteForByte) {
  const QByteArray home = root + "/caf\xe9-\xff";
  const QByteArray path = chooseDatabasePath(playerData(), home, {delivered});
  EXPECT_EQ(path, home + "/qubrix-sudoku/Tamrix82.db");
  EXPECT_EQ(contentOf(path), QByteArray("delivered levels"));
}

TEST_F(PlayerDatabaseTest, TheOptionsChooseThePath) {
  const QByteArray home = root + "/home";
  EXPECT_EQ(chooseDatabasePath(CommandLine{}, home, {delivered}), QByteArray("Tamrix82.db"));
  EXPECT_EQ(chooseDatabasePath(database("\xfe.db"), home, {delivered}),
            QByteArray("\xfe.db"));
  EXPECT_TRUE(entriesOf(root).contains("delivered.db"));
  EXPECT_FALSE(entriesOf(root).contains("home")) << "only --player-data makes the data folder";

  // The first delivered candidate that is a file is copied; folders and missing names are passed by.
  ASSERT_TRUE(QDir().mkpath(QFile::decodeName(root + "/folder.db")));
  write(root + "/second.db", "second");
  EXPECT_EQ(findDeliveredDatabase({root + "/missing.db", root + "/folder.db", root + "/second.db", delivered}),
            root + "/second.db");
  EXPECT_EQ(findDeliveredDatabase({root + "/missing.db"}), QByteArray());
  const QByteArray path = chooseDatabasePath(playerData(), home,
                                             {root + "/folder.db", root + "/second.db", delivered});
  EXPECT_EQ(contentOf(path), QByteArray("second"));
}

TEST(DataHomeTest, OnlyAnAbsoluteXdgDataHomeCounts) {
  struct Case {
    QByteArray xdgDataHome;
    QByteArray expected;
  };
  const QByteArray home = "/home/player";
  const Case cases[] = {
      {"/srv/data", "/srv/data"},
      {"/data\xff", "/data\xff"},
      {"", "/home/player/.local/share"},
      {"rel/data", "/home/player/.local/share"},
      {"./data", "/home/player/.local/share"},
      {"~/data", "/home/player/.local/share"},
  };
  for (const Case& c : cases) EXPECT_EQ(dataHomeOf(c.xdgDataHome, home), c.expected) << c.xdgDataHome.constData();
}

// As the game starts: a relative XDG_DATA_HOME makes no folder below the working folder, and the
// player's copy goes to the home's data folder.
TEST_F(PlayerDatabaseTest, ARelativeXdgDataHomeFromTheEnvironmentIsIgnored) {
  const QByteArray oldHome = qgetenv("HOME"), oldXdg = qgetenv("XDG_DATA_HOME");
  const QString oldFolder = QDir::currentPath();
  ASSERT_TRUE(QDir().mkpath(QFile::decodeName(root + "/work")));
  ASSERT_TRUE(QDir::setCurrent(QFile::decodeName(root + "/work")));
  qputenv("HOME", root + "/home");
  qputenv("XDG_DATA_HOME", "rel/data");

  const QByteArray path = chooseDatabasePath(playerData(), dataHome(), {delivered});

  QDir::setCurrent(oldFolder);
  qputenv("HOME", oldHome);
  if (oldXdg.isNull()) qunsetenv("XDG_DATA_HOME");
  else qputenv("XDG_DATA_HOME", oldXdg);
  EXPECT_EQ(path, root + "/home/.local/share/qubrix-sudoku/Tamrix82.db");
  EXPECT_EQ(contentOf(path), QByteArray("delivered levels"));
  EXPECT_TRUE(entriesOf(root + "/work").isEmpty()) << entriesOf(root + "/work").join(' ').toStdString();
}

}  // namespace
}  // namespace qubrix::app
