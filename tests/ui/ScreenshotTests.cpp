// Renders the window for each size to a PNG under the build folder (screenshots/board-N.png)
// and checks the picture: green givens, a cyan conflict and red separator lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "engine/Board.h"
#include "engine/Transfer.h"
#include "tests/ui/WindowFixture.h"
#include "tests/support/DesignControls.h"

namespace qubrix::ui::testing {
namespace {

class ScreenshotTest : public WindowTest, public ::testing::WithParamInterface<int> {};

// A full board of this size that breaks no rule of its rows, columns and blocks.
std::int16_t solvedValue(int n, int r, int c) {
  const BlockShape shape = *blockShapeOf(n);
  const int shift = ((r - 1) % shape.height) * shape.width + (r - 1) / shape.height;
  return static_cast<std::int16_t>((c - 1 + shift) % n + 1);
}

TEST_P(ScreenshotTest, TheBoardRendersWithGivensConflictAndLines) {
  const int n = GetParam();
  Board grids;
  grids.rowCount = static_cast<std::int16_t>(n);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      grids.solutionGrid[r][c] = solvedValue(n, r, c);
      grids.puzzleGrid[r][c] = (r * 7 + c * 3) % 5 < 2 ? solvedValue(n, r, c) : 0;
    }
  }
  grids.puzzleGrid[1][1] = solvedValue(n, 1, 1);
  grids.puzzleGrid[1][2] = 0;
  designControl<PickList>(form, "Combo行数")->setListText(QString(" %1 行").arg(n));
  showPuzzleLocked(grids, board);
  layout(n);
  designControl<PickList>(form, "Combo选关")->appendEntry(QStringLiteral("0001 关"));
  designControl<PickList>(form, "Combo选关")->setListText(QStringLiteral("0001 关"));
  designControl<PickList>(form, "Combo难度")->setListText(QStringLiteral(" 1 级"));
  showActive();
  // A repeat of (1, 1) in (1, 2), coloured as the game colours it when the player leaves it.
  board.setText(1, 2, std::to_string(solvedValue(n, 1, 1)));
  board.setMark(1, 2, Mark::Conflict);
  form.showCells(board);
  focus(2, 2);

  const QImage picture = form.grab().toImage();
  ASSERT_FALSE(picture.isNull());
  QDir().mkpath(QUBRIX_SCREENSHOT_DIR);
  const QString path = QStringLiteral(QUBRIX_SCREENSHOT_DIR "/board-%1.png").arg(n);
  ASSERT_TRUE(picture.save(path)) << path.toStdString();

  const auto at = [&](QWidget* w, QPoint p) { return QColor(picture.pixel(w->mapTo(&form, p))); };
  EXPECT_EQ(at(cell(1, 1), QPoint(3, 3)), QColor(0, 255, 0));
  EXPECT_EQ(at(cell(1, 2), QPoint(3, 3)), QColor(0, 255, 255));
  LineShape* top = form.horizontalLines()[0];
  LineShape* left = form.verticalLines()[0];
  EXPECT_EQ(at(top, QPoint(top->width() / 2, 0)), QColor(192, 64, 0));
  EXPECT_EQ(at(left, QPoint(0, left->height() / 2)), QColor(192, 64, 0));
}

INSTANTIATE_TEST_SUITE_P(SevenSizes, ScreenshotTest, ::testing::Values(4, 6, 8, 9, 12, 15, 16),
                         [](const auto& info) { return "rows" + std::to_string(info.param); });

}  // namespace
}  // namespace qubrix::ui::testing
