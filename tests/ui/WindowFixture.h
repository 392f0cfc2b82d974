// A game window on a board of its own with a recording browser, laid out as the start-up leaves
// it (Frame2 beside the panel), with helpers to pick a size and to make the window active.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QUrl>
#include <vector>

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
  }

  void layout(int rows) { qubrix::testing::pickSize(form, rows); }

  // Focus and shortcuts need an active window.
  void showActive() {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  CellBox* cell(int r, int c) const { return form.cell(r * 100 + c); }
  std::int16_t grid(int r, int c) const { return board.boardGrid[r][c]; }

  // Gives the cell the focus from inside the window, as a click or an arrow does.
  void focus(int r, int c) {
    cell(r, c)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), cell(r, c));
  }

  RecordingBrowser browser;
  qubrix::Board board;
  GameWindow form{board, browser};
};

}  // namespace qubrix::ui::testing
