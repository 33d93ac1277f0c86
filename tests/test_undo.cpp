// Undo and redo on the real window: every gesture at rest is one step back, and stepping back and forth brings
// the board, its views and its pictures back exactly, without ever writing a file.
#include "board_setup.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/solutions.h"

#include <QtTest>

using namespace tessaloop;

namespace {

// All a player can see of the board: the state behind it, every view's place, picture and place in the pile,
// the marker and the congratulation.
struct Seen {
    BoardState board;
    std::array<QPoint, 13> places;
    std::array<QImage, 13> pictures;
    QList<int> pile;
    bool marker = false;
    QPoint marker_at;
    bool congratulated = false;
};

Seen See(TPuzzleGameForm &form)
{
    Seen seen{form.board()};
    for (int p = 1; p <= 13; ++p) {
        seen.places[p - 1] = form.Piece(p)->pos();
        seen.pictures[p - 1] = form.Piece(p)->Picture().copy();
    }
    for (QObject *child : form.children())
        for (int p = 1; p <= 13; ++p)
            if (child == form.Piece(p))
                seen.pile << p;
    seen.marker = form.ErrorCircleImage->isVisible();
    seen.marker_at = form.ErrorCircleImage->pos();
    seen.congratulated = form.OutputLabel->isVisible();
    return seen;
}

} // namespace

class UndoTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void init() { Restart({}); }
    void cleanup() { form.reset(); }
    void stepsBackAndForthExactly_data();
    void stepsBackAndForthExactly();
    void undoBringsBackAPiecePushedHome();
    void undoOfNewGameAfterASolve();
    void undoDuringAGlideEndsTheGlideFirst();
    void undoIsOffWhereItMeansNothing();

private:
    void Play(const QString &script);
    void Compare(const Seen &actual, const Seen &expected);
    QByteArray Files() const;
};

// A little language for a player's moves: "drag 3 11" (piece 3 by its middle onto slot 11), "loose 5 900 300"
// (let go with its view's Left and Top there), "turn 3 120", "flip", "new", "home 9", "place 10 6 120 mirrored".
void UndoTest::Play(const QString &script)
{
    for (const QString &step : script.split(u';', Qt::SkipEmptyParts)) {
        const QStringList word = step.split(u' ', Qt::SkipEmptyParts);
        auto n = [&](int i) { return word[i].toInt(); };
        if (word[0] == "drag")
            Drag(n(1), {100, 100}, {slot_left(n(2)) + 6, slot_top(n(2)) - 4});
        else if (word[0] == "loose")
            Drag(n(1), {100, 100}, {n(2), n(3)});
        else if (word[0] == "turn")
            TurnBy(n(1), n(2));
        else if (word[0] == "flip")
            form->FlipButton->click();
        else if (word[0] == "new")
            form->NewGameButton->click();
        else if (word[0] == "home")
            form->PlayMove(SendHome{n(1)});
        else if (word[0] == "place")
            form->PlayMove(Place{n(1), n(2), n(3), word.size() > 4});
        else
            QFAIL(qPrintable("unknown step " + step));
        FinishAnimations();
    }
}

void UndoTest::Compare(const Seen &actual, const Seen &expected)
{
    QVERIFY(SameBoard(actual.board, expected.board));
    QCOMPARE(actual.board.slot_content, expected.board.slot_content);
    QCOMPARE(actual.board.current_piece, expected.board.current_piece);
    QCOMPARE(actual.places, expected.places);
    for (int p = 1; p <= 13; ++p)
        QVERIFY2(actual.pictures[p - 1] == expected.pictures[p - 1], qPrintable(QStringLiteral("piece %1's picture").arg(p)));
    QCOMPARE(actual.pile, expected.pile);
    QCOMPARE(actual.marker, expected.marker);
    if (expected.marker)
        QCOMPARE(actual.marker_at, expected.marker_at);
    QCOMPARE(actual.congratulated, expected.congratulated);
}

QByteArray UndoTest::Files() const
{
    return GameFolders::Read(folders->data + "Player.txt") + "|"
           + GameFolders::Read(folders->data + "puzzle_game_players.txt");
}

void UndoTest::stepsBackAndForthExactly_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("steps");  // gestures that changed the board
    QTest::newRow("a drop, a turn and a flip") << "drag 3 11; turn 3 120; flip" << 3;
    QTest::newRow("pieces lying loose, over each other") << "loose 5 900 300; loose 6 930 320; loose 7 700 250; drag 6 4"
                                                         << 4;
    QTest::newRow("a collision marked") << "drag 1 1; drag 2 2" << 2;
    QTest::newRow("a new game between moves") << "drag 1 7; turn 1 60; drag 2 3; new; drag 4 5" << 5;
    QTest::newRow("a piece sent home, one placed") << "drag 9 4; home 9; place 10 6 120 mirrored" << 3;
    QTest::newRow("let go past the edge, then seated") << "loose 7 1400 820; drag 7 2" << 2;
    QTest::newRow("a press that changes nothing") << "drag 4 5; drag 4 5; turn 4 10" << 1;
}

// Undoing every gesture of a game brings back its start exactly; redoing them, its end.
void UndoTest::stepsBackAndForthExactly()
{
    QFETCH(QString, script);
    QFETCH(int, steps);
    const Seen start = See(*form);
    const QByteArray files = Files();
    Play(script);
    const Seen end = See(*form);
    QCOMPARE(form->History->count(), steps);
    QVERIFY(form->UndoButton->isEnabled() && !form->RedoButton->isEnabled());

    for (int i = 0; i < steps; ++i)
        Key(Qt::Key_Z, Qt::ControlModifier);
    Compare(See(*form), start);
    QVERIFY(!form->UndoButton->isEnabled() && form->RedoButton->isEnabled());

    // Redo by either key the desktop gives it, and by its button.
    for (int i = 0; i < steps; ++i) {
        if (i % 3 == 0)
            Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else if (i % 3 == 1)
            Key(Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->RedoButton->geometry().center());
    }
    Compare(See(*form), end);
    QCOMPARE(Files(), files);
    QVERIFY(messages.empty());
}

void UndoTest::undoBringsBackAPiecePushedHome()
{
    Play("drag 3 11; turn 3 120; flip");
    const Corners seated = form->board().slot_spikes.row(11);
    Play("drag 8 11");
    QCOMPARE(form->board().piece_slot_address[3], 0);
    QVERIFY(!form->board().piece_is_flipped[3]);
    form->Undo();
    QCOMPARE(form->board().slot_content[11], 3);
    QCOMPARE(form->board().piece_angle[3], 120);
    QVERIFY(form->board().piece_is_flipped[3]);
    QCOMPARE(form->Piece(3)->pos(), QPoint(slot_left(11), slot_top(11)));
    QCOMPARE(form->board().slot_spikes.row(11), seated);
    QCOMPARE(form->Piece(8)->pos(), QPoint(home_place(8).x, home_place(8).y));
    QCOMPARE(form->board().piece_slot_address[8], 0);
}

// A solved board cleared by New game comes back with its congratulation, and is not saved again.
void UndoTest::undoOfNewGameAfterASolve()
{
    const Solution solution = Solver().AllSolutions()[42];
    PlaySolution(*form, solution);
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].second, QString("Solution saved."));
    const QByteArray files = Files();
    const BoardState solved = form->board();

    form->NewGameButton->click();
    QVERIFY(!form->OutputLabel->isVisible());
    form->Undo();
    QVERIFY(SameBoard(form->board(), solved));
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(form->OutputLabel->text(), QString("Congratulations. You have solved the puzzle."));
    QVERIFY(!form->ErrorCircleImage->isVisible());
    form->Redo();
    QCOMPARE(form->board().piece_slot_address[1], 0);
    form->Undo();
    QCOMPARE(messages.size(), std::size_t(1));  // neither saved nor said to be saved already
    QCOMPARE(Files(), files);
}

// Ctrl+Z during a glide: the glide ends first, and it is the step taken back.
void UndoTest::undoDuringAGlideEndsTheGlideFirst()
{
    Play("drag 2 6");
    Drag(5, {100, 100}, {slot_left(3) + 30, slot_top(3) + 20});
    form->MoveToNearestSlotAnimationTimerTimer();
    QVERIFY(form->MoveToNearestSlotAnimationTimer->isActive());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
    QCOMPARE(form->Piece(5)->pos(), QPoint(home_place(5).x, home_place(5).y));
    QCOMPARE(form->board().slot_content[3], 0);
    QCOMPARE(form->board().slot_content[6], 2);
    form->Redo();
    QCOMPARE(form->board().slot_content[3], 5);
    QCOMPARE(form->board().slot_spikes.row(3), piece_spikes(5));
    QCOMPARE(form->Piece(5)->pos(), QPoint(slot_left(3), slot_top(3)));
}

// Undo and redo are off with nothing to take back, while a player is added or deleted (where Ctrl+Z is the
// name box's own) and during the slideshow, which leaves a fresh history behind it. Choosing a player keeps it.
void UndoTest::undoIsOffWhereItMeansNothing()
{
    QVERIFY(!form->UndoButton->isEnabled() && !form->RedoButton->isEnabled());
    Play("drag 1 1");
    QVERIFY(form->UndoButton->isEnabled());

    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    QVERIFY(!form->UndoButton->isEnabled());
    QTest::keyClicks(form->PlayerNameEdit, "Ann");
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->PlayerNameEdit->text(), QString());  // the box took its typing back
    QCOMPARE(form->board().slot_content[1], 1);
    Key(Qt::Key_Return);  // adds no one: the name is empty

    form->PlayerSelectComboBox->setCurrentIndex(2);
    form->PlayerSelectComboBoxChange();
    QVERIFY(form->UndoButton->isEnabled());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->board().slot_content[1], 0);
    Play("drag 1 1");

    GameFolders::Write(folders->data + "Player.txt", SolutionRecord(Solver().AllSolutions()[0]).toUtf8() + "\n");
    form->ShowSavedSolutionsButton->click();
    QVERIFY(!form->UndoButton->isEnabled());
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    QVERIFY(!form->UndoButton->isEnabled());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->slideshow_index(), 0);
    form->ShowSavedSolutionsButton->click();
    QVERIFY(!form->slideshow_running());
    QVERIFY(!form->UndoButton->isEnabled() && !form->RedoButton->isEnabled());
    QCOMPARE(form->History->count(), 0);
}

QTEST_MAIN(UndoTest)
#include "test_undo.moc"
