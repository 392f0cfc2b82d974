// A label that can have its text drawn ahead, on another thread, and then paints by copying that
// picture, for as long as the label still looks as it did when the picture was asked for.
// Otherwise, and where no picture was asked for, it paints as any label (TextPicture.h).
#pragma once

#include <QImage>
#include <QLabel>
#include <future>
#include <optional>

#include "ui/TextPicture.h"

namespace qubrix::ui {

class PicturedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PicturedLabel(QWidget* parent = nullptr);

  // Asks the drawer for the text as the label shows it now; nothing where it cannot be drawn apart.
  void drawTextAhead(TextPictureDrawer& drawer);
  // Whether the label's last paint copied the picture.
  bool paintedFromPicture() const { return paintedFromPicture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool paintPicture();

  std::optional<TextPictureKey> key_;
  std::shared_future<QImage> picture_;
  bool paintedFromPicture_ = false;
};

}  // namespace qubrix::ui
