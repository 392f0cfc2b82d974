// A game window drawing a board of cells in memory, with a recording browser, laid out as the
// start-up leaves it (Frame2 beside the panel), with helpers to lay out a size and to make the
// window active. No game listens: what the window reports goes nowhere unless a test spies.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QUrl>
#include <vector>

#include "engine/MemoryCells.h"
#include "ui/BrowserOpener.h"
#include "ui/GameWindow.h"
#include "tests/support/DesignControls.h"

namespace qubrix::ui::testing {

using qubrix::testing::designControl;

class RecordingBrowser final : public BrowserOpener {
 public:
  void open(const QUrl& url) override { opened.push_back(url); }
  std::vector<QUrl> opened;
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    // What the start-up does before the first layout: Frame2 beside Frame1.
    TwipsRect boardFrame = form.twipsGeometryOf(designControl<QFrame>(form, "Frame2"));
    boardFrame.left = 2875;
    form.setTwipsGeometryOf(designControl<QFrame>(form, "Frame2"), boardFrame);
    form.showCells(board);
  }

  // The layout the game asks for when a size is picked.
  void layout(int rows) { form.layoutBoard(rows); }

  // Focus and shortcuts need an active window.
  void showActive() {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  CellBox* cell(int r, int c) const { return form.cell(r * 100 + c); }

  // Gives the cell the focus from inside the window, as a click or an arrow does.
  void focus(int r, int c) {
    cell(r, c)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), cell(r, c));
  }

  RecordingBrowser browser;
  MemoryCells board;  // what the window draws
  GameWindow form{browser};
};

}  // namespace qubrix::ui::testing
