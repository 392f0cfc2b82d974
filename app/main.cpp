// The game: one window on the level database in the working directory. main builds the parts
// from the bottom up, hands each the ones below it, runs the window's start-up and shows it.
#include <QApplication>

#include "engine/Random.h"
#include "game/GameFlow.h"
#include "game/QtText.h"
#include "game/Session.h"
#include "game/Settings.h"
#include "store/LevelStore.h"
#include "ui/AppSetup.h"
#include "ui/BrowserOpener.h"
#include "ui/FormSD.h"
#include "ui/MessageBoxNotices.h"

int main(int argc, char* argv[]) {
  using namespace qubrix;
  QApplication application(argc, argv);
  ui::prepareApplication(application);

  ui::MessageBoxNotices notices(game::qtText(game::settings::kApplicationTitle));
  ui::DesktopBrowser browser;
  ClockRandom random;
  const store::LevelStore store(QByteArray(game::settings::kDatabaseFile.data(), game::settings::kDatabaseFile.size()));

  // The model, the window that shows it, and the flow that connects the two and drives the model.
  game::Session session(notices);
  ui::FormSD form(session.board(), browser);
  notices.setOwner(&form);  // the boxes stand over the window
  game::GameFlow flow(session, form, store, random);
  flow.startUp();
  form.show();
  return application.exec();
}
