// The widget tests' main: a QApplication on the offscreen platform, prepared as the game's is.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/AppSetup.h"
#include "ui/SongFace.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  qubrix::ui::keepInstalledSongFace();
  QApplication app(argc, argv);
  qubrix::ui::prepareApplication(app);
  return RUN_ALL_TESTS();
}
