// The store's operations on paths as bytes: a name holding URI characters and bytes that are
// not UTF-8 opens that very file, and what is not a regular file fails at once instead of
// blocking the open (a FIFO) or being taken for a database (a folder, a device).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <thread>

#include "store/LevelStore.h"
#include "tests/store/TestDatabase.h"

namespace qubrix::store {
namespace {

bool copyTo(const QString& from, const QByteArray& to) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = source.readAll();
  FILE* target = std::fopen(to.constData(), "wb");
  if (target == nullptr) return false;
  const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), target) ==
                       static_cast<std::size_t>(bytes.size());
  return std::fclose(target) == 0 && written;
}

TEST(NativePath, ANameWithUriCharactersAndForeignBytesOpensThatFile) {
  QTemporaryDir dir;
  const QString fixture = testing::makeFixtureDatabase(dir);
  const QByteArray folder = QFile::encodeName(dir.path()) + "/a?b#c%41 \xe9\xff";
  ASSERT_EQ(mkdir(folder.constData(), 0700), 0);
  const QByteArray path = folder + "/levels%20.db";
  ASSERT_TRUE(copyTo(fixture, path));
  ASSERT_TRUE(QFile::remove(fixture));

  const LevelStore store(path);
  EXPECT_EQ(store.nextLevelNumber(3), 10);
  store.recordClear(3, 12, QStringLiteral("2024-5-6 7:08:09"), QDateTime::currentDateTime());
  const auto level = store.loadLevel(3);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->bestSeconds, 12);
  // From inside the folder the bare name reaches the same file.
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  ASSERT_EQ(chdir(folder.constData()), 0);
  EXPECT_EQ(LevelStore(QByteArray("levels%20.db")).loadLevel(3)->bestSeconds, 12);
  ASSERT_EQ(chdir(before), 0);

  EXPECT_EQ(unlink(path.constData()), 0) << "the file written is the one named, nothing beside it";
  EXPECT_EQ(rmdir(folder.constData()), 0);
}

TEST(NativePath, WhatIsNotARegularFileFailsWithoutBlocking) {
  QTemporaryDir dir;
  const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo.db")));
  const QByteArray folder = QFile::encodeName(dir.filePath(QStringLiteral("folder.db")));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  ASSERT_EQ(mkdir(folder.constData(), 0700), 0);
  for (const QByteArray& path : {fifo, folder, QByteArray("/dev/null")}) {
    // On its own thread, so that an open that blocks fails the test instead of hanging it.
    auto answers = std::make_shared<std::promise<std::pair<bool, std::optional<NextLevel>>>>();
    auto answered = answers->get_future();
    std::thread([answers, path] {
      const LevelStore store(path);
      answers->set_value({store.loadLevel(1).has_value(), store.nextLevelNumber(0)});
    }).detach();
    ASSERT_EQ(answered.wait_for(std::chrono::seconds(20)), std::future_status::ready) << path.toStdString() << " blocked";
    const auto [loaded, next] = answered.get();
    EXPECT_FALSE(loaded) << path.toStdString();
    EXPECT_EQ(next, testing::kLookupFailed) << path.toStdString();
  }
  EXPECT_FALSE(createLevelDatabase(folder));
}

}  // namespace
}  // namespace qubrix::store
