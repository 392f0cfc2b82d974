// The game's options as the shell hands them over: what plays, what prints and ends, and
// the bytes of a database name that is not UTF-8.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "qubrix_version.h"

namespace qubrix::app {
namespace {

// Argument lists go to readCommandLine through one helper, which puts the program's name in front
// as argv[0] and passes pointers into its own strings, valid until it returns. Tables of cases
// then check the result: either no exit code and the chosen settings, or an exit code with a
// message. One test goes further and compares the options found in the help text with those in the
// manual page, so a new option has to be added to the help, the page and the fixed list in that
// test.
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
  // When --database is repeated the last one wins. The word after it is its value even if it looks
  // like an option, so "--database --player-data" names a file and leaves playerData false.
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
    // The option before it is valid by itself and must not keep the help from ending the program.
    const CommandLine line = read({"--player-data", option});
    // An empty exit code does not equal 0, so a command line that would start the game fails here
    // too.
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
  // The version is written out here, so raising kVersion means changing this line as well.
  EXPECT_STREQ(kVersion, "3.0.0");
}

// The options ("-h", "--database") named at the start of each line that passes the filter.
std::set<std::string> optionsNamed(const std::string& text, const std::function<bool(const std::string&)>& optionLine) {
  // The second group is the option's name. It must follow the line's start, a blank, a comma, "["
  // or "|", so the "-sudoku" inside "qubrix-sudoku" is not taken, while "-h, --help" gives both
  // names.
  static const std::regex option("(^|[ ,\\[|])(--?[a-z][a-z-]*)");
  std::set<std::string> options;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!optionLine(line)) continue;
    for (std::sregex_iterator at(line.begin(), line.end(), option), end; at != end; ++at) options.insert((*at)[2]);
  }
  return options;
}

// The help's option lines and the manual page's synopsis and option entries name the same
// options, so the page describes every option the game reads and none it does not.
TEST(CommandLineTest, TheManualPageNamesEveryOptionOfTheHelp) {
  const std::string help = read({"--help"}).message.toStdString();
  std::ifstream in(QUBRIX_SUDOKU_MANUAL);
  ASSERT_TRUE(in.good()) << QUBRIX_SUDOKU_MANUAL;
  std::string manual{std::istreambuf_iterator<char>(in), {}};
  // The page writes hyphens as "\-", so "\-\-help" becomes "--help" before the names are compared.
  // Each replacement removes one backslash, so the search from the start comes to an end.
  for (std::size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.replace(at, 2, "-");

  // Only lines whose first character after the blanks is a hyphen count, which leaves out the
  // usage line and prose that mentions an option.
  const auto fromHelp = optionsNamed(help, [](const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first != std::string::npos && line[first] == '-';
  });
  std::string section, previous;
  std::string synopsis, entries;
  std::istringstream lines(manual);
  // previous changes after the body has run, so inside the loop it still holds the line before the
  // current one.
  for (std::string line; std::getline(lines, line); previous = line) {
    if (line.rfind(".SH ", 0) == 0) section = line.substr(4);
    if (section == "SYNOPSIS") synopsis += line + "\n";
    // In the man macros the line after ".TP" is the entry's tag, the one that carries the option
    // names; the description below it is not searched.
    if (section == "OPTIONS" && previous == ".TP") entries += line + "\n";
  }
  const auto everyLine = [](const std::string&) { return true; };
  // Comparing whole sets catches an option missing on either side.
  EXPECT_EQ(optionsNamed(entries, everyLine), fromHelp) << entries;
  std::set<std::string> longOptions;
  for (const std::string& option : fromHelp) {
    if (option.rfind("--", 0) == 0) longOptions.insert(option);
  }
  // The synopsis must name the long forms alone; a "-h" there would make the sets differ.
  EXPECT_EQ(optionsNamed(synopsis, everyLine), longOptions) << synopsis;
  // Without the fixed list, an option lost from both the help and the page would go unnoticed.
  EXPECT_EQ(fromHelp, (std::set<std::string>{"-h", "--help", "-v", "--version", "--database", "--player-data"}));
}

TEST(CommandLineTest, MistakesEndWithTwoAndNameTheArgument) {
  struct Case {
    std::vector<std::string> arguments;
    // Text the message must contain: the bare argument, or the phrase for an unknown option
    // together with its name.
    const char* named;
  };
  // A value given to an option that takes none is a mistake, as is an empty or absent database
  // name. In the last case each option is valid alone, but the two may not be combined.
  const std::vector<Case> cases = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"-x"}, "-x"},
      {{"-style", "windows"}, "未知的选项 -style"},
      {{"--platform=xcb"}, "未知的选项 --platform"},
      {{"--player-data", "--nonsense=1"}, "--nonsense"},
      {{"extra.db"}, "extra.db"},
      {{"--database"}, "--database"},
      {{"--player-data=yes"}, "--player-data"},
      {{"--help=1"}, "--help"},
      {{"-v=1"}, "-v"},
      {{"--database="}, "--database"},
      {{"--database", "a.db", "--player-data"}, "--player-data"},
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(line.exitCode, kUsageExitCode);
    EXPECT_TRUE(line.message.contains(c.named)) << line.message.constData();
    EXPECT_TRUE(line.message.contains("--help")) << line.message.constData();
    // In Chinese: without the program's name, the argument and the options named no Latin
    // letter is left.
    QString words = QString::fromUtf8(line.message);
    // The named text goes first, since the pattern below would not remove a word such as
    // "extra.db". A value repeated in the message, like the "xcb" of "--platform=xcb", would leave
    // Latin letters and fail.
    for (const char* name : {"qubrix-sudoku", c.named}) words.remove(QString::fromUtf8(name));
    words.remove(QRegularExpression(QStringLiteral("--?[a-z][-a-z]*")));
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << line.message.constData();
  }
}

}  // namespace
}  // namespace qubrix::app
