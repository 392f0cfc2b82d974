// The click sequence, the web buttons and the three hidden codes.
#include <QSignalSpy>
#include <functional>

#include "game/Settings.h"
#include "game/WebAddresses.h"
#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"

namespace qubrix::game::testing {
namespace {

using ClickCodesTest = GameFixture;

// Held as std::string because the tests stream these codes and hand them to
// QString::fromStdString.
const std::string kRevealCode(settings::kRevealCode);
const std::string kResetCode(settings::kResetCode);
const std::string kEditorCode(settings::kEditorCode);

// The labels' digits 1 to 3 are the ones whose clicks open no page; a 5 to 8 in a code would open
// a web page while it is being entered.
TEST_F(ClickCodesTest, CodesAreMadeOfTheLabelsDigitsAndDiffer) {
  for (const std::string& code : {kRevealCode, kResetCode, kEditorCode}) {
    EXPECT_EQ(code.find_first_not_of("123"), std::string::npos) << code;
  }
  // The digit check above would pass for an empty code too, so the lengths are pinned here. With
  // lengths 2, 2 and 6, only the two short codes could be equal, hence the single comparison
  // below.
  EXPECT_EQ(kRevealCode.size(), 2u);
  EXPECT_EQ(kResetCode.size(), 2u);
  EXPECT_EQ(kEditorCode.size(), 6u);
  EXPECT_NE(kRevealCode, kResetCode);
}

TEST_F(ClickCodesTest, EachControlAppendsItsDigitAndTheWebButtonsOpenTheirPages) {
  startFresh();
  const WebAddresses pages = webAddresses();
  struct Case {
    std::function<void()> click;
    const char* digit;
    QString page;  // empty: none opened
  };
  // LabelHelp repeats Command1's digit and page, and Command4 shares Command3's page but not its
  // digit, so digit and page are checked separately for each control.
  const Case cases[] = {
      {[&] { clickLabel(designControl<ui::ClickLabel>(*form, "Label1")); }, "1", {}},
      {[&] { clickLabel(designControl<ui::ClickLabel>(*form, "Label2")); }, "2", {}},
      {[&] { clickLabel(designControl<ui::ClickLabel>(*form, "Label3")); }, "3", {}},
      {[&] { designControl<QPushButton>(*form, "Command1")->click(); }, "5", pages.firstProductSearch},
      {[&] { designControl<QPushButton>(*form, "Command2")->click(); }, "6", pages.secondProductSearch},
      {[&] { designControl<QPushButton>(*form, "Command3")->click(); }, "7", pages.homePage},
      {[&] { designControl<QPushButton>(*form, "Command4")->click(); }, "8", pages.homePage},
      {[&] { clickLabel(designControl<ui::ClickLabel>(*form, "LabelHelp")); }, "5", pages.firstProductSearch},
  };
  // The sequence is never emptied between cases, so the expectation grows with it: 1, 12, 123,
  // 1235, up to 12356785.
  QString expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digit);
    // Only the record of opened pages starts afresh, so that the count of one below belongs to
    // this click alone.
    browser.opened.clear();
    c.click();
    expected += QString::fromLatin1(c.digit);
    EXPECT_EQ(flow->state().clickSequence, expected);
    if (c.page.isEmpty()) {
      EXPECT_TRUE(browser.opened.empty());
    } else {
      ASSERT_EQ(browser.opened.size(), 1u);
      // Comparing the encoded bytes holds the opened address to the exact escaped form, which a
      // decoded display text could hide.
      EXPECT_EQ(browser.opened[0].toEncoded(), c.page.toLatin1());
    }
  }
  EXPECT_TRUE(notices.notices.empty());
}

// Counting both presses of each double-click would give 1133 instead of 13.
TEST_F(ClickCodesTest, ADoubleClickOnALabelCountsAsOneClick) {
  startFresh();
  doubleClickLabel(designControl<ui::ClickLabel>(*form, "Label1"));
  doubleClickLabel(designControl<ui::ClickLabel>(*form, "Label3"));
  EXPECT_EQ(flow->state().clickSequence, QStringLiteral("13"));
}

TEST_F(ClickCodesTest, TheTitleEmptiesTheSequenceAndInPlayModeLeavesTheBoardAlone) {
  startFresh();
  clickLabel(designControl<ui::ClickLabel>(*form, "Label2"));
  designControl<QPushButton>(*form, "Command3")->click();
  // These entries differ from the bare level, so a title click that restarted or cleared the board
  // would change what boardShown() returns.
  session->cells().setText(1, 2, "4");
  session->cells().setText(4, 2, "1");
  const std::string shown = boardShown();

  clickLabel(designControl<ui::ClickLabel>(*form, "Label程序"));

  EXPECT_TRUE(flow->state().clickSequence.isEmpty());
  EXPECT_EQ(boardShown(), shown);
  EXPECT_EQ(givensShown(), kLevel1Givens);
}

// The double-click on Label版本 submits 13, which matches no code. The digits stay, so the next
// label click extends them to 132 rather than starting again at 2.
TEST_F(ClickCodesTest, AFailedCodeKeepsTheSequenceGrowing) {
  startFresh();
  clickLabel(designControl<ui::ClickLabel>(*form, "Label1"));
  clickLabel(designControl<ui::ClickLabel>(*form, "Label3"));
  doubleClickLabel(designControl<ui::ClickLabel>(*form, "Label版本"));
  clickLabel(designControl<ui::ClickLabel>(*form, "Label2"));

  EXPECT_EQ(flow->state().clickSequence, QStringLiteral("132"));
  EXPECT_FALSE(form->editorMode());
  EXPECT_TRUE(notices.confirmations.empty());
}

TEST_F(ClickCodesTest, RevealShowsTheSolutionOnYesAndAsksAgainAfterNo) {
  startFresh();
  const qubrix::testing::RecordedNotice question{"是否显示正确填充的例子？", "懒人的选择："};
  // The answers are used up in order: No for the submission in enterCode, Yes for the repeated
  // double-click.
  notices.answers = {false, true};

  enterCode(kRevealCode);
  EXPECT_EQ(boardShown(), kLevel1Givens);
  EXPECT_EQ(flow->state().clickSequence, QString::fromStdString(kRevealCode));

  // No left the sequence in place, so this double-click asks again without the digits being
  // entered anew; only the Yes empties it.
  doubleClickLabel(designControl<ui::ClickLabel>(*form, "Label版本"));
  EXPECT_EQ(notices.confirmations, (std::vector<qubrix::testing::RecordedNotice>{question, question}));
  EXPECT_EQ(boardShown(), kLevel1Solution);
  EXPECT_EQ(givensShown(), kLevel1Givens);  // the givens stay green
  EXPECT_TRUE(flow->state().clickSequence.isEmpty());
}

// Runs once with No and once with Yes. Only the stored cleared flags may differ between the two;
// the level list stays as it was even after Yes, and so does the sequence, unlike after a
// confirmed reveal.
TEST_F(ClickCodesTest, ResetClearsAllProgressOnlyOnYesAndChangesNothingShown) {
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    openGame(copyDeliveredDatabase());
    markCleared({1, 2, 2000});
    flow->startUp();
    const auto listBefore = listEntries();
    notices.answers = {answer};

    enterCode(kResetCode);

    ASSERT_EQ(notices.confirmations.size(), 1u);
    EXPECT_EQ(notices.confirmations[0].text, "是否清除所有的游戏记录，恢复初始状态？");
    EXPECT_TRUE(notices.confirmations[0].title.empty());
    // With No all three levels stay cleared, with Yes none does, so the expected flag is the
    // opposite of the answer.
    for (const int level : {1, 2, 2000}) EXPECT_EQ(storedLevel(level).cleared, !answer) << level;
    EXPECT_EQ(listEntries(), listBefore);
    EXPECT_EQ(flow->state().clickSequence, QString::fromStdString(kResetCode));
    notices.confirmations.clear();
  }
}

TEST_F(ClickCodesTest, EditorCodeSwitchesEditorModeOnAndAnyOtherSequenceOff) {
  openGame(copyDeliveredDatabase());
  // The levels are marked before startUp() so that the list it builds begins with level 3, the
  // entry selected below.
  markCleared({1, 2});
  flow->startUp();
  designControl<ui::PickList>(*form, "Combo选关")->selectEntry(0);  // "0003 关"
  const std::string shown = boardShown();
  // Attached after the start-up and the level choice, so the spy counts only the mode changes
  // caused by the codes.
  QSignalSpy modes(session.get(), &Session::editorModeChanged);

  enterCode(kEditorCode);

  ASSERT_EQ(modes.count(), 1);
  EXPECT_TRUE(modes.at(0).at(0).toBool());
  EXPECT_TRUE(session->editorMode());
  EXPECT_TRUE(form->editorMode());
  // isHidden() reads the widget's own state, so it also works while the window is not shown, when
  // isVisible() would be false for every control.
  EXPECT_FALSE(designControl<QLineEdit>(*form, "Text关数")->isHidden());
  EXPECT_EQ(designControl<QLineEdit>(*form, "Text关数")->text(), QStringLiteral("0003 关"));
  EXPECT_FALSE(designControl<QCheckBox>(*form, "CheckEdit")->isChecked());
  EXPECT_TRUE(designControl<QCheckBox>(*form, "Check角线")->isEnabled());
  EXPECT_TRUE(designControl<ui::PickList>(*form, "Combo难度")->isEnabled());
  // The row count is held by a lock and the difficulty by being disabled, so the two need
  // different checks in both modes.
  EXPECT_FALSE(designControl<ui::PickList>(*form, "Combo行数")->isLocked());
  EXPECT_FALSE(designControl<QPushButton>(*form, "Command上一步")->isEnabled());
  EXPECT_TRUE(designControl<QPushButton>(*form, "Command上一步")->isHidden());
  EXPECT_EQ(boardShown(), shown);

  // Entering the editor code left its six digits in the sequence; one more makes seven, which
  // matches nothing, and submitting that switches the mode off.
  clickLabel(designControl<ui::ClickLabel>(*form, "Label1"));  // the sequence no longer matches
  doubleClickLabel(designControl<ui::ClickLabel>(*form, "Label版本"));

  ASSERT_EQ(modes.count(), 2);
  EXPECT_FALSE(modes.at(1).at(0).toBool());
  EXPECT_FALSE(session->editorMode());
  EXPECT_FALSE(form->editorMode());
  EXPECT_TRUE(designControl<QLineEdit>(*form, "Text关数")->isHidden());
  EXPECT_FALSE(designControl<QCheckBox>(*form, "Check角线")->isEnabled());
  EXPECT_FALSE(designControl<ui::PickList>(*form, "Combo难度")->isEnabled());
  EXPECT_TRUE(designControl<ui::PickList>(*form, "Combo行数")->isLocked());
  EXPECT_TRUE(designControl<QPushButton>(*form, "Command上一步")->isEnabled());
  // The button is hidden in both modes; only its enabled state follows the mode.
  EXPECT_TRUE(designControl<QPushButton>(*form, "Command上一步")->isHidden());
  EXPECT_EQ(boardShown(), shown);
  // Leaving editor mode loads nothing: the chosen level 3 and its board are still there.
  EXPECT_EQ(flow->state().currentLevel, 3);
  EXPECT_TRUE(notices.confirmations.empty());
}

// An empty sequence matches no code either, so submitting it must leave the play-mode locks as the
// start-up set them.
TEST_F(ClickCodesTest, DoubleClickRightAfterStartUpKeepsPlayMode) {
  startFresh();
  doubleClickLabel(designControl<ui::ClickLabel>(*form, "Label版本"));
  EXPECT_FALSE(form->editorMode());
  EXPECT_TRUE(designControl<ui::PickList>(*form, "Combo行数")->isLocked());
  EXPECT_FALSE(designControl<ui::PickList>(*form, "Combo难度")->isEnabled());
  EXPECT_TRUE(flow->state().clickSequence.isEmpty());
}

}  // namespace
}  // namespace qubrix::game::testing
