// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo on the real window: every gesture at rest is one step back, and stepping back and forth brings
// the board, its views and its pictures back exactly, without ever writing a file.
#include "board_setup.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/solutions.h"
#include "ui/collection_window.h"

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
    QString stamp;  // the date shown with the congratulation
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
    if (seen.congratulated)
        seen.stamp = form.DateLabel->text();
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

    // Keys pressed while a piece is held, glides or turns.
    void ctrlZWhileAPieceIsHeldTakesTheHoldBack();
    void flipWhileAPieceIsHeldMirrorsItInHand();
    void aKeyThatChangesNothingLeavesTheHandAlone_data();
    void aKeyThatChangesNothingLeavesTheHandAlone();
    void everyKeyAtEveryMomentKeepsTheHistoryExact_data();
    void everyKeyAtEveryMomentKeepsTheHistoryExact();
    void redoAnswersEveryKeyOfTheDesktop();
    void aStepBringsBackTheStampItWasShownWith_data();
    void aStepBringsBackTheStampItWasShownWith();

    // The slideshow borrows the board in play and gives it back.
    void theSlideshowsEndIsOneStep_data();
    void theSlideshowsEndIsOneStep();
    void aSlideshowThatLeavesTheBoardAsItWasAddsNoStep_data();
    void aSlideshowThatLeavesTheBoardAsItWasAddsNoStep();
    void theSlideshowStartedWhileAPieceMoves_data();
    void theSlideshowStartedWhileAPieceMoves();

private:
    void Play(const QString &script);
    void Compare(const Seen &actual, const Seen &expected);
    QByteArray Files() const;
    void NoteRest() { rest_boards.push_back(form->board()); }
    bool HadAtRest(const BoardState &board) const;

    std::vector<BoardState> rest_boards;  // every board the player has had at rest, noted as the test goes
};

// A little language for a player's moves: "drag 3 11" (piece 3 by its middle onto slot 11), "loose 5 900 300"
// (let go with its view's Left and Top there), "turn 3 120", "flip", "new", "home 9", "place 10 6 120 mirrored",
// "key R" (a key of keyboard play).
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
        else if (word[0] == "key")
            Key(Qt::Key(QKeySequence(word[1])[0].key()));
        else
            QFAIL(qPrintable("unknown step " + step));
        FinishAnimations();
        NoteRest();
    }
}

bool UndoTest::HadAtRest(const BoardState &board) const
{
    return std::any_of(rest_boards.begin(), rest_boards.end(), [&](const BoardState &had) {
        return SameBoard(had, board) && had.slot_content == board.slot_content;
    });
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
    QCOMPARE(actual.stamp, expected.stamp);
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
    QTest::newRow("a turn by the pointer, last") << "drag 3 11; turn 3 120" << 2;
    QTest::newRow("a turn by R, last") << "drag 3 11; key R" << 2;
    QTest::newRow("a mirror by F, last") << "drag 8 2; key F" << 2;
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
// name box's own) and during the slideshow, whose end is a step of its own. Choosing a player keeps it.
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
    QVERIFY(form->UndoButton->isEnabled() && !form->RedoButton->isEnabled());
    QCOMPARE(form->History->count(), 2);  // the drop, and the slideshow's board laid out
}

// ---- Keys pressed while a piece is held, glides or turns ----

namespace {

// The board the state describes is the board the views show, and nothing is in motion or in hand.
bool AtRest(TPuzzleGameForm &form)
{
    const BoardState &board = form.board();
    for (int p = 1; p <= 13; ++p) {
        const int slot = board.piece_slot_address[p];
        if (slot != 0 && board.slot_content[slot] != p)
            return false;
        const Point place = board.piece_place[p];
        if (form.Piece(p)->pos() != form.WindowRect(QRectF(place.x, place.y, 1, 1)).topLeft())
            return false;
    }
    for (int s = 1; s <= 13; ++s)
        if (board.slot_content[s] != 0 && board.piece_slot_address[board.slot_content[s]] != s)
            return false;
    return !form.MoveToNearestSlotAnimationTimer->isActive() && !form.RotateToNearest60angleAnimationTimer->isActive()
           && form.drag().held_piece == 0;
}

} // namespace

// Drag piece 1 into slot 1; press piece 2, move it a little and keep the button down; Ctrl+Z takes the piece in
// hand back to where it lay, and nothing else; carrying it on and letting go does nothing more. Undo all the way
// reaches the empty start, and redo all the way the board last shown.
void UndoTest::ctrlZWhileAPieceIsHeldTakesTheHoldBack()
{
    const Seen start = See(*form);
    Play("drag 1 1");
    const Seen dropped = See(*form);
    const QPoint grip = ViewPoint(2, {100, 100});
    Press(grip);
    MoveTo(grip + QPoint(30, -40));
    Key(Qt::Key_Z, Qt::ControlModifier);
    Compare(See(*form), dropped);
    MoveTo(Shown(QPointF(slot_left(2) + 100, slot_top(2) + 100)));
    Release(last_pointer);
    FinishAnimations();
    Compare(See(*form), dropped);
    QCOMPARE(form->History->count(), 1);

    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Compare(See(*form), start);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Compare(See(*form), dropped);
}

// Press piece 10 and hold; F mirrors it in the hand, which carries it on into slot 3: one step, taken back and
// made again whole.
void UndoTest::flipWhileAPieceIsHeldMirrorsItInHand()
{
    const Seen start = See(*form);
    const QPoint grip = ViewPoint(10, {100, 100});
    Press(grip);
    Key(Qt::Key_F);
    QVERIFY(form->board().piece_is_flipped[10]);
    QCOMPARE(form->board().piece_slot_address[10], 0);
    MoveTo(Shown(QPointF(slot_left(3) + 100, slot_top(3) + 100)));
    Release(last_pointer);
    FinishAnimations();
    QCOMPARE(form->board().slot_content[3], 10);
    QCOMPARE(form->board().slot_spikes.row(3), PlacedSpikes(10, 0, true));
    const Seen mirrored_in_3 = See(*form);
    QCOMPARE(form->History->count(), 1);

    Key(Qt::Key_Z, Qt::ControlModifier);
    Compare(See(*form), start);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Compare(See(*form), mirrored_in_3);
}

void UndoTest::aKeyThatChangesNothingLeavesTheHandAlone_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("carried");      // the hand has carried the piece before the key
    QTest::addColumn<bool>("auto_repeat");  // the key comes as a key held down repeats it
    for (const QString key : {"Tab", "Shift+Tab", "C", "F1", "Ctrl+Shift+Z", "Ctrl+Y", "Return", "Enter", "D", "H",
                              "Esc", "Space", "Left", "Right", "Up", "Down", "PgUp", "PgDown", "7", "0", "X"})
        QTest::addRow("%s", qPrintable(key)) << key << true << false;
    QTest::newRow("Ctrl+Z, nothing to undo, the piece not yet carried") << "Ctrl+Z" << false << false;
    QTest::newRow("Return held down, repeating") << "Return" << true << true;
    QTest::newRow("Tab held down, repeating") << "Tab" << true << true;
}

// On a fresh board, with nothing to undo or redo and no slot chosen, piece 2 is held by its middle: a key that
// has nothing to change leaves it in the hand, which carries it on into slot 2 as one step. A key held down, whose
// release the window system has lost, repeats itself for as long as the player plays: it too leaves the hand alone.
// C and F1 wait for the hand to let go: a window in front would take the release of the press.
void UndoTest::aKeyThatChangesNothingLeavesTheHandAlone()
{
    QFETCH(QString, key);
    QFETCH(bool, carried);
    QFETCH(bool, auto_repeat);
    QTRY_VERIFY(form->solved_boards());  // so that H would act if it acted at all
    const QPoint grip = ViewPoint(2, {100, 100});
    Press(grip);
    if (carried)
        MoveTo(grip + QPoint(30, -40));
    const QPoint held_at = form->Piece(2)->pos();
    const QKeySequence sequence(key);
    const Qt::Key code = Qt::Key(sequence[0].key());
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    if (auto_repeat) {
        for (int press = 0; press < 3; ++press) {
            QKeyEvent repeated(QEvent::KeyPress, code, modifiers, QString(), press > 0);
            QCoreApplication::sendEvent(form->windowHandle(), &repeated);
        }
    } else {
        Key(code, modifiers);
    }
    QCoreApplication::processEvents();
    QCOMPARE(form->drag().held_piece, 2);
    QCOMPARE(form->Piece(2)->pos(), held_at);
    QVERIFY(!form->Help || !form->Help->isVisible());
    QVERIFY(!form->findChild<CollectionWindow *>() || !form->findChild<CollectionWindow *>()->isVisible());

    MoveTo(Shown(QPointF(slot_left(2), slot_top(2)) + QPointF(100, 100)));
    Release(last_pointer);
    FinishAnimations();
    QCOMPARE(form->board().slot_content[2], 2);
    QCOMPARE(form->History->count(), 1);
    QVERIFY(messages.empty());
}

void UndoTest::everyKeyAtEveryMomentKeepsTheHistoryExact_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("action");
    const QStringList keys{"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "F", "R", "L", "Home", "Return", "Enter", "Tab",
                           "Shift+Tab", "7", "H", "D", "F1", "Esc", "Space", "Left", "Right", "PgUp", "PgDown"};
    const QStringList clicks{"Flip", "New game", "Undo", "Redo", "Hint"};
    for (const QString moment : {"at rest", "held by its middle", "held by its rim", "gliding", "turning"}) {
        for (const QString &key : keys)
            QTest::addRow("%s, %s", qPrintable(key), qPrintable(moment)) << moment << key;
        if (!moment.startsWith("held"))  // the hand that holds a piece clicks no button
            for (const QString &button : clicks)
                QTest::addRow("click %s, %s", qPrintable(button), qPrintable(moment)) << moment << "click " + button;
    }
}

// Whatever key is pressed, or button clicked, at whatever moment of a move, the history stays a chain of the
// boards the player had: the last step leads to the board last shown, undo all the way reaches the start and
// redo all the way the end, and every board on the way is shown as its state says.
void UndoTest::everyKeyAtEveryMomentKeepsTheHistoryExact()
{
    QFETCH(QString, moment);
    QFETCH(QString, action);
    QTRY_VERIFY(form->solved_boards());  // so that H and Hint act
    const Seen start = See(*form);
    rest_boards = {start.board};
    Play("drag 1 1; drag 5 4; turn 5 60");
    Key(Qt::Key_Z, Qt::ControlModifier);  // something to redo
    Key(Qt::Key_7);                       // the slot Return puts a piece into

    // Piece 2 from the tray, or piece 5 in slot 4, at the moment of the row.
    const QPointF middle(100, 100), rim = QPointF(measure_centre, measure_centre) + rim_grip;
    QPoint carry_to;  // where the hand takes a held piece on to, and lets it go
    if (moment == "held by its middle") {
        const QPoint grip = ViewPoint(2, middle);
        Press(grip);
        MoveTo(grip + QPoint(30, -40));
        carry_to = Shown(QPointF(slot_left(2), slot_top(2)) + middle);
    } else if (moment == "held by its rim") {
        const QPoint centre = ViewPoint(5, {measure_centre, measure_centre});
        Press(ViewPoint(5, rim));
        QTransform turn;
        turn.rotate(25);
        MoveTo(centre + turn.map(rim_grip));
        turn.rotate(25);
        carry_to = centre + turn.map(rim_grip);
    } else if (moment == "gliding") {
        Drag(2, {100, 100}, {slot_left(2) + 30, slot_top(2) + 20});
        form->MoveToNearestSlotAnimationTimerTimer();
        QVERIFY(form->MoveToNearestSlotAnimationTimer->isActive());
        NoteRest();  // the move is made; its piece is on its way to where the board state has it
    } else if (moment == "turning") {
        TurnBy(5, 40);
        QVERIFY(form->RotateToNearest60angleAnimationTimer->isActive());
        NoteRest();
    }

    if (action.startsWith("click ")) {
        const QString caption = action.mid(6);
        for (QPushButton *button : form->findChildren<QPushButton *>())
            if (button->text() == caption)
                QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    } else {
        const QKeySequence sequence(action);
        Key(Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
    }
    if (AtRest(*form))
        NoteRest();  // a piece in hand put back as it lay
    QCoreApplication::processEvents();
    if (form->Help && form->Help->isVisible()) {
        form->Help->reject();
        form->activateWindow();  // as the window system does when the box closes
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    if (!carry_to.isNull()) {
        MoveTo(carry_to);
        Release(carry_to);
    }
    FinishAnimations();
    QVERIFY(AtRest(*form));
    NoteRest();
    const Seen last = See(*form);

    // One more move, at rest (one that leaves the marker as it is): the step before it is the board last shown.
    form->PlayMove(Drop{13, 0, {1000, 600}});
    FinishAnimations();
    NoteRest();
    const Seen end = See(*form);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Compare(See(*form), last);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);

    for (int steps = 0; form->History->canUndo(); ++steps) {
        QVERIFY(steps < 12);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(AtRest(*form));
        QVERIFY(HadAtRest(form->board()));
        for (int p = 1; p <= 13; ++p)
            QVERIFY2(ShowsItsState(p), qPrintable(QStringLiteral("piece %1").arg(p)));
    }
    Compare(See(*form), start);
    for (int steps = 0; form->History->canRedo(); ++steps) {
        QVERIFY(steps < 12);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(AtRest(*form));
        QVERIFY(HadAtRest(form->board()));
    }
    Compare(See(*form), end);
    QVERIFY(messages.empty());
}

// Redo answers Ctrl+Shift+Z and Ctrl+Y on every desktop, whatever the platform's own list of keys for it.
void UndoTest::redoAnswersEveryKeyOfTheDesktop()
{
    Play("drag 1 1; drag 2 2");
    const Seen end = See(*form);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->board().slot_content[1], 0);
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form->board().slot_content[1], 1);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Compare(See(*form), end);
}

void UndoTest::aStepBringsBackTheStampItWasShownWith_data()
{
    QTest::addColumn<bool>("by_turn");   // the last move of the solve: a turn, or else a glide into the last slot
    QTest::addColumn<QString>("after");  // what the player does after the solve, before undoing it
    QTest::newRow("solved by a turn, undone and redone") << true << "";
    QTest::newRow("solved by a turn, cleared by New game") << true << "new";
    QTest::newRow("solved by a glide, undone and redone") << false << "";
    QTest::newRow("solved by a glide, cleared by New game") << false << "new";
}

// A solved board brought back by undo or redo shows the stamp it was solved with, which its saved line holds,
// never the time of the undo.
void UndoTest::aStepBringsBackTheStampItWasShownWith()
{
    QFETCH(bool, by_turn);
    QFETCH(QString, after);
    // Solved but for piece 2 turned a sixth too far, or for piece 3 still in the tray.
    const Solution solution =
        FindSolution([](const Solution &s) { return s.piece_angle[3] == 0 && !s.piece_is_flipped[3]; });
    ChangeBoard(*form, [&](BoardState &board) {
        SeatSolution(board, solution, by_turn ? 0 : 3);
        if (by_turn)
            board.piece_angle[2] += 60;
    });
    form->clock = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4)); };
    if (by_turn)
        TurnBy(2, -60);
    else
        Play(QStringLiteral("drag 3 %1").arg(solution.piece_slot_address[3]));
    FinishAnimations();
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(form->DateLabel->text(), QString("2026-01-02   03:04"));
    const Seen solved = See(*form);
    const QByteArray files = Files();

    form->clock = [] { return QDateTime(QDate(2027, 5, 6), QTime(7, 8)); };
    if (after == "new")
        form->NewGameButton->click();
    else
        Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form->OutputLabel->isVisible());
    if (after == "new")
        Key(Qt::Key_Z, Qt::ControlModifier);
    else
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Compare(See(*form), solved);
    QCOMPARE(Files(), files);  // nothing saved anew, nothing said
}

// ---- The slideshow ----

void UndoTest::theSlideshowsEndIsOneStep_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("by its button") << "button";
    QTest::newRow("by New game") << "new";
    QTest::newRow("by the file emptied") << "emptied";
    QTest::newRow("by the file removed") << "removed";
}

// The slideshow leaves its last board on the board, as one step of the history from the board in play before it:
// Ctrl+Z brings the player's board back with its history, and Ctrl+Shift+Z the slideshow's board again.
void UndoTest::theSlideshowsEndIsOneStep()
{
    QFETCH(QString, ending);
    const QString file = folders->data + "Player.txt";
    GameFolders::Write(file, SolutionRecord(Solver().AllSolutions()[0]).toUtf8() + "\n");
    Play("drag 3 11; turn 3 120; drag 5 2");
    const Seen before_last = See(*form);
    Play("loose 9 900 300");
    const Seen half_played = See(*form);

    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    const BoardState shown = form->board();
    QVERIFY(!SameBoard(shown, half_played.board));
    if (ending == "button") {
        form->ShowSavedSolutionsButton->click();
    } else if (ending == "new") {
        form->NewGameButtonClick();
    } else {
        if (ending == "emptied")
            GameFolders::Write(file, "");
        else
            QVERIFY(QFile::remove(file));
        form->ShowSolutionsTimerTimer();
    }
    QVERIFY(!form->slideshow_running());
    if (ending == "new") {
        QCOMPARE(form->History->count(), 6);  // and New game a step after it
        Key(Qt::Key_Z, Qt::ControlModifier);
    }
    QVERIFY(SameBoard(form->board(), shown));  // the pieces stay where the slideshow left them
    QCOMPARE(form->History->count(), ending == "new" ? 6 : 5);
    QCOMPARE(form->History->index(), 5);
    QVERIFY(form->UndoButton->isEnabled());

    Key(Qt::Key_Z, Qt::ControlModifier);
    Compare(See(*form), half_played);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Compare(See(*form), before_last);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Compare(See(*form), half_played);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(SameBoard(form->board(), shown));
}

void UndoTest::aSlideshowThatLeavesTheBoardAsItWasAddsNoStep_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stopped before its first board") << "stopped";
    QTest::newRow("an empty file") << "empty";
    QTest::newRow("a missing file") << "missing";
    QTest::newRow("its board the one in play") << "same";
}

// A slideshow that shows no board of its own (stopped before its first, or ended by an empty or missing file), or
// only the board in play, gives the player's board back as it was, with its history, redo included.
void UndoTest::aSlideshowThatLeavesTheBoardAsItWasAddsNoStep()
{
    QFETCH(QString, how);
    const QString file = folders->data + "Player.txt";
    const Solution solution = Solver().AllSolutions()[0];
    if (how == "same") {
        for (int p = 1; p <= piece_count; ++p)
            Play(QStringLiteral("place %1 %2 %3%4")
                     .arg(p)
                     .arg(solution.piece_slot_address[p])
                     .arg(solution.piece_angle[p])
                     .arg(solution.piece_is_flipped[p] ? " mirrored" : ""));
        Play("loose 1 900 300");  // a step to take back, so that there is one to redo
    } else {
        GameFolders::Write(file, how == "empty" ? QByteArray() : SolutionRecord(solution).toUtf8() + "\n");
        if (how == "missing")
            QVERIFY(QFile::remove(file));
        Play("drag 3 11; turn 3 120; drag 5 2");
    }
    form->Undo();
    const Seen before = See(*form);
    const int steps = form->History->count();
    const int at = form->History->index();
    QVERIFY(form->History->canRedo());

    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    if (how == "same")
        form->ShowSolutionsTimerTimer();
    if (how == "stopped" || how == "same")
        form->ShowSavedSolutionsButton->click();
    else
        form->ShowSolutionsTimerTimer();
    QVERIFY(!form->slideshow_running());
    Compare(See(*form), before);
    QCOMPARE(form->History->count(), steps);
    QCOMPARE(form->History->index(), at);
    QVERIFY(form->UndoButton->isEnabled() && form->RedoButton->isEnabled());
}

void UndoTest::theSlideshowStartedWhileAPieceMoves_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("a piece in hand") << true;
    QTest::newRow("a piece gliding") << false;
}

// A piece in the pointer's hand goes back as it lay, and a glide ends as a step of its own, before the slideshow
// borrows the board: Ctrl+Z gives that board back.
void UndoTest::theSlideshowStartedWhileAPieceMoves()
{
    QFETCH(bool, held);
    GameFolders::Write(folders->data + "Player.txt", SolutionRecord(Solver().AllSolutions()[0]).toUtf8() + "\n");
    Play("drag 3 11");
    const Seen before = See(*form);
    if (held) {
        Press(ViewPoint(9, {100, 100}));
        MoveTo(Shown({900, 300}));
    } else {
        Drag(9, {100, 100}, {slot_left(4) + 6, slot_top(4) - 4});
        QVERIFY(form->MoveToNearestSlotAnimationTimer->isActive());
    }
    form->ShowSavedSolutionsButton->click();
    if (held)
        Release(last_pointer);
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    form->ShowSavedSolutionsButton->click();
    QCOMPARE(form->History->count(), held ? 2 : 3);

    Key(Qt::Key_Z, Qt::ControlModifier);
    if (held) {
        Compare(See(*form), before);
    } else {
        QCOMPARE(form->board().slot_content[4], 9);
        QCOMPARE(form->Piece(9)->pos(), QPoint(slot_left(4), slot_top(4)));
        QCOMPARE(form->board().slot_content[11], 3);
        Key(Qt::Key_Z, Qt::ControlModifier);
        Compare(See(*form), before);
    }
}

QTEST_MAIN(UndoTest)
#include "test_undo.moc"
