// The game: one window on a level database. main reads the command line first (before any
// display is needed), then builds the parts from the bottom up, hands each the ones below it,
// runs the window's start-up and shows it.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QString>
#include <cstdio>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayerDatabase.h"
#include "engine/Random.h"
#include "game/GameFlow.h"
#include "game/QtText.h"
#include "game/Session.h"
#include "game/Settings.h"
#include "game/StartUpReads.h"
#include "store/LevelStore.h"
#include "ui/AppSetup.h"
#include "ui/BrowserOpener.h"
#include "ui/FileIcon.h"
#include "ui/GameWindow.h"
#include "ui/MessageBoxNotices.h"
#include "ui/SessionBus.h"
#include "ui/SongFace.h"

namespace {

// Where the delivered database is: the install's data folder, or the build tree's top when
// the game runs from build/app.
std::vector<QByteArray> deliveredDatabaseCandidates() {
  const QByteArray folder = QFile::encodeName(QCoreApplication::applicationDirPath());
  const QByteArray file = qubrix::store::kDefaultDatabaseFile;
  return {folder + "/" QUBRIX_DATADIR_FROM_BINDIR "/" + qubrix::app::kDataFolderName + "/" + file,
          folder + "/../" + file};
}

// The icon rendered from data/icons, at the sizes a title bar and a task switcher use; each
// size is read when first shown.
QIcon gameIcon() {
  std::vector<qubrix::ui::IconFile> files;
  for (const int size : {16, 32, 48, 64}) files.push_back({size, QStringLiteral(":/icons/%1.png").arg(size)});
  return qubrix::ui::fileIcon(std::move(files));
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace qubrix;
  const app::CommandLine line = app::readCommandLine(argc, argv);
  if (line.exitCode) {
    std::fputs(line.message.constData(), *line.exitCode == 0 ? stdout : stderr);
    return *line.exitCode;
  }

  const ui::SessionBusConnection sessionBus;  // while the application and the window are built
  sessionBus.waitUntilPastFork();
  // While Qt connects to the display, which reads no font, fontconfig reads its configuration
  // and the installed Song face is listed.
  std::jthread songFace(ui::keepInstalledSongFace);
  QApplication application(argc, argv);
  songFace.join();
  ui::prepareApplication(application);
  QGuiApplication::setDesktopFileName(QStringLiteral(QUBRIX_APP_ID));

  ui::MessageBoxNotices notices(game::qtText(game::settings::kApplicationTitle));
  ui::DesktopBrowser browser;
  ClockRandom random;
  const QByteArray databasePath = app::chooseDatabasePath(line, app::dataHome(), deliveredDatabaseCandidates());
  const store::LevelStore store(databasePath);
  // The level list and the first level are read while the window is built.
  std::future<game::StartUpReads> reads = std::async(std::launch::async, game::readForStartUp, std::cref(store));

  // The model, the window that shows it, and the flow that connects the two and drives the model.
  game::Session session(notices);
  ui::GameWindow window(browser);
  notices.setOwner(&window);  // the boxes stand over the window
  game::GameFlow flow(session, window, store, random);
  flow.startUp(reads.get());
  window.show();
  // After the window is made: it has the program's icon of its own, and made with this one set,
  // it would first read every size of it.
  QApplication::setWindowIcon(gameIcon());
  return application.exec();
}
