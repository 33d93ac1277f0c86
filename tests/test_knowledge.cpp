// SPDX-License-Identifier: GPL-3.0-or-later
// What the game knows of its puzzle, in the real window: the hint, the boards still possible and the player's
// progress.
#include "board_setup.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/files.h"
#include "store/solutions.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

using namespace tessaloop;

class KnowledgeTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form.reset(); }
    void hintsReachASolvedBoard_data();
    void hintsReachASolvedBoard();
    void hintIsOffWhereItMeansNothing();
    void stillPossibleFollowsTheBoard();
    void stillPossibleFollowsATurn_data();
    void stillPossibleFollowsATurn();
    void theFirstFrameShowsAllTheGameKnows();
    void progressFollowsThePlayer();
    void aNewPlayerIsToldHowToBegin();
    void aLateCountOfThePlayerBeforeIsNotShown();
    void theNewsOfASaveSpeaksOfTheLastSolveOnly();
    void aLateCountNeverShowsAnotherPlayersProgress();
    void aHugeSavedSolutionsFileLeavesAWorkingWindow_data();
    void aHugeSavedSolutionsFileLeavesAWorkingWindow();

private:
    void Started(const QMap<QString, QByteArray> &files = {}, const std::function<void(const QString &)> &prepare = {});
    std::vector<Solution> all = Solver().AllSolutions();
};

void KnowledgeTest::init()
{
    Started();
}

// A window whose solved boards have been found.
void KnowledgeTest::Started(const QMap<QString, QByteArray> &files, const std::function<void(const QString &)> &prepare)
{
    Restart(files, prepare);
    QTRY_VERIFY(form->solved_boards());
}

void KnowledgeTest::hintsReachASolvedBoard_data()
{
    QTest::addColumn<QString>("board");
    QTest::newRow("an empty board") << "empty";
    QTest::newRow("pieces lying loose, one turned and mirrored") << "loose";
    QTest::newRow("every slot filled wrongly") << "wrong";
    QTest::newRow("solved but for one piece") << "nearly";
}

// Pressed again and again, Hint reaches a solved board within 26 presses, each shown with the game's own glide,
// every board on the way drawn as its state says; the solve is congratulated and saved like any other.
void KnowledgeTest::hintsReachASolvedBoard()
{
    QFETCH(QString, board);
    ChangeBoard(*form, [&](BoardState &state) {
        if (board == "loose") {
            state.piece_place[5] = {900, 300};
            state.piece_place[9] = {20, 600};
            state.piece_angle[9] = 120;
            state.piece_is_flipped[9] = true;
        } else if (board == "wrong") {
            for (int p = 1; p <= 13; ++p)
                Seat(state, p, p);
        } else if (board == "nearly") {
            SeatSolution(state, all[1000]);
            state.piece_angle[4] += 60;
        }
    });
    int presses = 0;
    while (form->HintButton->isEnabled()) {
        QVERIFY(++presses <= 26);
        if (presses % 2)
            form->HintButton->click();
        else
            Key(Qt::Key_H);
        QVERIFY(!form->HintButton->isEnabled());  // not while the piece moves
        FinishAnimations();
        for (int p = 1; p <= 13; ++p)
            QVERIFY2(ShowsItsState(p), qPrintable(QStringLiteral("piece %1 after hint %2").arg(p).arg(presses)));
    }
    QVERIFY(form->OutputLabel->isVisible());
    QVERIFY(form->solved_boards()->Contains(KeyOf(SolutionOf(form->board()))));
    QCOMPARE(messages.back().second, QString("Solution saved."));
    QCOMPARE(form->History->count(), presses);  // every hint is a move that can be taken back
}

// Hint is off during the slideshow, while a player is added or deleted (where H is a letter of the name), and
// when the board is solved.
void KnowledgeTest::hintIsOffWhereItMeansNothing()
{
    QVERIFY(form->HintButton->isEnabled());
    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    QVERIFY(!form->HintButton->isEnabled());
    QTest::keyClick(form->windowHandle(), Qt::Key_H);
    QCOMPARE(form->PlayerNameEdit->text(), QString("h"));
    QCOMPARE(form->History->count(), 0);
    form->PlayerSelectComboBox->setCurrentIndex(2);
    form->PlayerSelectComboBoxChange();
    QVERIFY(form->HintButton->isEnabled());

    GameFolders::Write(folders->data + "Player.txt", SolutionRecord(all[3]).toUtf8() + "\n");
    form->ShowSavedSolutionsButton->click();
    QVERIFY(!form->HintButton->isEnabled());
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    Key(Qt::Key_H);
    QCOMPARE(form->History->count(), 0);
    QVERIFY(!form->HintButton->isEnabled());
    form->ShowSavedSolutionsButton->click();
    QVERIFY(!form->HintButton->isEnabled());  // the slideshow left a solved board
    QCOMPARE(form->PossibleLabel->text(), QString("1 board still possible"));
}

void KnowledgeTest::stillPossibleFollowsTheBoard()
{
    QCOMPARE(form->PossibleLabel->text(), QString("7,188 boards still possible"));
    Drag(1, {100, 100}, {slot_left(7), slot_top(7)});
    QCOMPARE(form->PossibleLabel->text(), QString("7,188 boards still possible"));  // at rest only
    FinishAnimations();
    const Solution seated = [] {
        Solution s;
        s.piece_slot_address[1] = 7;
        return s;
    }();
    QCOMPARE(form->PossibleLabel->text(), StillPossibleText(Solver().CountCompletions(seated)));
    Drag(2, {100, 100}, {slot_left(6), slot_top(6)});  // two spikes meet
    FinishAnimations();
    QCOMPARE(form->PossibleLabel->text(), QString("No solution contains this board"));
    form->Undo();
    QCOMPARE(form->PossibleLabel->text(), StillPossibleText(Solver().CountCompletions(seated)));
    form->NewGameButton->click();
    QCOMPARE(form->PossibleLabel->text(), QString("7,188 boards still possible"));
}

void KnowledgeTest::stillPossibleFollowsATurn_data()
{
    QTest::addColumn<bool>("by_key");
    QTest::newRow("turned by the pointer") << false;
    QTest::newRow("turned by R") << true;
}

// A turn is a move like any other: the count follows it, and it is a step of the history, the last one taken back.
void KnowledgeTest::stillPossibleFollowsATurn()
{
    QFETCH(bool, by_key);
    Drag(3, {100, 100}, {slot_left(4), slot_top(4)});
    FinishAnimations();
    Solution seated;
    seated.piece_slot_address[3] = 4;
    const QString unturned = StillPossibleText(Solver().CountCompletions(seated));
    QCOMPARE(form->PossibleLabel->text(), unturned);
    if (by_key)
        Key(Qt::Key_R);
    else
        TurnBy(3, 60);
    FinishAnimations();
    QCOMPARE(form->board().piece_angle[3], 60);
    seated.piece_angle[3] = 60;
    const QString turned = StillPossibleText(Solver().CountCompletions(seated));
    QVERIFY(turned != unturned);
    QCOMPARE(form->PossibleLabel->text(), turned);
    QCOMPARE(form->History->count(), 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->board().piece_angle[3], 0);
    QCOMPARE(form->PossibleLabel->text(), unturned);
}

// The progress counts the chosen player's file, and follows every save, choice, addition and deletion.
// The window is complete as it is first shown, before any event: the boards still possible, the hint and the
// player's progress are known already.
void KnowledgeTest::theFirstFrameShowsAllTheGameKnows()
{
    form.reset();
    const QByteArray two_boards = SolutionRecord(all[0]).toUtf8() + "\n" + SolutionRecord(all[1]).toUtf8() + "\n";
    GameFolders fresh;
    GameFolders::Write(fresh.data + "Player.txt", two_boards);
    form = std::make_unique<TPuzzleGameForm>(StartupEnvironment{fresh.executable, fresh.home});
    form->show_message = [this](MessageKind kind, const QString &text) { messages.emplace_back(kind, text); };
    form->show();
    QVERIFY(form->ready());
    QCOMPARE(form->PossibleLabel->text(), QString("7,188 boards still possible"));
    QVERIFY(form->HintButton->isEnabled());
    const int solutions = CountSolutions({all[0], all[1]}).up_to_symmetry;
    QCOMPARE(form->ProgressLabel->text(), QStringLiteral("Found %1 of 1797 solutions (2 of 7188 boards)").arg(solutions));
    form.reset();
}

void KnowledgeTest::progressFollowsThePlayer()
{
    const QByteArray two_boards = SolutionRecord(all[0]).toUtf8() + ";\"2024-03-07   09:05\"\n"
                                  + SolutionRecord(all[1]).toUtf8() + "\n";
    Started({{"puzzle_game_players.txt", "0\nAnn\n"}, {"Ann.txt", two_boards}});
    // The default player has found nothing, and is told how to begin while their board is empty.
    const QString nothing_found = QStringLiteral("Found 0 of 1797 solutions (0 of 7188 boards)\n") + HowToBeginText();
    QTRY_COMPARE(form->ProgressLabel->text(), nothing_found);

    form->PlayerSelectComboBox->setCurrentIndex(3);
    form->PlayerSelectComboBoxChange();
    const int solutions = CountSolutions({all[0], all[1]}).up_to_symmetry;
    QTRY_COMPARE(form->ProgressLabel->text(),
                 QStringLiteral("Found %1 of 1797 solutions (2 of 7188 boards)").arg(solutions));

    // A solve that saves a board new to Ann.
    PlaySolution(*form, all[2]);
    QCOMPARE(messages.back().second, QString("Solution saved."));
    const int now = CountSolutions({all[0], all[1], all[2]}).up_to_symmetry;
    const QStringList lines = form->ProgressLabel->text().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Found %1 of 1797 solutions (3 of 7188 boards)").arg(now));
    QVERIFY2(lines[1].startsWith("Solved in ") && lines[1].endsWith(", 13 moves"), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith("Just saved: "), qPrintable(lines[2]));

    // A new player has found nothing yet; after deleting them, the default player is counted again.
    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    form->PlayerNameEdit->setText("Bo");
    form->AddDeletePlayerButtonClick();
    QTRY_COMPARE(form->ProgressLabel->text(), nothing_found);
    form->PlayerSelectComboBox->setCurrentIndex(1);
    form->PlayerSelectComboBoxChange();
    form->PlayerNameEdit->setText("Ann");
    form->AddDeletePlayerButtonClick();
    QTRY_COMPARE(form->ProgressLabel->text(), nothing_found);
}

// A player who has found nothing is told how to begin while their board is empty: the line goes with the first
// piece seated, comes back with an empty board, and a player who has found a solution is not told.
void KnowledgeTest::aNewPlayerIsToldHowToBegin()
{
    const auto told = [this] { return form->ProgressLabel->text().contains(HowToBeginText()); };
    QTRY_VERIFY(form->ProgressLabel->text().startsWith("Found 0 of 1797 solutions"));
    QVERIFY(told());
    QVERIFY(HowToBeginText().contains("F1"));

    form->HintButton->click();  // a piece seated, as a move seats it
    FinishAnimations();
    QVERIFY(!told());
    Key(Qt::Key_Z, Qt::ControlModifier);  // taken back: the board is empty again
    FinishAnimations();
    QVERIFY(told());

    Started({{"Player.txt", SolutionRecord(all[0]).toUtf8() + "\n"}});
    QTRY_VERIFY(form->ProgressLabel->text().startsWith("Found 1 of 1797 solutions"));
    QVERIFY(!told());
}

// Players chosen one after the other faster than their files are counted: the progress line speaks only of the
// player chosen, never of the one before, neither from their count shown before nor from one that ends late.
void KnowledgeTest::aLateCountOfThePlayerBeforeIsNotShown()
{
    const QByteArray two_boards = SolutionRecord(all[0]).toUtf8() + "\n" + SolutionRecord(all[1]).toUtf8() + "\n";
    Started({{"puzzle_game_players.txt", "0\nAnn\n"}, {"Ann.txt", two_boards}});
    const QString nothing_found = QStringLiteral("Found 0 of 1797 solutions (0 of 7188 boards)\n") + HowToBeginText();
    const QString anns("(2 of 7188 boards)");
    QTRY_COMPARE(form->ProgressLabel->text(), nothing_found);
    const auto choose = [&](int entry) {
        form->PlayerSelectComboBox->setCurrentIndex(entry);
        form->PlayerSelectComboBoxChange();
    };
    // The default player chosen while their count waits behind a task that holds the pool's one thread: what the
    // line shows meanwhile, once every answer that has come is taken.
    QThreadPool *pool = QThreadPool::globalInstance();
    const auto shown_while_counting = [&] {
        const int threads = pool->maxThreadCount();
        QSemaphore running, gate;
        pool->setMaxThreadCount(1);
        pool->start([&] {
            running.release();
            gate.acquire();
        });
        running.acquire();
        choose(first_player_entry);
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        const QString shown = form->ProgressLabel->text();
        gate.release();
        pool->waitForDone();
        pool->setMaxThreadCount(threads);
        return shown;
    };

    choose(first_player_entry + 1);  // Ann: her count runs and ends, and its answer waits to be taken
    QVERIFY(pool->waitForDone(60'000));
    QString shown = shown_while_counting();
    QVERIFY2(!shown.contains(anns), qPrintable(shown));
    QTRY_COMPARE(form->ProgressLabel->text(), nothing_found);

    choose(first_player_entry + 1);  // Ann's count shown
    QTRY_VERIFY(form->ProgressLabel->text().contains(anns));
    shown = shown_while_counting();
    QVERIFY2(!shown.contains(anns), qPrintable(shown));
    QTRY_COMPARE(form->ProgressLabel->text(), nothing_found);
}

// "Just saved" speaks of the last solve only: it goes when the board changes (a move, New game, undo) and does
// not come back for a solve that saved nothing.
void KnowledgeTest::theNewsOfASaveSpeaksOfTheLastSolveOnly()
{
    QTRY_VERIFY(!form->ProgressLabel->text().isEmpty());
    auto news = [this] { return form->ProgressLabel->text().contains("Just saved"); };
    PlaySolution(*form, all[7]);
    QVERIFY(news());
    form->NewGameButton->click();
    QVERIFY(!news());

    PlaySolution(*form, all[8]);
    QVERIFY(news());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!news());
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!news());  // the board is the same, the save is not new

    PlaySolution(*form, all[9]);
    QVERIFY(news());
    form->NewGameButton->click();
    PlaySolution(*form, all[7]);
    QVERIFY(messages.back().second.startsWith("This solution already exists"));
    QVERIFY(!news());
}

// Ann's long file is still being counted when the player chooses the default player again, whose empty file is
// counted at once: Ann's count, answering last, is dropped, and the progress line speaks of the player chosen.
void KnowledgeTest::aLateCountNeverShowsAnotherPlayersProgress()
{
    QByteArray long_file;
    for (int n = 0; n < 200000; ++n)  // each line read in full: blanks between its fields
        long_file += SolutionRecord(all[std::size_t(n) % all.size()]).replace(';', "; ").toUtf8() + '\n';
    Started({{"puzzle_game_players.txt", "0\nAnn\n"}, {"Ann.txt", long_file}});
    const QString nothing_found = QStringLiteral("Found 0 of 1797 solutions (0 of 7188 boards)\n") + HowToBeginText();
    QTRY_COMPARE(form->ProgressLabel->text(), nothing_found);
    form->PlayerSelectComboBox->setCurrentIndex(3);
    form->PlayerSelectComboBoxChange();
    form->PlayerSelectComboBox->setCurrentIndex(2);
    form->PlayerSelectComboBoxChange();
    QTRY_COMPARE(form->ProgressLabel->text(), nothing_found);
    QThreadPool::globalInstance()->waitForDone();  // Ann's count has answered
    QCoreApplication::processEvents();
    QCOMPARE(form->ProgressLabel->text(), nothing_found);
}

void KnowledgeTest::aHugeSavedSolutionsFileLeavesAWorkingWindow_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("64 GB, sparse") << (qint64(64) << 30);
    QTest::newRow("a byte past the longest file read") << longest_player_file + 1;
}

// A player's file far longer than any the game writes (sparse: it takes no room on the disk) is read by none of
// the game's readers: the window comes up, the progress count says once why it counts nothing, and the board is
// played; a solve is not saved, the slideshow and the collection say why, and another player plays on.
void KnowledgeTest::aHugeSavedSolutionsFileLeavesAWorkingWindow()
{
    QFETCH(qint64, size);
    Started({{"puzzle_game_players.txt", "0\nAnn\n"}}, [&](const QString &data) {
        GameFolders::Write(data + "Player.txt", {});
        QVERIFY(QFile::resize(data + "Player.txt", size));
    });
    const auto said = [this] {
        return std::count_if(messages.begin(), messages.end(),
                             [](const auto &message) { return message.second.contains("Player.txt"); });
    };
    QTRY_COMPARE(said(), 1);
    QVERIFY2(messages.back().second.contains("longer than the game reads"), qPrintable(messages.back().second));
    QVERIFY(form->isVisible());

    // Chosen again, the file is not said again; another player's progress is counted.
    form->PlayerSelectComboBox->setCurrentIndex(3);
    form->PlayerSelectComboBoxChange();
    QTRY_COMPARE(form->ProgressLabel->text(), "Found 0 of 1797 solutions (0 of 7188 boards)\n" + HowToBeginText());
    form->PlayerSelectComboBox->setCurrentIndex(2);
    form->PlayerSelectComboBoxChange();
    QTRY_VERIFY(form->ProgressLabel->text().isEmpty());
    QCOMPARE(said(), 1);

    PlaySolution(*form, all[5]);
    QVERIFY(form->OutputLabel->isVisible());  // congratulated
    QCOMPARE(said(), 2);
    QVERIFY2(messages.back().second.startsWith("The solution could not be saved"), qPrintable(messages.back().second));
    QCOMPARE(QFileInfo(folders->data + "Player.txt").size(), size);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form->solved_boards()->Contains(KeyOf(SolutionOf(form->board()))));

    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    QCOMPARE(said(), 3);
    QVERIFY2(messages.back().second.contains("longer than the game reads"), qPrintable(messages.back().second));
    QVERIFY(!form->ShowSolutionsTimer->isActive());

    form->CollectionButtonClick();
    QVERIFY(form->collection()->isVisible());
    QCOMPARE(form->collection()->model().collection().found, 0);
    QVERIFY2(form->collection()->status_label()->text().contains("longer than the game reads"),
             qPrintable(form->collection()->status_label()->text()));
}

QTEST_MAIN(KnowledgeTest)
#include "test_knowledge.moc"
