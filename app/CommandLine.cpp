// The game's options, parsed by QCommandLineParser from argv; the help text is written from
// the same table of options, in Chinese.
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>

#include "qubrix_version.h"

namespace qubrix::app {
namespace {

constexpr char kProgram[] = "qubrix-sudoku";

struct OptionRow {
  std::string_view shortName;  // empty when the option has none
  std::string_view longName;
  std::string_view valueName;  // empty for a switch
  std::string_view description;
};

constexpr std::array<OptionRow, 4> kOptions{{
    {"h", "help", "", "显示本帮助并退出。"},
    {"v", "version", "", "显示版本号并退出。"},
    {"", "database", "文件",
     "使用这个关卡数据库文件（默认：当前文件夹中的 Tamrix82.db）。文件不存在时不会创建，游戏如同没有数据库时一样打开。"
     "不能与 --player-data 同用。"},
    {"", "player-data", "",
     "使用玩家数据文件夹中的关卡数据库（$XDG_DATA_HOME/qubrix-sudoku/Tamrix82.db，默认在 "
     "~/.local/share/qubrix-sudoku）；那里还没有文件时，先复制随游戏提供的数据库，已有的文件从不覆盖。"
     "文件夹无法创建或找不到随游戏提供的数据库时，游戏如同没有数据库时一样打开。"},
}};

QString text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QCommandLineOption optionOf(const OptionRow& row) {
  QStringList names;
  if (!row.shortName.empty()) names << text(row.shortName);
  names << text(row.longName);
  return QCommandLineOption(names, text(row.description), text(row.valueName));
}

QByteArray helpText() {
  QString help = QStringLiteral("用法：%1 [选项]\nQubrix数独：4 到 16 行的数独关卡，逐关挑战。\n\n选项：\n").arg(kProgram);
  for (const OptionRow& row : kOptions) {
    QString names =
        row.shortName.empty() ? QStringLiteral("    ") : QStringLiteral("-%1, ").arg(text(row.shortName));
    names += QStringLiteral("--") + text(row.longName);
    if (!row.valueName.empty()) names += QStringLiteral(" <%1>").arg(text(row.valueName));
    help += QStringLiteral("  %1\n      %2\n").arg(names, text(row.description));
  }
  help += QStringLiteral("\n退出状态：关闭窗口后为 0；选项有误时为 2，不打开窗口。\n");
  return help.toUtf8();
}

// The value QCommandLineParser took for --name (the last one given), as the bytes in argv.
std::optional<QByteArray> rawValue(int argc, const char* const argv[], std::string_view name) {
  const std::string flag = "--" + std::string(name);
  const std::string joined = flag + "=";
  std::optional<QByteArray> value;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;  // what follows is no option
    if (argument == flag && i + 1 < argc) {
      value = QByteArray(argv[++i]);
    } else if (argument.starts_with(joined)) {
      const std::string_view rest = argument.substr(joined.size());
      value = QByteArray(rest.data(), static_cast<qsizetype>(rest.size()));
    }
  }
  return value;
}

CommandLine mistake(const QString& what);

// The argument an unknown option came from, as the player wrote it and without a value. A
// letter comes from a word of letters after one dash, which the parser reads as one option a
// letter ("-style" gives s first).
QString writtenOption(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
    const QString written = arguments[i].section(u'=', 0, 0);
    if (written.startsWith(QLatin1String("--"))) {
      if (written.mid(2) == name) return written;
    } else if (written.startsWith(u'-') && name.size() == 1 && written.mid(1).contains(name)) {
      return written;
    }
  }
  return QStringLiteral("%1%2").arg(name.size() == 1 ? "-" : "--", name);
}

// QCommandLineParser words its own errors in English, untranslated before any application
// exists. Besides unknown options it knows two, each naming the option as it was written.
CommandLine parserMistake(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) return mistake(QStringLiteral("未知的选项 %1").arg(writtenOption(arguments, unknown.first())));
  static const QRegularExpression missingValue(QStringLiteral("^Missing value after '(.+)'\\.$"));
  static const QRegularExpression unexpectedValue(QStringLiteral("^Unexpected value after '(.+)'\\.$"));
  const QString error = parser.errorText();
  if (const auto match = missingValue.match(error); match.hasMatch())
    return mistake(QStringLiteral("选项 %1 需要一个值").arg(match.captured(1)));
  if (const auto match = unexpectedValue.match(error); match.hasMatch())
    return mistake(QStringLiteral("选项 %1 不带值").arg(match.captured(1)));
  return mistake(QStringLiteral("无法读取命令行的选项"));
}

CommandLine mistake(const QString& what) {
  CommandLine line;
  line.exitCode = kUsageExitCode;
  line.message = QStringLiteral("%1：%2\n请用 %1 --help 查看可用的选项。\n").arg(kProgram, what).toUtf8();
  return line;
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
  if (arguments.isEmpty()) arguments << QString::fromLatin1(kProgram);

  QCommandLineParser parser;
  for (const OptionRow& row : kOptions) parser.addOption(optionOf(row));
  if (!parser.parse(arguments)) return parserMistake(parser, arguments);
  CommandLine line;
  if (parser.isSet(QStringLiteral("help"))) {
    line.exitCode = 0;
    line.message = helpText();
    return line;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    line.exitCode = 0;
    line.message = QByteArray(kProgram) + ' ' + kVersion + '\n';
    return line;
  }
  if (!parser.positionalArguments().isEmpty())
    return mistake(QStringLiteral("多余的参数 %1").arg(parser.positionalArguments().first()));
  line.playerData = parser.isSet(QStringLiteral("player-data"));
  if (parser.isSet(QStringLiteral("database"))) {
    if (line.playerData) return mistake(QStringLiteral("--database 与 --player-data 只能选用一个"));
    line.database = rawValue(argc, argv, "database");
    if (!line.database || line.database->isEmpty()) return mistake(QStringLiteral("--database 需要一个文件名"));
  }
  return line;
}

}  // namespace qubrix::app
