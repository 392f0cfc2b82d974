// The game window FormSD: every control of the design (an English member, the design's name as
// objectName, the two side by side in the table below) and the board view of 256 cells and 8
// separator lines in the board frame, which shows the game model's board and whose cells the
// player fills.
// Words: the board cells are cell(r × 100 + c); the panel is panelFrame, the board frame
// boardFrame; places and sizes are in twips and read back with twipsGeometry.
// The window handles only its own events (the size list's layoutBoard, and the selection of a
// cell's text when it is entered or clicked); what else the player does, in the cells too, it
// reports by signal, and the game answers through intent methods.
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

#include "engine/Board.h"
#include "engine/Cells.h"
#include "ui/BoardView.h"
#include "ui/BrowserOpener.h"
#include "ui/CellBox.h"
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
  BrowserOpener& browser_;

 public:
  // The board is the game model's: the window sets its size and diagonal rule as the lists say.
  FormSD(qubrix::Board& board, BrowserOpener& browser, QWidget* parent = nullptr);
  ~FormSD() override;

  // The separator lines, LineH1..LineH4 and LineS1..LineS4, top to bottom and left to right.
  const std::array<LineShape*, 4>& horizontalLines() const { return boardView_->horizontalLines(); }
  const std::array<LineShape*, 4>& verticalLines() const { return boardView_->verticalLines(); }

  // The cell of this index (101..1616), TextS(index); nullptr for any other index.
  CellBox* cell(int cellIndex) const;

  // The 256 text boxes as the engine's Cells: how the game shows texts, colours and locks.
  qubrix::Cells& cells() { return boardView_->cells(); }
  // The focus moved to cell (r, c) from inside the window, as an arrow key moves it.
  void focusCell(int r, int c);

  // Reads the size list and lays the board out for that size: rowCount, the board view's cells
  // and lines, the frames, the window's outer size and place, and the visible cells' entry
  // length. The one place that sizes the window.
  void layoutBoard();
  // CheckEdit ticked: in editor mode a click on a cell marks it as a given.
  bool givenMarkingTicked() const;
  // On exactly while CheckEdit is not hidden (isHidden works before the window is shown).
  bool editorMode() const;
  // The panel in one mode: the controls of the editor shown and enabled, or those of play;
  // editorCheck shown is what editor mode is.
  void setEditorMode(bool on);
  // The level list holds these entries and nothing else.
  void setLevelEntries(const std::vector<QString>& entries);
  // The level list: the entry picked, an entry listed first and picked, the first entry picked
  // (when there is one), and the entry of a level number picked, listed first when missing.
  QString pickedLevelText() const;
  void listLevelFirst(const QString& entry);
  void pickFirstLevel();
  void pickLevel(std::int16_t levelNumber, const QString& entryWhenMissing);
  // The editor's level number box: what it holds, and showing a text in it.
  QString typedLevelNumber() const;
  void showTypedLevelNumber(const QString& text);
  // The entries the size and difficulty lists show.
  QString pickedSizeText() const;
  QString pickedDifficultyText() const;
  // The start-up's picks: the first difficulty, then the first size (which lays out the board).
  void pickFirstDifficultyAndSize();
  // Whether the lists offer a level's size and difficulty entries, and showing them with its
  // diagonal rule.
  bool offersLevelSettings(const QString& sizeText, const QString& difficultyText) const;
  void showLevelSettings(const QString& sizeText, const QString& difficultyText, bool diagonal);
  // The board frame moved beside the control panel, gap twips to its right.
  void placeBoardFrameBesidePanel(int gap);
  // The time label shows the minutes: "12 分钟".
  void setMinutes(int minutes);
  // Gts打开网站: hands the address, taken as already-encoded ASCII, to the browser opener.
  void openWebAddress(const QString& address);

  // Places in twips: a control's rectangle inside its parent as last placed, and placing it.
  TwipsRect twipsGeometryOf(const QWidget* control) const;
  void setTwipsGeometryOf(QWidget* control, const TwipsRect& twips);
  // The outer place and size layoutBoard gave the window.
  WindowTwips windowTwips() const { return windowTwips_; }

 signals:
  // What the player did, for the game flow: a button, a pick in the level list, the second's
  // tick, a click on a caption (its digit, "1" to "3"), on a web button (1 to 4) or on the help
  // text, on the title, and a double-click on the version label.
  void restartRequested();
  void submitRequested();
  void bestScoreRequested();
  void levelPicked();
  void secondPassed();
  void captionClicked(char digit);
  void webButtonPressed(int button);
  void helpClicked();
  void titleClicked();
  void versionDoubleClicked();
  // The cells (r, c): the focus arrived (entered) or went elsewhere inside the window (left),
  // a click, a key released; a click on another cell gives left, entered, clicked in that order.
  void cellEntered(int r, int c);
  void cellLeft(int r, int c);
  void cellClicked(int r, int c);
  void cellKeyReleased(int r, int c, qubrix::ui::ReleasedKey key);

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // board.diagonal follows diagonalCheck: on while it is not unchecked.
  qubrix::Board& board;

  // The controls, private to the window. Each one's objectName is its design name, the name on
  // the right: this table is the one place that maps the design's names to the members.
  ClickLabel* titleLabel = nullptr;         // Label程序
  ClickLabel* versionLabel = nullptr;       // Label版本
  QLabel* timeLabel = nullptr;              // LabelMiaoShu
  QPushButton* webButton1 = nullptr;        // Command1
  QPushButton* webButton2 = nullptr;        // Command2
  QPushButton* webButton3 = nullptr;        // Command3
  QPushButton* webButton4 = nullptr;        // Command4
  QFrame* panelFrame = nullptr;             // Frame1
  QFrame* boardFrame = nullptr;             // Frame2
  ClickLabel* helpLabel = nullptr;          // LabelHelp
  QTimer* secondTimer = nullptr;            // TimerSD
  QCheckBox* diagonalCheck = nullptr;       // Check角线
  ClickLabel* levelCaption = nullptr;       // Label3
  PickList* levelList = nullptr;            // Combo选关
  ClickLabel* difficultyCaption = nullptr;  // Label2
  PickList* difficultyList = nullptr;       // Combo难度
  ClickLabel* sizeCaption = nullptr;        // Label1
  PickList* sizeList = nullptr;             // Combo行数
  QPushButton* restartButton = nullptr;     // Command开始
  QPushButton* submitButton = nullptr;      // Command结束
  QPushButton* bestScoreButton = nullptr;   // Command查看
  QLineEdit* levelNumberBox = nullptr;      // Text关数
  QCheckBox* editorCheck = nullptr;         // CheckEdit
  QPushButton* previousButton = nullptr;    // Command上一步
  QPushButton* nextButton = nullptr;        // Command下一步

  void createControls();
  void createCells();
  void arrangeTabOrder();
  void connectOwnHandlers();
  void connectCell(CellBox& cell);
  void applyWindowGeometry();

  std::unique_ptr<BoardView> boardView_;  // in boardFrame, made with it; its cells as needed
  WindowTwips windowTwips_;
  QSize appliedFrameMargins_;  // frame and title bar as last allowed for
};

}  // namespace qubrix::ui
