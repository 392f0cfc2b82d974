// Option reading and output helpers of qubrix-levels.
#include "tools/ToolOptions.h"

#include <algorithm>
#include <iostream>

#include "engine/Board.h"

namespace qubrix::tools {
namespace {

constexpr std::string_view kSizeOption = "--size";
constexpr std::string_view kDiagonalOption = "--diagonal";
constexpr std::string_view kSizeList = "4, 6, 8, 9, 12, 15, 16";

bool isOption(std::string_view arg) {
  if (arg.starts_with("--")) return true;
  return arg.size() >= 2 && arg[0] == '-' && ((arg[1] >= 'a' && arg[1] <= 'z') || (arg[1] >= 'A' && arg[1] <= 'Z'));
}

// A board size written as plain decimal digits, or nothing.
std::optional<int> boardSize(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return std::nullopt;
  const int size = std::stoi(std::string{text});
  return isBoardSize(size) ? std::optional<int>{size} : std::nullopt;
}

}  // namespace

std::optional<std::string> parseToolOptions(const Args& args, std::initializer_list<std::string_view> valueOptions,
                                            ToolOptions& out) {
  std::optional<std::string> sizeText;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!isOption(arg)) {
      out.positionals.push_back(arg);
      continue;
    }
    if (arg == kDiagonalOption) {
      out.diagonal = true;
      continue;
    }
    // "--name value" or "--name=value"
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const bool takesValue =
        name == kSizeOption || std::find(valueOptions.begin(), valueOptions.end(), name) != valueOptions.end();
    if (!takesValue) return "unknown option \"" + arg + "\"";
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return "option " + name + " needs a value";
    }
    if (name == kSizeOption) {
      sizeText = value;
    } else {
      out.values[name] = value;
    }
  }
  if (!sizeText) return "--size N is required (N one of " + std::string{kSizeList} + ")";
  const auto size = boardSize(*sizeText);
  if (!size) return "--size must be one of " + std::string{kSizeList} + ", not \"" + *sizeText + "\"";
  out.size = *size;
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
