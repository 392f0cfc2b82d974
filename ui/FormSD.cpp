// The game window: building the controls in their creation states, the board view's layout for
// a size, and the window's outer size and place. The controls' texts, places, fonts, colours
// and tooltips come from the control table; the figures of each size from the board layout.
#include "ui/FormSD.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "engine/Numbers.h"
#include "ui/AccessKeyButton.h"
#include "ui/BoardLayout.h"
#include "ui/Colours.h"
#include "ui/ControlTable.h"
#include "ui/Fonts.h"
#include "ui/TitleFit.h"
#include "ui/UiTexts.h"

namespace qubrix::ui {
namespace {

constexpr int kTimerInterval = 1000;  // ms
constexpr int kSelectionLength = 2;   // the whole text at any entry length

void selectWholeText(CellBox& cell) { cell.setSelection(0, kSelectionLength); }

template <class Control>
Control* make(QWidget* parent, const char* name) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromUtf8(name));
  return control;
}

// The web buttons' face; a style sheet draws it under every style, a palette only under some.
QString faceStyleSheet(Colour face) {
  const QColor colour = toQColor(face);
  return QStringLiteral(
             "QPushButton { background-color: %1; border: 1px solid #808080; border-radius: 2px; padding: 2px; }"
             "QPushButton:pressed { background-color: %2; }"
             "QPushButton:focus { border: 1px solid #000080; }")
      .arg(colour.name(), colour.darker(115).name());
}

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

template <std::size_t N>
void fillList(PickList* list, const std::array<const char*, N>& entries) {
  for (const char* entry : entries) list->appendEntry(QString::fromUtf8(entry));
}

// The title's latin name is wider than the design's box in the clerical substitute, and a
// right-aligned label would cut its first letters: the font steps down until the name fits.
void shrinkFontToFit(QLabel* label) {
  QFont font = label->font();
  font.setPointSizeF(fittingPointSize(font, label->text(), label->contentsRect().width()));
  label->setFont(font);
}

QRect screenGeometry(const QWidget* widget) {
  const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

}  // namespace

FormSD::FormSD(qubrix::Board& board, BrowserOpener& browser, QWidget* parent)
    : QWidget(parent),
      browser_(browser),
      board(board) {
  setObjectName(QStringLiteral("FormSD"));
  setWindowTitle(QString::fromUtf8(texts::kWindowTitle));
  setWindowIcon(programIcon());
  createControls();
  createCells();
  applyControlTable(this);
  shrinkFontToFit(titleLabel);
  arrangeTabOrder();
  connectOwnHandlers();
}

FormSD::~FormSD() = default;

void FormSD::createControls() {
  // Labels first: they lie on the window's surface beneath the frames and buttons.
  titleLabel = make<ClickLabel>(this, "Label程序");
  versionLabel = make<ClickLabel>(this, "Label版本");
  timeLabel = make<QLabel>(this, "LabelMiaoShu");
  helpLabel = make<ClickLabel>(this, "LabelHelp");
  helpLabel->setWordWrap(true);

  webButton1 = make<AccessKeyButton>(this, "Command1");
  webButton2 = make<AccessKeyButton>(this, "Command2");
  webButton3 = make<AccessKeyButton>(this, "Command3");
  webButton4 = make<AccessKeyButton>(this, "Command4");
  for (QPushButton* web : {webButton1, webButton2, webButton3, webButton4}) web->setStyleSheet(faceStyleSheet(kWebButtonFace));

  panelFrame = make<QFrame>(this, "Frame1");
  panelFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  boardFrame = make<QFrame>(this, "Frame2");
  boardFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  boardFrame->setAutoFillBackground(true);  // it covers LabelHelp where it extends over it
  boardFrame->raise();

  secondTimer = new QTimer(this);
  secondTimer->setObjectName(QStringLiteral("TimerSD"));
  secondTimer->setInterval(kTimerInterval);
  secondTimer->start();

  diagonalCheck = make<QCheckBox>(panelFrame, "Check角线");
  diagonalCheck->setEnabled(false);
  levelCaption = make<ClickLabel>(panelFrame, "Label3");
  levelList = make<PickList>(panelFrame, "Combo选关");
  fillList(levelList, texts::kDesignLevelEntries);
  difficultyCaption = make<ClickLabel>(panelFrame, "Label2");
  difficultyList = make<PickList>(panelFrame, "Combo难度");
  fillList(difficultyList, texts::kDifficultyEntries);
  difficultyList->setEnabled(false);
  sizeCaption = make<ClickLabel>(panelFrame, "Label1");
  sizeList = make<PickList>(panelFrame, "Combo行数");
  fillList(sizeList, texts::kRowEntries);
  sizeList->setLocked(true);
  restartButton = make<AccessKeyButton>(panelFrame, "Command开始");
  submitButton = make<AccessKeyButton>(panelFrame, "Command结束");
  bestScoreButton = make<AccessKeyButton>(panelFrame, "Command查看");
  levelNumberBox = make<QLineEdit>(panelFrame, "Text关数");
  levelNumberBox->setAttribute(Qt::WA_InputMethodEnabled, false);
  levelNumberBox->hide();
  editorCheck = make<QCheckBox>(panelFrame, "CheckEdit");
  editorCheck->hide();
  previousButton = make<AccessKeyButton>(panelFrame, "Command上一步");
  nextButton = make<AccessKeyButton>(panelFrame, "Command下一步");
  for (QPushButton* step : {previousButton, nextButton}) {
    step->setEnabled(false);
    step->hide();
  }
}

// The cells follow the panel in the tab order, and each is connected as it is made.
void FormSD::createCells() {
  boardView_ = std::make_unique<BoardView>(*boardFrame, webButton4, [this](CellBox& cell) { connectCell(cell); });
}

void FormSD::arrangeTabOrder() {
  const std::array<QWidget*, 15> panel{diagonalCheck, sizeList, difficultyList, levelList, restartButton,
                                       submitButton, bestScoreButton, levelNumberBox, editorCheck, previousButton,
                                       nextButton, webButton1, webButton2, webButton3, webButton4};
  QWidget* previous = panel.front();
  for (std::size_t i = 1; i < panel.size(); ++i) {
    QWidget::setTabOrder(previous, panel[i]);
    previous = panel[i];
  }
}

void FormSD::connectOwnHandlers() {
  connect(restartButton, &QPushButton::clicked, this, &FormSD::restartRequested);
  connect(submitButton, &QPushButton::clicked, this, &FormSD::submitRequested);
  connect(bestScoreButton, &QPushButton::clicked, this, &FormSD::bestScoreRequested);
  connect(levelList, &PickList::entrySelected, this, &FormSD::levelPicked);
  connect(secondTimer, &QTimer::timeout, this, &FormSD::secondPassed);
  connect(sizeCaption, &ClickLabel::clicked, this, [this] { emit captionClicked('1'); });
  connect(difficultyCaption, &ClickLabel::clicked, this, [this] { emit captionClicked('2'); });
  connect(levelCaption, &ClickLabel::clicked, this, [this] { emit captionClicked('3'); });
  connect(webButton1, &QPushButton::clicked, this, [this] { emit webButtonPressed(1); });
  connect(webButton2, &QPushButton::clicked, this, [this] { emit webButtonPressed(2); });
  connect(webButton3, &QPushButton::clicked, this, [this] { emit webButtonPressed(3); });
  connect(webButton4, &QPushButton::clicked, this, [this] { emit webButtonPressed(4); });
  connect(helpLabel, &ClickLabel::clicked, this, &FormSD::helpClicked);
  connect(titleLabel, &ClickLabel::clicked, this, &FormSD::titleClicked);
  connect(versionLabel, &ClickLabel::doubleClicked, this, &FormSD::versionDoubleClicked);
  // The diagonal rule is the board's value, following the box whoever ticks it.
  connect(diagonalCheck, &QCheckBox::stateChanged, this, [this](int state) { board.diagonal = state != Qt::Unchecked; });
  connect(sizeList, &PickList::entrySelected, this, [this] { layoutBoard(); });
}

// A cell's text is selected whenever it is entered or clicked (Qt's press cleared the selection
// entering made), so that typing replaces it; then the game hears of it.
void FormSD::connectCell(CellBox& cell) {
  const int r = cell.cellIndex() / 100;
  const int c = cell.cellIndex() % 100;
  CellBox* box = &cell;
  connect(box, &CellBox::entered, this, [this, box, r, c] {
    selectWholeText(*box);
    emit cellEntered(r, c);
  });
  connect(box, &CellBox::left, this, [this, r, c] { emit cellLeft(r, c); });
  connect(box, &CellBox::clicked, this, [this, box, r, c] {
    selectWholeText(*box);
    emit cellClicked(r, c);
  });
  connect(box, &CellBox::keyReleased, this, [this, r, c](int, const ReleasedKey& key) { emit cellKeyReleased(r, c, key); });
}

CellBox* FormSD::cell(int index) const { return boardView_->cell(index); }

void FormSD::focusCell(int r, int c) {
  if (CellBox* box = cell(cellIndex(r, c))) box->setFocus(Qt::OtherFocusReason);
}

void FormSD::setMinutes(int minutes) {
  timeLabel->setText(QString::number(minutes) + QString::fromUtf8(texts::kMinutesSuffix));
}

void FormSD::setEditorMode(bool on) {
  diagonalCheck->setEnabled(on);
  sizeList->setLocked(!on);
  difficultyList->setEnabled(on);
  levelList->setEnabled(true);
  restartButton->setEnabled(true);
  previousButton->setEnabled(!on);
  nextButton->setEnabled(!on);
  submitButton->setEnabled(true);
  bestScoreButton->setEnabled(true);
  levelNumberBox->setVisible(on);
  levelNumberBox->setText(levelList->listText());
  editorCheck->setVisible(on);
}

QString FormSD::pickedLevelText() const { return levelList->listText(); }

void FormSD::listLevelFirst(const QString& entry) {
  levelList->insertEntry(0, entry);
  levelList->selectEntry(0);
}

void FormSD::pickFirstLevel() {
  // A list emptied by a fill that failed part-way has no first entry to pick.
  if (levelList->count() > 0) levelList->selectEntry(0);
}

void FormSD::pickLevel(std::int16_t levelNumber, const QString& entryWhenMissing) {
  for (int i = 0; i < levelList->count(); ++i) {
    if (leadingNumber(levelList->itemText(i).toStdString()) == levelNumber) {
      levelList->selectEntry(i);
      return;
    }
  }
  listLevelFirst(entryWhenMissing);
}

QString FormSD::typedLevelNumber() const { return levelNumberBox->text(); }

void FormSD::showTypedLevelNumber(const QString& text) { levelNumberBox->setText(text); }

QString FormSD::pickedSizeText() const { return sizeList->listText(); }

QString FormSD::pickedDifficultyText() const { return difficultyList->listText(); }

void FormSD::pickFirstDifficultyAndSize() {
  difficultyList->selectEntry(0);
  sizeList->selectEntry(0);
}

bool FormSD::offersLevelSettings(const QString& sizeText, const QString& difficultyText) const {
  // A pick-only list cannot show a value it does not offer.
  return sizeList->findText(sizeText) >= 0 && difficultyList->findText(difficultyText) >= 0;
}

void FormSD::showLevelSettings(const QString& sizeText, const QString& difficultyText, bool diagonal) {
  sizeList->setListText(sizeText);
  difficultyList->setListText(difficultyText);
  diagonalCheck->setChecked(diagonal);
}

void FormSD::placeBoardFrameBesidePanel(int gap) {
  const TwipsRect panel = twipsGeometry(panelFrame);
  TwipsRect frame = twipsGeometry(boardFrame);
  frame.left = panel.left + panel.width + gap;
  setTwipsGeometry(boardFrame, frame);
}

void FormSD::setLevelEntries(const std::vector<QString>& entries) {
  levelList->removeAllEntries();
  for (const QString& entry : entries) levelList->appendEntry(entry);
}

bool FormSD::givenMarkingTicked() const { return editorCheck->isChecked(); }

bool FormSD::editorMode() const { return !editorCheck->isHidden(); }

void FormSD::openWebAddress(const QString& address) { browser_.open(QUrl::fromEncoded(address.toLatin1())); }

TwipsRect FormSD::twipsGeometryOf(const QWidget* control) const { return twipsGeometry(control); }

void FormSD::setTwipsGeometryOf(QWidget* control, const TwipsRect& twips) { setTwipsGeometry(control, twips); }

void FormSD::layoutBoard() {
  const std::optional<std::int16_t> size = leadingNumber16(sizeList->listText().toStdString());
  const SizeLayout* layout = size ? sizeLayout(*size) : nullptr;
  // The list offers only the seven sizes; with nothing selected there is nothing to lay out.
  if (!layout) return;
  const int n = layout->rowCount;
  board.rowCount = static_cast<std::int16_t>(n);
  boardView_->showSize(*layout);

  const BoardFigures figures = *boardFigures(n, twipsGeometry(panelFrame), twipsGeometry(boardFrame).left);
  setTwipsGeometry(boardFrame, figures.frame2);
  setTwipsGeometry(panelFrame, figures.frame1);

  const QRect screen = screenGeometry(this);
  const WindowPlace place =
      placeWindow(twipsX(screen.width()), twipsY(screen.height()), figures.windowWidth, figures.windowHeight);
  windowTwips_ = {place.left, place.top, figures.windowWidth, figures.windowHeight};
  applyWindowGeometry();

  boardView_->showEntryLengths(n);
}

void FormSD::applyWindowGeometry() {
  if (windowTwips_.width == 0) return;  // not laid out yet
  // The frame and title bar are known only once the window is shown (none offscreen).
  const QSize margins = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
  appliedFrameMargins_ = margins;
  const QRect screen = screenGeometry(this);
  // The designed outer size is also the only one: no resizing into a grey void or a cut board.
  setFixedSize(pixelsX(windowTwips_.width) - margins.width(), pixelsY(windowTwips_.height) - margins.height());
  move(screen.x() + pixelsX(windowTwips_.left), screen.y() + pixelsY(windowTwips_.top));
}

void FormSD::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QTimer::singleShot(0, this, &FormSD::applyWindowGeometry);
}

void FormSD::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager adds its frame after the window is shown; allow for it once it is known.
  if (isVisible() && frameGeometry().size() - geometry().size() != appliedFrameMargins_) applyWindowGeometry();
}

}  // namespace qubrix::ui
