// The file icon on real PNG files in a temporary folder: files read only when a size is asked
// for, the file chosen for each size, and a missing or broken file drawn as nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "ui/FileIcon.h"

namespace qubrix::ui::testing {
namespace {

class FileIconTest : public ::testing::Test {
 protected:
  QString path(int side) const { return folder.filePath(QStringLiteral("%1.png").arg(side)); }
  // A square of one colour, its side in pixels.
  void write(int side, QColor colour) const {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path(side), "PNG"));
  }
  QIcon icon() const { return fileIcon({{32, path(32)}, {16, path(16)}, {64, path(64)}}); }

  QTemporaryDir folder;
};

TEST_F(FileIconTest, ReadsAFileOnlyWhenItsSizeIsFirstAskedFor) {
  const QIcon shown = icon();  // no file exists yet
  EXPECT_EQ(shown.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
  write(16, Qt::red);
  write(32, Qt::green);
  write(64, Qt::blue);
  EXPECT_EQ(shown.pixmap(16).toImage().pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(shown.pixmap(32).toImage().pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(FileIconTest, TakesTheSmallestFileAtLeastAsLargeAndNeverDrawsLarger) {
  write(16, Qt::red);
  write(32, Qt::green);
  write(64, Qt::blue);
  const QIcon shown = icon();
  struct Case {
    int asked;
    int side;
    QColor colour;
  };
  const Case cases[] = {{8, 8, Qt::red}, {16, 16, Qt::red}, {17, 17, Qt::green}, {48, 48, Qt::blue}, {128, 64, Qt::blue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const QImage image = shown.pixmap(c.asked).toImage();
    EXPECT_EQ(image.size(), QSize(c.side, c.side));
    EXPECT_EQ(image.pixelColor(c.side / 2, c.side / 2), c.colour);
    EXPECT_EQ(shown.actualSize(QSize(c.asked, c.asked)), QSize(c.side, c.side));
  }
}

TEST_F(FileIconTest, AMissingOrBrokenFileDrawsNothing) {
  write(32, Qt::green);
  QFile broken(path(16));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  const QIcon shown = icon();
  EXPECT_TRUE(shown.pixmap(16).isNull());
  EXPECT_TRUE(shown.pixmap(64).isNull());  // 64.png was never written
  EXPECT_EQ(shown.pixmap(32).toImage().pixelColor(1, 1), QColor(Qt::green));
  EXPECT_TRUE(fileIcon({}).pixmap(16).isNull());
}

}  // namespace
}  // namespace qubrix::ui::testing
