// qubrix-levels: the level authors' command-line front on the game's own rules and store.
// The first argument names the command; what follows it is the command's own to read.
#include <QCommandLineParser>
#include <QStringList>
#include <iostream>
#include <string>

#include "tools/Commands.h"
#include "qubrix_version.h"
#include "tools/Usage.h"

int main(int argc, char** argv) {
  using namespace qubrix::tools;
  QCommandLineParser parser;
  // Everything after the command is the command's, options included.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(help);
  parser.addOption(version);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLatin1(argv[i]));
  if (!parser.parse(arguments)) {
    std::cerr << "qubrix-levels: " << parser.errorText().toStdString() << "\n" << usageText();
    return 2;
  }
  if (parser.isSet(version)) {
    std::cout << "qubrix-levels " << qubrix::kVersion << "\n";
    return 0;
  }
  if (parser.isSet(help)) {
    std::cout << usageText();
    return 0;
  }
  const QStringList positionals = parser.positionalArguments();
  if (positionals.isEmpty()) {
    std::cerr << usageText();
    return 2;
  }
  const std::string command = positionals.front().toLatin1().toStdString();
  Args args;
  for (qsizetype i = 1; i < positionals.size(); ++i) args.push_back(positionals[i].toLatin1().toStdString());
  if (command == "help") {
    std::cout << usageText();
    return 0;
  }
  // "--help" anywhere after a command shows the usage too; check, build-db and init read only positionals.
  for (const auto& a : args) {
    if (a == "--help") {
      std::cout << usageText();
      return 0;
    }
  }
  if (command == "validate") return runValidate(args);
  if (command == "generate") return runGenerate(args);
  if (command == "count") return runCount(args);
  if (command == "grade") return runGrade(args);
  if (command == "solve") return runSolve(args);
  if (command == "init") return runInit(args);
  if (command == "check") return runCheck(args);
  if (command == "build-db") return runBuildDb(args);
  if (command == "import") return runImport(args);
  if (command == "export") return runExport(args);
  std::cerr << "qubrix-levels: unknown command \"" << command << "\"\n";
  return 2;
}
