// The model tests' world (see ModelFixture.h).
#include "tests/model/ModelFixture.h"

#include <QFile>
#include <QStringList>

#include "game/Settings.h"

namespace qubrix::game::testing {

// Builds the game for a test and turns boards into text and back. The flow is made from references
// to the session, view, store and random source, so a restart drops it first, then replaces store
// and session, and only then makes and starts a new one. The helpers act through the view's events
// and read results from the session or store, so each needs a started game.
void ModelTest::start(const QString& path) {
  flow.reset();
  store = std::make_unique<store::LevelStore>(path);
  session = std::make_unique<Session>(notices);
  flow = std::make_unique<GameFlow>(*session, view, *store, random);
  flow->startUp();
}

void ModelTest::startDelivered() {
  const QString path = folder.filePath(QStringLiteral("Tamrix82.db"));
  // QFile::copy does not overwrite, so the copy of an earlier start in the same test has to go
  // first.
  QFile::remove(path);
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUBRIX_DELIVERED_DB), path)) << "no delivered database";
  // The copy takes over the permissions of its source, which may be read-only, while the tests
  // record results in it.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  start(path);
}

void ModelTest::startWithoutDatabase() { start(folder.filePath(QStringLiteral("none.db"))); }

void ModelTest::typeBoard(const std::string& text) {
  const QStringList rows = QString::fromStdString(text).split(u';');
  for (int r = 1; r <= rows.size(); ++r) {
    const QStringList fields = rows[r - 1].split(u',');
    // Only typing is reported, not leaving, so the cells keep the raw text, such as "x" or "05".
    for (int c = 1; c <= fields.size(); ++c) view.type(r, c, fields[c - 1].toStdString());
  }
}

namespace {

// Separators stand only between cells and rows, none at the end, so the result can be compared
// directly with a written board text.
template <class CellText>
std::string boardOf(int rowCount, CellText cellText) {
  std::string text;
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) {
      const std::string cell = cellText(r, c);
      text += cell.empty() ? "0" : cell;
      if (c < rowCount) text += ',';
    }
    if (r < rowCount) text += ';';
  }
  return text;
}

}  // namespace

std::string ModelTest::boardText() const {
  return boardOf(session->board().rowCount, [this](int r, int c) { return session->cells().text(r, c); });
}

std::string ModelTest::givensText() const {
  return boardOf(session->board().rowCount, [this](int r, int c) {
    return session->cells().mark(r, c) == Mark::Given ? session->cells().text(r, c) : std::string();
  });
}

std::vector<std::string> ModelTest::noticeTexts() const {
  std::vector<std::string> texts;
  for (const auto& notice : notices.notices) texts.push_back(notice.text);
  return texts;
}

store::LevelRecord ModelTest::storedLevel(int levelNumber) const {
  const auto record = store->loadLevel(static_cast<std::int16_t>(levelNumber));
  // A fatal assertion cannot be used in a function that returns a value, so a missing level is
  // reported here and the caller goes on with an empty record.
  EXPECT_TRUE(record.has_value()) << "level " << levelNumber << " not stored";
  return record.value_or(store::LevelRecord{});
}

void ModelTest::switchEditorOn() {
  emit view.events().titleClicked();
  for (const char digit : settings::kEditorCode) emit view.events().captionClicked(digit);
  emit view.events().versionDoubleClicked();
  ASSERT_TRUE(session->editorMode());
}

}  // namespace qubrix::game::testing
