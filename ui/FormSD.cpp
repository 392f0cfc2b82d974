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
constexpr int kStartEntryLength = 2;  // the placeholders reach "16"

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

QString placeholderOf(int r, int c) { return QString::number(c == 1 ? r : c); }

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

FormSD::FormSD(qubrix::Notices& notices, BrowserOpener& browser, QWidget* parent)
    : QWidget(parent),
      notices_(notices),
      browser_(browser),
      rules(board, notices_, [this] { return Check角线 && Check角线->checkState() != Qt::Unchecked; }) {
  setObjectName(QStringLiteral("FormSD"));
  setWindowTitle(QString::fromUtf8(texts::kWindowTitle));
  setWindowIcon(programIcon());
  createControls();
  createCells();
  applyControlTable(this);
  shrinkFontToFit(Label程序);
  arrangeTabOrder();
  connectOwnHandlers();
}

FormSD::~FormSD() = default;

void FormSD::createControls() {
  // Labels first: they lie on the window's surface beneath the frames and buttons.
  Label程序 = make<ClickLabel>(this, "Label程序");
  Label版本 = make<ClickLabel>(this, "Label版本");
  LabelMiaoShu = make<QLabel>(this, "LabelMiaoShu");
  LabelHelp = make<ClickLabel>(this, "LabelHelp");
  LabelHelp->setWordWrap(true);

  Command1 = make<AccessKeyButton>(this, "Command1");
  Command2 = make<AccessKeyButton>(this, "Command2");
  Command3 = make<AccessKeyButton>(this, "Command3");
  Command4 = make<AccessKeyButton>(this, "Command4");
  for (QPushButton* web : {Command1, Command2, Command3, Command4}) web->setStyleSheet(faceStyleSheet(kWebButtonFace));

  Frame1 = make<QFrame>(this, "Frame1");
  Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Frame2 = make<QFrame>(this, "Frame2");
  Frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Frame2->setAutoFillBackground(true);  // it covers LabelHelp where it extends over it
  Frame2->raise();

  TimerSD = new QTimer(this);
  TimerSD->setObjectName(QStringLiteral("TimerSD"));
  TimerSD->setInterval(kTimerInterval);
  TimerSD->start();

  Check角线 = make<QCheckBox>(Frame1, "Check角线");
  Check角线->setEnabled(false);
  Label3 = make<ClickLabel>(Frame1, "Label3");
  Combo选关 = make<PickList>(Frame1, "Combo选关");
  fillList(Combo选关, texts::kDesignLevelEntries);
  Label2 = make<ClickLabel>(Frame1, "Label2");
  Combo难度 = make<PickList>(Frame1, "Combo难度");
  fillList(Combo难度, texts::kDifficultyEntries);
  Combo难度->setEnabled(false);
  Label1 = make<ClickLabel>(Frame1, "Label1");
  Combo行数 = make<PickList>(Frame1, "Combo行数");
  fillList(Combo行数, texts::kRowEntries);
  Combo行数->setLocked(true);
  Command开始 = make<AccessKeyButton>(Frame1, "Command开始");
  Command结束 = make<AccessKeyButton>(Frame1, "Command结束");
  Command查看 = make<AccessKeyButton>(Frame1, "Command查看");
  Text关数 = make<QLineEdit>(Frame1, "Text关数");
  Text关数->setAttribute(Qt::WA_InputMethodEnabled, false);
  Text关数->hide();
  CheckEdit = make<QCheckBox>(Frame1, "CheckEdit");
  CheckEdit->hide();
  Command上一步 = make<AccessKeyButton>(Frame1, "Command上一步");
  Command下一步 = make<AccessKeyButton>(Frame1, "Command下一步");
  for (QPushButton* step : {Command上一步, Command下一步}) {
    step->setEnabled(false);
    step->hide();
  }
}

void FormSD::createCells() {
  Frame2->setFont(toQFont(kCellFont));
  QPalette plain = Frame2->palette();
  plain.setColor(QPalette::Base, toQColor(plainColor));
  Frame2->setPalette(plain);
  const QString accessibleName = QString::fromUtf8(texts::kCellAccessibleName);
  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) {
      const int index = cellIndex(r, c);
      auto* cell = new CellBox(index, Frame2);
      cell->setObjectName(QStringLiteral("TextS(%1)").arg(index));
      cell->setAccessibleName(accessibleName.arg(r).arg(c));
      cell->setEntryLength(kStartEntryLength);
      cell->showText(placeholderOf(r, c));
      setTwipsGeometry(cell, cellPlace(r, c));
      cellBoxes_[static_cast<std::size_t>((r - 1) * kMaxSize + (c - 1))] = cell;
    }
  }
  const std::array<const char*, 4> horizontalNames{"LineH1", "LineH2", "LineH3", "LineH4"};
  const std::array<const char*, 4> verticalNames{"LineS1", "LineS2", "LineS3", "LineS4"};
  for (std::size_t i = 0; i < 4; ++i) {
    horizontalLines_[i] = make<LineShape>(Frame2, horizontalNames[i]);
    verticalLines_[i] = make<LineShape>(Frame2, verticalNames[i]);
    horizontalLines_[i]->setColour(toQColor(kSeparatorRed));
    verticalLines_[i]->setColour(toQColor(kSeparatorRed));
  }
  LineH1 = horizontalLines_[0];
  LineH2 = horizontalLines_[1];
  LineH3 = horizontalLines_[2];
  LineH4 = horizontalLines_[3];
  LineS1 = verticalLines_[0];
  LineS2 = verticalLines_[1];
  LineS3 = verticalLines_[2];
  LineS4 = verticalLines_[3];
}

void FormSD::arrangeTabOrder() {
  const std::array<QWidget*, 15> panel{Check角线, Combo行数, Combo难度, Combo选关, Command开始,
                                       Command结束, Command查看, Text关数, CheckEdit, Command上一步,
                                       Command下一步, Command1, Command2, Command3, Command4};
  QWidget* previous = panel.front();
  for (std::size_t i = 1; i < panel.size(); ++i) {
    QWidget::setTabOrder(previous, panel[i]);
    previous = panel[i];
  }
  for (CellBox* cell : cellBoxes_) {
    QWidget::setTabOrder(previous, cell);
    previous = cell;
  }
}

void FormSD::connectOwnHandlers() {
  connect(Combo行数, &PickList::entrySelected, this, [this] { layoutBoard(); });
  for (CellBox* cell : cellBoxes_) {
    connect(cell, &CellBox::entered, this, [this](int index) { cellInput_.enterCell(index); });
    connect(cell, &CellBox::left, this, [this](int index) { cellInput_.leaveCell(index); });
    connect(cell, &CellBox::clicked, this, [this](int index) { cellInput_.clickCell(index); });
    connect(cell, &CellBox::keyReleased, this, [this](int index, int key) { cellInput_.releaseKey(index, key); });
  }
}

CellBox* FormSD::TextS(int index) const {
  const int r = index / 100;
  const int c = index % 100;
  if (index < 0 || r < 1 || r > kMaxSize || c < 1 || c > kMaxSize) return nullptr;
  return cellBoxes_[static_cast<std::size_t>((r - 1) * kMaxSize + (c - 1))];
}

bool FormSD::editorMode() const { return !CheckEdit->isHidden(); }

void FormSD::Gts打开网站(const QString& address) { browser_.open(QUrl::fromEncoded(address.toLatin1())); }

TwipsRect FormSD::twipsGeometryOf(const QWidget* control) const { return twipsGeometry(control); }

void FormSD::setTwipsGeometryOf(QWidget* control, const TwipsRect& twips) { setTwipsGeometry(control, twips); }

void FormSD::layoutBoard() {
  const std::optional<std::int16_t> size = leadingNumber16(Combo行数->listText().toStdString());
  const SizeLayout* layout = size ? sizeLayout(*size) : nullptr;
  // The list offers only the seven sizes; with nothing selected there is nothing to lay out.
  if (!layout) return;
  const int n = layout->rowCount;
  board.rowCount = static_cast<std::int16_t>(n);

  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) TextS(cellIndex(r, c))->setVisible(r <= n && c <= n);
  }

  const LineSpan across = horizontalSpan(n);
  const LineSpan down = verticalSpan(n);
  for (std::size_t i = 0; i < 4; ++i) {
    const int y = layout->horizontalY[i];
    if (y != 0) horizontalLines_[i]->setEnds(across.first, y, across.last, y);
    horizontalLines_[i]->setVisible(y != 0);
    const int x = layout->verticalX[i];
    if (x != 0) verticalLines_[i]->setEnds(x, down.first, x, down.last);
    verticalLines_[i]->setVisible(x != 0);
  }

  const BoardFigures figures = *boardFigures(n, twipsGeometry(Frame1), twipsGeometry(Frame2).left);
  setTwipsGeometry(Frame2, figures.frame2);
  setTwipsGeometry(Frame1, figures.frame1);

  const QRect screen = screenGeometry(this);
  const WindowPlace place =
      placeWindow(twipsX(screen.width()), twipsY(screen.height()), figures.windowWidth, figures.windowHeight);
  windowTwips_ = {place.left, place.top, figures.windowWidth, figures.windowHeight};
  applyWindowGeometry();

  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) TextS(cellIndex(r, c))->setEntryLength(entryLengthFor(n));
  }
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
