// The board view: making the cells as they are needed and the lines in the board frame, and
// showing one size.
#include "ui/BoardView.h"

#include "engine/Board.h"
#include "engine/Geometry.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/UiTexts.h"

namespace qubrix::ui {
namespace {

constexpr int kStartEntryLength = 2;  // the board's texts before a level reach "16"

LineShape* makeLine(QFrame& frame, const char* name) {
  auto* line = new LineShape(&frame);
  line->setObjectName(QString::fromUtf8(name));
  line->setColour(toQColor(kSeparatorRed));
  return line;
}

}  // namespace

BoardView::BoardView(QFrame& frame, QWidget* tabBefore, CellMade made)
    : frame_(frame), tabBefore_(tabBefore), made_(std::move(made)) {
  // The cells inherit the font and the white of a plain cell from the frame.
  frame.setFont(toQFont(kCellFont));
  QPalette plain = frame.palette();
  plain.setColor(QPalette::Base, toQColor(kPlainWhite));
  frame.setPalette(plain);
  createLines();
}

CellBox* BoardView::makeCell(int r, int c) const {
  const int index = cellIndex(r, c);
  auto* cell = new CellBox(index, &frame_);
  cell->setObjectName(QStringLiteral("TextS(%1)").arg(index));
  cell->setAccessibleName(QString::fromUtf8(texts::kCellAccessibleName).arg(r).arg(c));
  cell->setEntryLength(kStartEntryLength);
  setTwipsGeometry(cell, cellPlace(r, c));
  cell->stackUnder(horizontalLines_.front());  // the lines, made first, lie over every cell
  // Made after the window was shown, a child stays hidden until told otherwise.
  if (shownRows_ > 0) cell->setVisible(r <= shownRows_ && c <= shownRows_);
  const int slot = *slotOf(r, c);
  boxes_[static_cast<std::size_t>(slot)] = cell;
  drawCell(r, c);
  joinTabOrder(*cell, slot);
  if (made_) made_(*cell);
  return cell;
}

// Row by row: after the nearest made cell before it, or first of the cells.
void BoardView::joinTabOrder(CellBox& cell, int slot) const {
  QWidget* previous = tabBefore_;
  for (int s = slot - 1; s >= 0; --s) {
    if (CellBox* before = boxes_[static_cast<std::size_t>(s)]) {
      previous = before;
      break;
    }
  }
  if (previous) QWidget::setTabOrder(previous, &cell);
}

void BoardView::showCells(const qubrix::Cells& board) {
  board_ = &board;
  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) drawCell(r, c);
  }
}

void BoardView::drawCell(int r, int c) const {
  const auto slot = slotOf(r, c);
  if (!board_ || !slot) return;
  CellBox* box = boxes_[static_cast<std::size_t>(*slot)];
  if (!box) return;
  box->showText(board_->text(r, c));
  box->showMark(board_->mark(r, c));
  box->setLocked(board_->locked(r, c));
}

void BoardView::createLines() {
  const std::array<const char*, 4> horizontalNames{"LineH1", "LineH2", "LineH3", "LineH4"};
  const std::array<const char*, 4> verticalNames{"LineS1", "LineS2", "LineS3", "LineS4"};
  for (std::size_t i = 0; i < 4; ++i) {
    horizontalLines_[i] = makeLine(frame_, horizontalNames[i]);
    verticalLines_[i] = makeLine(frame_, verticalNames[i]);
  }
}

CellBox* BoardView::cell(int index) const {
  if (index < 0) return nullptr;
  const int r = rowOfIndex(index);
  const int c = columnOfIndex(index);
  const auto slot = slotOf(r, c);
  if (!slot) return nullptr;
  CellBox* box = boxes_[static_cast<std::size_t>(*slot)];
  return box ? box : makeCell(r, c);
}

void BoardView::showSize(const SizeLayout& layout) {
  const int n = layout.rowCount;
  shownRows_ = n;
  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) {
      const bool onBoard = r <= n && c <= n;
      CellBox* box = boxes_[static_cast<std::size_t>(*slotOf(r, c))];
      if (onBoard && !box) box = makeCell(r, c);
      if (box) box->setVisible(onBoard);
    }
  }

  const LineSpan across = horizontalSpan(n);
  const LineSpan down = verticalSpan(n);
  for (std::size_t i = 0; i < 4; ++i) {
    const int y = layout.horizontalY[i];
    if (y != 0) horizontalLines_[i]->setEnds(across.first, y, across.last, y);
    horizontalLines_[i]->setVisible(y != 0);
    const int x = layout.verticalX[i];
    if (x != 0) verticalLines_[i]->setEnds(x, down.first, x, down.last);
    verticalLines_[i]->setVisible(x != 0);
  }
}

void BoardView::showEntryLengths(int n) {
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) cell(cellIndex(r, c))->setEntryLength(entryLengthFor(n));
  }
}

}  // namespace qubrix::ui
