// Which physical key a release came from: Qt's key, the keypad flag, and whether it is a digit
// of the main keyboard whatever Shift or the layout made of it.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <ios>

#include "ui/ReleasedKey.h"

namespace qubrix::ui::testing {
namespace {

TEST(ReleasedKeys, MainDigitsAreNamedByThePhysicalKey) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    bool mainDigit;
  };
  const Case cases[] = {
      {Qt::Key_Left, {}, 0, false},
      {Qt::Key_Left, Qt::KeypadModifier, 0, false},  // keypad 4 with Num Lock off
      {Qt::Key_0, {}, 0, true},
      {Qt::Key_9, {}, 0, true},
      {Qt::Key_0, Qt::KeypadModifier, 0, false},
      {Qt::Key_9, Qt::KeypadModifier, 0, false},
      {Qt::Key_Exclam, Qt::ShiftModifier, 0, true},
      {Qt::Key_ParenRight, Qt::ShiftModifier, 0, true},
      {Qt::Key_Exclam, Qt::ShiftModifier, 10, true},
      {Qt::Key_ParenRight, Qt::ShiftModifier, 19, true},
      {Qt::Key_Eacute, {}, 11, true},   // AZERTY's 2 key
      {Qt::Key_Exclam, {}, 0, false},   // a "!" key of its own is no digit
      {Qt::Key_Exclam, Qt::ShiftModifier, 30, false},  // a shifted key whose scan code is no digit's
      {Qt::Key_A, {}, 0, false},
      {Qt::Key_Return, {}, 0, false},
      {Qt::Key_Shift, Qt::ShiftModifier, 0, false},
      {Qt::Key_Plus, Qt::KeypadModifier, 0, false},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyRelease, c.key, c.modifiers, c.scanCode, 0, 0);
    const ReleasedKey released = releasedKeyOf(event);
    EXPECT_EQ(released.mainDigit, c.mainDigit) << std::hex << c.key << " scan " << std::dec << c.scanCode;
    EXPECT_EQ(released.key, c.key);
    EXPECT_EQ(released.keypad, c.modifiers.testFlag(Qt::KeypadModifier));
  }
}

}  // namespace
}  // namespace qubrix::ui::testing
