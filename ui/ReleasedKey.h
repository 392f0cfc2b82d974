// A released key as the cell input reads it: Qt's key with the keypad modifier, and whether
// the physical key is a digit of the main keyboard, whatever Shift made of it (Shift+1 is "!").
// Words: the scan code is the platform's number of the physical key.
#pragma once

#include <Qt>

class QKeyEvent;

namespace qubrix::ui {

struct ReleasedKey {
  int key = Qt::Key_unknown;  // a Qt::Key
  bool keypad = false;        // with Num Lock off the keypad's 4, 8, 6, 2 are arrows, keypad or not
  bool mainDigit = false;
};

ReleasedKey releasedKeyOf(const QKeyEvent& event);

}  // namespace qubrix::ui
