// SPDX-License-Identifier: GPL-3.0-or-later
// The board in play and its history come back: after the window is gone (closed, or never closed at all, as when
// the game is killed), after a change of player and back; a damaged board file gives a fresh board and says so.
#include "board_setup.h"
#include "failing_sync.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/board_file.h"
#include "store/journal.h"
#include "store/solutions.h"

#include <QDir>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace tessaloop;

class KeepTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void init() { Restart({}); }
    void cleanup()
    {
        form.reset();
        folders.reset();
        steady_now.reset();
    }

    void aRestartBringsBackTheBoardAndItsHistory();
    void eachPlayerHasTheirOwnBoard();
    void aSolvedBoardComesBackSolvedAndIsNotSavedAgain();
    void aDamagedBoardFileGivesAFreshBoardAndIsKeptAside();
    void theSlideshowIsNeverKept();
    void theSlideshowsEndIsKeptWithTheHistory();
    void aPlayerChosenDuringTheSlideshowKeepsTheBoardBefore();
    void aStartAndACloseChangeNoFile();
    void aLongPlayKeepsItsLast200StepsAndUndoReachesAsFar();
    void movesAndTimeComeBackWithTheBoard();
    void timeWithAnotherWindowInFrontIsNotCounted();
    void aFirstMoveHeldAcrossAnotherWindowCountsNoTimeAway();
    void choosingAnotherPlayerKeepsTheTimePlayed();
    void eachSolveIsTimedAndRecordedInTheJournal();
    void aJournalDamagedAgainIsSaidAgain();
    void theJournalIsReadAheadWhenThePlayerIsChosen();
    void aSolveHelpedByHintsIsSaidAsHelpedAndNeverTheBest();
    void hintsComeBackWithTheBoardAndStayCountedWhenTakenBack();
    void aBoardThatCannotBeKeptIsSaidInOneSentence();
    void aNameNotInUtf8KeepsItsBoardAndJournal();
    void theBoardIsWrittenOffTheWindowsThread();
    void aSolveThatCouldNotBeWrittenIsWrittenOnceWhenItCan_data();
    void aSolveThatCouldNotBeWrittenIsWrittenOnceWhenItCan();
    void aDeletedPlayersSolvesPendingGoWithThem();

private:
    // The steady clock the windows time the play by, once a test has set it going: it moves only when told.
    std::optional<qint64> steady_now;
    void StopTheClock()
    {
        steady_now = form->steady_clock();
        form->steady_clock = [this] { return *steady_now; };
    }
    // The board file's line of moves and time, once the boards queued are written.
    QByteArray PlayedLine() { return KeptBoard().split('\n').value(2); }
    QByteArray KeptBoard()
    {
        if (form)
            form->keeper().Settle();
        return GameFolders::Read(BoardFile("Player.txt"));
    }

    // A new window on the same home, as the next start of the game finds it.
    void Reopen()
    {
        form.reset();
        messages.clear();
        form = std::make_unique<TPuzzleGameForm>(StartupEnvironment{folders->executable, folders->home});
        form->show_message = [this](MessageKind kind, const QString &text) { messages.emplace_back(kind, text); };
        if (steady_now)
            form->steady_clock = [this] { return *steady_now; };
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY(form->ready());
    }
    // Three moves: a piece turned in its slot, a mirrored one, a loose one.
    void ThreeMoves()
    {
        Drag(3, {100, 100}, {slot_left(2), slot_top(2)});
        FinishAnimations();
        TurnBy(3, 120);
        FinishAnimations();
        Drag(5, {100, 100}, {slot_left(7), slot_top(7)});
        FinishAnimations();
        form->FlipButtonClick();
        Drag(9, {100, 100}, {900, 300});
        FinishAnimations();
    }
    void Choose(int entry)
    {
        form->PlayerSelectComboBox->setCurrentIndex(entry);
        form->PlayerSelectComboBoxChange();
    }
    // Another window of the desktop comes in front, and the game's window is made active again after `away` ms.
    void VisitAnotherWindow(qint64 away)
    {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!form->isActiveWindow());
        *steady_now += away;
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    QString BoardFile(const QString &solutions_file_name) const
    {
        return BoardFilePath(folders->data, solutions_file_name);
    }
    // A solve of the player's own from the empty board, a piece at a time, the clock moving on between the moves.
    void SolveByHand(const Solution &solution, qint64 per_move)
    {
        for (int p = 1; p <= piece_count; ++p) {
            form->PlayMove(Place{p, solution.piece_slot_address[p], solution.piece_angle[p], solution.piece_is_flipped[p]});
            FinishAnimations();
            if (p < piece_count)
                *steady_now += per_move;
        }
    }
    // H pressed, and its step brought to rest, the clock moving on after it.
    void PressHint(qint64 then = 0)
    {
        Key(Qt::Key_H);
        FinishAnimations();
        *steady_now += then;
    }
    QString SolveLine() const { return form->ProgressLabel->text().split('\n').value(1); }
};

// The window is destroyed without being closed, as a killed game's is: every move was kept when it came to rest.
void KeepTest::aRestartBringsBackTheBoardAndItsHistory()
{
    ThreeMoves();
    const BoardState played = form->board();
    QVERIFY(played.piece_is_flipped[5]);
    QCOMPARE(played.piece_angle[3] % 360, 120);
    std::vector<BoardState> steps{played};
    const int count = form->History->count();
    for (int step = 0; step < count; ++step) {
        form->Undo();
        steps.push_back(form->board());
    }
    for (int step = 0; step < count; ++step)
        form->Redo();

    Reopen();
    QVERIFY(SameBoard(form->board(), played));
    for (int p = 1; p <= piece_count; ++p)
        QVERIFY2(ShowsItsState(p), qPrintable(QString::number(p)));
    QCOMPARE(form->History->count(), count);
    form->Undo();  // the last move before the restart is taken back: the loose piece goes home
    QCOMPARE(form->board().piece_slot_address[9], 0);
    QCOMPARE(QPoint(form->board().piece_place[9].x, form->board().piece_place[9].y),
             QPoint(home_place(9).x, home_place(9).y));
    for (int step = 2; step <= count; ++step) {
        form->Undo();
        QVERIFY(SameBoard(form->board(), steps[step]));
    }
    for (int step = 0; step < count; ++step)
        form->Redo();
    QVERIFY(SameBoard(form->board(), played));
    QVERIFY(messages.empty());
}

void KeepTest::eachPlayerHasTheirOwnBoard()
{
    ThreeMoves();
    const BoardState players = form->board();
    Choose(0);
    form->PlayerNameEdit->setText("Zed");
    form->AddDeletePlayerButtonClick();
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Zed"));
    QCOMPARE(form->board().piece_slot_address[3], 0);  // a new player starts on a fresh board
    QVERIFY(!form->History->canUndo());
    Drag(1, {100, 100}, {slot_left(9), slot_top(9)});
    FinishAnimations();
    const BoardState zeds = form->board();

    Choose(first_player_entry);
    QVERIFY(SameBoard(form->board(), players));
    QVERIFY(form->History->canUndo());
    Reopen();
    QVERIFY(SameBoard(form->board(), players));
    Choose(form->PlayerSelectComboBox->findText("Zed"));
    QVERIFY(SameBoard(form->board(), zeds));
    form->Undo();
    QCOMPARE(form->board().piece_slot_address[1], 0);
    QVERIFY(QFileInfo::exists(BoardFile("Zed.txt")));

    // Deleting Zed takes his board file away with his solutions.
    Choose(1);
    form->PlayerNameEdit->setText("Zed");
    form->AddDeletePlayerButtonClick();
    QVERIFY(!QFileInfo::exists(folders->data + "Zed.txt"));
    QVERIFY(!QFileInfo::exists(BoardFile("Zed.txt")));
}

void KeepTest::aSolvedBoardComesBackSolvedAndIsNotSavedAgain()
{
    PlaySolution(*form, Solver().AllSolutions()[42]);
    QCOMPARE(messages.size(), std::size_t(1));
    const QByteArray saved = GameFolders::Read(folders->data + "Player.txt");
    const QString stamp = form->DateLabel->text();
    const BoardState solved = form->board();

    Reopen();
    QVERIFY(SameBoard(form->board(), solved));
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(form->OutputLabel->text(), QString("Congratulations. You have solved the puzzle."));
    QCOMPARE(form->DateLabel->text(), stamp);
    QVERIFY(messages.empty());
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), saved);
}

void KeepTest::aDamagedBoardFileGivesAFreshBoardAndIsKeptAside()
{
    ThreeMoves();
    form.reset();
    const QString file = BoardFile("Player.txt");
    QVERIFY(QFileInfo::exists(file));
    GameFolders::Write(file, "Tessaloop board 1\npiece 14 slot 99\n");

    Reopen();
    QCOMPARE(messages.size(), std::size_t(1));
    for (int p = 1; p <= piece_count; ++p)
        QCOMPARE(form->board().piece_slot_address[p], 0);
    QVERIFY(!form->History->canUndo());
    const QStringList aside = QDir(QFileInfo(file).path()).entryList({"*.damaged-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(GameFolders::Read(QFileInfo(file).path() + "/" + aside[0]), QByteArray("Tessaloop board 1\npiece 14 slot 99\n"));
}

// The slideshow lays its boards out on the board in play; none of them is kept, and a window closed during it
// keeps the player's own board.
void KeepTest::theSlideshowIsNeverKept()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    Restart({{"Player.txt", SolutionRecord(all[0]).toUtf8() + "\n" + SolutionRecord(all[1]).toUtf8() + "\n"}});
    ThreeMoves();
    const BoardState players = form->board();
    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    QVERIFY(form->slideshow_running());
    form->close();
    Reopen();
    QVERIFY(SameBoard(form->board(), players));
}

// The slideshow's end is a step of the history, kept with it: after a restart Ctrl+Z still gives back the board the
// player had. The slideshow's board counts no moves or time of the game it replaced; Ctrl+Z brings back those
// counted before it, less the slideshow's time.
void KeepTest::theSlideshowsEndIsKeptWithTheHistory()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    Restart({{"Player.txt", SolutionRecord(all[0]).toUtf8() + "\n"}});
    StopTheClock();
    ThreeMoves();  // five steps
    *steady_now += 40'000;
    const BoardState players = form->board();
    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    *steady_now += 100'000;
    form->ShowSolutionsTimerTimer();
    const BoardState shown = form->board();
    form->ShowSavedSolutionsButton->click();
    QCOMPARE(PlayedLine(), QByteArray("played 0 moves 0 ms"));
    form->Undo();
    QVERIFY(SameBoard(form->board(), players));
    QCOMPARE(PlayedLine(), QByteArray("played 5 moves 40000 ms"));
    *steady_now += 2'000;
    form->Redo();
    QVERIFY(SameBoard(form->board(), shown));
    QCOMPARE(PlayedLine(), QByteArray("played 0 moves 0 ms"));

    form.reset();  // killed
    Reopen();
    QVERIFY(SameBoard(form->board(), shown));
    QCOMPARE(form->History->count(), 6);
    form->Undo();
    QVERIFY(SameBoard(form->board(), players));
    for (int step = 0; step < 5; ++step)
        form->Undo();
    QVERIFY(SameBoard(form->board(), FreshBoard()));
    QVERIFY(!form->History->canUndo());
}

// Another player chosen while the slideshow runs has their own board back when it ends; the player before keeps the
// board and history they had before it.
void KeepTest::aPlayerChosenDuringTheSlideshowKeepsTheBoardBefore()
{
    Choose(0);
    form->PlayerNameEdit->setText("Zed");
    form->AddDeletePlayerButtonClick();
    Drag(1, {100, 100}, {slot_left(9), slot_top(9)});
    FinishAnimations();
    const BoardState zeds = form->board();
    Choose(first_player_entry);
    GameFolders::Write(folders->data + "Player.txt", SolutionRecord(Solver().AllSolutions()[0]).toUtf8() + "\n");
    ThreeMoves();
    const BoardState players = form->board();

    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    Choose(form->PlayerSelectComboBox->findText("Zed"));
    form->ShowSavedSolutionsButton->click();
    QVERIFY(!form->slideshow_running());
    QVERIFY(SameBoard(form->board(), zeds));
    QCOMPARE(form->History->count(), 1);

    Choose(first_player_entry);
    QVERIFY(SameBoard(form->board(), players));
    QCOMPARE(form->History->count(), 5);
    QVERIFY(messages.empty());
}

// The board comes back and goes again as it was: the file is not written anew, not even with the same bytes, when
// no time was played meanwhile.
void KeepTest::aStartAndACloseChangeNoFile()
{
    StopTheClock();
    ThreeMoves();
    form->close();
    const QString file = BoardFile("Player.txt");
    const QByteArray bytes = GameFolders::Read(file);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
    GameFolders::SetModified(file, before);
    Reopen();
    form->close();
    QCOMPARE(GameFolders::Read(file), bytes);
    QCOMPARE(QFileInfo(file).lastModified(), before);
}

// After more moves than the file keeps, the file holds the last 200 steps and the board in play; undo reaches
// back those 200 steps and no further, in the same run as after a restart.
void KeepTest::aLongPlayKeepsItsLast200StepsAndUndoReachesAsFar()
{
    const int moves = kept_steps + 37;
    std::vector<BoardState> seen{form->board()};
    for (int move = 0; move < moves; ++move) {
        form->PlayMove(Flip{move % piece_count + 1});  // each flip changes the board: one step
        FinishAnimations();
        seen.push_back(form->board());
    }
    const std::vector<BoardState> last(seen.end() - kept_boards, seen.end());
    const std::optional<KeptPlay> kept = ParseBoardFile(KeptBoard());
    QVERIFY(kept);
    QCOMPARE(int(kept->boards.size()), kept_boards);
    QCOMPARE(kept->at, kept_steps);
    for (int b = 0; b < kept_boards; ++b)
        QVERIFY2(SameBoard(kept->boards[std::size_t(b)].board, last[std::size_t(b)]), qPrintable(QString::number(b)));

    const auto undo_all = [this, &last] {
        QCOMPARE(form->History->count(), kept_steps);
        for (int step = kept_steps - 1; step >= 0; --step) {
            QVERIFY(form->UndoButton->isEnabled());
            form->Undo();
            QVERIFY2(SameBoard(form->board(), last[std::size_t(step)]), qPrintable(QString::number(step)));
        }
        QVERIFY(!form->UndoButton->isEnabled());
    };
    undo_all();
    for (int step = 0; step < kept_steps; ++step)
        form->Redo();
    QVERIFY(SameBoard(form->board(), last.back()));
    form.reset();
    Reopen();
    undo_all();
}

// The moves and the time toward the next solve are kept with the board: a restart goes on counting from them, and
// time while the window is minimised or behind another is not counted.
void KeepTest::movesAndTimeComeBackWithTheBoard()
{
    StopTheClock();
    ThreeMoves();  // five steps: a drop, a turn, a drop, a flip, a drop
    *steady_now += 95'000;
    form.reset();  // killed: the board was kept with its last step
    QCOMPARE(PlayedLine(), QByteArray("played 5 moves 0 ms"));

    Reopen();
    *steady_now += 95'000;
    form->showMinimized();
    *steady_now += 3'600'000;
    form->showNormal();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    *steady_now += 5'000;
    form->close();
    QCOMPARE(PlayedLine(), QByteArray("played 5 moves 100000 ms"));

    Reopen();
    form->Undo();  // an undo is a move
    QCOMPARE(PlayedLine(), QByteArray("played 6 moves 100000 ms"));
    form->NewGameButton->click();  // a fresh board counts from its first move
    QCOMPARE(PlayedLine(), QByteArray("played 0 moves 0 ms"));
}

// The time toward a solve runs only while the game's window is the one in front: an hour spent in another
// window is not counted.
void KeepTest::timeWithAnotherWindowInFrontIsNotCounted()
{
    StopTheClock();
    Drag(3, {100, 100}, {slot_left(2), slot_top(2)});
    FinishAnimations();
    *steady_now += 10'000;
    VisitAnotherWindow(3'600'000);
    *steady_now += 5'000;
    form->close();
    QCOMPARE(PlayedLine(), QByteArray("played 1 moves 15000 ms"));
}

// The first move's time runs from the press that began it; a press held while the player visits another window,
// and let go after, counts only the time since the game's window came back in front.
void KeepTest::aFirstMoveHeldAcrossAnotherWindowCountsNoTimeAway()
{
    StopTheClock();
    const QPoint start = ViewPoint(3, {100, 100});
    Press(start);
    MoveTo(start + QPoint(40, 40));
    VisitAnotherWindow(3'600'000);
    *steady_now += 3'000;
    const QPoint end = Shown(QPoint(slot_left(2), slot_top(2)) + QPoint(100, 100));
    MoveTo(end);
    Release(end);
    FinishAnimations();
    QCOMPARE(form->board().piece_slot_address[3], 2);
    *steady_now += 2'000;
    form->close();
    QCOMPARE(PlayedLine(), QByteArray("played 1 moves 5000 ms"));
}

// The time played since the last move belongs to the player who played it: choosing another player keeps it in
// the first player's board file, and choosing them again goes on from it.
void KeepTest::choosingAnotherPlayerKeepsTheTimePlayed()
{
    Restart({{"puzzle_game_players.txt", "0\nAnn\n"}, {"Ann.txt", ""}});
    StopTheClock();
    Drag(3, {100, 100}, {slot_left(2), slot_top(2)});
    FinishAnimations();
    *steady_now += 40'000;
    Choose(first_player_entry + 1);
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Ann"));
    QCOMPARE(PlayedLine(), QByteArray("played 1 moves 40000 ms"));
    *steady_now += 600'000;  // Ann's time, on a board of her own that she has not begun
    Choose(first_player_entry);
    *steady_now += 5'000;
    form->close();
    QCOMPARE(PlayedLine(), QByteArray("played 1 moves 45000 ms"));
}

// At each solve, the moves and active time since the board's first move are said on the progress's second line,
// beside the player's best, and added to their journal with the solve's stamp; the saved solutions keep their
// format. The line goes when the board changes.
void KeepTest::eachSolveIsTimedAndRecordedInTheJournal()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    StopTheClock();
    const QString journal = JournalPath(folders->data, "Player.txt");
    const auto solve = [&](const Solution &solution, qint64 per_move) { SolveByHand(solution, per_move); };
    const auto solve_line = [&] { return SolveLine(); };
    QTRY_VERIFY(form->ProgressLabel->text().startsWith("Found 0 of 1797"));

    solve(all[0], 16'000);  // 12 pauses of 16 s
    QCOMPARE(solve_line(), QString("Solved in 3 min 12 s, 13 moves"));
    QCOMPARE(form->ProgressLabel->text().split('\n').value(2), QString("Just saved: a new solution"));
    const QByteArray first = "solve \"2024-03-07   09:05\" 13 moves 192000 ms\n";
    QCOMPARE(GameFolders::Read(journal), "Tessaloop journal 1\n" + first);
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), SolutionRecord(all[0]).toUtf8() + ";\"2024-03-07   09:05\"\n");

    form->NewGameButton->click();
    QCOMPARE(form->ProgressLabel->text().split('\n').size(), 1);
    *steady_now += 600'000;  // a fresh board is not timed before its first move
    solve(all[1], 5'000);
    QCOMPARE(solve_line(), QString("Solved in 1 min, 13 moves — a new best"));

    form->NewGameButton->click();
    solve(all[0], 20'000);  // saved already: no news, but timed all the same
    QVERIFY(messages.back().second.startsWith("This solution already exists"));
    QCOMPARE(form->ProgressLabel->text().split('\n').size(), 2);
    QCOMPARE(solve_line(), QString("Solved in 4 min, 13 moves — your best: 1 min"));
    QCOMPARE(GameFolders::Read(journal), "Tessaloop journal 1\n" + first
                                             + "solve \"2024-03-07   09:05\" 13 moves 60000 ms\n"
                                               "solve \"2024-03-07   09:05\" 13 moves 240000 ms\n");
    form->Undo();
    QCOMPARE(form->ProgressLabel->text().split('\n').size(), 1);
    form->Redo();  // the solved board again: no new solve, nothing said or recorded
    QCOMPARE(form->ProgressLabel->text().split('\n').size(), 1);
    QCOMPARE(GameFolders::Read(journal).count('\n'), 4);
}

// A journal found damaged is kept aside and said each time, the second time in the same run too; a new journal is
// begun with the solve each time.
void KeepTest::aJournalDamagedAgainIsSaidAgain()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    const QString journal = JournalPath(folders->data, "Player.txt");
    PlaySolution(*form, all[0]);
    QVERIFY(QFileInfo::exists(journal));
    const auto said_damaged = [this] {
        return std::count_if(messages.begin(), messages.end(), [](const auto &message) {
            return message.second.startsWith("Your journal of solves is not a journal this version of the game can read");
        });
    };
    for (int damage = 1; damage <= 2; ++damage) {
        GameFolders::Write(journal, "Tessaloop journal 99\n");
        form->NewGameButton->click();
        PlaySolution(*form, all[damage]);
        QCOMPARE(said_damaged(), damage);
        QVERIFY(GameFolders::Read(journal).startsWith("Tessaloop journal 1\nsolve "));
        const QStringList aside = QDir(QFileInfo(journal).path()).entryList({"*.journal.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), damage);
    }
}

// The journal of the player chosen is read ahead, off the window's thread: their first solve reads only what was
// added since, and is said with the best the whole journal holds.
void KeepTest::theJournalIsReadAheadWhenThePlayerIsChosen()
{
    if (BytesRead() < 0)
        QSKIP("the system does not count the bytes a process reads");
    QByteArray text = "Tessaloop journal 1\n";
    for (int k = 0; k < 20'000; ++k)
        text += JournalLine({"2024-03-06   10:00", 13, k == 12'345 ? 250'000 : 300'000 + (k * 7919) % 100'000});
    Restart({}, [&](const QString &data) { GameFolders::Write(JournalPath(data, "Player.txt"), text); });
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    StopTheClock();
    const std::vector<Solution> all = Solver().AllSolutions();
    QVERIFY(BytesReadBy([&] { SolveByHand(all[0], 30'000); }) < text.size() / 10);
    QCOMPARE(SolveLine(), QString("Solved in 6 min, 13 moves — your best: 4 min 10 s"));
    QCOMPARE(ReadJournalText(GameFolders::Read(JournalPath(folders->data, "Player.txt"))).solves, 20'001);
}

// A solve in which the hint played any step is said and recorded with its hints, and never becomes the best,
// however fast: thirteen presses of H from the empty board solve it in seconds, and the player's own best stays.
void KeepTest::aSolveHelpedByHintsIsSaidAsHelpedAndNeverTheBest()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    StopTheClock();
    const QString journal = JournalPath(folders->data, "Player.txt");
    QTRY_VERIFY(form->ProgressLabel->text().startsWith("Found 0 of 1797"));  // the solve's line comes second
    SolveByHand(all[0], 16'000);
    QCOMPARE(SolveLine(), QString("Solved in 3 min 12 s, 13 moves"));

    form->NewGameButton->click();
    PressHint(500);
    PressHint(500);
    form->NewGameButton->click();  // the hints go with the board they helped
    for (int press = 1; press < piece_count; ++press)
        PressHint(500);
    PressHint();
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(SolveLine(), QString("Solved in 6 s, 13 moves, 13 hints"));
    const QByteArrayList lines = GameFolders::Read(journal).split('\n');
    QCOMPARE(lines.size(), 4);  // the mark, two solves, and after the last line's break
    QCOMPARE(lines[2], "solve \"2024-03-07   09:05\" 13 moves 6000 ms 13 hints");

    // The next solve of the player's own is measured against their own best, not against the helped one.
    form->NewGameButton->click();
    SolveByHand(all[1], 10'000);
    QCOMPARE(SolveLine(), QString("Solved in 2 min, 13 moves — a new best"));
}

// The hints counted toward a solve are kept with the board and come back after a restart; a hint taken back still
// counts, since its answer was seen.
void KeepTest::hintsComeBackWithTheBoardAndStayCountedWhenTakenBack()
{
    StopTheClock();
    QTRY_VERIFY(form->HintButton->isEnabled());
    for (int press = 0; press < 5; ++press)
        PressHint(1'000);
    form->Undo();
    QCOMPARE(PlayedLine(), QByteArray("played 6 moves 5000 ms 5 hints"));
    form.reset();  // killed mid-solve

    Reopen();
    QTRY_VERIFY(form->ProgressLabel->text().startsWith("Found 0 of 1797"));  // the solve's line comes second
    int presses = 0;
    while (!form->OutputLabel->isVisible()) {
        QVERIFY(++presses <= piece_count);
        PressHint();
    }
    QCOMPARE(SolveLine(), QString("Solved in 5 s, %1 moves, %2 hints").arg(6 + presses).arg(5 + presses));
    QVERIFY(GameFolders::Read(JournalPath(folders->data, "Player.txt"))
                .endsWith(" " + QByteArray::number(6 + presses) + " moves 5000 ms " + QByteArray::number(5 + presses)
                          + " hints\n"));
}

// A board that cannot be kept (the disk full) is said once, in one sentence naming the file and the reason.
void KeepTest::aBoardThatCannotBeKeptIsSaidInOneSentence()
{
    {
        const FailingSync full(ENOSPC);
        ThreeMoves();
    }
    QTRY_COMPARE(messages.size(), std::size_t(1));
    const QString said = messages[0].second;
    QVERIFY2(said.count("could not be kept") == 1, qPrintable(said));
    QVERIFY2(said.contains(BoardFile("Player.txt")) && said.contains("No space left on device"), qPrintable(said));
}

// A players list edited by hand in another encoding names a player in bytes that are not UTF-8: their board and
// their journal are kept under the name's own bytes, as their saved solutions are, and the board comes back.
void KeepTest::aNameNotInUtf8KeepsItsBoardAndJournal()
{
    const QByteArray name = "Zo\xEB";  // Latin-1
    const QByteArray data = QFile::encodeName(folders->data);
    const QByteArray board = data + ".boards/" + name + ".board", journal = data + ".boards/" + name + ".journal";
    const struct RemovedAtEnd {  // no Qt class can name them
        QByteArrayList paths;
        ~RemovedAtEnd()
        {
            for (const QByteArray &path : paths)
                ::unlink(path.constData());
        }
    } remove{{data + name + ".txt", board, journal}};
    GameFolders::Write(folders->data + "puzzle_game_players.txt", "1\n" + name + "\n");
    GameFolders::WriteNamed(data + name + ".txt", "");
    Reopen();
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Zo\uFFFD"));
    ThreeMoves();
    const BoardState played = form->board();
    form->keeper().Settle();
    QVERIFY(GameFolders::ReadNamed(board).startsWith("Tessaloop board"));

    Reopen();
    QVERIFY(SameBoard(form->board(), played));
    form->NewGameButton->click();
    PlaySolution(*form, Solver().AllSolutions()[5]);
    QVERIFY(GameFolders::ReadNamed(journal).startsWith("Tessaloop journal 1\nsolve "));
    QVERIFY(GameFolders::ReadNamed(data + name + ".txt").startsWith(SolutionRecord(Solver().AllSolutions()[5]).toUtf8()));
    QVERIFY(messages.empty() || messages.back().second == "Solution saved.");
}

namespace {

// A disk that the board's writer waits on until it is let go; the window's thread is never held, only counted.
struct HeldDisk {
    static inline std::mutex mutex;
    static inline std::condition_variable let_go;
    static inline bool held = false;
    static inline int syncs = 0, on_window = 0;
    static inline std::thread::id window;
    static inline SyncCall real = nullptr;
    static bool Sync(int handle, bool data_only)
    {
        std::unique_lock lock(mutex);
        ++syncs;
        if (std::this_thread::get_id() == window)
            ++on_window;
        else
            let_go.wait(lock, [] { return !held; });
        lock.unlock();
        return real(handle, data_only);
    }
    static void Hold(bool hold)
    {
        {
            const std::lock_guard lock(mutex);
            held = hold;
        }
        let_go.notify_all();
    }
};

} // namespace

// Keeping the board never waits on the disk on the window's thread: the boards go to a writer of their own, in
// order, and the latest supersedes one still waiting; the file holds the last.
void KeepTest::theBoardIsWrittenOffTheWindowsThread()
{
    HeldDisk::window = std::this_thread::get_id();
    HeldDisk::real = std::exchange(sync_to_disk, &HeldDisk::Sync);
    Drag(1, {100, 100}, {slot_left(1), slot_top(1)});
    FinishAnimations();
    form->keeper().Settle();
    const int syncs_a_board = std::exchange(HeldDisk::syncs, 0);
    QVERIFY(syncs_a_board > 0);

    HeldDisk::Hold(true);
    for (const int piece : {3, 5, 9}) {  // the first on its way to the disk, the second waits, the third replaces it
        Drag(piece, {100, 100}, {300 + 20 * piece, 300});
        FinishAnimations();
    }
    HeldDisk::Hold(false);
    form->keeper().Settle();
    sync_to_disk = HeldDisk::real;
    QCOMPARE(HeldDisk::on_window, 0);
    QCOMPARE(HeldDisk::syncs, 2 * syncs_a_board);
    const BoardFileRead read = ReadBoardFile(BoardFile("Player.txt"));
    QCOMPARE(read.play.boards.size(), std::size_t(5));
    QVERIFY(SameBoard(read.play.boards[std::size_t(read.play.at)].board, form->board()));
}

void KeepTest::aSolveThatCouldNotBeWrittenIsWrittenOnceWhenItCan_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("written");  // at the next keep (a move), or at the next start
    QTest::newRow("every sync fails: the next move") << "sync" << "keep";
    QTest::newRow("read-only files: another player chosen and back, the next move") << "read-only files" << "players";
    QTest::newRow("a full disk: the next move") << "full" << "keep";
    QTest::newRow("a full disk: the next start") << "full" << "start";
    QTest::newRow("a read-only folder: the next move") << "read-only" << "keep";
    QTest::newRow("a read-only folder: the next start") << "read-only" << "start";
}

// A solve made while nothing can be added to the saved solutions or the journal is kept, with the board where the
// board can be written, and written once as soon as a write succeeds; the player is told both times.
void KeepTest::aSolveThatCouldNotBeWrittenIsWrittenOnceWhenItCan()
{
    QFETCH(QString, cause);
    QFETCH(QString, written);
    // The saved solutions and the journal already longer than a full disk lets a file grow; the board file not.
    const QByteArray long_line = QByteArray(60'000, 'x') + '\n';
    const QString saved = folders->data + "Player.txt", journal = JournalPath(folders->data, "Player.txt");
    GameFolders::Write(saved, long_line);
    GameFolders::Write(journal, "Tessaloop journal 1\n" + long_line);
    const Solution solution = Solver().AllSolutions()[7];
    Solution canonical = solution;
    NormalizeSolution(canonical);
    const QByteArray line = SolutionRecord(canonical).toUtf8() + ";\"2024-03-07   09:05\"\n";
    const QByteArray journal_line = "solve \"2024-03-07   09:05\" 13 moves";
    const auto place = [&](int p) {
        form->PlayMove(Place{p, solution.piece_slot_address[p], solution.piece_angle[p], solution.piece_is_flipped[p]});
        FinishAnimations();
    };
    const auto said = [&](const QString &text) {
        return std::count_if(messages.begin(), messages.end(), [&](const auto &m) { return m.second.contains(text); });
    };
    if (written == "players") {
        Choose(0);
        form->PlayerNameEdit->setText("Zed");
        form->AddDeletePlayerButtonClick();
        Choose(first_player_entry);
        messages.clear();
    }
    for (int p = 1; p < piece_count; ++p)
        place(p);
    form->keeper().Settle();  // no board on its way to the disk while the disk or the folder changes
    {
        std::optional<FailingSync> failing;
        std::optional<NearlyFullDisk> full;
        std::optional<OrdinaryUser> user;
        if (cause == "sync") {
            failing.emplace(ENOSPC);
        } else if (cause == "full") {
            full.emplace(16'384);
        } else if (cause == "read-only files") {  // the players list can be written, nothing else
            QCOMPARE(::chmod(QFile::encodeName(saved).constData(), 0444), 0);
            QCOMPARE(::chmod(QFile::encodeName(journal).constData(), 0444), 0);
            QCOMPARE(::chmod(QFile::encodeName(folders->data + ".boards").constData(), 0555), 0);
            user.emplace(folders->root.path());
        } else {
            QCOMPARE(::chmod(QFile::encodeName(folders->data).constData(), 0555), 0);
            user.emplace(folders->root.path());
        }
        place(piece_count);
        form->keeper().Settle();  // the board written while nothing can be
        QVERIFY(form->OutputLabel->isVisible());
        QCOMPARE(said("It is kept, and will be saved as soon as it can be."), 1);
        QCOMPARE(said("It is kept, and will be added as soon as it can be."), 1);
        QCOMPARE(GameFolders::Read(saved), long_line);
        QCOMPARE(GameFolders::Read(journal), "Tessaloop journal 1\n" + long_line);
        if (written == "start") {
            Reopen();  // the disk still full, the folder still read-only: kept again with the board
            QCOMPARE(said("is saved now"), 0);
            form.reset();
        }
        if (written == "players") {  // nothing could take the solves pending: the game keeps them meanwhile
            Choose(form->PlayerSelectComboBox->findText("Zed"));
            QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Zed"));
            Choose(first_player_entry);
            form->keeper().Settle();
            QCOMPARE(said("is saved now"), 0);
        }
    }
    for (const QString &path : {folders->data, folders->data + ".boards"})
        ::chmod(QFile::encodeName(path).constData(), 0755);
    for (const QString &path : {saved, journal})
        ::chmod(QFile::encodeName(path).constData(), 0644);
    if (written == "start")
        Reopen();
    else
        form->Undo();  // a step of the history: the board is kept
    QCOMPARE(said("The solve of 2024-03-07   09:05 is saved now in"), 1);
    QCOMPARE(said("The solve of 2024-03-07   09:05 is recorded in your journal now."), 1);
    QCOMPARE(GameFolders::Read(saved), long_line + line);
    QCOMPARE(GameFolders::Read(journal).count(journal_line), 1);
    QVERIFY(!KeptBoard().contains("pending"));

    // Written once: another start and more moves write neither again.
    Reopen();
    form->Undo();
    form->NewGameButton->click();
    QVERIFY(messages.empty());
    QCOMPARE(GameFolders::Read(saved), long_line + line);
    QCOMPARE(GameFolders::Read(journal).count(journal_line), 1);
}

// A player deleted while their solve waits to be written takes it with them: a new player of the same name begins
// with no solve of theirs.
void KeepTest::aDeletedPlayersSolvesPendingGoWithThem()
{
    const Solution solution = Solver().AllSolutions()[7];
    const auto place = [&](int p) {
        form->PlayMove(Place{p, solution.piece_slot_address[p], solution.piece_angle[p], solution.piece_is_flipped[p]});
        FinishAnimations();
    };
    const auto name_player = [this](int entry) {
        Choose(entry);
        form->PlayerNameEdit->setText("Zed");
        form->AddDeletePlayerButtonClick();
    };
    name_player(0);  // added, and chosen
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Zed"));
    for (int p = 1; p < piece_count; ++p)
        place(p);
    form->keeper().Settle();
    const QString saved = folders->data + "Zed.txt";
    {
        QCOMPARE(::chmod(QFile::encodeName(saved).constData(), 0444), 0);
        QCOMPARE(::chmod(QFile::encodeName(folders->data + ".boards").constData(), 0555), 0);
        const OrdinaryUser user(folders->root.path());
        place(piece_count);  // solved, and neither saved nor kept with the board
        QVERIFY(form->OutputLabel->isVisible());
        Choose(first_player_entry);
        form->keeper().Settle();
    }
    ::chmod(QFile::encodeName(folders->data + ".boards").constData(), 0755);
    ::chmod(QFile::encodeName(saved).constData(), 0644);
    name_player(1);  // deleted
    QVERIFY(!QFileInfo::exists(saved));
    messages.clear();
    name_player(0);  // a new Zed
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Zed"));
    form->Undo();  // a step: a keep, which writes what is pending
    form->keeper().Settle();
    QCOMPARE(GameFolders::Read(saved), QByteArray());
    for (const auto &message : messages)
        QVERIFY2(!message.second.contains("is saved now"), qPrintable(message.second));
}

QTEST_MAIN(KeepTest)
#include "test_keep.moc"
