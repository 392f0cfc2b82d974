// The game window: building the controls in their creation states, the board view's layout for
// a size, and the window's outer size and place. The controls' texts, places, fonts, colours
// and tooltips come from the control table; the figures of each size from the board layout.
#include "ui/GameWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "engine/Board.h"
#include "engine/Numbers.h"
#include "ui/AccessKeyButton.h"
#include "ui/BoardLayout.h"
#include "ui/Colours.h"
#include "ui/ControlTable.h"
#include "ui/DesignPalette.h"
#include "ui/FaceButton.h"
#include "ui/Fonts.h"
#include "ui/TitleFit.h"
#include "ui/UiTexts.h"

namespace qubrix::ui {
namespace {

constexpr int kTimerInterval = 1000;  // ms
constexpr int kSelectionLength = 2;   // the whole text at any entry length

void selectWholeText(CellBox& cell) { cell.setSelection(0, kSelectionLength); }

// An arrow moves, keypad or not (with Num Lock off the keypad's 4, 8, 6, 2 are arrows); a digit
// of the main keyboard is typed; any other key empties.
game::CellKey cellKeyOf(const ReleasedKey& released) {
  using Kind = game::CellKey::Kind;
  switch (released.key) {
    case Qt::Key_Up:
      return {Kind::Move, -1, 0};
    case Qt::Key_Down:
      return {Kind::Move, 1, 0};
    case Qt::Key_Left:
      return {Kind::Move, 0, -1};
    case Qt::Key_Right:
      return {Kind::Move, 0, 1};
    default:
      return {released.mainDigit ? Kind::Digit : Kind::Emptying, 0, 0};
  }
}

// The panel's controls in the order Tab visits them; the cells follow, row by row.
constexpr std::array kPanelTabOrder{Control::Diagonal, Control::SizeList,   Control::DifficultyList,
                                    Control::LevelList, Control::Restart,   Control::Submit,
                                    Control::BestScore, Control::LevelNumber, Control::EditorCheck,
                                    Control::Previous,  Control::Next,      Control::Web1,
                                    Control::Web2,      Control::Web3,      Control::Web4};

QIcon programIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(QPen(toQColor(kSeparatorRed), 2));
  painter.drawRect(1, 1, 30, 30);
  painter.drawLine(11, 1, 11, 31);
  painter.drawLine(21, 1, 21, 31);
  painter.drawLine(1, 11, 31, 11);
  painter.drawLine(1, 21, 31, 21);
  return QIcon(pixmap);
}

// Each entry with the number it stands for as its value: a level's number, a size's rows.
template <std::size_t N>
void fillNumberedList(PickList* list, const std::array<const char*, N>& entries) {
  for (const char* entry : entries) list->appendEntry(QString::fromUtf8(entry), leadingNumber16(entry).value_or(0));
}

template <std::size_t N>
void fillList(PickList* list, const std::array<const char*, N>& entries) {
  for (const char* entry : entries) list->appendEntry(QString::fromUtf8(entry));
}

QString levelText(int levelNumber, game::LevelLabel label) {
  if (label == game::LevelLabel::Saved) return QString::number(levelNumber) + QString::fromUtf8(texts::kSavedLevelSuffix);
  return QString::fromStdString(levelEntryText(levelNumber));
}

// The number an entry stands for; 0 for none.
int valueAt(const PickList& list, int index) { return list.itemData(index).toInt(); }

// The title's latin name is wider than the design's box in the clerical substitute, and a
// right-aligned label would cut its first letters: the font steps down until the name fits.
void shrinkFontToFit(QLabel* label) {
  QFont font = label->font();
  font.setPointSizeF(fittingPointSize(font, label->text(), label->contentsRect().width()));
  label->setFont(font);
}

// Qt gives a plain widget the role of a client area even as a window, and a frame the role a
// screen reader announces as a window: the game's window is a window named by its title, its
// two frames groups of controls.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String(GameWindow::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == QLatin1String("QFrame") && qobject_cast<GameWindow*>(object->parent()))
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  return nullptr;
}

QRect screenGeometry(const QWidget* widget) {
  const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

}  // namespace

GameWindow::GameWindow(BrowserOpener& browser, QWidget* parent) : QWidget(parent), browser_(browser) {
  static const bool accessibleAsWindow = (QAccessible::installFactory(windowAccessible), true);
  (void)accessibleAsWindow;
  setObjectName(QStringLiteral("FormSD"));
  // The window's own palette, which a theme's palette, set at start or later, does not reach.
  setPalette(designPalette());
  setWindowTitle(QString::fromUtf8(texts::kWindowTitle));
  // A window of fixed size offers no maximise button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(programIcon());
  createControls();
  createCells();
  shrinkFontToFit(titleLabel);
  arrangeTabOrder();
  connectOwnHandlers();
}

GameWindow::~GameWindow() = default;

void GameWindow::createControls() {
  // Labels first: they lie on the window's surface beneath the frames and buttons.
  titleLabel = make<ClickLabel>(this, Control::Title);
  versionLabel = make<ClickLabel>(this, Control::Version);
  timeLabel = make<QLabel>(this, Control::Time);
  helpLabel = make<ClickLabel>(this, Control::Help);
  helpLabel->setWordWrap(true);

  webButton1 = make<FaceButton>(this, Control::Web1);
  webButton2 = make<FaceButton>(this, Control::Web2);
  webButton3 = make<FaceButton>(this, Control::Web3);
  webButton4 = make<FaceButton>(this, Control::Web4);
  for (FaceButton* web : {webButton1, webButton2, webButton3, webButton4}) web->setFace(toQColor(kWebButtonFace));

  panelFrame = make<QFrame>(this, Control::PanelFrame);
  panelFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  boardFrame = make<QFrame>(this, Control::BoardFrame);
  boardFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  boardFrame->setAutoFillBackground(true);  // it covers LabelHelp where it extends over it
  boardFrame->raise();

  panelFrame->setAccessibleName(QString::fromUtf8(texts::kPanelFrameName));
  boardFrame->setAccessibleName(QString::fromUtf8(texts::kBoardFrameName));

  secondTimer = new QTimer(this);
  secondTimer->setObjectName(QStringLiteral("TimerSD"));
  secondTimer->setInterval(kTimerInterval);
  secondTimer->start();

  diagonalCheck = make<QCheckBox>(panelFrame, Control::Diagonal);
  diagonalCheck->setEnabled(false);
  levelCaption = make<ClickLabel>(panelFrame, Control::LevelCaption);
  levelList = make<PickList>(panelFrame, Control::LevelList);
  fillNumberedList(levelList, texts::kDesignLevelEntries);
  difficultyCaption = make<ClickLabel>(panelFrame, Control::DifficultyCaption);
  difficultyList = make<PickList>(panelFrame, Control::DifficultyList);
  fillList(difficultyList, texts::kDifficultyEntries);
  difficultyList->setEnabled(false);
  sizeCaption = make<ClickLabel>(panelFrame, Control::SizeCaption);
  sizeList = make<PickList>(panelFrame, Control::SizeList);
  fillNumberedList(sizeList, texts::kRowEntries);
  sizeList->setLocked(true);
  restartButton = make<AccessKeyButton>(panelFrame, Control::Restart);
  submitButton = make<AccessKeyButton>(panelFrame, Control::Submit);
  bestScoreButton = make<AccessKeyButton>(panelFrame, Control::BestScore);
  previousButton = make<AccessKeyButton>(panelFrame, Control::Previous);
  nextButton = make<AccessKeyButton>(panelFrame, Control::Next);
  // A screen reader names each list by its caption.
  levelCaption->setBuddy(levelList);
  difficultyCaption->setBuddy(difficultyList);
  sizeCaption->setBuddy(sizeList);
  for (QPushButton* step : {previousButton, nextButton}) {
    step->setEnabled(false);
    step->hide();
  }
}

// Under the step buttons, as if made before them; in the tab order after the control made before
// each; hidden until setEditorMode shows them.
void GameWindow::makeEditorControls() {
  if (editorCheck) return;
  levelNumberBox = make<QLineEdit>(panelFrame, Control::LevelNumber);
  levelNumberBox->setAttribute(Qt::WA_InputMethodEnabled, false);
  editorCheck = make<QCheckBox>(panelFrame, Control::EditorCheck);
  for (QWidget* control : {static_cast<QWidget*>(levelNumberBox), static_cast<QWidget*>(editorCheck)}) {
    control->hide();
    control->stackUnder(previousButton);
  }
  joinTabOrder(Control::LevelNumber);
  joinTabOrder(Control::EditorCheck);
}

void GameWindow::joinTabOrder(Control control) {
  const auto at = std::find(kPanelTabOrder.begin(), kPanelTabOrder.end(), control);
  for (auto before = at; before != kPanelTabOrder.begin();) {
    if (QWidget* previous = controlOf(*--before)) {
      QWidget::setTabOrder(previous, controlOf(control));
      return;
    }
  }
}

template <class Kind>
Kind* GameWindow::make(QWidget* parent, Control control) {
  auto* widget = new Kind(parent);
  applyControlRow(widget, controlRow(control));
  controls_[static_cast<std::size_t>(control)] = widget;
  return widget;
}

// The cells follow the panel in the tab order, and each is connected as it is made.
void GameWindow::createCells() {
  boardView_ = std::make_unique<BoardView>(*boardFrame, webButton4, [this](CellBox& cell) { connectCell(cell); });
}

// The controls made so far; the editor's join when made.
void GameWindow::arrangeTabOrder() {
  QWidget* previous = nullptr;
  for (const Control control : kPanelTabOrder) {
    QWidget* next = controlOf(control);
    if (!next) continue;
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

void GameWindow::connectOwnHandlers() {
  game::ViewEvents* out = &events();
  connect(restartButton, &QPushButton::clicked, out, &game::ViewEvents::restartRequested);
  connect(submitButton, &QPushButton::clicked, out, &game::ViewEvents::submitRequested);
  connect(bestScoreButton, &QPushButton::clicked, out, &game::ViewEvents::bestScoreRequested);
  connect(levelList, &PickList::entrySelected, out,
          [this, out](int index) { emit out->levelPicked(valueAt(*levelList, index)); });
  connect(secondTimer, &QTimer::timeout, out, &game::ViewEvents::secondPassed);
  connect(sizeCaption, &ClickLabel::clicked, out, [out] { emit out->captionClicked('1'); });
  connect(difficultyCaption, &ClickLabel::clicked, out, [out] { emit out->captionClicked('2'); });
  connect(levelCaption, &ClickLabel::clicked, out, [out] { emit out->captionClicked('3'); });
  connect(webButton1, &QPushButton::clicked, out, [out] { emit out->webButtonPressed(1); });
  connect(webButton2, &QPushButton::clicked, out, [out] { emit out->webButtonPressed(2); });
  connect(webButton3, &QPushButton::clicked, out, [out] { emit out->webButtonPressed(3); });
  connect(webButton4, &QPushButton::clicked, out, [out] { emit out->webButtonPressed(4); });
  connect(helpLabel, &ClickLabel::clicked, out, &game::ViewEvents::helpClicked);
  connect(titleLabel, &ClickLabel::clicked, out, &game::ViewEvents::titleClicked);
  connect(versionLabel, &ClickLabel::doubleClicked, out, &game::ViewEvents::versionDoubleClicked);
  // The rule is on while the box is not unchecked, whoever ticks it.
  connect(diagonalCheck, &QCheckBox::stateChanged, out,
          [out](int state) { emit out->diagonalToggled(state != Qt::Unchecked); });
  connect(sizeList, &PickList::entrySelected, out,
          [this, out](int index) { emit out->sizePicked(valueAt(*sizeList, index)); });
  addFunctionKeys();
}

void GameWindow::addFunctionKeys() {
  game::ViewEvents* out = &events();
  auto* hintKey = new QShortcut(QKeySequence(Qt::Key_F2), this, nullptr, nullptr, Qt::WindowShortcut);
  hintKey->setAutoRepeat(false);
  connect(hintKey, &QShortcut::activated, out, &game::ViewEvents::hintRequested);
  auto* statisticsKey = new QShortcut(QKeySequence(Qt::Key_F3), this, nullptr, nullptr, Qt::WindowShortcut);
  statisticsKey->setAutoRepeat(false);
  connect(statisticsKey, &QShortcut::activated, out, &game::ViewEvents::statisticsRequested);
}

// A cell's text is selected whenever it is entered or clicked (Qt's press cleared the selection
// entering made), so that typing replaces it; then the game hears of it.
void GameWindow::connectCell(CellBox& cell) {
  game::ViewEvents* out = &events();
  const int r = rowOfIndex(cell.cellIndex());
  const int c = columnOfIndex(cell.cellIndex());
  CellBox* box = &cell;
  connect(box, &CellBox::entered, out, [out, box, r, c] {
    selectWholeText(*box);
    emit out->cellEntered(r, c);
  });
  connect(box, &CellBox::left, out, [out, r, c] { emit out->cellLeft(r, c); });
  connect(box, &CellBox::clicked, out, [out, box, r, c] {
    selectWholeText(*box);
    emit out->cellClicked(r, c);
  });
  connect(box, &CellBox::keyReleased, out,
          [out, r, c](int, const ReleasedKey& key) { emit out->cellKeyReleased(r, c, cellKeyOf(key)); });
  connect(box, &CellBox::hintAsked, out, &game::ViewEvents::hintRequested);
  connect(box, &CellBox::typed, out, [out, r, c](int, const std::string& text) { emit out->cellTyped(r, c, text); });
}

CellBox* GameWindow::cell(int index) const { return boardView_->cell(index); }

void GameWindow::focusCell(int r, int c) {
  if (CellBox* box = cell(cellIndex(r, c))) box->setFocus(Qt::OtherFocusReason);
}

void GameWindow::setMinutes(int minutes) {
  timeLabel->setText(QString::number(minutes) + QString::fromUtf8(texts::kMinutesSuffix));
}

void GameWindow::setEditorMode(bool on) {
  diagonalCheck->setEnabled(on);
  sizeList->setLocked(!on);
  difficultyList->setEnabled(on);
  levelList->setEnabled(true);
  restartButton->setEnabled(true);
  previousButton->setEnabled(!on);
  nextButton->setEnabled(!on);
  submitButton->setEnabled(true);
  bestScoreButton->setEnabled(true);
  // Until the editor first opens, its controls are not made: hidden, as play wants them.
  if (on) makeEditorControls();
  if (!editorCheck) return;
  levelNumberBox->setVisible(on);
  levelNumberBox->setText(levelList->listText());
  editorCheck->setVisible(on);
}

int GameWindow::pickedLevelNumber() const {
  return levelList->currentIndex() < 0 ? 0 : valueAt(*levelList, levelList->currentIndex());
}

void GameWindow::listLevelFirst(int levelNumber, game::LevelLabel label) {
  levelList->insertEntry(0, levelText(levelNumber, label), levelNumber);
  levelList->selectEntry(0);
}

void GameWindow::pickFirstLevel() {
  // A list emptied by a fill that failed part-way has no first entry to pick.
  if (levelList->count() > 0) levelList->selectEntry(0);
}

void GameWindow::pickLevel(int levelNumber) {
  const int index = levelList->findData(levelNumber);
  if (index >= 0) {
    levelList->selectEntry(index);
  } else {
    listLevelFirst(levelNumber, game::LevelLabel::Entry);
  }
}

// A box not made yet holds its text from the control table.
QString GameWindow::typedLevelNumber() const {
  return levelNumberBox ? levelNumberBox->text() : QString::fromUtf8(controlRow(Control::LevelNumber).text);
}

void GameWindow::showTypedLevelNumber(int levelNumber, game::LevelLabel label) {
  makeEditorControls();
  levelNumberBox->setText(levelText(levelNumber, label));
}

QString GameWindow::pickedDifficulty() const { return difficultyList->listText(); }

void GameWindow::pickFirstDifficultyAndSize() {
  difficultyList->selectEntry(0);
  sizeList->selectEntry(0);
}

bool GameWindow::offersLevelSettings(int rowCount, const QString& difficulty) const {
  // A pick-only list cannot show a value it does not offer.
  return sizeList->findData(rowCount) >= 0 && difficultyList->findText(difficulty) >= 0;
}

void GameWindow::showLevelSettings(int rowCount, const QString& difficulty, bool diagonal) {
  sizeList->setListValue(rowCount);
  difficultyList->setListText(difficulty);
  diagonalCheck->setChecked(diagonal);
}

void GameWindow::placeBoardFrameBesidePanel(int gap) {
  const TwipsRect panel = twipsGeometry(panelFrame);
  TwipsRect frame = twipsGeometry(boardFrame);
  frame.left = panel.left + panel.width + gap;
  setTwipsGeometry(boardFrame, frame);
}

void GameWindow::setLevelNumbers(const std::vector<std::int16_t>& levelNumbers) {
  levelList->removeAllEntries();
  for (const std::int16_t number : levelNumbers) levelList->appendEntry(levelText(number, game::LevelLabel::Entry), number);
}

bool GameWindow::givenMarkingTicked() const { return editorCheck && editorCheck->isChecked(); }

bool GameWindow::editorMode() const { return editorCheck && !editorCheck->isHidden(); }

void GameWindow::showBusy(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void GameWindow::openWebAddress(const QString& address) { browser_.open(QUrl::fromEncoded(address.toLatin1())); }

TwipsRect GameWindow::twipsGeometryOf(const QWidget* control) const { return twipsGeometry(control); }

void GameWindow::setTwipsGeometryOf(QWidget* control, const TwipsRect& twips) { setTwipsGeometry(control, twips); }

void GameWindow::layoutBoard(int rowCount) {
  const SizeLayout* layout = sizeLayout(rowCount);
  if (!layout) return;
  const int n = layout->rowCount;
  boardView_->showSize(*layout);

  const BoardFigures figures = *boardFigures(n, twipsGeometry(panelFrame), twipsGeometry(boardFrame).left);
  setTwipsGeometry(boardFrame, figures.boardFrame);
  setTwipsGeometry(panelFrame, figures.panelFrame);

  const QRect screen = screenGeometry(this);
  const WindowPlace place =
      placeWindow(twipsX(screen.width()), twipsY(screen.height()), figures.windowWidth, figures.windowHeight);
  windowTwips_ = {place.left, place.top, figures.windowWidth, figures.windowHeight};
  applyWindowGeometry();

  boardView_->showEntryLengths(n);
}

void GameWindow::applyWindowGeometry() {
  if (windowTwips_.width == 0) return;  // not laid out yet
  // The frame and title bar are known only once the window is shown (none offscreen).
  const QSize margins = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
  appliedFrameMargins_ = margins;
  const QRect screen = screenGeometry(this);
  // The designed outer size is also the only one: no resizing into a grey void or a cut board.
  setFixedSize(pixelsX(windowTwips_.width) - margins.width(), pixelsY(windowTwips_.height) - margins.height());
  move(screen.x() + pixelsX(windowTwips_.left), screen.y() + pixelsY(windowTwips_.top));
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QTimer::singleShot(0, this, &GameWindow::applyWindowGeometry);
}

void GameWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager adds its frame after the window is shown; allow for it once it is known.
  if (isVisible() && frameGeometry().size() - geometry().size() != appliedFrameMargins_) applyWindowGeometry();
}

}  // namespace qubrix::ui
