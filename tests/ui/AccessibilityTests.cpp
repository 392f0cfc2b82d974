// The window's accessibility tree in the process: the window is a window named by its title,
// the frames are named by what they hold, and each list is labelled by its caption.
#include <QAccessible>
#include <QLabel>

#include "tests/ui/WindowFixture.h"

namespace qubrix::ui::testing {
namespace {

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

TEST_F(WindowTest, TheWindowIsAWindowNamedByItsTitle) {
  EXPECT_EQ(accessible(&form)->role(), QAccessible::Window);
  EXPECT_EQ(accessible(&form)->text(QAccessible::Name), form.windowTitle());
}

TEST_F(WindowTest, TheFramesAreGroupsNamedByWhatTheyHold) {
  const std::pair<const char*, const char*> frames[] = {{"Frame1", "控制面板"}, {"Frame2", "数独盘面"}};
  for (const auto& [frame, name] : frames) {
    QAccessibleInterface* face = accessible(designControl<QFrame>(form, frame));
    EXPECT_EQ(face->role(), QAccessible::Grouping) << frame;
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(name)) << frame;
  }
}

TEST_F(WindowTest, EachListIsLabelledByItsCaption) {
  const std::pair<const char*, const char*> pairs[] = {
      {"Combo选关", "Label3"}, {"Combo难度", "Label2"}, {"Combo行数", "Label1"}};
  for (const auto& [list, caption] : pairs) {
    QAccessibleInterface* face = accessible(designControl<QWidget>(form, list));
    std::vector<QObject*> labels;
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) labels.push_back(label->object());
    EXPECT_EQ(labels, std::vector<QObject*>{designControl<QLabel>(form, caption)}) << list;
  }
}

}  // namespace
}  // namespace qubrix::ui::testing
