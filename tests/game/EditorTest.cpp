// The editor: the level start from Text关数, generating under the busy pointer, saving the
// board as a level, and blanking the board.
#include <QApplication>
#include <QCursor>

#include "engine/Rules.h"
#include "game/Settings.h"
#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"

namespace qubrix::game::testing {
namespace {

// Exercises the editor through the real window: a test enters editor mode by the code clicks,
// fills widgets found by their design names, clicks a command button, then checks the notices, the
// cells, the flow state and the database. startEditor rebuilds the game on a fresh database copy,
// so every case of a loop begins at level 1 again. Tests that need recorded clears open the game
// themselves and write the clears before start-up. Answers to confirmations have to be queued
// before the click that asks for them.
class EditorTest : public GameFixture {
 protected:
  // A failed ASSERT here or in pickSize leaves only the helper; the calling test runs on.
  void startEditor() {
    startFresh();
    enterCode(std::string(settings::kEditorCode));
    ASSERT_TRUE(form->editorMode());
  }
  void pickSize(int rowCount) {
    qubrix::testing::pickSize(*form, rowCount);
    ASSERT_EQ(session->board().rowCount, rowCount);
  }
  // Positions are 1-based (row, column). The mark decides what a save takes as a given: only cells
  // marked here can come out non-zero in givensText.
  void markGreen(const std::vector<std::pair<int, int>>& cells) {
    for (const auto& [r, c] : cells) session->cells().setMark(r, c, Mark::Given);
  }
};

// Notices that also note the pointer shown while each notice is up.
class PointerNotices final : public Notices {
 public:
  void notify(const std::string& text, const std::string& title) override {
    texts.push_back(text);
    // Qt returns null when no override is set; recording that as the arrow lets a missing busy
    // pointer fail the comparison instead of crashing here.
    const QCursor* cursor = QApplication::overrideCursor();
    pointers.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    (void)title;
  }
  bool confirm(const std::string&, const std::string&, Stakes) override { return false; }
  std::vector<std::string> texts;
  std::vector<Qt::CursorShape> pointers;
};

TEST_F(EditorTest, LevelStartReadsTextBoxAndCountsOutOfRangeAsNoNumber) {
  struct Case {
    const char* typed;
    const char* boxAfter;
    const char* notice;  // "" when the level opens
  };
  // Text that is no number, or a number beyond signed 16 bits, counts as 0; 32768 is the first one
  // past the maximum of 32767. -7 stays in the box as a number but gets the same refusal. 12 is a
  // usable number for which no level is stored, hence its other notice.
  const Case cases[] = {
      {"abc", "0000 关", "未输入关数,无法进行存储！"},
      {"", "0000 关", "未输入关数,无法进行存储！"},
      {"99999", "0000 关", "未输入关数,无法进行存储！"},
      {"65537", "0000 关", "未输入关数,无法进行存储！"},  // wrapped to 16 bits it would be level 1
      {"32768", "0000 关", "未输入关数,无法进行存储！"},
      {"-7", "-0007 关", "未输入关数,无法进行存储！"},
      {"12", "0012 关", "关卡号错误，没有当前关卡,无法进行读取！"},
      {"2000", "2000 关", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    startEditor();
    // Five seconds on the clock tell the outcomes apart: a refused start leaves 5, an opened level
    // resets it to 0.
    for (int i = 0; i < 5; ++i) flow->tick();
    designControl<QLineEdit>(*form, "Text关数")->setText(QString::fromUtf8(c.typed));

    designControl<QPushButton>(*form, "Command开始")->click();

    EXPECT_EQ(designControl<QLineEdit>(*form, "Text关数")->text(), QString::fromUtf8(c.boxAfter));
    if (*c.notice) {
      EXPECT_EQ(noticeTexts(), std::vector<std::string>{c.notice});
      EXPECT_EQ(flow->state().currentLevel, 1);
      EXPECT_EQ(flow->state().elapsedSeconds, 5);
      EXPECT_EQ(listEntries(), std::vector<QString>{QStringLiteral("0001 关")});
    } else {
      EXPECT_TRUE(notices.notices.empty());
      EXPECT_EQ(flow->state().currentLevel, 2000);
      EXPECT_EQ(session->board().rowCount, 6);
      EXPECT_EQ(flow->state().elapsedSeconds, 0);
      // The opened level goes in front of the entries already there and becomes the selected one.
      EXPECT_EQ(listEntries(), (std::vector<QString>{"2000 关", "0001 关"}));
      EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->currentIndex(), 0);
      // the editor sees the whole solution, the givens still green and locked
      EXPECT_EQ(boardShown(), storedLevel(2000).solutionText.toStdString());
      EXPECT_EQ(givensShown(), storedLevel(2000).givensText.toStdString());
    }
    // The recorder belongs to the fixture and outlives the rebuild in startEditor, so this case's
    // notice would otherwise be counted in the next.
    notices.notices.clear();
  }
}

// The start adds its entry in front without merging it with an equal one, so level 1 stands in the
// list twice.
TEST_F(EditorTest, LevelStartListsALevelAgainWhenItIsListedAlready) {
  startEditor();
  designControl<QLineEdit>(*form, "Text关数")->setText(QStringLiteral("1"));

  designControl<QPushButton>(*form, "Command开始")->click();

  EXPECT_TRUE(notices.notices.empty());
  EXPECT_EQ(listEntries(), (std::vector<QString>{"0001 关", "0001 关"}));
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->currentIndex(), 0);
}

TEST_F(EditorTest, PickingAListEntryOpensNothing) {
  openGame(copyDeliveredDatabase());
  // The clears must be in the database before startUp, which chooses the level from them: with 1
  // and 2 cleared it opens 3. A pick that opened its entry would then change currentLevel.
  markCleared({1, 2});
  flow->startUp();
  enterCode(std::string(settings::kEditorCode));

  designControl<ui::PickList>(*form, "Combo选关")->selectEntry(2);

  EXPECT_EQ(flow->state().currentLevel, 3);
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(EditorTest, GenerateCompletesAnEmptyBoardAndRecordsNothing) {
  startEditor();
  pickSize(6);
  clickLabel(designControl<ui::ClickLabel>(*form, "Label程序"));  // blank, then the editor code is no longer in the sequence
  flow->tick();

  designControl<QPushButton>(*form, "Command结束")->click();

  EXPECT_TRUE(notices.notices.empty());
  Board board{};
  board.rowCount = 6;
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) {
      // The leading "0" keeps stoi from throwing on an empty cell: "" reads as 0 and fails the
      // next check, while "5" becomes "05" and reads as 5.
      board.boardGrid[r][c] = static_cast<std::int16_t>(std::stoi("0" + session->cells().text(r, c)));
      EXPECT_GE(board.boardGrid[r][c], 1);
    }
  }
  EXPECT_EQ(Rules(board).firstFault(), std::nullopt);
  // A full, valid board made by the editor must not count as solving the open level: level 1 stays
  // current and uncleared.
  EXPECT_EQ(flow->state().currentLevel, 1);
  EXPECT_FALSE(storedLevel(1).cleared);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EditorTest, GenerateRunsUnderTheBusyPointerAndRestoresIt) {
  PointerNotices pointerNotices;
  openGame(copyDeliveredDatabase());
  // The session is given its notices when it is built, so another recorder needs a new session.
  // The flow works on the old session and window and therefore goes first.
  flow.reset();
  form.reset();
  session = std::make_unique<Session>(pointerNotices);
  form = std::make_unique<ui::GameWindow>(browser);
  designControl<QTimer>(*form, "TimerSD")->stop();
  flow = std::make_unique<GameFlow>(*session, *form, *store, random);
  flow->startUp();
  enterCode(std::string(settings::kEditorCode));
  clickLabel(designControl<ui::ClickLabel>(*form, "Label程序"));
  // Column 1 completes, then (1, 2) has no candidate in all 800 attempts.
  session->cells().setText(1, 1, "1");
  session->cells().setText(1, 3, "3");
  session->cells().setText(1, 4, "4");
  // This takes the last candidate: row 1 already holds 1, 3 and 4, so (1, 2) could only be 2, and
  // column 2 now has one.
  session->cells().setText(2, 2, "2");

  designControl<QPushButton>(*form, "Command结束")->click();

  EXPECT_EQ(pointerNotices.texts, std::vector<std::string>{"本期已执行 800 次循环，\r\n但未能成功填充某列的数独序列！\r\n"
                                                           "重新运行此过程，有可能会生成正确数据！"});
  EXPECT_EQ(pointerNotices.pointers, std::vector<Qt::CursorShape>{Qt::BusyCursor});
  // The pointer has to come back on the failing path as well; the test before this one covers the
  // successful path.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // pointerNotices ends with this body while the fixture's members live on, so the flow and window
  // that could still raise a notice are dropped first.
  flow.reset();
  form.reset();
}

TEST_F(EditorTest, SaveStoresEveryCellAsTheSolutionAndTheGreenOnesAsTheGivens) {
  startEditor();
  clickLabel(designControl<ui::ClickLabel>(*form, "Label程序"));
  // The first field is " 1" with a space; the saved solution holds a plain 1, so the padding is
  // not stored.
  typeBoard(" 1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3");
  markGreen({{1, 1}, {1, 3}, {2, 2}, {2, 4}, {3, 2}, {4, 1}, {4, 3}, {4, 4}});
  // Entries count from 0, so index 3 is " 4 级", stored below with its leading space.
  designControl<ui::PickList>(*form, "Combo难度")->selectEntry(3);
  designControl<QCheckBox>(*form, "Check角线")->setChecked(true);
  designControl<QLineEdit>(*form, "Text关数")->setText(QStringLiteral("77"));
  // One answer is enough because level 77 is not stored yet, so no overwrite question follows.
  notices.answers = {true};

  designControl<QPushButton>(*form, "Command查看")->click();

  ASSERT_EQ(notices.confirmations.size(), 1u);
  EXPECT_EQ(notices.confirmations[0].text, "请确认：是否将现有数据存入该关卡的数据库中？");
  EXPECT_TRUE(notices.notices.empty());
  const store::LevelRecord saved = storedLevel(77);
  EXPECT_EQ(saved.solutionText, QString::fromLatin1(kLevel1Solution));
  EXPECT_EQ(saved.givensText, QString::fromLatin1(kLevel1Givens));
  EXPECT_EQ(saved.rowCount, 4);
  EXPECT_EQ(saved.difficulty, QStringLiteral(" 4 级"));
  EXPECT_TRUE(saved.diagonal);
  EXPECT_FALSE(saved.cleared);
  // A save writes the number unpadded and without a space, "77关", unlike the "0001 关" of a level
  // start; the list entry takes the same form.
  EXPECT_EQ(designControl<QLineEdit>(*form, "Text关数")->text(), QStringLiteral("77关"));
  EXPECT_EQ(boardShown(), kLevel1Givens);  // only the givens stay
  EXPECT_TRUE(session->cells().locked(1, 1));
  EXPECT_FALSE(session->cells().locked(1, 2));
  EXPECT_EQ(listEntries(), (std::vector<QString>{"77关", "0001 关"}));
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->currentIndex(), 0);
  EXPECT_EQ(flow->state().currentLevel, 1);  // the selection opened nothing
}

TEST_F(EditorTest, CellsWithoutANumberOfTheBoardAreSavedAsZeroGreenOrNot) {
  startEditor();
  clickLabel(designControl<ui::ClickLabel>(*form, "Label程序"));
  // Four cells hold no number of a 4-row board: "x" at (1, 2), 5 at (2, 1), nothing at (2, 3) and
  // 0 at (4, 4). All four are marked green below along with the good (1, 1), so the saved givens
  // keep only that 1.
  typeBoard("1,x,3,2;5,2,,1;2,3,1,4;4,1,2,0");
  markGreen({{1, 1}, {1, 2}, {2, 1}, {2, 3}, {4, 4}});
  designControl<QLineEdit>(*form, "Text关数")->setText(QStringLiteral("78"));
  notices.answers = {true};

  designControl<QPushButton>(*form, "Command查看")->click();

  const store::LevelRecord saved = storedLevel(78);
  EXPECT_EQ(saved.solutionText, QStringLiteral("1,0,3,2;0,2,0,1;2,3,1,4;4,1,2,0"));
  EXPECT_EQ(saved.givensText, QStringLiteral("1,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0"));
}

TEST_F(EditorTest, SaveOverAStoredLevelKeepsItsProgressAndEmptiesItsNote) {
  openGame(copyDeliveredDatabase());
  markCleared({2});
  flow->startUp();
  enterCode(std::string(settings::kEditorCode));
  clickLabel(designControl<ui::ClickLabel>(*form, "Label程序"));
  typeBoard(kLevel1Solution);
  markGreen({{1, 1}});
  designControl<QLineEdit>(*form, "Text关数")->setText(QStringLiteral("2"));
  // The first yes is for the save question, the second for overwriting the stored level 2.
  notices.answers = {true, true};

  designControl<QPushButton>(*form, "Command查看")->click();

  ASSERT_EQ(notices.confirmations.size(), 2u);
  EXPECT_EQ(notices.confirmations[1].text, "当前关卡已存在！是否重新保存数独数据？");
  const store::LevelRecord saved = storedLevel(2);
  EXPECT_TRUE(saved.cleared);
  EXPECT_EQ(saved.bestSeconds, 30);
  EXPECT_TRUE(saved.note.isEmpty());
  EXPECT_EQ(saved.solutionText, QString::fromLatin1(kLevel1Solution));
  EXPECT_EQ(listEntries().front(), QStringLiteral("2关"));
}

TEST_F(EditorTest, SaveRefusedOrDeclinedStoresNothing) {
  struct Case {
    const char* typed;
    std::deque<bool> answers;  // the save question, then the overwrite question
    const char* boxAfter;
    std::vector<std::string> notices;
  };
  // The box is rewritten only after a yes to the save question: "1" stays as typed when that is
  // declined but becomes "1关" when only the overwrite is. Declining the save is silent, the other
  // refusals give a notice.
  const Case cases[] = {
      {"99999", {true}, "0关", {"未输入关数！无法保存！"}},
      {"65537", {true}, "0关", {"未输入关数！无法保存！"}},  // not level 1
      {"abc", {true}, "0关", {"未输入关数！无法保存！"}},
      {"-3", {true}, "-3关", {"未输入关数！无法保存！"}},
      {"1", {true, false}, "1关", {"没有存储该关卡数据！"}},
      {"1", {false}, "1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    startEditor();
    // This board differs from level 1's solution, so an unwanted overwrite would show in the
    // stored record. It must also stay whole on screen, since only a completed save reduces it to
    // the givens.
    typeBoard("4,3,2,1;2,1,4,3;3,4,1,2;1,2,3,4");
    designControl<QLineEdit>(*form, "Text关数")->setText(QString::fromUtf8(c.typed));
    notices.answers = c.answers;

    designControl<QPushButton>(*form, "Command查看")->click();

    EXPECT_EQ(designControl<QLineEdit>(*form, "Text关数")->text(), QString::fromUtf8(c.boxAfter));
    EXPECT_EQ(noticeTexts(), c.notices);
    EXPECT_EQ(storedLevel(1).solutionText, QString::fromLatin1(kLevel1Solution));
    EXPECT_EQ(listEntries(), std::vector<QString>{QStringLiteral("0001 关")});
    EXPECT_EQ(boardShown(), "4,3,2,1;2,1,4,3;3,4,1,2;1,2,3,4");
    notices.notices.clear();
    notices.confirmations.clear();
  }
}

TEST_F(EditorTest, TitleBlanksAllCellsButKeepsLocksGridsAndLists) {
  startEditor();
  designControl<ui::PickList>(*form, "Combo行数")->selectEntry(6);  // " 16 行": the hidden cells of a 4 board hold placeholders
  pickSize(4);
  // A copy, so that the later comparison is with the grid as it was before the click.
  const Grid puzzle = session->board().puzzleGrid;

  clickLabel(designControl<ui::ClickLabel>(*form, "Label程序"));

  // The loop covers all 16 rows and columns, not just the 4 in use, because the hidden cells must
  // lose their placeholders too.
  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 16; ++c) {
      EXPECT_EQ(session->cells().text(r, c), "") << r << "," << c;
      EXPECT_EQ(session->cells().mark(r, c), Mark::Plain) << r << "," << c;
      EXPECT_EQ(session->board().boardGrid[r][c], 0);
    }
  }
  EXPECT_TRUE(session->cells().locked(1, 1));  // a given of level 1
  EXPECT_EQ(session->board().puzzleGrid, puzzle);
  EXPECT_TRUE(flow->state().clickSequence.isEmpty());
}

}  // namespace
}  // namespace qubrix::game::testing
