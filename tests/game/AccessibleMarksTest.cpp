// What a screen reader hears of the cells through Qt's accessibility: a green cell and a cyan
// one say so in their description, which follows the mark through a leave, a mended number and
// a restart. (The offscreen platform has no accessibility bridge to carry events: the event
// of each change is heard over AT-SPI, in tests/a11y.)
#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "game/Settings.h"
#include "tests/game/GameFixture.h"

namespace qubrix::game::testing {
namespace {

const QString kGiven = QString::fromUtf8("给定数字");
const QString kConflict = QString::fromUtf8("数字冲突");

class AccessibleMarksTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    startFresh();  // level 1: givens 1 in (1, 1) and 3 in (1, 3); (1, 2) open
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  QString description(int r, int c) const {
    return QAccessible::queryAccessibleInterface(form->cell(r * 100 + c))->text(QAccessible::Description);
  }
  // Types the digit into the cell and leaves it for (2, 1).
  void typeAndLeave(int r, int c, Qt::Key digit) {
    form->cell(r * 100 + c)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->cell(r * 100 + c), digit);
    form->cell(201)->setFocus(Qt::MouseFocusReason);
  }
};

TEST_F(AccessibleMarksTest, GivensSayTheyAreGivenAndOpenCellsSayNothing) {
  EXPECT_EQ(description(1, 1), kGiven);
  EXPECT_EQ(description(1, 3), kGiven);
  EXPECT_EQ(description(1, 2), QString());
}

TEST_F(AccessibleMarksTest, TheDescriptionFollowsTheMarkThroughLeaveMendAndRestart) {
  typeAndLeave(1, 2, Qt::Key_3);  // a second 3 in row 1
  EXPECT_EQ(description(1, 2), kConflict);

  typeAndLeave(1, 2, Qt::Key_4);
  EXPECT_EQ(description(1, 2), QString());

  typeAndLeave(1, 2, Qt::Key_3);
  ASSERT_EQ(description(1, 2), kConflict);
  designControl<QPushButton>(*form, "Command开始")->click();
  EXPECT_EQ(description(1, 2), QString());
  EXPECT_EQ(description(1, 1), kGiven);
}

// In the editor a click marks a cell green and says so; a second click takes both away.
TEST_F(AccessibleMarksTest, TheEditorsMarkIsHeardToo) {
  enterCode(std::string(settings::kEditorCode));
  designControl<QCheckBox>(*form, "CheckEdit")->setChecked(true);
  QTest::mouseClick(form->cell(102), Qt::LeftButton);
  EXPECT_EQ(description(1, 2), kGiven);
  QTest::mouseClick(form->cell(102), Qt::LeftButton);
  EXPECT_EQ(description(1, 2), QString());
}

}  // namespace
}  // namespace qubrix::game::testing
