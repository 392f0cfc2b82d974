// Option reading and output helpers of qubrix-levels.
// Words: an argument travels through Qt as Latin-1, one character per byte, so that a value or a
// positional comes back byte for byte whatever encoding it was written in.
#include "tools/ToolOptions.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <cctype>

#include "engine/Board.h"
#include "engine/Solver.h"

namespace qubrix::tools {
namespace {

constexpr std::string_view kSizeOption = "--size";
constexpr std::string_view kSizeList = "4, 6, 8, 9, 12, 15, 16";

QString fromBytes(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string toBytes(const QString& text) { return text.toLatin1().toStdString(); }

// "--seed" as the parser names it: "seed".
QString optionName(std::string_view option) {
  while (option.starts_with('-')) option.remove_prefix(1);
  return fromBytes(option);
}

// A board size written as plain decimal digits, or nothing.
std::optional<int> boardSize(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return std::nullopt;
  const int size = std::stoi(std::string{text});
  return isBoardSize(size) ? std::optional<int>{size} : std::nullopt;
}

// The parser's complaint in the tool's words: the first unknown option is named as written
// ("-x" or "--x": the parser keeps only the name), without a value given after "=".
std::string parseError(const QCommandLineParser& parser, const Args& args) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const std::string name = toBytes(unknown.front());
    for (const auto& arg : args) {
      if (arg == "--") break;
      const std::string written = arg.substr(0, arg.find('='));
      if (written.starts_with('-') && toBytes(optionName(written)) == name) return "unknown option \"" + written + "\"";
    }
    return "unknown option \"--" + name + "\"";
  }
  std::string text = toBytes(parser.errorText());
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

std::optional<std::string> parseToolOptions(const Args& args, std::initializer_list<std::string_view> valueOptions,
                                            ToolOptions& out, SizeOption sizeOption) {
  QCommandLineParser parser;
  // "-x" is one unknown option, not the letter options x bundled.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption size(optionName(kSizeOption), {}, QStringLiteral("N"));
  const QCommandLineOption diagonal(QStringLiteral("diagonal"));
  if (sizeOption == SizeOption::required) {
    parser.addOption(size);
    parser.addOption(diagonal);
  }
  for (const auto option : valueOptions) parser.addOption(QCommandLineOption(optionName(option), {}, QStringLiteral("VALUE")));

  QStringList arguments{QStringLiteral("qubrix-levels")};
  for (const auto& arg : args) arguments.push_back(fromBytes(arg));
  if (!parser.parse(arguments)) return parseError(parser, args);

  out.diagonal = sizeOption == SizeOption::required && parser.isSet(diagonal);
  for (const auto option : valueOptions) {
    const QString name = optionName(option);
    if (parser.isSet(name)) out.values[std::string{option}] = toBytes(parser.value(name));
  }
  for (const auto& positional : parser.positionalArguments()) out.positionals.push_back(toBytes(positional));

  if (sizeOption == SizeOption::none) return std::nullopt;
  if (!parser.isSet(size)) return "--size N is required (N one of " + std::string{kSizeList} + ")";
  const std::string sizeText = toBytes(parser.value(size));
  const auto boardRows = boardSize(sizeText);
  if (!boardRows) return "--size must be one of " + std::string{kSizeList} + ", not \"" + sizeText + "\"";
  out.size = *boardRows;
  return std::nullopt;
}

std::optional<std::string> readBudget(ToolOptions& out) {
  out.budget = kToolBudget;
  const auto given = out.values.find(kBudgetOption);
  if (given == out.values.end()) return std::nullopt;
  const std::string& text = given->second;
  std::int64_t budget = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), budget);
  if (text.empty() || text[0] == '+' || error != std::errc{} || end != text.data() + text.size() || budget < 1) {
    return "--budget must be a whole number of guesses from 1, not \"" + text + "\"";
  }
  out.budget = budget;
  return std::nullopt;
}

int refuse(std::string_view message) {
  std::cerr << "qubrix-levels: " << message << '\n';
  return kExitUnusable;
}

std::string unreadableBoardText(int size) {
  const std::string n = std::to_string(size);
  return "the board text does not hold " + n + " rows of " + n +
         " fields (rows joined by \";\", fields by \",\", numbers within the 16-bit range)";
}

std::string printedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace qubrix::tools
