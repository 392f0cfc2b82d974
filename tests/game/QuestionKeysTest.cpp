// The questions as real message boxes, answered with the keys a player presses: Enter and Esc on
// a question whose Yes deletes or replaces stored data leave the database file's bytes as they
// were; on the other questions Enter still answers Yes.
// Words: a script is the answer to each box in the order the boxes come up.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <variant>

#include "engine/BoardText.h"
#include "game/Settings.h"
#include "tests/game/GameFixture.h"
#include "ui/MessageBoxNotices.h"

namespace qubrix::game::testing {
namespace {

struct ClickYes {};
using Answer = std::variant<Qt::Key, ClickYes>;

// Answers each modal message box as it comes up: a key to the widget holding the focus, as the
// platform delivers it, or a click on Yes. Boxes beyond the script are closed with Esc.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(std::vector<Answer> script) : script_(std::move(script)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { answerShownBox(); });
    timer_.start(10);
  }
  std::vector<QString> texts;        // of the boxes answered, in order
  std::vector<bool> focusInsideBox;  // whether the key went to a widget of the box

 private:
  void answerShownBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->property("answered").toBool() || QApplication::activeWindow() != box) return;
    box->setProperty("answered", true);
    texts.push_back(box->text());
    const Answer answer = next_ < script_.size() ? script_[next_++] : Answer{Qt::Key_Escape};
    if (std::holds_alternative<ClickYes>(answer)) {
      box->button(QMessageBox::Yes)->click();
      return;
    }
    QWidget* target = QApplication::focusWidget();
    focusInsideBox.push_back(target && box->isAncestorOf(target));
    QTest::keyClick(target ? target : box, std::get<Qt::Key>(answer));
  }

  std::vector<Answer> script_;
  std::size_t next_ = 0;
  QTimer timer_;
};

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class QuestionKeysTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    askWith = &boxes;
    openGame(copyDeliveredDatabase());
    markCleared({1, 2});
    flow->startUp();
    boxes.setOwner(form.get());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Level 1's solution typed over level 2 in the editor, to be saved under that number.
  void prepareSaveOverLevelTwo() {
    enterCode(std::string(settings::kEditorCode));
    typeBoard(kLevel1Solution);
    designControl<QLineEdit>(*form, "Text关数")->setText(QStringLiteral("2"));
  }

  ui::MessageBoxNotices boxes{QStringLiteral("Qubrix数独")};
};

const QString kResetQuestion = QString::fromUtf8("是否清除所有的游戏记录，恢复初始状态？");
const QString kSaveQuestion = QString::fromUtf8("请确认：是否将现有数据存入该关卡的数据库中？");
const QString kOverwriteQuestion = QString::fromUtf8("当前关卡已存在！是否重新保存数独数据？");
const QString kNotSaved = QString::fromUtf8("没有存储该关卡数据！");

TEST_F(QuestionKeysTest, EnterAndEscOnTheProgressResetKeepTheDatabaseAndYesClearsIt) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    const QByteArray before = bytesOf(databasePath);
    BoxAnswerer answerer({key});
    enterCode(std::string(settings::kResetCode));
    EXPECT_EQ(answerer.texts, std::vector<QString>{kResetQuestion}) << key;
    EXPECT_EQ(answerer.focusInsideBox, std::vector<bool>{true}) << key;
    EXPECT_EQ(bytesOf(databasePath), before) << key;
    EXPECT_TRUE(storedLevel(1).cleared) << key;
  }
  BoxAnswerer answerer({ClickYes{}});
  enterCode(std::string(settings::kResetCode));
  EXPECT_FALSE(storedLevel(1).cleared);
}

// The save question replaces nothing by itself and keeps Yes for Enter; the overwrite question
// that follows answers No to Enter and Esc, and the refusal's notice takes the next Enter.
TEST_F(QuestionKeysTest, EnterAndEscOnTheOverwriteOfAStoredLevelKeepTheDatabase) {
  prepareSaveOverLevelTwo();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    const QByteArray before = bytesOf(databasePath);
    BoxAnswerer answerer({Qt::Key_Return, key, Qt::Key_Return});
    designControl<QPushButton>(*form, "Command查看")->click();
    EXPECT_EQ(answerer.texts, (std::vector<QString>{kSaveQuestion, kOverwriteQuestion, kNotSaved})) << key;
    EXPECT_EQ(answerer.focusInsideBox, (std::vector<bool>{true, true, true})) << key;
    EXPECT_EQ(bytesOf(databasePath), before) << key;
  }
  BoxAnswerer answerer({Qt::Key_Return, ClickYes{}});
  designControl<QPushButton>(*form, "Command查看")->click();
  EXPECT_EQ(storedLevel(2).solutionText, QString::fromLatin1(kLevel1Solution));
}

TEST_F(QuestionKeysTest, EscOnTheSaveQuestionAnswersNo) {
  prepareSaveOverLevelTwo();
  const QByteArray before = bytesOf(databasePath);
  BoxAnswerer answerer({Qt::Key_Escape});
  designControl<QPushButton>(*form, "Command查看")->click();
  EXPECT_EQ(answerer.texts, std::vector<QString>{kSaveQuestion});
  EXPECT_EQ(bytesOf(databasePath), before);
}

// Showing the solution stores nothing: Enter answers Yes there.
TEST_F(QuestionKeysTest, EnterOnTheRevealQuestionShowsTheSolution) {
  BoxAnswerer answerer({Qt::Key_Return});
  enterCode(std::string(settings::kRevealCode));
  ASSERT_EQ(answerer.texts.size(), 1u);
  EXPECT_EQ(boardShown(), writeBoardText(session->board().solutionGrid, session->board().rowCount));
}

}  // namespace
}  // namespace qubrix::game::testing
