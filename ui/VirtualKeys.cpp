// From Qt's key events to virtual key codes. Qt names the character a key makes (Shift+1 is
// "!") and marks keypad keys with a flag; the physical key comes from the scan code where the
// platform gives one (X key codes number the main digit row 10..19 from "1" to "0").
#include "ui/VirtualKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <optional>
#include <utility>

namespace qubrix::ui {
namespace {

using KeyCode = std::pair<int, int>;  // Qt::Key, virtual key

constexpr std::array<KeyCode, 30> kKeyCodes{{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},       {Qt::Key_Home, 36},
    {Qt::Key_Left, kVkLeft}, {Qt::Key_Up, kVkUp},    {Qt::Key_Right, kVkRight}, {Qt::Key_Down, kVkDown},
    {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},   {Qt::Key_Meta, 91},      {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},    {Qt::Key_Period, 190},
}};

constexpr std::array<KeyCode, 5> kKeypadCodes{{
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111},
}};

// What Shift makes of the digit row on a US keyboard, "0" first; used when no scan code came.
constexpr std::array<int, 10> kShiftedDigits{Qt::Key_ParenRight, Qt::Key_Exclam,    Qt::Key_At,
                                             Qt::Key_NumberSign, Qt::Key_Dollar,    Qt::Key_Percent,
                                             Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                             Qt::Key_ParenLeft};

constexpr int kXDigitRowFirst = 10;  // "1"; "0" is 19
constexpr int kXDigitRowLast = 19;

template <std::size_t N>
std::optional<int> lookUp(const std::array<KeyCode, N>& table, int key) {
  for (const auto& [qtKey, code] : table) {
    if (qtKey == key) return code;
  }
  return std::nullopt;
}

bool isArrow(int key) { return key >= Qt::Key_Left && key <= Qt::Key_Down; }

// X11 and Wayland give X key codes; Windows is answered by its virtual keys before this, and
// macOS gives no scan codes.
bool numbersKeysLikeX11() { return QGuiApplication::platformName() != QLatin1String("cocoa"); }

// The main-keyboard digit of the physical key, when the scan code tells.
std::optional<int> digitOfScanCode(const QKeyEvent& event) {
  const auto code = static_cast<int>(event.nativeScanCode());
  if (code == 0 || !numbersKeysLikeX11()) return std::nullopt;
  if (code < kXDigitRowFirst || code > kXDigitRowLast) return std::nullopt;
  return (code - kXDigitRowFirst + 1) % 10;
}

std::optional<int> digitOfShiftedKey(int key) {
  for (int digit = 0; digit < 10; ++digit) {
    if (kShiftedDigits[static_cast<std::size_t>(digit)] == key) return digit;
  }
  return std::nullopt;
}

int keypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kVkKeypad0 + (key - Qt::Key_0);
  if (auto code = lookUp(kKeypadCodes, key)) return *code;
  return lookUp(kKeyCodes, key).value_or(kVkNone);
}

}  // namespace

int virtualKeyOf(const QKeyEvent& event) {
  if (QGuiApplication::platformName() == QLatin1String("windows") && event.nativeVirtualKey() != 0)
    return static_cast<int>(event.nativeVirtualKey());
  const int key = event.key();
  // With Num Lock off the keypad's 4, 8, 6, 2 are arrows, as on the main arrow keys.
  if (isArrow(key)) return *lookUp(kKeyCodes, key);
  if (event.modifiers().testFlag(Qt::KeypadModifier)) return keypadKey(key);
  if (auto digit = digitOfScanCode(event)) return kVkDigit0 + *digit;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kVkDigit0 + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // the letters' codes are their capitals
  const bool scanCodeKnown = event.nativeScanCode() != 0;
  if (!scanCodeKnown && event.modifiers().testFlag(Qt::ShiftModifier)) {
    if (auto digit = digitOfShiftedKey(key)) return kVkDigit0 + *digit;
  }
  return lookUp(kKeyCodes, key).value_or(kVkNone);
}

}  // namespace qubrix::ui
