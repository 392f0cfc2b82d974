// Option reading and output helpers of qubrix-levels, in standard C++ only, so that the
// commands that need no database start without loading Qt.
// Words: an option is written with one dash or two ("-seed" is "--seed"); a value option takes
// the argument after it or the text after "="; "--" ends the options; an argument is taken as
// its bytes, whatever encoding it was written in.
#include "tools/ToolOptions.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "engine/Board.h"
#include "engine/Solver.h"

namespace qubrix::tools {
namespace {

// Turns a command's arguments into a ToolOptions. A first pass sorts them into flags, values and
// positionals under names with two dashes; parseToolOptions then copies what the command asked for
// and checks the size, and readBudget interprets the budget afterwards from the values stored
// there. Unusable input travels back as an error text, with an empty optional meaning success, and
// it is left to the command to hand that text to refuse() for the exit code.
constexpr std::string_view kSizeOption = "--size";
constexpr std::string_view kDiagonalOption = "--diagonal";
constexpr std::string_view kSizeList = "4, 6, 8, 9, 12, 15, 16";

// "--seed" and "-seed" as one name: "seed".
std::string_view optionName(std::string_view option) {
  while (option.starts_with('-')) option.remove_prefix(1);
  return option;
}

// A board size written as plain decimal digits, or nothing.
std::optional<int> boardSize(std::string_view text) {
  // Two characters hold the largest size, 16, and the limit also keeps stoi within range. A
  // leading zero passes, so "09" reads as 9, while "+9" fails the digit test below.
  if (text.empty() || text.size() > 2) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return std::nullopt;
  const int size = std::stoi(std::string{text});
  return isBoardSize(size) ? std::optional<int>{size} : std::nullopt;
}

}  // namespace

std::optional<std::string> readArguments(const Args& args, std::span<const std::string_view> flags,
                                         std::span<const std::string_view> valueOptions, ReadArguments& out) {
  // Both sides are compared without dashes, so the lists may name an option as "--seed" whichever
  // way the user wrote it.
  auto named = [](std::span<const std::string_view> options, std::string_view name) {
    return std::any_of(options.begin(), options.end(), [&](std::string_view option) { return optionName(option) == name; });
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // Everything after "--" is copied unread, which is how a positional that begins with a dash
      // can be given.
      out.positionals.insert(out.positionals.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    // An empty argument and a lone "-" count as positionals, not as options without a name.
    if (arg.size() < 2 || arg[0] != '-') {
      out.positionals.push_back(arg);
      continue;
    }
    // Only the first "=" splits, so "--seed=a=b" gives the value "a=b". Without one, equals is
    // npos and substr keeps the whole argument.
    const std::size_t equals = arg.find('=');
    const std::string written = arg.substr(0, equals);
    const std::string name{optionName(written)};
    if (named(flags, name)) {
      if (equals != std::string::npos) return "unexpected value after \"" + written + "\"";
      out.flags.insert("--" + name);
    } else if (named(valueOptions, name)) {
      if (equals != std::string::npos) {
        // Text after "=" may be empty: "--seed=" stores an empty value instead of taking the next
        // argument.
        out.values["--" + name] = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // Takes the next argument whatever it looks like, even one starting with a dash, and moves
        // i past it so that it is not read again as an option.
        out.values["--" + name] = args[++i];
      } else {
        return "missing value after \"" + written + "\"";
      }
    } else {
      return "unknown option \"" + written + "\"";
    }
  }
  return std::nullopt;
}

std::optional<std::string> parseToolOptions(const Args& args, std::initializer_list<std::string_view> valueOptions,
                                            ToolOptions& out, SizeOption sizeOption) {
  return parseToolOptions(args, valueOptions, {}, out, sizeOption);
}

std::optional<std::string> parseToolOptions(const Args& args, std::initializer_list<std::string_view> valueOptions,
                                            std::initializer_list<std::string_view> flagOptions, ToolOptions& out,
                                            SizeOption sizeOption) {
  std::vector<std::string_view> values{valueOptions};
  std::vector<std::string_view> flags{flagOptions};
  if (sizeOption == SizeOption::required) {
    // Added only to the local lists, so the size never appears among the command's own values in
    // out.
    values.push_back(kSizeOption);
    flags.push_back(kDiagonalOption);
  }
  ReadArguments read;
  if (auto error = readArguments(args, flags, values, read)) return error;
  out.diagonal = read.flags.contains(std::string{kDiagonalOption});
  for (const auto option : valueOptions) {
    if (const auto given = read.values.find(std::string{"--"}.append(optionName(option))); given != read.values.end()) {
      // Stored under the spelling the command passed in, since that is the key it will look up
      // later.
      out.values[std::string{option}] = given->second;
    }
  }
  for (const auto option : flagOptions) {
    if (read.flags.contains(std::string{"--"}.append(optionName(option)))) out.flags.emplace(option);
  }
  out.positionals = std::move(read.positionals);
  if (sizeOption == SizeOption::none) return std::nullopt;

  const auto size = read.values.find(std::string{kSizeOption});
  if (size == read.values.end()) return "--size N is required (N one of " + std::string{kSizeList} + ")";
  const auto boardRows = boardSize(size->second);
  if (!boardRows) return "--size must be one of " + std::string{kSizeList} + ", not \"" + size->second + "\"";
  out.size = *boardRows;
  return std::nullopt;
}

std::optional<std::string> readBudget(ToolOptions& out) {
  // Set before any check, so the default stands both when the option is absent and when its value
  // is refused.
  out.budget = kToolBudget;
  const auto given = out.values.find(kBudgetOption);
  if (given == out.values.end()) return std::nullopt;
  const std::string& text = given->second;
  std::int64_t budget = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), budget);
  // from_chars stops at the first character that does not fit, so "12x" is caught by the end test,
  // a number beyond 64 bits by the error code, and "0" or "-5" by the lower bound.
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
    // Drops only a "\r" directly before "\n"; a lone "\r" is kept.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace qubrix::tools
