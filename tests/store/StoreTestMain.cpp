// The store tests run with an application object, which Qt SQL needs to load its driver, and
// fail any test during which Qt prints a message: the store must show and log nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

namespace {

void failOnQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  ADD_FAILURE() << "Qt printed: " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  qInstallMessageHandler(failOnQtMessage);
  return RUN_ALL_TESTS();
}
