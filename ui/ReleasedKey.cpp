// Which physical key a release came from. Qt names the character a key makes and marks keypad
// keys with a flag; the main digit row comes from the scan code where the platform gives one
// (X key codes number it 10..19 from "1" to "0"), from Windows' own key code there, and from
// what Shift makes of the row on a US keyboard when no scan code came.
#include "ui/ReleasedKey.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>

namespace qubrix::ui {
namespace {

constexpr std::array<int, 10> kShiftedDigits{Qt::Key_ParenRight, Qt::Key_Exclam,    Qt::Key_At,
                                             Qt::Key_NumberSign, Qt::Key_Dollar,    Qt::Key_Percent,
                                             Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                             Qt::Key_ParenLeft};

constexpr quint32 kXDigitRowFirst = 10;  // "1"; "0" is 19
constexpr quint32 kXDigitRowLast = 19;
constexpr quint32 kWindowsDigit0 = 0x30;  // Windows' key codes of the main digits, "0" to "9"
constexpr quint32 kWindowsDigit9 = 0x39;

bool isArrow(int key) { return key >= Qt::Key_Left && key <= Qt::Key_Down; }

// X11 and Wayland give X key codes; macOS gives no scan codes.
bool numbersKeysLikeX11() { return QGuiApplication::platformName() != QLatin1String("cocoa"); }

bool isMainDigit(const QKeyEvent& event) {
  const int key = event.key();
  if (QGuiApplication::platformName() == QLatin1String("windows") && event.nativeVirtualKey() != 0) {
    return event.nativeVirtualKey() >= kWindowsDigit0 && event.nativeVirtualKey() <= kWindowsDigit9;
  }
  if (isArrow(key) || event.modifiers().testFlag(Qt::KeypadModifier)) return false;
  const quint32 scanCode = event.nativeScanCode();
  if (scanCode != 0 && numbersKeysLikeX11() && scanCode >= kXDigitRowFirst && scanCode <= kXDigitRowLast) return true;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return true;
  return scanCode == 0 && event.modifiers().testFlag(Qt::ShiftModifier) && std::ranges::count(kShiftedDigits, key) > 0;
}

}  // namespace

ReleasedKey releasedKeyOf(const QKeyEvent& event) {
  return {event.key(), event.modifiers().testFlag(Qt::KeypadModifier), isMainDigit(event)};
}

}  // namespace qubrix::ui
