// The flow tests run with a real QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/AppSetup.h"
#include "ui/SongFace.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qubrix::ui::keepInstalledSongFace();
  QApplication application(argc, argv);
  qubrix::ui::prepareApplication(application);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
