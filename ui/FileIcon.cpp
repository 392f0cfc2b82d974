// The icon engine behind fileIcon. A pixmap comes from the smallest file at least as large as
// asked for (the largest when none is), scaled down to fit: an icon is never drawn larger than
// its files. A file is read as PNG without guessing its format, which would load every image
// plugin Qt has to ask each.
#include "ui/FileIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace qubrix::ui {
namespace {

class FileIconEngine final : public QIconEngine {
 public:
  explicit FileIconEngine(std::vector<IconFile> files) : files_(std::move(files)), images_(files_.size()) {
    std::sort(files_.begin(), files_.end(), [](const IconFile& a, const IconFile& b) { return a.side < b.side; });
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int i = fileFor(size);
    if (i < 0 || size.isEmpty()) return {};
    const QImage& image = imageOf(i);
    if (image.isNull()) return {};
    const QSize fitted = image.size().scaled(size, Qt::KeepAspectRatio).boundedTo(image.size());
    return QPixmap::fromImage(fitted == image.size() ? image
                                                     : image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    if (drawn.isNull()) return;
    const QSize shown = (QSizeF(drawn.size()) / ratio).toSize();
    QRect target(QPoint(0, 0), shown);
    target.moveCenter(rect.center());
    painter->drawPixmap(target, drawn);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int i = fileFor(size);
    if (i < 0) return {};
    const QSize side(files_[static_cast<std::size_t>(i)].side, files_[static_cast<std::size_t>(i)].side);
    return side.scaled(size, Qt::KeepAspectRatio).boundedTo(side);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IconFile& file : files_) sizes.append(QSize(file.side, file.side));
    return sizes;
  }

  QIconEngine* clone() const override { return new FileIconEngine(*this); }
  QString key() const override { return QStringLiteral("qubrix-file-icon"); }

 private:
  int fileFor(const QSize& size) const {
    if (files_.empty()) return -1;
    const int wanted = std::max(size.width(), size.height());
    for (std::size_t i = 0; i < files_.size(); ++i) {
      if (files_[i].side >= wanted) return static_cast<int>(i);
    }
    return static_cast<int>(files_.size()) - 1;
  }

  const QImage& imageOf(int i) {
    auto& image = images_[static_cast<std::size_t>(i)];
    if (image.isNull()) {
      QImageReader reader(files_[static_cast<std::size_t>(i)].path, "png");
      reader.setAutoDetectImageFormat(false);
      image = reader.read();
    }
    return image;
  }

  std::vector<IconFile> files_;
  std::vector<QImage> images_;  // null until read
};

}  // namespace

QIcon fileIcon(std::vector<IconFile> files) { return QIcon(new FileIconEngine(std::move(files))); }

}  // namespace qubrix::ui
