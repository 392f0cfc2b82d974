// Labels' texts drawn ahead (see TextPicture.h). A label paints its text through the style's
// drawItemText, which Qt's own styles leave to QPainter::drawText with the label's flags, pen and
// font; drawn the same way into an image of the same format, over the same opaque ground, the
// text blends into the same pixels.
#include "ui/TextPicture.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QThread>
#include <QWidget>
#include <cmath>

namespace qubrix::ui {
namespace {

constexpr double kMetresPerInch = 0.0254;

// Qt's own styles draw an item's text with QPainter::drawText and nothing else.
bool drawsTextPlainly(const QStyle* style) {
  if (!style) return false;
  const QString name = style->name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

bool isPlainText(const QLabel& label) {
  const QString text = label.text();
  if (text.isEmpty() || text.contains(u'&') || text.contains(u'\t') || text.isRightToLeft()) return false;
  if (label.textFormat() == Qt::PlainText) return true;
  return label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text);
}

// The label draws its text alone, across its whole rectangle.
bool paintsOnlyItsText(const QLabel& label) {
  const Qt::TextInteractionFlags selecting =
      Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
  return label.frameWidth() == 0 && label.margin() == 0 && label.indent() <= 0 &&
         label.contentsRect() == label.rect() && !(label.textInteractionFlags() & selecting) &&
         label.pixmap().isNull() && label.layoutDirection() == Qt::LeftToRight && label.isEnabled() &&
         label.styleSheet().isEmpty() && label.devicePixelRatioF() == 1.0;
}

// A widget beneath the place in the parent, made before the child and so painted before it.
bool siblingBeneath(const QWidget& parent, const QWidget& child, const QRect& place) {
  for (const QObject* object : parent.children()) {
    if (object == &child) return false;
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget && !widget->isWindow() && !widget->isHidden() && widget->geometry().intersects(place)) return true;
  }
  return false;
}

// Only plain widgets and frames lie between the label and the widget that fills the ground; a
// window is taken to paint only its background.
bool paintsNothingBeneath(const QWidget& parent, const QRect& place) {
  if (parent.isWindow()) return true;
  if (parent.metaObject() == &QWidget::staticMetaObject) return true;
  if (parent.metaObject() != &QFrame::staticMetaObject) return false;
  const auto& frame = static_cast<const QFrame&>(parent);
  return frame.frameWidth() == 0 || frame.contentsRect().contains(place);
}

std::optional<QRgb> groundBeneath(const QWidget& widget) {
  const QWidget* child = &widget;
  QRect place = widget.geometry();  // in the parent's coordinates
  for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
    if (!parent->styleSheet().isEmpty() || siblingBeneath(*parent, *child, place) ||
        !paintsNothingBeneath(*parent, place))
      return std::nullopt;
    if (parent->autoFillBackground() || parent->isWindow()) {
      if (parent->testAttribute(Qt::WA_NoSystemBackground) || parent->testAttribute(Qt::WA_TranslucentBackground))
        return std::nullopt;
      const QBrush brush = parent->palette().brush(parent->backgroundRole());
      if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255) return std::nullopt;
      return brush.color().rgba();
    }
    place.translate(parent->pos());
    child = parent;
  }
  return std::nullopt;
}

// Qt keeps a font's engines with the font's shared data, for one thread at a time: a copy for
// another thread must share none of it. A setting changed and changed back detaches the copy.
QFont unsharedCopy(const QFont& font) {
  QFont copy = font;
  copy.setWordSpacing(font.wordSpacing() + 1);
  copy.setWordSpacing(font.wordSpacing());
  return copy;
}

}  // namespace

std::optional<TextPictureKey> textPictureKeyOf(const QLabel& label, QImage::Format format) {
  if (!drawsTextPlainly(label.style()) || !isPlainText(label) || !paintsOnlyItsText(label)) return std::nullopt;
  const std::optional<QRgb> ground = groundBeneath(label);
  const QBrush pen = label.palette().brush(label.foregroundRole());
  if (!ground || pen.style() != Qt::SolidPattern) return std::nullopt;
  int flags = static_cast<int>(label.alignment());
  if (label.wordWrap()) flags |= Qt::TextWordWrap;
  flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, Qt::Alignment(flags))) | Qt::TextForceLeftToRight;
  return TextPictureKey{label.text(), label.font(), label.size(), flags, pen.color().rgba(), *ground,
                        label.logicalDpiX(), label.logicalDpiY(), format};
}

QImage drawTextPicture(const TextPictureKey& key) {
  QImage picture(key.size, key.format);
  if (picture.isNull()) return picture;
  // The font takes its pixel size from the image's resolution, as from the screen's in the label.
  picture.setDotsPerMeterX(static_cast<int>(std::lround(key.dpiX / kMetresPerInch)));
  picture.setDotsPerMeterY(static_cast<int>(std::lround(key.dpiY / kMetresPerInch)));
  if (picture.logicalDpiX() != key.dpiX || picture.logicalDpiY() != key.dpiY) return QImage();
  picture.fill(QColor::fromRgba(key.ground));
  QPainter painter(&picture);
  painter.setPen(QColor::fromRgba(key.pen));
  painter.setFont(key.font);
  painter.drawText(QRect(QPoint(0, 0), key.size), key.flags, key.text);
  return picture;
}

TextPictureDrawer::TextPictureDrawer() = default;

TextPictureDrawer::~TextPictureDrawer() {
  close();
  if (thread_) thread_->wait();
}

std::shared_future<QImage> TextPictureDrawer::draw(const TextPictureKey& key) {
  Job job{key, {}};
  std::shared_future<QImage> picture = job.picture.get_future().share();
  job.key.font = unsharedCopy(key.font);
  if (!(job.key.font == key.font)) {
    job.picture.set_value(QImage());
    return picture;
  }
  {
    const std::lock_guard lock(mutex_);
    if (closed_) {
      job.picture.set_value(QImage());
      return picture;
    }
    jobs_.push_back(std::move(job));
  }
  queued_.notify_one();
  if (!thread_) {
    thread_.reset(QThread::create([this] { drawAll(); }));
    thread_->start();
  }
  return picture;
}

void TextPictureDrawer::close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  queued_.notify_one();
}

void TextPictureDrawer::drawAll() {
  for (;;) {
    std::unique_lock lock(mutex_);
    queued_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.picture.set_value(drawTextPicture(job.key));
  }
}

}  // namespace qubrix::ui
