// The game window (objectName FormSD): every control of the design (an English member, made from
// its row of the control table, which holds its design name as objectName) and the board view of 256 cells and 8
// separator lines in the board frame, which shows the game model's board and whose cells the
// player fills.
// Words: the board cells are cell(r × 100 + c); the panel is panelFrame, the board frame
// boardFrame; places and sizes are in twips and read back with twipsGeometry.
// The window is the game's view (game/GameView.h). It handles only its own events (the size
// list's layoutBoard, and the selection of a cell's text when it is entered or clicked); what
// else the player does, in the cells too, it reports through the view's events, keys mapped to
// moves, digits and emptying keys, and the game answers through the intent methods.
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
#include <memory>
#include <vector>

#include "engine/Cells.h"
#include "game/GameView.h"
#include "ui/BoardView.h"
#include "ui/BrowserOpener.h"
#include "ui/CellBox.h"
#include "ui/ClickLabel.h"
#include "ui/ControlTable.h"
#include "ui/FaceButton.h"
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

class GameWindow : public QWidget, public game::GameView {
  Q_OBJECT

 private:
  BrowserOpener& browser_;

 public:
  explicit GameWindow(BrowserOpener& browser, QWidget* parent = nullptr);
  ~GameWindow() override;

  // The separator lines, LineH1..LineH4 and LineS1..LineS4, top to bottom and left to right.
  const std::array<LineShape*, 4>& horizontalLines() const { return boardView_->horizontalLines(); }
  const std::array<LineShape*, 4>& verticalLines() const { return boardView_->verticalLines(); }

  // The cell of this index (101..1616), TextS(index); nullptr for any other index.
  CellBox* cell(int cellIndex) const;

  // The 256 text boxes draw the board's cells: text, mark as colour, lock.
  void showCells(const qubrix::Cells& board) override { boardView_->showCells(board); }
  void drawCell(int r, int c) override { boardView_->drawCell(r, c); }
  void focusCell(int r, int c) override;

  // Lays the board out for a size: the board view's cells and lines, the frames, the window's
  // outer size and place, and the visible cells' entry length. The one place that sizes the
  // window.
  void layoutBoard(int rowCount) override;
  bool givenMarkingTicked() const override;
  // On exactly while CheckEdit is not hidden (isHidden works before the window is shown).
  bool editorMode() const;
  // editorCheck shown is what editor mode is.
  void setEditorMode(bool on) override;
  // Each level entry keeps its level number beside its text.
  void setLevelNumbers(const std::vector<std::int16_t>& levelNumbers) override;
  int pickedLevelNumber() const override;
  void listLevelFirst(int levelNumber, game::LevelLabel label) override;
  void pickFirstLevel() override;
  void pickLevel(int levelNumber) override;
  QString typedLevelNumber() const override;
  void showTypedLevelNumber(int levelNumber, game::LevelLabel label) override;
  QString pickedDifficulty() const override;
  void pickFirstDifficultyAndSize() override;
  bool offersLevelSettings(int rowCount, const QString& difficulty) const override;
  void showLevelSettings(int rowCount, const QString& difficulty, bool diagonal) override;
  void placeBoardFrameBesidePanel(int gap) override;
  // The time label: "12 分钟".
  void setMinutes(int minutes) override;
  void showBusy(bool on) override;
  // Gts打开网站: hands the address to the browser opener.
  void openWebAddress(const QString& address) override;

  // Places in twips: a control's rectangle inside its parent as last placed, and placing it.
  TwipsRect twipsGeometryOf(const QWidget* control) const;
  void setTwipsGeometryOf(QWidget* control, const TwipsRect& twips);
  // The outer place and size layoutBoard gave the window.
  WindowTwips windowTwips() const { return windowTwips_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The controls, private to the window. Each is made from its row of the control table
  // (ui/ControlTable.cpp), which gives it its design name as objectName.
  ClickLabel* titleLabel = nullptr;
  ClickLabel* versionLabel = nullptr;
  QLabel* timeLabel = nullptr;
  FaceButton* webButton1 = nullptr;
  FaceButton* webButton2 = nullptr;
  FaceButton* webButton3 = nullptr;
  FaceButton* webButton4 = nullptr;
  QFrame* panelFrame = nullptr;
  QFrame* boardFrame = nullptr;
  ClickLabel* helpLabel = nullptr;
  QTimer* secondTimer = nullptr;  // TimerSD, no widget and so not in the table
  QCheckBox* diagonalCheck = nullptr;
  ClickLabel* levelCaption = nullptr;
  PickList* levelList = nullptr;
  ClickLabel* difficultyCaption = nullptr;
  PickList* difficultyList = nullptr;
  ClickLabel* sizeCaption = nullptr;
  PickList* sizeList = nullptr;
  QPushButton* restartButton = nullptr;
  QPushButton* submitButton = nullptr;
  QPushButton* bestScoreButton = nullptr;
  QLineEdit* levelNumberBox = nullptr;  // this and editorCheck made when the editor first opens
  QCheckBox* editorCheck = nullptr;
  QPushButton* previousButton = nullptr;
  QPushButton* nextButton = nullptr;
  std::array<QWidget*, kControlCount> controls_{};  // the same controls, by Control

  // A control of this kind under parent, made from its row of the control table.
  template <class Kind>
  Kind* make(QWidget* parent, Control control);
  QWidget* controlOf(Control control) const { return controls_[static_cast<std::size_t>(control)]; }
  void createControls();
  void createCells();
  void arrangeTabOrder();
  void connectOwnHandlers();
  void connectCell(CellBox& cell);
  void makeEditorControls();
  void joinTabOrder(Control control);
  void addFunctionKeys();
  void applyWindowGeometry();

  std::unique_ptr<BoardView> boardView_;  // in boardFrame, made with it; its cells as needed
  WindowTwips windowTwips_;
  QSize appliedFrameMargins_;  // frame and title bar as last allowed for
};

}  // namespace qubrix::ui
