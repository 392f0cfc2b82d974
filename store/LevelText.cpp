// The reader of the level text, strict where the board reader is lenient: an author's slip
// should stop the build, not turn into an empty cell.
#include "store/LevelText.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <set>

#include "engine/Board.h"
#include "engine/BoardText.h"
#include "engine/Fields.h"
#include "store/LevelRow.h"

namespace qubrix::store {
namespace {

constexpr std::size_t kFieldCount = 6;
constexpr char kFieldSeparator = '\t';

struct Malformed {
  std::string what;
};

// Plain decimal digits with an optional "-", nothing else, within 16 bits.
std::optional<std::int16_t> strictNumber16(std::string_view field) {
  std::int16_t value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  if (field.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// The field must be board text exactly as the store writes it: the board reader would take
// "13" on a 4-row board, " 5", "05" or a fifth field without a word, and store the slip.
QString boardField(std::string_view field, int rowCount, const char* column) {
  Grid grid{};
  if (!parseBoardText(field, grid, rowCount) || writeBoardText(grid, rowCount) != field) {
    throw Malformed{std::string(column) + " is not board text of " + std::to_string(rowCount) + " rows"};
  }
  return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

LevelLine readLine(std::string_view line) {
  const auto fields = splitFields(line, kFieldSeparator);
  if (fields.size() != kFieldCount) {
    throw Malformed{"expected 6 tab-separated fields, found " + std::to_string(fields.size())};
  }
  LevelLine level;
  const auto number = strictNumber16(fields[0]);
  if (!number) throw Malformed{"level number \"" + std::string(fields[0]) + "\" is not a 16-bit number"};
  level.levelNumber = *number;
  const auto size = strictNumber16(fields[1]);
  if (!size || !isBoardSize(*size)) throw Malformed{"size \"" + std::string(fields[1]) + "\" is not a board size"};
  level.rowCount = *size;
  level.difficulty = QString::fromUtf8(fields[2].data(), static_cast<qsizetype>(fields[2].size()));
  if (!isDifficultyText(level.difficulty)) {
    throw Malformed{"difficulty \"" + std::string(fields[2]) + "\" is not one of \" 1 级\" … \" 9 级\""};
  }
  if (fields[3] != "0" && fields[3] != "1") throw Malformed{"diagonal flag \"" + std::string(fields[3]) + "\" is not 0 or 1"};
  level.diagonal = fields[3] == "1";
  level.solution = boardField(fields[4], level.rowCount, "solution");
  level.givens = boardField(fields[5], level.rowCount, "givens");
  return level;
}

}  // namespace

LevelText readLevelText(std::string_view text) {
  LevelText result;
  std::set<std::int16_t> seen;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    try {
      LevelLine level = readLine(line);
      if (!seen.insert(level.levelNumber).second) {
        throw Malformed{"level " + std::to_string(level.levelNumber) + " appears twice"};
      }
      level.lineNumber = lineNumber;
      result.levels.push_back(std::move(level));
    } catch (const Malformed& malformed) {
      result.error = LevelTextError{lineNumber, malformed.what};
      break;
    }
  }
  return result;
}

LevelText readLevelTextFile(const QByteArray& path) {
  LevelText failed;
  // Opened without waiting, so that a FIFO is found out instead of blocking the open.
  const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    failed.error = LevelTextError{0, "cannot read " + path.toStdString()};
    return failed;
  }
  QFile file;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    failed.error = LevelTextError{0, path.toStdString() + " is not a regular file"};
    return failed;
  }
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    failed.error = LevelTextError{0, "cannot read " + path.toStdString()};
    return failed;
  }
  const QByteArray bytes = file.readAll();
  return readLevelText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace qubrix::store
