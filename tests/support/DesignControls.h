// The window's controls as the tests reach them: by their design names, which are their
// objectNames ("Command结束", "Combo选关"), the way a screen reader or a grep from the design
// finds them.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

#include "ui/PickList.h"

namespace qubrix::testing {

// The control of this design name in the window; fails the test when there is none.
template <class Control>
Control* designControl(const QObject& window, const char* designName) {
  auto* control = window.findChild<Control*>(QString::fromUtf8(designName));
  EXPECT_NE(control, nullptr) << "no control " << designName;
  return control;
}

// Picks the size list's entry of a board of this many rows (" 9 行"), as the player does.
inline void pickSize(const QObject& window, int rows) {
  auto* sizes = designControl<ui::PickList>(window, "Combo行数");
  const int entry = sizes->findText(QStringLiteral(" %1 行").arg(rows));
  ASSERT_GE(entry, 0) << "no size list entry for " << rows << " rows";
  sizes->selectEntry(entry);
}

}  // namespace qubrix::testing
