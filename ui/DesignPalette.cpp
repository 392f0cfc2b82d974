// The design's palette: Qt's palette for a light button face, which sets black text on white
// boxes and the disabled greys; the roles it leaves to the theme (the selection among them) are
// set here as well.
#include "ui/DesignPalette.h"

#include <QColor>

namespace qubrix::ui {
namespace {

constexpr QRgb kFace = qRgb(240, 240, 240);  // window and buttons
constexpr QRgb kToolTipFace = qRgb(255, 255, 225);
constexpr QRgb kSelectionNavy = qRgb(0, 0, 128);

}  // namespace

QPalette designPalette() {
  QPalette palette{QColor(kFace)};
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // Qt's palette leaves the selection to the theme; a focused cell shows its text selected.
    palette.setColor(group, QPalette::Highlight, QColor(kSelectionNavy));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
    palette.setColor(group, QPalette::ToolTipBase, QColor(kToolTipFace));
    palette.setColor(group, QPalette::ToolTipText, Qt::black);
    palette.setColor(group, QPalette::Link, Qt::blue);
    palette.setColor(group, QPalette::LinkVisited, Qt::magenta);
    palette.setColor(group, QPalette::NoRole, QColor(kFace));
    QColor placeholder = palette.color(group, QPalette::Text);
    placeholder.setAlpha(128);
    palette.setColor(group, QPalette::PlaceholderText, placeholder);
  }
  return palette;
}

}  // namespace qubrix::ui
