// The three puzzle file formats, read strictly as the lines stream in: a line that is not a
// puzzle of the file's format is named with its line number, so that nothing half-read is
// imported.
#include "tools/PuzzleFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace qubrix::tools {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;
// The three bytes of the UTF-8 byte-order mark, which would otherwise count as characters of the
// first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The result is a view into the caller's text and lives no longer than that text. A carriage
// return is taken off the end only, never the front.
std::string_view trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// A character as a message shows it: printable ASCII as itself, any other byte as \xNN.
std::string shown(char ch) {
  // Without the unsigned step a byte such as 0xE9 could be negative where char is signed, and
  // would print as FFFFFFE9 instead of \xE9.
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x20 && byte < 0x7F) return std::string("\"") + ch + "\"";
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", byte);
  return hex;
}

// The value of a cell character, or -1 for a character that is no cell of the size.
int cellValue(char ch, int rowCount) {
  int value = -1;
  if (ch == '.' || ch == '0') value = 0;
  if (ch >= '1' && ch <= '9') value = ch - '0';
  if (ch >= 'A' && ch <= 'G') value = ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'g') value = ch - 'a' + 10;
  // The size sets the upper limit: "A" is 10, so it is a cell on a 16-row board but gives -1 on a
  // 9-row one. A character that matched no case is still -1 here and passes through.
  return value <= rowCount ? value : -1;
}

// Reads cells from the characters into row r of the grid; the error, or nothing. The message
// counts characters from firstCharacter.
std::optional<std::string> readRow(std::string_view cells, int rowCount, Grid& grid, int r, int firstCharacter) {
  // The caller has checked that at least rowCount characters are there. More may follow, as when a
  // puzzle line passes all that is left of it, and they are not looked at.
  for (int c = 0; c < rowCount; ++c) {
    const char ch = cells[static_cast<std::size_t>(c)];
    const int value = cellValue(ch, rowCount);
    if (value < 0) {
      return "character " + std::to_string(firstCharacter + c) + " (" + shown(ch) + ") is no cell of a " +
             std::to_string(rowCount) + "-row board (1-9, A-G above 9, \".\" or \"0\" empty)";
    }
    // The grid is indexed from 1, so row 0, column 0 of the text lands in [1][1]. Cells before a
    // bad character are already written when the error returns.
    grid[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c + 1)] = static_cast<std::int16_t>(value);
  }
  return std::nullopt;
}

// An empty line passes as well, since no character in it fails the test.
bool isBandSeparator(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char ch) { return ch == '-' || ch == '+' || ch == '|' || ch == '=' || ch == '*' || ch == ' '; });
}

// Empty pieces are kept, so n separators give n + 1 pieces: "1,,2" gives "1", "" and "2". This
// lets callers catch missing fields and a trailing separator by count or content. The pieces are
// views into text.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1) {
    pieces.push_back(text.substr(start, at - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// A board text field read strictly: plain decimal 0..N, or -1.
int fieldValue(std::string_view field, int rowCount) {
  // Two digits are enough for any size up to 16 and keep stoi clear of overflow; an empty field
  // would make it throw. "07" is read as 7, "007" is refused.
  if (field.empty() || field.size() > 2) return -1;
  // stoi alone would accept a sign or leading blanks and stop quietly at a trailing letter.
  if (!std::all_of(field.begin(), field.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return -1;
  const int value = std::stoi(std::string(field));
  return value <= rowCount ? value : -1;
}

// Only the name is lowered, so the suffix must be given in lower case: "A.SDK" matches ".sdk".
bool endsWith(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The puzzle of a line, without the marks that may follow it after a blank.
std::string_view puzzlePart(std::string_view line) { return line.substr(0, line.find_first_of(" \t")); }

// The tests run from the surest sign to the weakest: the extension, then a comma or semicolon,
// then a rule or "|", then the length. For 9 rows, a first line of 9 characters means a grid, and
// any other length means puzzle lines. first is null when there is no content line; an empty
// string would pass as a rule and give Grid.
PuzzleFormat detectFormat(const std::string* first, std::string_view fileName, int rowCount) {
  if (endsWith(fileName, ".sdk") || endsWith(fileName, ".ss")) return PuzzleFormat::Grid;
  if (first == nullptr) return PuzzleFormat::PuzzleLines;
  const std::string_view puzzle = puzzlePart(*first);
  if (puzzle.find(',') != std::string_view::npos || puzzle.find(';') != std::string_view::npos) return PuzzleFormat::BoardText;
  // The whole line is tested here, not just the part before a blank, because a grid row may have
  // blanks around its "|".
  if (isBandSeparator(*first) || first->find('|') != std::string::npos) return PuzzleFormat::Grid;
  return first->size() == static_cast<std::size_t>(rowCount) ? PuzzleFormat::Grid : PuzzleFormat::PuzzleLines;
}

// Reads the marks after a puzzle into it; the error, or nothing.
std::optional<std::string> readMarks(std::string_view marks, FilePuzzle& puzzle) {
  // The text starts with the blank that ended the puzzle, so the first piece is empty and skipped,
  // as are those from doubled blanks.
  for (std::string_view mark : split(marks, ' ')) {
    mark = trimmed(mark);
    if (mark.empty()) continue;
    if (mark == "diagonal") {
      // "difficulty=" is 11 characters, so the one digit sits at index 11 and the length must be
      // 12; "difficulty=10" has 13 and is refused. The length is tested first so that index 11
      // exists. A repeated mark replaces the earlier value.
      puzzle.diagonal = true;
    } else if (mark.size() == 12 && mark.starts_with("difficulty=") && mark[11] >= '1' && mark[11] <= '9') {
      puzzle.difficulty = mark[11] - '0';
    } else {
      return "\"" + std::string(mark.substr(0, 40)) + "\" after the puzzle is no mark (diagonal, difficulty=1 to 9)";
    }
  }
  return std::nullopt;
}

}  // namespace

PuzzleReader::PuzzleReader(ReadBlock read, std::string_view fileName, int rowCount)
    : read_(std::move(read)), fileName_(fileName), rowCount_(rowCount) {}

// The first error stays, so a later, more general one cannot hide the line where reading went
// wrong.
void PuzzleReader::fail(int lineNumber, std::string what) {
  if (!error_) error_ = PuzzleFileError{lineNumber, std::move(what)};
}

// One line, its end removed, at most kMaxLineBytes of it kept. False at the end of the file.
// A line longer than that, or one holding a carriage return before its end, is an error.
bool PuzzleReader::readLine(Line& line) {
  line.text.clear();
  // Tells an empty line, which has at least its "\n", from the end of the file, which has nothing.
  bool any = false;
  bool tooLong = false;
  std::size_t carriageReturns = 0;
  char last = '\0';
  for (;;) {
    // The block is used up, perhaps in the middle of a line. The parts read so far stay in
    // line.text and the loop goes on with the next block.
    if (blockAt_ == block_.size()) {
      if (atEnd_) break;
      block_.resize(kBlockBytes);
      // The block shrinks to the bytes delivered, so its size marks where to refill. A count of 0
      // sets atEnd_, and the source is not asked again.
      block_.resize(read_(block_.data(), block_.size()));
      blockAt_ = 0;
      if (block_.empty()) {
        atEnd_ = true;
        break;
      }
      if (atStart_ && std::string_view(block_).starts_with(kByteOrderMark)) blockAt_ = kByteOrderMark.size();
      atStart_ = false;
      continue;
    }
    any = true;
    const char* start = block_.data() + blockAt_;
    const std::size_t available = block_.size() - blockAt_;
    const auto* end = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - start) : available;
    const std::string_view piece(start, length);
    carriageReturns += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\r'));
    // A "\r" that ends one block while its "\n" opens the next is remembered, because the empty
    // piece before that "\n" leaves last alone.
    if (length > 0) last = piece.back();
    // With 4000 bytes kept there is room for 96 more; a piece of 200 adds 96 and marks the line
    // too long. The rest is still passed over, so the next line starts in the right place.
    const std::size_t room = kMaxLineBytes - std::min(kMaxLineBytes, line.text.size());
    if (length > room) tooLong = true;
    line.text.append(piece.substr(0, std::min(length, room)));
    blockAt_ += length + (end != nullptr ? 1 : 0);
    if (end != nullptr) break;
  }
  if (!any) return false;
  line.number = ++lineNumber_;
  // One carriage return is allowed, as the last character. "ab\r\n" passes, while "a\rb\n" and
  // "ab\r\r\n" are refused. Without this, a file with CR line ends would be taken as one long
  // line.
  if (carriageReturns > (last == '\r' ? 1u : 0u)) {
    fail(line.number, "the line holds a carriage return before its end: lines end in LF or CR LF, not in CR alone");
    return false;
  }
  const std::string_view kept = trimmed(line.text);
  // A comment may be longer than the limit, since its text is dropped anyway.
  if (tooLong && !kept.starts_with('#')) {
    fail(line.number, "the line holds more than " + std::to_string(kMaxLineBytes) + " characters, more than any puzzle");
    return false;
  }
  // kept points into line.text itself, so a new string is built before the old one is replaced.
  line.text = std::string(kept);
  return true;
}

// False means the end of the file or an error; error_ tells which.
bool PuzzleReader::nextContentLine(Line& line) {
  while (readLine(line)) {
    if (!line.text.empty() && line.text.front() != '#') return true;
  }
  return false;
}

// The line read to detect the format holds puzzle content too, so it is handed out before reading
// goes on. The reset is needed because moving from an optional leaves it filled, and the line
// would be served again.
bool PuzzleReader::takeLine(Line& line) {
  if (pending_) {
    line = std::move(*pending_);
    pending_.reset();
    return true;
  }
  return nextContentLine(line);
}

std::optional<FilePuzzle> PuzzleReader::next() {
  // An error is final: each later call returns nothing, so reading does not resume after the bad
  // line.
  if (error_) return std::nullopt;
  if (!format_) {
    Line first;
    const bool found = nextContentLine(first);
    // If the very first line fails, the format stays unknown.
    if (error_) return std::nullopt;
    format_ = detectFormat(found ? &first.text : nullptr, fileName_, rowCount_);
    if (found) pending_ = std::move(first);
  }
  if (*format_ == PuzzleFormat::Grid) return fromGrid();
  Line line;
  if (!takeLine(line)) return std::nullopt;
  return *format_ == PuzzleFormat::PuzzleLines ? fromPuzzleLine(line) : fromBoardText(line);
}

std::optional<FilePuzzle> PuzzleReader::fromPuzzleLine(const Line& line) {
  const std::size_t length = static_cast<std::size_t>(rowCount_ * rowCount_);
  const std::string_view text = puzzlePart(line.text);
  FilePuzzle puzzle{line.number, {}};
  if (text.size() != length) {
    fail(line.number, "a puzzle line holds " + std::to_string(length) + " characters, not " + std::to_string(text.size()));
    return std::nullopt;
  }
  for (int r = 0; r < rowCount_; ++r) {
    // Row 2 of a 9-row board starts at offset 18, so its first character is reported as character
    // 19 of the line.
    const auto rowStart = static_cast<std::size_t>(r * rowCount_);
    if (auto error = readRow(text.substr(rowStart), rowCount_, puzzle.givens, r, static_cast<int>(rowStart) + 1)) {
      fail(line.number, *error);
      return std::nullopt;
    }
  }
  // The line is already trimmed, so the puzzle starts at its first character and whatever follows
  // text.size() is the marks.
  if (auto error = readMarks(std::string_view(line.text).substr(text.size()), puzzle)) {
    fail(line.number, *error);
    return std::nullopt;
  }
  return puzzle;
}

// Board text read strictly: exactly N rows of N fields, each plain decimal 0..N.
std::optional<FilePuzzle> PuzzleReader::fromBoardText(const Line& line) {
  const auto n = static_cast<std::size_t>(rowCount_);
  const std::string_view text = puzzlePart(line.text);
  FilePuzzle puzzle{line.number, {}};
  // Nine rows need exactly eight semicolons; one more at the end makes a tenth, empty row and the
  // line is refused.
  const auto rows = split(text, ';');
  if (rows.size() != n) {
    fail(line.number, "a board text holds " + std::to_string(rowCount_) + " rows joined by \";\", not " +
                          std::to_string(rows.size()));
    return std::nullopt;
  }
  for (std::size_t r = 0; r < n; ++r) {
    const auto fields = split(rows[r], ',');
    // The count is checked before any field is read, so fields[c] exists. The loop stops at the
    // first bad field, and the -1 written for it goes away with the refused puzzle.
    bool sound = fields.size() == n;
    for (std::size_t c = 0; sound && c < n; ++c) {
      const int value = fieldValue(fields[c], rowCount_);
      sound = value >= 0;
      puzzle.givens[r + 1][c + 1] = static_cast<std::int16_t>(value);
    }
    if (!sound) {
      fail(line.number, "row " + std::to_string(r + 1) + " is not " + std::to_string(rowCount_) + " numbers 0.." +
                            std::to_string(rowCount_) + " joined by \",\"");
      return std::nullopt;
    }
  }
  if (auto error = readMarks(std::string_view(line.text).substr(text.size()), puzzle)) {
    fail(line.number, *error);
    return std::nullopt;
  }
  return puzzle;
}

std::optional<FilePuzzle> PuzzleReader::fromGrid() {
  FilePuzzle puzzle;
  int rows = 0;
  Line line;
  while (takeLine(line)) {
    if (isBandSeparator(line.text)) continue;
    std::string cells;
    for (const char ch : line.text) {
      if (ch != '|' && ch != ' ') cells += ch;
    }
    if (cells.size() != static_cast<std::size_t>(rowCount_)) {
      fail(line.number, "a grid row holds " + std::to_string(rowCount_) + " cells, not " + std::to_string(cells.size()));
      return std::nullopt;
    }
    // The first row of cells starts the puzzle, so a rule above it does not become the reported
    // line.
    if (rows == 0) puzzle = FilePuzzle{line.number, {}};
    if (auto error = readRow(cells, rowCount_, puzzle.givens, rows, 1)) {
      fail(line.number, *error);
      return std::nullopt;
    }
    // Returning at the last row leaves the following lines for the next call, so grids may follow
    // each other with nothing between them.
    if (++rows == rowCount_) return puzzle;
  }
  // This is also reached when a line could not be read; fail then keeps that earlier error. With
  // no rows read, the end of the file is a normal end.
  if (rows != 0) {
    fail(puzzle.lineNumber, "the grid starting here ends after " + std::to_string(rows) + " of " +
                                std::to_string(rowCount_) + " rows");
  }
  return std::nullopt;
}

// The file is neither owned nor closed here.
ReadBlock readBlocksOf(std::FILE* file) {
  return [file](char* buffer, std::size_t size) { return std::fread(buffer, 1, size, file); };
}

PuzzleFile readPuzzleFile(std::string_view text, std::string_view fileName, int rowCount) {
  std::size_t at = 0;
  // The lambda keeps its place in at and copies from text, both by reference. At the end of the
  // text the count is 0, which the reader takes as the end of the file.
  PuzzleReader reader(
      [&](char* buffer, std::size_t size) {
        const std::size_t count = std::min(size, text.size() - at);
        std::memcpy(buffer, text.data() + at, count);
        at += count;
        return count;
      },
      fileName, rowCount);
  PuzzleFile file;
  while (auto puzzle = reader.next()) file.puzzles.push_back(*puzzle);
  // The format is asked for after the loop because the first next() sets it; it is still unset
  // when the first line failed.
  file.format = reader.format().value_or(PuzzleFormat::PuzzleLines);
  file.error = reader.error();
  // All or nothing: puzzles read before the bad line are dropped too.
  if (file.error) file.puzzles.clear();
  return file;
}

PuzzleFormat formatOf(std::string_view firstLine, std::string_view fileName, int rowCount) {
  const std::string first(trimmed(firstLine));
  return detectFormat(first.empty() ? nullptr : &first, fileName, rowCount);
}

// Unlike the file reader, this takes no marks: the whole trimmed line must be N × N characters, 81
// for 9 rows. On an error the grid may be partly filled.
std::optional<std::string> readPuzzleLine(std::string_view line, int rowCount, Grid& givens) {
  const std::string_view text = trimmed(line);
  const std::size_t length = static_cast<std::size_t>(rowCount * rowCount);
  if (text.size() != length) {
    return "a puzzle line holds " + std::to_string(length) + " characters, not " + std::to_string(text.size());
  }
  for (int r = 0; r < rowCount; ++r) {
    const auto rowStart = static_cast<std::size_t>(r * rowCount);
    if (auto error = readRow(text.substr(rowStart), rowCount, givens, r, static_cast<int>(rowStart) + 1)) return error;
  }
  return std::nullopt;
}

bool isGridSeparator(std::string_view line) { return isBandSeparator(trimmed(line)); }

// r must be below rowCount. Rows before r are left as they are, so a caller builds a grid by
// calling this row by row. A tab inside the row is not removed and is refused as a character or by
// the count.
std::optional<std::string> readGridRow(std::string_view line, int rowCount, Grid& givens, int r) {
  std::string cells;
  for (const char ch : trimmed(line)) {
    if (ch != '|' && ch != ' ') cells += ch;
  }
  if (cells.size() != static_cast<std::size_t>(rowCount)) {
    return "a grid row holds " + std::to_string(rowCount) + " cells, not " + std::to_string(cells.size());
  }
  return readRow(cells, rowCount, givens, r, 1);
}

// The reverse of cellValue: 10 gives "A" and 16 gives "G". Values outside 1 to 16 come out as an
// empty cell.
char puzzleCharacter(int value) {
  if (value >= 1 && value <= 9) return static_cast<char>('0' + value);
  if (value >= 10 && value <= 16) return static_cast<char>('A' + value - 10);
  return '.';
}

// Each mark brings its own leading blank, so the result can be put straight after a puzzle and
// read back by readMarks. Difficulty 3 with the diagonal gives " difficulty=3 diagonal";
// difficulty 0 without it gives nothing.
std::string puzzleMarks(bool diagonal, int difficulty) {
  std::string marks;
  if (difficulty >= 1 && difficulty <= 9) marks += " difficulty=" + std::to_string(difficulty);
  if (diagonal) marks += " diagonal";
  return marks;
}

}  // namespace qubrix::tools
