// window_picture: saves what an X window shows as a PNG, through Qt's own screen grab, for the
// pictures of the game in docs/ (scripts/screenshots.sh).
// Usage: window_picture WINDOW_ID FILE.png   (DISPLAY names the X display)
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: window_picture WINDOW_ID FILE.png\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  bool isNumber = false;
  const WId window = QString::fromLocal8Bit(argv[1]).toULongLong(&isNumber, 0);
  const QPixmap picture = isNumber ? QGuiApplication::primaryScreen()->grabWindow(window) : QPixmap();
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "window_picture: cannot save window %s as %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
