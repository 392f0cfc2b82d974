// The board view: creating the cells and lines in the board frame, and showing one size.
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

BoardView::BoardView(QFrame& frame) {
  createCells(frame);
  createLines(frame);
}

void BoardView::createCells(QFrame& frame) {
  frame.setFont(toQFont(kCellFont));
  QPalette plain = frame.palette();
  plain.setColor(QPalette::Base, toQColor(kPlainWhite));
  frame.setPalette(plain);
  const QString accessibleName = QString::fromUtf8(texts::kCellAccessibleName);
  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) {
      const int index = cellIndex(r, c);
      auto* cell = new CellBox(index, &frame);
      cell->setObjectName(QStringLiteral("TextS(%1)").arg(index));
      cell->setAccessibleName(accessibleName.arg(r).arg(c));
      cell->setEntryLength(kStartEntryLength);
      setTwipsGeometry(cell, cellPlace(r, c));
      boxes_[static_cast<std::size_t>(*slotOf(r, c))] = cell;
    }
  }
}

void BoardView::createLines(QFrame& frame) {
  const std::array<const char*, 4> horizontalNames{"LineH1", "LineH2", "LineH3", "LineH4"};
  const std::array<const char*, 4> verticalNames{"LineS1", "LineS2", "LineS3", "LineS4"};
  for (std::size_t i = 0; i < 4; ++i) {
    horizontalLines_[i] = makeLine(frame, horizontalNames[i]);
    verticalLines_[i] = makeLine(frame, verticalNames[i]);
  }
}

CellBox* BoardView::cell(int index) const {
  const auto slot = slotOf(index / 100, index % 100);
  if (index < 0 || !slot) return nullptr;
  return boxes_[static_cast<std::size_t>(*slot)];
}

void BoardView::showCells(const qubrix::Cells& board) {
  board_ = &board;
  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) drawCell(r, c);
  }
}

void BoardView::drawCell(int r, int c) {
  const auto slot = slotOf(r, c);
  if (!board_ || !slot) return;
  CellBox* box = boxes_[static_cast<std::size_t>(*slot)];
  box->showText(board_->text(r, c));
  box->showMark(board_->mark(r, c));
  box->setLocked(board_->locked(r, c));
}

void BoardView::showSize(const SizeLayout& layout) {
  const int n = layout.rowCount;
  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) cell(cellIndex(r, c))->setVisible(r <= n && c <= n);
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
