// A label's plain text drawn ahead of its first paint, into a picture of the label's size over
// the plain colour the label lies on, on a thread of its own: laying the text out and rendering
// its glyphs is then done beside the main thread instead of inside the window's first paint,
// and the label only copies the picture.
// Words: a picture's key holds everything its pixels depend on; a label shows a picture only
// while the key made from the label as it is then equals the picture's key. The ground is the
// opaque colour painted beneath the label, the format the format of the image painted into.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

class QLabel;
class QThread;

namespace qubrix::ui {

struct TextPictureKey {
  QString text;
  QFont font;
  QSize size;
  int flags = 0;  // as QPainter::drawText takes them
  QRgb pen = 0;
  QRgb ground = 0;
  int dpiX = 0;
  int dpiY = 0;
  QImage::Format format = QImage::Format_Invalid;

  bool operator==(const TextPictureKey&) const = default;
};

// The format of the window's backing store on X11 and Wayland, into which a picture is drawn
// where nothing else is known.
inline constexpr QImage::Format kPictureFormat = QImage::Format_ARGB32_Premultiplied;

// None where the label's text cannot be drawn apart from it: not plain or not left to right, a
// frame, margins, a mnemonic, a style other than Qt's own, a ground that is no opaque colour,
// another widget beneath it, a scaled screen.
std::optional<TextPictureKey> textPictureKeyOf(const QLabel& label, QImage::Format format = kPictureFormat);

// The text as the label would paint it over its ground; on any thread, with a font of its own.
QImage drawTextPicture(const TextPictureKey& key);

// Draws pictures on one thread, in the order asked for; the thread starts with the first and
// ends once close has been called and the last is drawn. Qt keeps font engines per thread, so
// the thread's own are released with it.
class TextPictureDrawer {
 public:
  TextPictureDrawer();
  ~TextPictureDrawer();  // closes and waits for the thread
  TextPictureDrawer(const TextPictureDrawer&) = delete;
  TextPictureDrawer& operator=(const TextPictureDrawer&) = delete;

  // A null image where the font cannot be copied for the thread.
  std::shared_future<QImage> draw(const TextPictureKey& key);
  void close();

 private:
  struct Job {
    TextPictureKey key;
    std::promise<QImage> picture;
  };
  void drawAll();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Job> jobs_;
  bool closed_ = false;
  std::unique_ptr<QThread> thread_;
};

}  // namespace qubrix::ui
