// An icon drawn from image files, one file a size, each read only when a pixmap of its size is
// first asked for: a window icon that no title bar shows costs nothing at start-up.
// Words: a file's side is the width and height of its square image in pixels.
#pragma once

#include <QIcon>
#include <QString>
#include <vector>

namespace qubrix::ui {

struct IconFile {
  int side;
  QString path;  // a PNG image, read as PNG whatever its name
};

QIcon fileIcon(std::vector<IconFile> files);

}  // namespace qubrix::ui
