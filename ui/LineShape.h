// A separator line of the board: a straight solid segment from (x1, y1) to (x2, y2) in twips
// inside its frame, drawn 2 pixels wide in one colour. Only horizontal and vertical segments
// occur on the board.
#pragma once

#include <QColor>
#include <QWidget>

namespace qubrix::ui {

class LineShape : public QWidget {
  Q_OBJECT

 public:
  explicit LineShape(QWidget* parent = nullptr);

  void setEnds(int x1, int y1, int x2, int y2);
  void setColour(const QColor& colour);

  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  QColor colour_;
};

}  // namespace qubrix::ui
