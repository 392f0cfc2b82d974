// The game's options as the shell hands them over: what plays, what prints and ends, and
// the bytes of a database name that is not UTF-8.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "qubrix_version.h"

namespace qubrix::app {
namespace {

CommandLine read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "qubrix-sudoku");
  std::vector<const char*> argv;
  for (const auto& a : arguments) argv.push_back(a.c_str());
  return readCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, OptionsThatPlay) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<QByteArray> database;
    bool playerData;
  };
  const std::vector<Case> cases = {
      {{}, std::nullopt, false},
      {{"--player-data"}, std::nullopt, true},
      {{"--database", "levels.db"}, QByteArray("levels.db"), false},
      {{"--database=/tmp/a b.db"}, QByteArray("/tmp/a b.db"), false},
      {{"--database", "first.db", "--database", "second.db"}, QByteArray("second.db"), false},
      {{"--database", "\xff\xfe-Tamrix.db"}, QByteArray("\xff\xfe-Tamrix.db"), false},
      {{"--database=caf\xe9/x.db"}, QByteArray("caf\xe9/x.db"), false},
      {{"--database", "--player-data"}, QByteArray("--player-data"), false},
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments.front());
    EXPECT_FALSE(line.exitCode.has_value()) << line.message.constData();
    EXPECT_EQ(line.database, c.database);
    EXPECT_EQ(line.playerData, c.playerData);
  }
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithZero) {
  for (const std::string option : {"--help", "-h"}) {
    const CommandLine line = read({"--player-data", option});
    ASSERT_EQ(line.exitCode, 0);
    const QString text = QString::fromUtf8(line.message);
    EXPECT_TRUE(text.startsWith(QStringLiteral("用法：qubrix-sudoku"))) << text.toStdString();
    for (const char* name : {"--help", "--version", "--database <文件>", "--player-data"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
  }
  for (const std::string option : {"--version", "-v"}) {
    const CommandLine line = read({option});
    ASSERT_EQ(line.exitCode, 0);
    EXPECT_EQ(line.message, QByteArray("qubrix-sudoku ") + kVersion + "\n");
  }
  EXPECT_STREQ(kVersion, "3.0.0");
}

TEST(CommandLineTest, MistakesEndWithTwoAndNameTheArgument) {
  struct Case {
    std::vector<std::string> arguments;
    const char* named;
  };
  const std::vector<Case> cases = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"-x"}, "-x"},
      {{"--player-data", "--nonsense=1"}, "--nonsense"},
      {{"extra.db"}, "extra.db"},
      {{"--database"}, "database"},
      {{"--database="}, "--database"},
      {{"--database", "a.db", "--player-data"}, "--player-data"},
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(line.exitCode, kUsageExitCode);
    EXPECT_TRUE(line.message.contains(c.named)) << line.message.constData();
    EXPECT_TRUE(line.message.contains("--help")) << line.message.constData();
  }
}

}  // namespace
}  // namespace qubrix::app
