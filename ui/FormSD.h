// The game window FormSD: every control of the design under its design name (member name and
// objectName), the board view of 256 cells and 8 separator lines in Frame2, and the engine
// state the window owns for the life of the process.
// Words: the board cells are TextS(r × 100 + c); the panel is Frame1, the board frame Frame2;
// places and sizes are in twips and read back with twipsGeometry.
// The window connects only its own handlers (the size list's layoutBoard and the cell input);
// the game flow connects to the controls' signals for everything else.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "engine/Board.h"
#include "engine/Cells.h"
#include "engine/Notices.h"
#include "engine/Rules.h"
#include "ui/BoardCells.h"
#include "ui/BrowserOpener.h"
#include "ui/CellBox.h"
#include "ui/CellInput.h"
#include "ui/ClickLabel.h"
#include "ui/LineShape.h"
#include "ui/PickList.h"
#include "ui/Twips.h"

namespace qubrix::ui {

// The window's outer place and size on the screen, in twips.
struct WindowTwips {
  double left = 0;
  double top = 0;
  int width = 0;
  int height = 0;
};

class FormSD : public QWidget {
  Q_OBJECT

 private:
  qubrix::Notices& notices_;
  BrowserOpener& browser_;

 public:
  FormSD(qubrix::Notices& notices, BrowserOpener& browser, QWidget* parent = nullptr);
  ~FormSD() override;

  // The controls, member name = objectName = the design name.
  ClickLabel* Label程序 = nullptr;
  ClickLabel* Label版本 = nullptr;
  QLabel* LabelMiaoShu = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QFrame* Frame1 = nullptr;
  QFrame* Frame2 = nullptr;
  ClickLabel* LabelHelp = nullptr;
  QTimer* TimerSD = nullptr;
  QCheckBox* Check角线 = nullptr;
  ClickLabel* Label3 = nullptr;
  PickList* Combo选关 = nullptr;
  ClickLabel* Label2 = nullptr;
  PickList* Combo难度 = nullptr;
  ClickLabel* Label1 = nullptr;
  PickList* Combo行数 = nullptr;
  QPushButton* Command开始 = nullptr;
  QPushButton* Command结束 = nullptr;
  QPushButton* Command查看 = nullptr;
  QLineEdit* Text关数 = nullptr;
  QCheckBox* CheckEdit = nullptr;
  QPushButton* Command上一步 = nullptr;
  QPushButton* Command下一步 = nullptr;
  LineShape* LineH1 = nullptr;
  LineShape* LineH2 = nullptr;
  LineShape* LineH3 = nullptr;
  LineShape* LineH4 = nullptr;
  LineShape* LineS1 = nullptr;
  LineShape* LineS2 = nullptr;
  LineShape* LineS3 = nullptr;
  LineShape* LineS4 = nullptr;

  // The cell of this index (101..1616); nullptr for any other index.
  CellBox* TextS(int cellIndex) const;

  // Engine state of the window.
  qubrix::Board board;
  // Over board; board.diagonal follows Check角线: on while it is not unchecked.
  qubrix::Rules rules;
  // The 256 text boxes as the engine's Cells.
  qubrix::Cells& cells() { return boardCells_; }
  // The cell that last received the focus (0 before any).
  std::int16_t currentRow = 0;
  std::int16_t currentCol = 0;

  // Reads Combo行数 and lays the board out for that size: rowCount, cells, lines, frames,
  // the window's outer size and place, and the entry length of the visible cells.
  void layoutBoard();
  // On exactly while CheckEdit is not hidden (isHidden works before the window is shown).
  bool editorMode() const;
  // Hands the address, taken as already-encoded ASCII, to the browser opener.
  void Gts打开网站(const QString& address);
  qubrix::Notices& notices() { return notices_; }

  // Places in twips: a control's rectangle inside its parent as last placed, and placing it.
  // The start-up moves Frame2 with these: setTwipsGeometry(Frame2, {2875, top, width, height}).
  TwipsRect twipsGeometryOf(const QWidget* control) const;
  void setTwipsGeometryOf(QWidget* control, const TwipsRect& twips);
  // The outer place and size layoutBoard gave the window.
  WindowTwips windowTwips() const { return windowTwips_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void createControls();
  void createCells();
  void arrangeTabOrder();
  void connectOwnHandlers();
  void applyWindowGeometry();

  CellBoxes cellBoxes_{};
  BoardCells boardCells_{cellBoxes_};
  CellInput cellInput_{*this};
  std::array<LineShape*, 4> horizontalLines_{};
  std::array<LineShape*, 4> verticalLines_{};
  WindowTwips windowTwips_;
  QSize appliedFrameMargins_;  // frame and title bar as last allowed for
};

}  // namespace qubrix::ui
