// The window's controls at creation: states, texts, colours, fonts, stacking, tab order, the
// hand pointer, access keys; and the parts of Qt that speak Chinese.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include "tests/ui/WindowFixture.h"
#include "ui/Colours.h"
#include "tests/support/DesignControls.h"

namespace qubrix::ui::testing {
namespace {

// Black, white and the two greens read the same with red and blue swapped, so the other entries
// are what prove the component order: kVersionBlue would turn up as 192, 0, 0 and kConflictCyan as
// 255, 255, 0.
TEST(Colours, BgrValuesBecomeTheComponentsTheDesignNames) {
  struct Case {
    Colour bgr;
    QColor rgb;
  };
  const Case cases[] = {
      {kVersionBlue, QColor(0, 0, 192)},   {kTimeGreen, QColor(0, 192, 0)},     {kHelpNavy, QColor(0, 0, 128)},
      {kWebButtonFace, QColor(255, 224, 192)}, {kSeparatorRed, QColor(192, 64, 0)}, {kPlainWhite, QColor(255, 255, 255)},
      {kGivenGreen, QColor(0, 255, 0)},     {kConflictCyan, QColor(0, 255, 255)}, {kTitleBlack, QColor(0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(toQColor(c.bgr), c.rgb) << std::hex << c.bgr;
}

TEST_F(WindowTest, ControlStatesAtCreation) {
  struct State {
    QWidget* control;
    bool hidden;
    bool enabled;
  };
  const State states[] = {
      {designControl<QCheckBox>(form, "Check角线"), false, false},  {designControl<PickList>(form, "Combo难度"), false, false},   {designControl<PickList>(form, "Combo行数"), false, true},
      {designControl<PickList>(form, "Combo选关"), false, true},   {designControl<QPushButton>(form, "Command开始"), false, true},  {designControl<QPushButton>(form, "Command结束"), false, true},
      {designControl<QPushButton>(form, "Command查看"), false, true},
      {designControl<QPushButton>(form, "Command上一步"), true, false}, {designControl<QPushButton>(form, "Command下一步"), true, false}, {designControl<ClickLabel>(form, "LabelHelp"), false, true},
  };
  // isHidden tells a control's own hidden state and stays false for a child whose window is merely
  // not shown yet, so no window has to be shown here. isEnabled also counts the parents: a true in
  // the table needs every ancestor enabled as well.
  for (const State& s : states) {
    SCOPED_TRACE(s.control->objectName().toStdString());
    EXPECT_EQ(s.control->isHidden(), s.hidden);
    EXPECT_EQ(s.control->isEnabled(), s.enabled);
  }
  // Locked and disabled are separate states: the table above expects this same list to be enabled
  // while it is locked.
  EXPECT_TRUE(designControl<PickList>(form, "Combo行数")->isLocked());
  // The editor's controls are made when the editor first opens.
  EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Text关数")), nullptr);
  EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("CheckEdit")), nullptr);
  EXPECT_FALSE(form.givenMarkingTicked());
  // The text comes back although the test has just found no Text关数 box, so typedLevelNumber must
  // have an answer of its own before the editor is first opened.
  EXPECT_EQ(form.typedLevelNumber(), QString::fromUtf8("关数"));
  EXPECT_FALSE(form.editorMode());
  EXPECT_TRUE(designControl<QTimer>(form, "TimerSD")->isActive());
  // The interval is in milliseconds: the timer ticks once a second and is already running at
  // creation.
  EXPECT_EQ(designControl<QTimer>(form, "TimerSD")->interval(), 1000);
}

// Made once, when the editor first opens, in their places and states, and kept after it closes.
TEST_F(WindowTest, TheEditorsControlsAreMadeWhenTheEditorFirstOpens) {
  // Closing an editor that was never opened must not be what builds its controls.
  form.setEditorMode(false);
  EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Text关数")), nullptr);
  form.setEditorMode(true);
  auto* box = designControl<QLineEdit>(form, "Text关数");
  auto* check = designControl<QCheckBox>(form, "CheckEdit");
  // These two stop the test on a null, because both pointers are used from here on.
  ASSERT_NE(box, nullptr);
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(form.editorMode());
  // The casts give the braced list one element type; a QLineEdit pointer beside a QCheckBox
  // pointer would leave the loop nothing to deduce.
  for (QWidget* control : {static_cast<QWidget*>(box), static_cast<QWidget*>(check)}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_FALSE(control->isHidden());
    EXPECT_TRUE(control->isEnabled());
    EXPECT_EQ(control->parentWidget(), designControl<QFrame>(form, "Frame1"));
    EXPECT_EQ(QFontInfo(control->font()).family(), QStringLiteral("AR PL SungtiL GB"));
    EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 14.25);
  }
  // The figures are left, top, width and height in twips, relative to the parent frame. The box
  // ends at 4350 + 405 = 4755, which leaves 45 twips, 3 pixels at 96 dpi, above the check box at
  // 4800.
  EXPECT_EQ(form.twipsGeometryOf(box), (TwipsRect{240, 4350, 2175, 405}));
  EXPECT_EQ(form.twipsGeometryOf(check), (TwipsRect{240, 4800, 2175, 360}));
  EXPECT_EQ(box->alignment(), Qt::AlignCenter);
  // With input methods off, typed keys go straight to the box instead of into a composition
  // window, which a Chinese input method would otherwise open.
  EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_EQ(check->text(), QString::fromUtf8("数独编辑状态"));
  EXPECT_FALSE(check->isChecked());
  check->setChecked(true);
  EXPECT_TRUE(form.givenMarkingTicked());
  form.setEditorMode(false);
  EXPECT_TRUE(box->isHidden());
  EXPECT_TRUE(check->isHidden());
  EXPECT_FALSE(form.editorMode());
  form.setEditorMode(true);
  EXPECT_EQ(designControl<QLineEdit>(form, "Text关数"), box);
  // The same pointer alone would not rule out a second box made on reopening, since findChild
  // returns just one match; the count does.
  EXPECT_EQ(form.findChildren<QLineEdit*>(QStringLiteral("Text关数")).size(), 1);
}

TEST_F(WindowTest, EveryControlIsFoundUnderItsDesignName) {
  form.setEditorMode(true);  // which makes the editor's controls
  for (const char* name : {"Label程序", "Label版本", "LabelMiaoShu", "Command1", "Command2", "Command3", "Command4",
                           "Frame1", "Frame2", "LabelHelp", "Check角线", "Label3", "Combo选关", "Label2", "Combo难度",
                           "Label1", "Combo行数", "Command开始", "Command结束", "Command查看", "Text关数", "CheckEdit",
                           "Command上一步", "Command下一步", "LineH1", "LineH4", "LineS1", "LineS4"}) {
    // findChild searches the whole tree below the window, so controls inside Frame1 and Frame2 are
    // found as well as direct children.
    EXPECT_NE(form.findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
  }
  EXPECT_EQ(form.findChild<QTimer*>(QStringLiteral("TimerSD")), designControl<QTimer>(form, "TimerSD"));
  // A cell's number is row * 100 + column, with both from 1 to 16. 100 has column 0, 117 has
  // column 17, 1700 has row 17 and -101 is negative: each must give null rather than a
  // neighbouring cell. 1616 is the last valid number.
  EXPECT_EQ(form.cell(100), nullptr);
  EXPECT_EQ(form.cell(117), nullptr);
  EXPECT_EQ(form.cell(1700), nullptr);
  EXPECT_EQ(form.cell(-101), nullptr);
  EXPECT_EQ(form.cell(1616)->cellIndex(), 1616);
}

TEST_F(WindowTest, TextsListsAndCellsAtCreation) {
  EXPECT_EQ(form.windowTitle(),
            QString::fromUtf8(" Qubrix数独 3.00 版       总共有4-16行，难度逐步加大，开发智力、挑战自我！"));
  EXPECT_EQ(designControl<QPushButton>(form, "Command结束")->text(), QString::fromUtf8("提交本关 (&W)"));
  EXPECT_EQ(designControl<QLabel>(form, "LabelMiaoShu")->text(), QString::fromUtf8("0 分钟"));
  EXPECT_EQ(designControl<QLabel>(form, "LabelMiaoShu")->toolTip(), QString::fromUtf8("游戏用时"));
  EXPECT_EQ(designControl<ClickLabel>(form, "Label1")->toolTip(), QString::fromUtf8("完成一关后，新关才能出现，最多16行"));
  EXPECT_TRUE(designControl<ClickLabel>(form, "LabelHelp")->text().startsWith(QString::fromUtf8("  每行、每列")));
  EXPECT_TRUE(designControl<ClickLabel>(form, "LabelHelp")->wordWrap());
  EXPECT_EQ(designControl<PickList>(form, "Combo行数")->count(), 7);
  // The sizes stand in rising order, 4, 6, 8, 9, 12, 15, 16, so index 4 is the 12-row board.
  EXPECT_EQ(designControl<PickList>(form, "Combo行数")->itemText(4), QString::fromUtf8(" 12 行"));
  EXPECT_EQ(designControl<PickList>(form, "Combo难度")->count(), 9);
  EXPECT_EQ(designControl<PickList>(form, "Combo选关")->count(), 20);
  EXPECT_EQ(designControl<PickList>(form, "Combo选关")->itemText(0), QString::fromUtf8(" 001 关"));
  // The twentieth entry is level 5010, so an entry's index says nothing about its level number.
  EXPECT_EQ(designControl<PickList>(form, "Combo选关")->itemText(19), QString::fromUtf8("5010 关"));
  // An index of -1 means that nothing is picked: filling the lists must not select their first
  // entry.
  for (PickList* list : {designControl<PickList>(form, "Combo行数"), designControl<PickList>(form, "Combo难度"), designControl<PickList>(form, "Combo选关")}) EXPECT_EQ(list->currentIndex(), -1);
  board.setText(3, 5, "5");
  // The text is put on the board first and then drawn into the cell; the accessible value below is
  // read from the cell, so it needs this step.
  form.drawCell(3, 5);
  // Qt keeps and owns the accessible interface, so the test must not delete it.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(cell(3, 5));
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8("第 3 行第 5 列"));
  EXPECT_EQ(reader->text(QAccessible::Value), "5");
  EXPECT_EQ(cell(3, 5)->alignment(), Qt::AlignCenter);
  EXPECT_FALSE(cell(3, 5)->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(WindowTest, ColoursOfTheLabelsAndTheWebButtonFace) {
  EXPECT_EQ(designControl<ClickLabel>(form, "Label版本")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
  EXPECT_EQ(designControl<QLabel>(form, "LabelMiaoShu")->palette().color(QPalette::WindowText), QColor(0, 192, 0));
  EXPECT_EQ(designControl<ClickLabel>(form, "LabelHelp")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  for (QPushButton* web : {designControl<QPushButton>(form, "Command1"), designControl<QPushButton>(form, "Command2"), designControl<QPushButton>(form, "Command3"), designControl<QPushButton>(form, "Command4")}) {
    // A style may paint a button's face without regard to its palette, so the colour is taken from
    // drawn pixels. grab renders the widget into a pixmap even when the window is not on the
    // screen.
    const QImage face = web->grab().toImage();
    // Above the text, inside the border.
    EXPECT_EQ(QColor(face.pixel(face.width() / 2, 2)), QColor(255, 224, 192)) << web->objectName().toStdString();
  }
}

TEST_F(WindowTest, FontsResolveToFacesWithChineseGlyphs) {
  struct Case {
    QWidget* control;
    const char* family;
    double points;
    bool bold;
  };
  const Case cases[] = {
      {designControl<ClickLabel>(form, "Label版本"), "AR PL SungtiL GB", 21.75, true},
      {designControl<QLabel>(form, "LabelMiaoShu"), "AR PL SungtiL GB", 15.75, true}, {designControl<PickList>(form, "Combo行数"), "AR PL SungtiL GB", 14.25, false},
      {designControl<QCheckBox>(form, "Check角线"), "AR PL SungtiL GB", 12, true},   {form.cell(101), "AR PL SungtiL GB", 18, true},
      {designControl<QPushButton>(form, "Command1"), "AR PL SungtiL GB", 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    // QFontInfo describes the face that was really matched, while font() repeats what was asked
    // for. The family is therefore checked on the first, and the size and weight on the second.
    const QFontInfo info(c.control->font());
    EXPECT_EQ(info.family(), QString::fromUtf8(c.family));
    EXPECT_DOUBLE_EQ(c.control->font().pointSizeF(), c.points);
    EXPECT_EQ(c.control->font().bold(), c.bold);
    // A matched family could still lack Chinese glyphs and leave them to a fallback font, so one
    // character is looked up in the face itself.
    EXPECT_TRUE(QFontMetrics(c.control->font()).inFont(QChar(0x6570)));  // 数
  }
}

TEST_F(WindowTest, TheTitleShowsWholeInItsBoxInTheClericalSubstitute) {
  // Right-aligned, a name wider than the box would lose its first letters: the design's
  // 21.75 points step down only as far as the name needs.
  const QLabel* title = designControl<ClickLabel>(form, "Label程序");
  const QFont font = title->font();
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("AR PL UKai Qubrix"));
  EXPECT_FALSE(font.bold());
  EXPECT_LE(QFontMetricsF(font).horizontalAdvance(title->text()), title->contentsRect().width());
  EXPECT_LE(font.pointSizeF(), 21.75);
  QFont larger = font;
  // A step of 0.75 points is one pixel at 96 dpi. A title at 20.25 points passes only if it would
  // be too wide at 21; at the full 21.75 there is nothing larger to try.
  larger.setPointSizeF(font.pointSizeF() + 0.75);
  EXPECT_TRUE(font.pointSizeF() == 21.75 ||
              QFontMetricsF(larger).horizontalAdvance(title->text()) > title->contentsRect().width());
}

// No window is made here, so the translation must already be in place for the whole test program
// when the message boxes create their buttons.
TEST(QtTranslation, DialogButtonsSpeakChinese) {
  QMessageBox notice(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok);
  EXPECT_EQ(notice.button(QMessageBox::Ok)->text(), QString::fromUtf8("确定"));
  QMessageBox question(QMessageBox::NoIcon, "t", "x", QMessageBox::Yes | QMessageBox::No);
  // The access key's ampersand is taken out before comparing, so its position in the translated
  // text does not matter. remove changes the returned copy, not the button.
  EXPECT_EQ(question.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("是(Y)"));
  EXPECT_EQ(question.button(QMessageBox::No)->text().remove('&'), QString::fromUtf8("否(N)"));
}

TEST_F(WindowTest, EveryPushButtonShowsTheHand) {
  const auto buttons = form.findChildren<QPushButton*>();
  // Nine are Command1 to Command4 and the five named Command buttons, the two hidden ones
  // included, since findChildren does not look at visibility. The count also keeps an empty list
  // from passing the loop unnoticed.
  ASSERT_EQ(buttons.size(), 9);
  for (QPushButton* button : buttons) {
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << button->objectName().toStdString();
  }
}

TEST_F(WindowTest, BoardFrameCoversTheHelpFromEightRowsOn) {
  // childAt passes over widgets that are not visible, so the window has to be shown before
  // anything is looked up by position.
  showActive();
  const QRect help = designControl<ClickLabel>(form, "LabelHelp")->geometry();
  // Low in the label: a 6-row board covers its upper part only.
  const QPoint middle(help.center().x(), help.bottom() - 3);
  struct Case {
    int rows;
    bool helpShows;
  };
  for (const Case c : {Case{4, true}, Case{6, true}, Case{8, false}, Case{9, false}, Case{16, false}}) {
    layout(c.rows);
    // The point was taken from the label's geometry, which is relative to its parent, and is used
    // here in the window's coordinates; that holds while the label is a direct child of the
    // window.
    QWidget* top = form.childAt(middle);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top == designControl<ClickLabel>(form, "LabelHelp"), c.helpShows) << c.rows << " rows: " << top->objectName().toStdString();
    if (!c.helpShows) {
      // The point may fall on a cell or in a gap between cells, so both the frame and anything
      // inside it count as covering the label.
      EXPECT_TRUE(top == designControl<QFrame>(form, "Frame2") || designControl<QFrame>(form, "Frame2")->isAncestorOf(top));
    }
  }
  // Being on top is not enough to cover: without a filled background the help text would show
  // through the gaps between the cells.
  EXPECT_TRUE(designControl<QFrame>(form, "Frame2")->autoFillBackground());
}

TEST_F(WindowTest, TabVisitsThePanelInDesignOrderSkippingHiddenAndDisabledThenTheCells) {
  layout(4);
  showActive();
  designControl<PickList>(form, "Combo行数")->setFocus(Qt::TabFocusReason);
  const std::vector<QWidget*> expected{designControl<PickList>(form, "Combo选关"), designControl<QPushButton>(form, "Command开始"), designControl<QPushButton>(form, "Command结束"), designControl<QPushButton>(form, "Command查看"),
                                       designControl<QPushButton>(form, "Command1"),  designControl<QPushButton>(form, "Command2"),    designControl<QPushButton>(form, "Command3"),    designControl<QPushButton>(form, "Command4"),
                                       cell(1, 1),     cell(1, 2)};
  for (QWidget* next : expected) {
    // Each key goes to the widget that has the focus now, so one wrong stop shifts all those after
    // it. Combo难度 is passed over as disabled, and Command上一步 and Command下一步 as hidden.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  // Made and shown when the editor opens, its controls take their places after Command查看.
  form.setEditorMode(true);
  // A disabled widget takes no focus. Starting here and stopping at Combo难度 both rely on the open
  // editor having enabled these two, which are disabled at creation.
  designControl<QCheckBox>(form, "Check角线")->setFocus(Qt::TabFocusReason);
  for (QWidget* next : std::vector<QWidget*>{designControl<PickList>(form, "Combo行数"), designControl<PickList>(form, "Combo难度"), designControl<PickList>(form, "Combo选关"), designControl<QPushButton>(form, "Command开始"), designControl<QPushButton>(form, "Command结束"),
                                             designControl<QPushButton>(form, "Command查看"), designControl<QLineEdit>(form, "Text关数"), designControl<QCheckBox>(form, "CheckEdit"), designControl<QPushButton>(form, "Command1")}) {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

// Sizes growing and shrinking in turn, so that each brings cells the window never had before
// beside cells it made for an earlier size: Tab after Command4 still walks the cells of the
// size shown row by row, each with its name and connected, then back to the panel.
TEST_F(WindowTest, TabWalksTheCellsOfEachSizeRowByRowThenReturnsToThePanel) {
  showActive();
  QSignalSpy entered(&form.events(), &game::ViewEvents::cellEntered);
  for (const int n : {6, 4, 16, 9, 12, 8, 15}) {
    SCOPED_TRACE(n);
    layout(n);
    designControl<QPushButton>(form, "Command4")->setFocus(Qt::TabFocusReason);
    // Cleared after the focus is on Command4, so that the count below holds just the cells this
    // walk enters.
    entered.clear();
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
        // The cast gives null when the focus is on something other than a cell, and the assertion
        // then ends the test at the first wrong stop.
        auto* reached = qobject_cast<CellBox*>(QApplication::focusWidget());
        ASSERT_NE(reached, nullptr) << r << "," << c;
        ASSERT_EQ(reached->cellIndex(), r * 100 + c);
        ASSERT_EQ(QAccessible::queryAccessibleInterface(reached)->text(QAccessible::Name),
                  QString::fromUtf8("第 %1 行第 %2 列").arg(r).arg(c));
      }
    }
    // One signal for each cell, 36 for 6 rows. A cell reused from an earlier size and connected a
    // second time would report twice and break the count.
    ASSERT_EQ(entered.count(), n * n);
    EXPECT_EQ(entered.last(), (QList<QVariant>{n, n}));
    // From the last cell shown, Tab must pass over the hidden cells of larger sizes. It lands on
    // Combo行数 because Check角线, before it in the order, is disabled.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), designControl<PickList>(form, "Combo行数"));
  }
}

// Alt and the access key move the focus to the button and press it at once; the key's
// release then reaches the button, not the cell that had the focus.
TEST_F(WindowTest, AccessKeysFocusAndPressTheirButtonAtOnce) {
  layout(9);
  showActive();
  struct Case {
    Qt::Key key;
    QPushButton* button;
  };
  for (const Case c : {Case{Qt::Key_S, designControl<QPushButton>(form, "Command开始")}, Case{Qt::Key_W, designControl<QPushButton>(form, "Command结束")},
                       Case{Qt::Key_G, designControl<QPushButton>(form, "Command查看")}}) {
    SCOPED_TRACE(c.button->objectName().toStdString());
    QSignalSpy clicks(c.button, &QPushButton::clicked);
    cell(2, 2)->showText(std::string("5"));
    focus(2, 2);
    // Made after the cell has the focus, so that just the leave caused by the access key is
    // recorded.
    QSignalSpy leaves(&form.events(), &game::ViewEvents::cellLeft);
    QTest::keyPress(cell(2, 2), c.key, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), c.button);
    // The release goes to whatever holds the focus now, as it would from a real keyboard, and must
    // not click the button again.
    QTest::keyRelease(QApplication::focusWidget(), c.key, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    // The letter of the access key must not be typed into the cell it was pressed in.
    EXPECT_EQ(cell(2, 2)->text(), "5");
    // Leaving the cell for the button is told, as a leave of that cell.
    ASSERT_EQ(leaves.count(), 1);
    EXPECT_EQ(leaves[0], (QVariantList{2, 2}));
    // Qt's animateClick releases the button, and so clicks, after 100 milliseconds; 150 is long
    // enough to catch such a second click.
    QTest::qWait(150);  // nothing more comes later
    EXPECT_EQ(clicks.count(), 1);
  }
}

TEST_F(WindowTest, OpeningAWebAddressHandsTheEncodedAddressToTheOpener) {
  form.openWebAddress(QStringLiteral("https://www.example.com/s?wd=%CA%FD%B6%C0"));
  ASSERT_EQ(browser.opened.size(), 1u);
  // The encoded form is compared because the percent sequences must arrive byte for byte; decoding
  // them to text and encoding again could change them.
  EXPECT_EQ(browser.opened[0].toEncoded(), QByteArray("https://www.example.com/s?wd=%CA%FD%B6%C0"));
}

TEST_F(WindowTest, TheCheckBoxReportsTheDiagonalRuleOnWhileNotUnchecked) {
  QSignalSpy rule(&form.events(), &game::ViewEvents::diagonalToggled);
  auto* box = designControl<QCheckBox>(form, "Check角线");
  box->setChecked(true);
  box->setTristate(true);
  // Going from checked to partially checked leaves isChecked true, so the toggled signal would
  // stay silent. The third report expected below shows that changes of the check state are what
  // counts.
  box->setCheckState(Qt::PartiallyChecked);
  box->setChecked(false);
  ASSERT_EQ(rule.count(), 3);
  EXPECT_EQ(rule[0], QVariantList{true});
  EXPECT_EQ(rule[1], QVariantList{true});
  EXPECT_EQ(rule[2], QVariantList{false});
}

// The lists report numbers, read from their entries' own texts: a size's rows, a level's number.
TEST_F(WindowTest, PicksReportTheNumberOfTheEntry) {
  QSignalSpy sizes(&form.events(), &game::ViewEvents::sizePicked);
  QSignalSpy levels(&form.events(), &game::ViewEvents::levelPicked);
  auto* sizeList = designControl<PickList>(form, "Combo行数");
  for (int i = 0; i < sizeList->count(); ++i) {
    sizeList->selectEntry(i);
    // The entry " 12 行" is trimmed and split at its space, leaving "12", so the expected number
    // comes from the same text the player sees.
    EXPECT_EQ(sizes.takeLast(), QVariantList{sizeList->itemText(i).trimmed().split(u' ').front().toInt()});
  }
  // The entries keep the order given, unsorted, so index 2 is level 2001. Numbers are padded to
  // four digits: 12 becomes "0012 关".
  form.setLevelNumbers({12, 7, 2001});
  auto* levelList = designControl<PickList>(form, "Combo选关");
  EXPECT_EQ(levelList->itemText(0), QString::fromUtf8("0012 关"));
  levelList->selectEntry(2);
  EXPECT_EQ(levels.takeLast(), QVariantList{2001});
  EXPECT_EQ(form.pickedLevelNumber(), 2001);
  // A saved level's label has neither padding nor a space, "77关", and its number must still be
  // read as 77. Listing it also picks it, which is why a report follows with no selectEntry.
  form.listLevelFirst(77, game::LevelLabel::Saved);
  EXPECT_EQ(levelList->itemText(0), QString::fromUtf8("77关"));
  EXPECT_EQ(levels.takeLast(), QVariantList{77});
  form.pickLevel(7);
  EXPECT_EQ(levels.takeLast(), QVariantList{7});
  // Level 7 was already listed, so picking it adds nothing: three entries from setLevelNumbers and
  // the saved one make four.
  EXPECT_EQ(levelList->count(), 4);
  form.pickLevel(9);  // missing: listed first as an entry
  EXPECT_EQ(levelList->itemText(0), QString::fromUtf8("0009 关"));
  EXPECT_EQ(levels.takeLast(), QVariantList{9});
}

}  // namespace
}  // namespace qubrix::ui::testing
