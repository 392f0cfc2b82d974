// The flow tests' world (see GameFixture.h).
#include "tests/game/GameFixture.h"

#include <QTest>

#include "engine/BoardText.h"
#include "engine/Cells.h"
#include "tests/support/DesignControls.h"

namespace qubrix::game::testing {

// Builds the game for the flow tests, drives it and reads its state back as plain text. openGame
// replaces the store, session, window and flow but leaves start-up to the caller, so that a test
// can write to the database in between. Until it has run those pointers are null, and the helpers
// that type, click or read need it first. Input goes straight into the session's cells or as mouse
// events to the window's labels.
void GameFixture::SetUp() { ASSERT_TRUE(folder.isValid()); }

QString GameFixture::copyDeliveredDatabase(const QString& name) {
  const QString path = folder.filePath(name);
  // QFile::copy refuses to overwrite, and a test may ask for a fresh copy several times.
  QFile::remove(path);
  EXPECT_TRUE(QFile::copy(QStringLiteral(QUBRIX_DELIVERED_DB), path)) << "no delivered database";
  // The copy inherits the source's permissions; a read-only source would leave a database that
  // cannot be written.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return path;
}

void GameFixture::openGame(const QString& path) {
  // The flow works on the other three, so it goes before any of them is replaced.
  flow.reset();
  form.reset();
  store.reset();
  databasePath = path;
  store = std::make_unique<store::LevelStore>(path);
  // askWith is read only here, so it has to be set before openGame.
  session = std::make_unique<Session>(askWith ? *askWith : notices);
  form = std::make_unique<ui::GameWindow>(browser);
  designControl<QTimer>(*form, "TimerSD")->stop();  // the tests tick by hand
  flow = std::make_unique<GameFlow>(*session, *form, *store, random);
}

void GameFixture::startFresh() {
  openGame(copyDeliveredDatabase());
  flow->startUp();
}

void GameFixture::markCleared(const std::vector<int>& levels) {
  for (const int level : levels) {
    store->recordClear(static_cast<std::int16_t>(level), 30, QStringLiteral("2020-1-2 3:04:05"),
                       QDateTime::currentDateTime());
  }
}

void GameFixture::typeBoard(const std::string& boardText) {
  const QStringList rows = QString::fromStdString(boardText).split(u';');
  for (int r = 1; r <= rows.size(); ++r) {
    // Empty fields are kept by split, so in "5,2,,1" the 1 still lands in column 4.
    const QStringList fields = rows[r - 1].split(u',');
    for (int c = 1; c <= fields.size(); ++c) session->cells().setText(r, c, fields[c - 1].toStdString());
  }
}

void GameFixture::solveOpenLevel() {
  typeBoard(writeBoardText(session->board().solutionGrid, session->board().rowCount));
}

std::string GameFixture::boardShown() const {
  std::string text;
  const int rowCount = session->board().rowCount;
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) {
      const std::string cell = session->cells().text(r, c);
      text += cell.empty() ? "0" : cell;
      if (c < rowCount) text += ',';
    }
    if (r < rowCount) text += ';';
  }
  return text;
}

std::string GameFixture::givensShown() const {
  std::string text;
  const int rowCount = session->board().rowCount;
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) {
      const bool green = session->cells().mark(r, c) == Mark::Given;
      // A green cell without text adds nothing between its commas, whereas boardShown writes "0"
      // for an empty cell.
      text += green ? session->cells().text(r, c) : "0";
      if (c < rowCount) text += ',';
    }
    if (r < rowCount) text += ';';
  }
  return text;
}

std::vector<QString> GameFixture::listEntries() const {
  std::vector<QString> entries;
  for (int i = 0; i < designControl<ui::PickList>(*form, "Combo选关")->count(); ++i) entries.push_back(designControl<ui::PickList>(*form, "Combo选关")->itemText(i));
  return entries;
}

std::vector<std::string> GameFixture::noticeTexts() const {
  std::vector<std::string> texts;
  // Reads the fixture's own recorder; what a session asks through askWith does not appear here.
  for (const auto& notice : notices.notices) texts.push_back(notice.text);
  return texts;
}

store::LevelRecord GameFixture::storedLevel(int levelNumber) const {
  const auto record = store->loadLevel(static_cast<std::int16_t>(levelNumber));
  EXPECT_TRUE(record.has_value()) << "level " << levelNumber << " not stored";
  // A missing level fails the test but still yields a default record, so the caller's remaining
  // checks run.
  return record.value_or(store::LevelRecord{});
}

void GameFixture::clickLabel(ui::ClickLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }

// As the platform delivers a double-click: press, release, double-click, release.
void GameFixture::doubleClickLabel(ui::ClickLabel* label) {
  QTest::mousePress(label, Qt::LeftButton);
  QTest::mouseRelease(label, Qt::LeftButton);
  QTest::mouseDClick(label, Qt::LeftButton);
  QTest::mouseRelease(label, Qt::LeftButton);
}

void GameFixture::enterCode(const std::string& digits) {
  // This click empties the click sequence, so earlier label clicks cannot spoil the code.
  clickLabel(designControl<ui::ClickLabel>(*form, "Label程序"));
  for (const char digit : digits) {
    ui::ClickLabel* labels[] = {designControl<ui::ClickLabel>(*form, "Label1"), designControl<ui::ClickLabel>(*form, "Label2"), designControl<ui::ClickLabel>(*form, "Label3")};
    // Digits must be 1 to 3, as they index the array directly: '2' - '1' is 1, which is Label2.
    clickLabel(labels[digit - '1']);
  }
  doubleClickLabel(designControl<ui::ClickLabel>(*form, "Label版本"));
}

}  // namespace qubrix::game::testing
