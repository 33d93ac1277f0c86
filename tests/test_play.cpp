// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the pointer and the keyboard on the real window: drag, turn, glide, snap, Flip, keys, and a
// whole solution played by gestures alone.
#include "board_setup.h"
#include "game_folders.h"
#include "playing_fixture.h"
#include "model/solver.h"
#include "store/board_file.h"
#include "store/solutions.h"
#include "store/slideshow.h"
#include "ui/desktop_motion.h"
#include "ui/puzzle_game_main_unit.h"

#include <QAbstractItemView>
#include <QDBusVariant>
#include <QtTest>

#include <cmath>

using namespace tessaloop;

class PlayTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pressNearTheMiddleMovesFartherOutTurns_data();
    void pressNearTheMiddleMovesFartherOutTurns();
    void mirroredPieceTurnsTheSameWay();
    void aTurnRedrawsThePieceOnlyWhenItsAngleChanges();
    void movesWithinAFrameWaitForItsEndTheLatestFirst();
    void dragMovesOnlyTheView();
    void glideFromLeft350Top190();
    void dropExactlyOnASlotSeatsAtOnce();
    void turnAnimation_data();
    void turnAnimation();
    void dropOnAnOccupiedSlotSendsTheOccupantHome();
    void betweenTwoSlotsTheLowerWins();
    void onlyThePrimaryButtonAloneDrags_data();
    void onlyThePrimaryButtonAloneDrags();
    void aStateThatIsNoModifierKeyLetsTheHandDrag_data();
    void aStateThatIsNoModifierKeyLetsTheHandDrag();
    void aPressDuringAGlideSeatsTheGlidingPieceFirst();
    void withLessMotionAGlideArrivesAtOnce();
    void withLessMotionATurnArrivesAtOnce();
    void theDesktopsWishForLessMotion_data();
    void theDesktopsWishForLessMotion();
    void flip();
    void keys();
    void piecesIgnoreThePointerInCommandEntries();
    void aWholeSolutionByGesturesAlone_data();
    void aWholeSolutionByGesturesAlone();

    // Faults players met, each with the board that showed it.
    void aPressFinishesTheMotionItInterrupts_data();
    void aPressFinishesTheMotionItInterrupts();
    void theLabelsOfASolveNeverTakeThePointer();
    void newGameShowsEveryPieceAsItIs();
    void theSlideshowDrawsTheNextBoardAhead_data();
    void theSlideshowDrawsTheNextBoardAhead();
    void aFlipOrTurnThatSolvesIsDrawn_data();
    void aFlipOrTurnThatSolvesIsDrawn();
    void aTurnThatSolvesShowsItsOwnStamp();
    void aPieceLetGoOutsideTheWindowComesBack_data();
    void aPieceLetGoOutsideTheWindowComesBack();
    void aPressBelongsToTheBodyUnderThePointer();
    void landingPicksTheNearestSlotInReach_data();
    void landingPicksTheNearestSlotInReach();
    void slideshowKeysWorkAfterTheNameBoxWasUsed();
    void theNameBoxTakesTheFocusAndReturn();

    // What a player sees of a press, a glide, a turn, Flip and the slideshow's guards.
    void aPressTakesThePiece();
    void glidePositionsRoundHalvesToEven();
    void flipHidesTheMarkerForALoosePiece();
    void aPressOnTheMarkerHidesIt();
    void theSlideshowHoldsThePieces();
    void keysWhileARimTurnsThePieceKeepItInHand_data();
    void keysWhileARimTurnsThePieceKeepItInHand();

private:
    void SendToView(int piece, QEvent::Type type, QPoint in_view, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers);
    void SeatAllBut(const Solution &solution, int left_out);
};

void PlayTest::init()
{
    Restart({});
}

void PlayTest::cleanup()
{
    form.reset();
    folders.reset();
}

namespace {

// A solved board on which `piece` lies turned and unmirrored, and does not fit its slot unturned.
Solution TurnedAndNeeded(int piece)
{
    return FindSolution([piece](const Solution &solution) {
        Solution unturned = solution;
        unturned.piece_angle[piece] = 0;
        return !solution.piece_is_flipped[piece] && solution.piece_angle[piece] != 0
               && Solver().CountCompletions(unturned) == 0;
    });
}

int ShortestTurn(int angle) { return angle > 180 ? angle - 360 : angle; }

} // namespace

// Every piece of the solution but one put straight into its slot and seated, as if played there.
void PlayTest::SeatAllBut(const Solution &solution, int left_out)
{
    ChangeBoard(*form, [&](BoardState &board) { SeatSolution(board, solution, left_out); });
}

void PlayTest::SendToView(int piece, QEvent::Type type, QPoint in_view, Qt::MouseButton button,
                          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    DrawnView *view = form->Piece(piece);
    QMouseEvent event(type, QPointF(in_view), QPointF(view->mapToGlobal(in_view)), button, buttons, modifiers);
    QApplication::sendEvent(view, &event);
}

void PlayTest::pressNearTheMiddleMovesFartherOutTurns_data()
{
    QTest::addColumn<QPoint>("offset");  // from the point the pointer is measured from
    QTest::addColumn<bool>("turns");
    QTest::newRow("distance 50 moves") << QPoint(50, 0) << false;
    QTest::newRow("distance 51 turns") << QPoint(0, -51) << true;
    QTest::newRow("30, 40 is 50 and moves") << QPoint(-30, 40) << false;
    QTest::newRow("36, 36 rounds to 51 and turns") << QPoint(36, 36) << true;
    QTest::newRow("the picture's middle moves") << QPoint(-7, -7) << false;
}

void PlayTest::pressNearTheMiddleMovesFartherOutTurns()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, turns);
    Press(ViewPoint(4, QPoint(measure_centre, measure_centre) + offset));
    QCOMPARE(form->drag().turning_by_drag, turns);
    QCOMPARE(form->board().current_piece, 4);
    QCOMPARE(form->Piece(4)->cursor().shape(), Qt::BitmapCursor);
    Release(last_pointer);
    FinishAnimations();
}

// A mirrored piece is drawn turned, then mirrored, so a turn of -45 shows as 45 degrees clockwise: the pointer's
// x is mirrored so that the piece follows the pointer on screen either way.
void PlayTest::mirroredPieceTurnsTheSameWay()
{
    for (bool flipped : {false, true}) {
        ChangeBoard(*form, [&](BoardState &board) { board.piece_is_flipped[5] = flipped; });
        const int clockwise = flipped ? -1 : 1;
        const QPoint centre = ViewPoint(5, {measure_centre, measure_centre});
        Press(centre + QPoint(0, -70));   // straight above the middle
        MoveTo(centre + QPoint(49, -49)); // an eighth of the way round, clockwise on screen
        QCOMPARE(form->turn_angle(), 45 * clockwise);
        QCOMPARE(form->board().piece_angle[5], 0);  // not changed while turning
        Release(last_pointer);
        QCOMPARE(form->board().piece_angle[5], 60 * clockwise);
        FinishAnimations();
        QCOMPARE(form->board().piece_angle[5], 60 * clockwise);
        // On screen the top spike now points up and to the right in both cases.
        const double a = qDegreesToRadians(-30.0);
        const QImage &picture = form->Piece(5)->Picture();
        QVERIFY(qAlpha(picture.pixel(100 + int(95 * std::cos(a)), 100 + int(95 * std::sin(a)))) > 200);
        ChangeBoard(*form, [](BoardState &board) { board.piece_angle[5] = 0; });
    }
}

// The piece is shown at whole degrees: a move of the pointer that keeps the degree keeps the picture as it is.
void PlayTest::aTurnRedrawsThePieceOnlyWhenItsAngleChanges()
{
    Press(ViewPoint(5, {measure_centre - 70, measure_centre}));
    const QPoint far_out = ViewPoint(5, {measure_centre - 500, measure_centre});
    MoveTo(far_out);
    const int angle = form->turn_angle();
    const QImage shown = form->Piece(5)->Picture();
    MoveTo(far_out + QPoint(0, 1));  // a fraction of a degree round
    QCOMPARE(form->turn_angle(), angle);
    QCOMPARE(form->Piece(5)->Picture().constBits(), shown.constBits());  // not rebuilt
    MoveTo(far_out + QPoint(0, 30));  // degrees round
    QVERIFY(form->turn_angle() != angle);
    QVERIFY(form->Piece(5)->Picture() != shown);
    Release(last_pointer);
}

// Moves of the pointer that come faster than the screen's frames are taken once a frame, the latest of them; a
// key and the release take a move still waiting before they act.
void PlayTest::movesWithinAFrameWaitForItsEndTheLatestFirst()
{
    const QPoint centre = ViewPoint(5, {measure_centre, measure_centre});
    const auto round_at = [&](double degrees) {  // on the rim, clockwise from the right on the screen
        const double a = qDegreesToRadians(degrees);
        return centre + QPoint(qRound(60 * std::cos(a)), qRound(60 * std::sin(a)));
    };
    const QPoint below = round_at(-45), right = round_at(-130), left = round_at(135);
    Press(round_at(-135));
    MoveWithinFrame(round_at(-105));  // taken at once, and a frame begins
    const int first = form->turn_angle();
    QVERIFY(first != 0);
    MoveWithinFrame(below);
    MoveWithinFrame(left);  // in place of the one below
    QCOMPARE(form->turn_angle(), first);
    form->Piece(5)->TakePendingMove();  // the frame ends
    const int latest = form->turn_angle();
    QVERIFY(latest != first);
    MoveTo(left);
    QCOMPARE(form->turn_angle(), latest);

    MoveWithinFrame(below);
    const int at_below = form->turn_angle();
    MoveWithinFrame(right);
    QCOMPARE(form->turn_angle(), at_below);
    QTest::keyClick(form.get(), Qt::Key_Shift);
    const int at_right = form->turn_angle();
    QVERIFY(std::abs(at_right - at_below) > 60);
    MoveTo(right);
    QCOMPARE(form->turn_angle(), at_right);

    MoveWithinFrame(below);
    QCOMPARE(form->turn_angle(), at_below);
    MoveWithinFrame(right);
    Release(right);  // lands as the pointer last was: near no turn at all
    QCOMPARE(form->board().piece_angle[5], SnapToSixty(at_right));
    QVERIFY(SnapToSixty(at_right) != SnapToSixty(at_below));
    FinishAnimations();
}

void PlayTest::dragMovesOnlyTheView()
{
    const QPoint start = ViewPoint(2, {100, 100});
    Press(start);
    const QImage before = form->Piece(2)->Picture();
    MoveTo(start + QPoint(-37, -211));
    QCOMPARE(form->Piece(2)->pos(), QPoint(200 - 37, 460 - 211));
    QCOMPARE(form->Piece(2)->Picture().constBits(), before.constBits());  // the picture was not rebuilt
    Release(last_pointer);
}

// Let go at Left 350, Top 190, the piece lands in slot 7, the nearest of slots 7, 8 and 12 that are in reach, and
// glides there in ten ticks.
void PlayTest::glideFromLeft350Top190()
{
    Drag(1, {100, 100}, {350, 190});
    QCOMPARE(form->board().current_slot, 7);
    QCOMPARE(form->board().slot_content[7], 1);
    QVERIFY(form->MoveToNearestSlotAnimationTimer->isActive());
    const QPoint path[] = {{344, 186}, {338, 182}, {333, 178}, {327, 174}, {321, 170},
                           {315, 166}, {309, 162}, {304, 158}, {298, 154}, {292, 150}};
    for (int tick = 0; tick < 10; ++tick) {
        QVERIFY(form->MoveToNearestSlotAnimationTimer->isActive());
        form->MoveToNearestSlotAnimationTimerTimer();
        QCOMPARE(form->Piece(1)->pos(), path[tick]);
    }
    QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
    QCOMPARE(form->board().slot_spikes.row(7), piece_spikes(1));  // seated
}

void PlayTest::dropExactlyOnASlotSeatsAtOnce()
{
    Drag(9, {100, 100}, {slot_left(3), slot_top(3)});
    form->MoveToNearestSlotAnimationTimerTimer();
    QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
    QCOMPARE(form->Piece(9)->pos(), QPoint(slot_left(3), slot_top(3)));
    QCOMPARE(form->board().slot_spikes.row(3), piece_spikes(9));
}

void PlayTest::turnAnimation_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ending_tick");
    QTest::newRow("50 to 60") << 50 << 60 << 1 << 2;
    QTest::newRow("70 to 60") << 70 << 60 << -1 << 2;
    QTest::newRow("10 to 0") << 10 << 0 << -1 << 2;
    QTest::newRow("-10 to 0 wraps") << -10 << 0 << -1 << 1;
    QTest::newRow("1 to 0") << 1 << 0 << -1 << 1;
    QTest::newRow("30 to 0") << 30 << 0 << -1 << 2;
    QTest::newRow("350 to 360") << 350 << 360 << 1 << 2;
    QTest::newRow("359 to 360 wraps") << 359 << 360 << 1 << 1;
    QTest::newRow("181 to 180") << 181 << 180 << -1 << 1;
    QTest::newRow("-170 to -180 wraps") << -170 << -180 << -1 << 1;
    QTest::newRow("120 to 120") << 120 << 120 << -1 << 1;
}

void PlayTest::turnAnimation()
{
    QFETCH(int, start);
    QFETCH(int, target);
    QFETCH(int, step);
    QFETCH(int, ending_tick);
    // The turn's move has stored the angle it turns to; the motion shows the piece getting there.
    ChangeBoard(*form, [&](BoardState &board) {
        board.current_piece = 3;
        board.piece_angle[3] = target;
    });
    form->StartTurn(start, target);
    QCOMPARE(form->animation().turn_step, step);
    int tick = 0;
    while (form->RotateToNearest60angleAnimationTimer->isActive() && tick < 5) {
        form->RotateToNearest60angleAnimationTimerTimer();
        ++tick;
        QCOMPARE(form->turn_angle(), target);  // shown at the target from the first tick on
    }
    QCOMPARE(tick, ending_tick);
    QCOMPARE(form->board().piece_angle[3], target);  // stored unreduced
}

void PlayTest::dropOnAnOccupiedSlotSendsTheOccupantHome()
{
    Drag(3, {100, 100}, {slot_left(11), slot_top(11)});
    FinishAnimations();
    TurnBy(3, 120);
    FinishAnimations();
    form->FlipButtonClick();
    QCOMPARE(form->board().piece_angle[3], 120);
    QVERIFY(form->board().piece_is_flipped[3]);

    Drag(8, {100, 100}, {slot_left(11) + 10, slot_top(11) - 10});
    QCOMPARE(form->Piece(3)->pos(), QPoint(400, 460));  // home, before the glide starts
    QCOMPARE(form->board().piece_angle[3], 120);
    QVERIFY(!form->board().piece_is_flipped[3]);
    QCOMPARE(form->board().piece_slot_address[3], 0);
    QCOMPARE(form->board().slot_content[11], 8);
    FinishAnimations();
    QCOMPARE(form->board().slot_spikes.row(11), piece_spikes(8));

    // Let go on its own slot, a piece lands there again and nothing is sent home.
    Drag(8, {100, 100}, {slot_left(11) - 5, slot_top(11) + 5});
    QCOMPARE(form->board().slot_content[11], 8);
    FinishAnimations();
    QCOMPARE(form->Piece(8)->pos(), QPoint(slot_left(11), slot_top(11)));
}

void PlayTest::betweenTwoSlotsTheLowerWins()
{
    Drag(10, {100, 100}, {slot_left(1) + 68, slot_top(1)});
    QCOMPARE(form->board().current_slot, 1);
    FinishAnimations();
    Drag(11, {100, 100}, {900, 300});  // away from every slot: lies loose
    QCOMPARE(form->board().piece_slot_address[11], 0);
    QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
    QCOMPARE(form->Piece(11)->pos(), QPoint(900, 300));
}

void PlayTest::onlyThePrimaryButtonAloneDrags_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("secondary button") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("two buttons") << int(Qt::LeftButton | Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("with Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
    QTest::newRow("with Control") << int(Qt::LeftButton) << int(Qt::ControlModifier);
}

void PlayTest::onlyThePrimaryButtonAloneDrags()
{
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    const auto held = Qt::MouseButtons(buttons);
    const auto keys = Qt::KeyboardModifiers(modifiers);
    const Qt::MouseButton pressed = held & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton;
    for (QPoint grip : {QPoint(100, 100), QPoint(180, 107)}) {  // near the middle, and on the rim
        const QPoint home = form->Piece(7)->pos();
        SendToView(7, QEvent::MouseButtonPress, grip, pressed, held, keys);
        SendToView(7, QEvent::MouseMove, grip + QPoint(-60, -90), Qt::NoButton, held, keys);
        QCOMPARE(form->Piece(7)->pos(), home);
        QCOMPARE(form->turn_angle(), 0);
        QVERIFY(!form->drag().left_button_down);
        SendToView(7, QEvent::MouseButtonRelease, grip + QPoint(-60, -90), pressed, {}, keys);
        FinishAnimations();
        QCOMPARE(form->board().piece_angle[7], 0);
    }
}

void PlayTest::aStateThatIsNoModifierKeyLetsTheHandDrag_data()
{
    QTest::addColumn<int>("modifiers");  // what the pointer's own events say is held
    QTest::newRow("a second keyboard group switched on") << int(Qt::GroupSwitchModifier);
    QTest::newRow("the keypad's mark") << int(Qt::KeypadModifier);
}

// Only Shift, Ctrl, Alt and the logo key held stop a drag, as the pointer's own events say them: a keyboard
// group switched on, or the keypad's mark, does not keep the hand from the pieces.
void PlayTest::aStateThatIsNoModifierKeyLetsTheHandDrag()
{
    QFETCH(int, modifiers);
    const auto keys = Qt::KeyboardModifiers(modifiers);
    for (QPoint grip : {QPoint(100, 100), QPoint(180, 107)}) {  // near the middle, and on the rim
        const Point before = form->ViewPlace(7);
        SendToView(7, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton, keys);
        SendToView(7, QEvent::MouseMove, grip + QPoint(-60, -90), Qt::NoButton, Qt::LeftButton, keys);
        QVERIFY(form->drag().left_button_down);
        QVERIFY(!(form->ViewPlace(7) == before) || form->turn_angle() != 0);
        SendToView(7, QEvent::MouseButtonRelease, grip + QPoint(-60, -90), Qt::LeftButton, {}, keys);
        FinishAnimations();
    }
    QCOMPARE(form->History->count(), 2);  // a move and a turn
}

// A press on another piece during a glide ends the glide as its last tick would: the piece stands on its slot,
// seated, before the press takes the other piece.
void PlayTest::aPressDuringAGlideSeatsTheGlidingPieceFirst()
{
    Drag(12, {100, 100}, {slot_left(5) + 40, slot_top(5) + 40});
    form->MoveToNearestSlotAnimationTimerTimer();
    form->MoveToNearestSlotAnimationTimerTimer();
    Press(ViewPoint(13, {100, 100}));
    QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
    QCOMPARE(form->Piece(12)->pos(), QPoint(slot_left(5), slot_top(5)));
    QCOMPARE(form->board().slot_content[5], 12);
    QCOMPARE(form->board().slot_spikes.row(5), piece_spikes(12));
    QCOMPARE(form->board().current_piece, 13);
    Release(last_pointer);
}

// Where the desktop asks for less motion, the glide's end runs as the piece is let go: it stands on its slot,
// seated, and the carry is a step of the history; no timer runs.
void PlayTest::withLessMotionAGlideArrivesAtOnce()
{
    form->SetInstantMotion(true);
    Drag(1, {100, 100}, {350, 190});
    QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
    QCOMPARE(form->Piece(1)->pos(), QPoint(slot_left(7), slot_top(7)));
    QCOMPARE(form->board().slot_content[7], 1);
    QCOMPARE(form->board().slot_spikes.row(7), piece_spikes(1));
    QCOMPARE(form->History->count(), 1);
}

// The same for a turn: let go, the piece shows its multiple of 60 and is seated, the turn a step of the history.
void PlayTest::withLessMotionATurnArrivesAtOnce()
{
    form->SetInstantMotion(true);
    const QPoint grip(180, 107);  // on the rim
    SendToView(7, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton, {});
    SendToView(7, QEvent::MouseMove, grip + QPoint(-60, -90), Qt::NoButton, Qt::LeftButton, {});
    QVERIFY(form->drag().turning_by_drag);
    SendToView(7, QEvent::MouseButtonRelease, grip + QPoint(-60, -90), Qt::LeftButton, {}, {});
    QVERIFY(!form->RotateToNearest60angleAnimationTimer->isActive());
    QCOMPARE(form->turn_angle() % 60, 0);
    QCOMPARE(form->turn_angle(), form->board().piece_angle[7]);
    QVERIFY(form->board().piece_angle[7] != 0);
    QCOMPARE(form->History->count(), 1);
}

// GNOME's enable-animations off and KDE's animation speed at instant ask for less motion, as the settings portal
// gives them (a value wrapped in variants); their other values, and other settings, say nothing either way.
void PlayTest::theDesktopsWishForLessMotion_data()
{
    QTest::addColumn<QString>("name_space");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("asks");  // 1 less motion, 0 the timings, -1 nothing said
    const QString gnome = "org.gnome.desktop.interface", kde = "org.kde.kdeglobals.KDE";
    QTest::newRow("GNOME, animations off") << gnome << "enable-animations" << QVariant(false) << 1;
    QTest::newRow("GNOME, animations on") << gnome << "enable-animations" << QVariant(true) << 0;
    QTest::newRow("GNOME, wrapped twice") << gnome << "enable-animations"
                                          << QVariant::fromValue(QDBusVariant(QVariant::fromValue(
                                                 QDBusVariant(QVariant(false))))) << 1;
    QTest::newRow("GNOME, not a truth value") << gnome << "enable-animations" << QVariant(QString("no")) << -1;
    QTest::newRow("KDE, instant") << kde << "AnimationDurationFactor" << QVariant(0.0) << 1;
    QTest::newRow("KDE, instant as text") << kde << "AnimationDurationFactor" << QVariant(QString("0")) << 1;
    QTest::newRow("KDE, slower") << kde << "AnimationDurationFactor" << QVariant(2.0) << 0;
    QTest::newRow("KDE, not a number") << kde << "AnimationDurationFactor" << QVariant(QString("fast")) << -1;
    QTest::newRow("another setting") << gnome << "clock-format" << QVariant(false) << -1;
    QTest::newRow("another namespace") << kde << "enable-animations" << QVariant(false) << -1;
}

void PlayTest::theDesktopsWishForLessMotion()
{
    QFETCH(QString, name_space);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(int, asks);
    const std::optional<bool> less = DesktopMotion::AsksForLessMotion(name_space, key, value);
    QCOMPARE(less.has_value() ? int(*less) : -1, asks);
}

void PlayTest::flip()
{
    // With no current piece nothing happens, not even the marker is hidden.
    form->ErrorCircleImage->show();
    form->FlipButton->click();
    QVERIFY(form->ErrorCircleImage->isVisible());
    QVERIFY(!form->board().piece_is_flipped[9]);

    // A loose piece mirrors and changes no slot; twice restores it.
    Drag(9, {100, 100}, {900, 350});
    const QImage plain = form->Piece(9)->Picture();
    form->FlipButton->click();
    QVERIFY(form->board().piece_is_flipped[9]);
    QCOMPARE(form->Piece(9)->Picture(), plain.mirrored(true, false));
    form->FlipButton->click();
    QCOMPARE(form->Piece(9)->Picture(), plain);

    // Seated, a flip reruns the fit check: piece 1 (all spikes) in slot 1 and piece 12 in slot 2, turned so that
    // its one spike points up and to the right, away from slot 1, until the flip turns it towards slot 1.
    Drag(1, {100, 100}, {slot_left(1), slot_top(1)});
    FinishAnimations();
    Drag(12, {100, 100}, {slot_left(2), slot_top(2)});
    FinishAnimations();
    TurnBy(12, 60);
    FinishAnimations();
    QCOMPARE(form->board().piece_angle[12], 60);
    QVERIFY(!form->ErrorCircleImage->isVisible());
    form->FlipButton->click();
    QCOMPARE(form->board().slot_spikes.row(2), PlacedSpikes(12, 60, true));
    QVERIFY(form->ErrorCircleImage->isVisible());
    QCOMPARE(form->DebugLabel->text(), QString("collision at slot 1 spike 2(111111) and slot 2 spike 6(000001)"));
    form->FlipButton->click();
    QVERIFY(!form->ErrorCircleImage->isVisible());
    QCOMPARE(form->board().slot_spikes.row(2), PlacedSpikes(12, 60, false));
}

void PlayTest::keys()
{
    // D in every mode, also typed into the name box, which still gets the letter.
    QVERIFY(!form->DebugLabel->isVisible());
    QTest::keyClick(form.get(), Qt::Key_D);
    QVERIFY(form->DebugLabel->isVisible());
    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    form->PlayerNameEdit->setFocus();
    QTest::keyClick(form->PlayerNameEdit, Qt::Key_D);
    QVERIFY(!form->DebugLabel->isVisible());
    QCOMPARE(form->PlayerNameEdit->text(), QString("d"));

    // The slideshow keys do nothing while it is off.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(form.get(), key);
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    QVERIFY(messages.empty());
}

void PlayTest::piecesIgnoreThePointerInCommandEntries()
{
    for (int entry : {0, 1}) {
        form->PlayerSelectComboBox->setCurrentIndex(entry);
        form->PlayerSelectComboBoxChange();
        const QPoint home = form->Piece(2)->pos();
        Drag(2, {100, 100}, {slot_left(4), slot_top(4)});
        QCOMPARE(form->Piece(2)->pos(), home);
        QCOMPARE(form->board().current_piece, 0);
    }
}

// Every piece dragged to its slot, turned by its rim and flipped with the button: the congratulation shows and
// the player's file gains exactly one line.
void PlayTest::aWholeSolutionByGesturesAlone_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("the full size") << 1.0;
    QTest::newRow("a window at 0.8 of it") << 0.8;
}

// The same gestures at any scale: the pointer is turned into the game's units where it arrives, so the board, the
// solve and the saved line are those of the full size.
void PlayTest::aWholeSolutionByGesturesAlone()
{
    QFETCH(double, scale);
    form->resize(qRound(1440 * scale), qRound(860 * scale));
    QCOMPARE(form->scale(), scale);
    const std::vector<Solution> all = Solver().AllSolutions();
    const Solution target = all[all.size() / 3];  // it has a mirrored piece (no solved board has two): Flip is played
    for (int p = 1; p <= 13; ++p) {
        const int slot = target.piece_slot_address[p];
        Drag(p, {100, 100}, {slot_left(slot) + 6, slot_top(slot) - 4});
        FinishAnimations();
        QCOMPARE(form->board().piece_slot_address[p], slot);
        const int angle = target.piece_angle[p];
        if (angle != 0) {
            TurnBy(p, ShortestTurn(angle));
            FinishAnimations();
        }
        if (target.piece_is_flipped[p])
            form->FlipButton->click();
        QCOMPARE(PlacedSpikes(form->board(), p),
                 PlacedSpikes(p, target.piece_angle[p], target.piece_is_flipped[p]));
    }
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(form->OutputLabel->text(), QString("Congratulations. You have solved the puzzle."));
    QCOMPARE(form->DateLabel->text(), QString("2024-03-07   09:05"));
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].second, QString("Solution saved."));
    const QByteArray saved = GameFolders::Read(folders->data + "Player.txt");
    QCOMPARE(saved.count('\n'), 1);
    Solution canonical = target;
    NormalizeSolution(canonical);
    QCOMPARE(saved, SolutionRecord(canonical).toUtf8() + ";\"2024-03-07   09:05\"\n");
}

// ---- Faults players met ----

void PlayTest::aPressFinishesTheMotionItInterrupts_data()
{
    QTest::addColumn<bool>("turning");
    QTest::newRow("a glide of a piece that does not fit: no solve") << false;
    QTest::newRow("a turn that makes the board fit: solved") << true;
}

// A press during a glide or a turn first brings that piece to rest and seats it, so the board judged is always
// the board shown: piece 2 dropped unturned where it does not fit, or turned until it does, then piece 11 pressed
// and let go where it lies.
void PlayTest::aPressFinishesTheMotionItInterrupts()
{
    QFETCH(bool, turning);
    const Solution solution = TurnedAndNeeded(2);
    const int slot = solution.piece_slot_address[2];
    SeatAllBut(solution, 2);
    Drag(2, {100, 100}, {slot_left(slot) + 30, slot_top(slot) + 20});
    if (turning) {
        FinishAnimations();
        TurnBy(2, ShortestTurn(solution.piece_angle[2]));
        QVERIFY(form->RotateToNearest60angleAnimationTimer->isActive());
    } else {
        form->MoveToNearestSlotAnimationTimerTimer();
        form->MoveToNearestSlotAnimationTimerTimer();  // 60 ms into the glide
    }
    const QPoint grip = ViewPoint(11, {100, 100});
    Press(grip);
    Release(grip);
    FinishAnimations();

    QCOMPARE(form->Piece(2)->pos(), QPoint(slot_left(slot), slot_top(slot)));
    QCOMPARE(form->board().slot_spikes.row(slot), PlacedSpikes(form->board(), 2));
    QCOMPARE(form->OutputLabel->isVisible(), turning);
    QCOMPARE(form->ErrorCircleImage->isVisible(), !turning);
    const QByteArray saved = GameFolders::Read(folders->data + "Player.txt");
    if (turning) {
        QVERIFY(!messages.empty());
        QCOMPARE(messages.front().second, QString("Solution saved."));
        QCOMPARE(saved.count('\n'), 1);
    } else {
        QVERIFY(messages.empty());
        QVERIFY(saved.isEmpty());
    }
}

// The congratulation lies over the tray's top row: it shows, but the pieces under it still take the pointer, and
// New game puts it away.
void PlayTest::theLabelsOfASolveNeverTakeThePointer()
{
    SeatAllBut(FindSolution([](const Solution &) { return true; }), 0);
    QVERIFY(form->OutputLabel->isVisible() && form->DateLabel->isVisible());
    form->NewGameButton->click();
    QVERIFY(!form->OutputLabel->isVisible() && !form->DateLabel->isVisible());

    form->OutputLabel->show();
    form->DateLabel->show();
    const QPoint under_output = ViewPoint(3, {100, 100});
    const QPoint under_date = ViewPoint(1, {100, 170});
    QVERIFY(form->OutputLabel->geometry().contains(under_output));
    QVERIFY(form->DateLabel->geometry().contains(under_date));
    Press(under_output);
    QCOMPARE(form->board().current_piece, 3);
    Release(under_output);
    FinishAnimations();
    form->DateLabel->show();
    Press(under_date);
    QCOMPARE(form->board().current_piece, 1);
    QVERIFY(form->drag().turning_by_drag);
    Release(under_date);
    FinishAnimations();
}

// After New game, and after the slideshow has laid a board out, every piece shows the turn and mirror the board
// state gives it, and no piece keeps the centre mark.
void PlayTest::newGameShowsEveryPieceAsItIs()
{
    TurnBy(4, 60);
    FinishAnimations();
    Drag(9, {100, 100}, {900, 350});
    form->FlipButton->click();
    form->NewGameButton->click();
    for (int p = 1; p <= 13; ++p)
        QVERIFY2(ShowsItsState(p), qPrintable(QStringLiteral("piece %1 after New game").arg(p)));

    const Solution shown = FindSolution([](const Solution &s) { return s.piece_is_flipped[8]; });
    GameFolders::Write(folders->data + "Player.txt", SolutionRecord(shown).toUtf8() + "\n");
    TurnBy(5, -120);
    FinishAnimations();
    form->ShowSavedSolutionsButton->click();
    for (int p = 1; p <= 13; ++p)
        QVERIFY2(ShowsItsState(p), qPrintable(QStringLiteral("piece %1 on the slideshow's title").arg(p)));
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    for (int p = 1; p <= 13; ++p)
        QVERIFY2(ShowsItsState(p), qPrintable(QStringLiteral("piece %1 in the slideshow").arg(p)));
}

void PlayTest::theSlideshowDrawsTheNextBoardAhead_data()
{
    QTest::addColumn<QString>("meanwhile");  // what happens between reading ahead and the step
    QTest::newRow("nothing") << "";
    QTest::newRow("another copy rewrote the file") << "rewritten";
    QTest::newRow("the player steps back") << "back";
}

// While a board of the slideshow rests, the pieces the next one turns or mirrors anew are drawn ahead, and the step
// shows them. Whatever board the step shows instead (the file changed, or the player stepped back), every piece
// shows its own state.
void PlayTest::theSlideshowDrawsTheNextBoardAhead()
{
    QFETCH(QString, meanwhile);
    static const std::vector<Solution> all = Solver().AllSolutions();
    const auto line = [](const Solution &s) { return SolutionRecord(s).toUtf8() + ";\"2024-03-07   09:05\"\n"; };
    GameFolders::Write(folders->data + "Player.txt", line(all[10]) + line(all[2000]) + line(all[5000]));
    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    form->SlideshowReadAheadTimerTimer();
    std::vector<int> ahead;
    for (int p = 1; p <= 13; ++p)
        if (form->PieceDrawnAhead(p))
            ahead.push_back(p);
    QVERIFY(!ahead.empty());
    const QString next_counter = SlideshowCounter(1, 3);
    QVERIFY(form->OutputLabel->DrawnAhead(next_counter));
    if (meanwhile == "rewritten")
        GameFolders::Write(folders->data + "Player.txt", line(all[10]) + line(all[7000]) + line(all[5000]));
    form->StepSlideshow(meanwhile == "back" ? -1 : +1);
    for (int p = 1; p <= 13; ++p)
        QVERIFY2(ShowsItsState(p), qPrintable(QStringLiteral("piece %1").arg(p)));
    if (meanwhile.isEmpty())
        for (int p : ahead)
            QVERIFY2(!form->PieceDrawnAhead(p), qPrintable(QStringLiteral("piece %1 drawn again").arg(p)));
    form->ShowSavedSolutionsButton->click();  // the slideshow ends: nothing drawn ahead is kept
    for (int p = 1; p <= 13; ++p)
        QVERIFY(!form->PieceDrawnAhead(p));
    QVERIFY(!form->OutputLabel->DrawnAhead(next_counter));
}

void PlayTest::aFlipOrTurnThatSolvesIsDrawn_data()
{
    QTest::addColumn<bool>("by_flip");
    QTest::newRow("Flip completes the board") << true;
    QTest::newRow("a turn completes the board") << false;
}

void PlayTest::aFlipOrTurnThatSolvesIsDrawn()
{
    QFETCH(bool, by_flip);
    const int piece = by_flip ? 8 : 5;
    const Solution solution = by_flip ? FindSolution([](const Solution &s) { return s.piece_is_flipped[8]; })
                                      : TurnedAndNeeded(5);
    const int slot = solution.piece_slot_address[piece];
    SeatAllBut(solution, piece);
    Drag(piece, {100, 100}, {slot_left(slot), slot_top(slot)});
    FinishAnimations();
    if (solution.piece_angle[piece] != 0) {
        TurnBy(piece, ShortestTurn(solution.piece_angle[piece]));
        FinishAnimations();
    }
    if (by_flip) {
        QVERIFY(!form->OutputLabel->isVisible());
        form->FlipButton->click();
    }
    QVERIFY(form->OutputLabel->isVisible());
    QVERIFY(ShowsItsState(piece));
}

// A solve at the end of a turn shows a stamp of its own, and the stamp is emptied right after, while the label
// keeps showing it: turning piece 1 (six spikes) on a solved board solves it again at the new time.
void PlayTest::aTurnThatSolvesShowsItsOwnStamp()
{
    SeatAllBut(FindSolution([](const Solution &) { return true; }), 0);
    QCOMPARE(form->DateLabel->text(), QString("2024-03-07   09:05"));
    form->clock = [] { return QDateTime(QDate(2025, 11, 30), QTime(23, 59)); };
    TurnBy(1, 60);
    FinishAnimations();
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(form->DateLabel->text(), QString("2025-11-30   23:59"));
    QVERIFY(form->puzzle().solved_stamp.empty());
}

void PlayTest::aPieceLetGoOutsideTheWindowComesBack_data()
{
    QTest::addColumn<QPoint>("let_go_at");  // the view's Left and Top when the pointer lets go
    QTest::newRow("past the bottom right corner") << QPoint(1400, 820);
    QTest::newRow("past the left edge") << QPoint(-150, 300);
    QTest::newRow("above the top") << QPoint(600, -170);
    QTest::newRow("half past the right edge") << QPoint(1340, 400);
    QTest::newRow("above the top, by the player selector") << QPoint(1300, -170);
    QTest::newRow("past the right edge, by the buttons") << QPoint(1380, 250);
    QTest::newRow("above the top, by the left of the selector") << QPoint(620, -120);
}

// Wherever a piece is let go, it ends wholly inside the window, where it can be picked up again, and clear of
// the controls beside the board.
void PlayTest::aPieceLetGoOutsideTheWindowComesBack()
{
    QFETCH(QPoint, let_go_at);
    Drag(6, {100, 100}, let_go_at);
    FinishAnimations();
    QVERIFY(form->rect().contains(form->Piece(6)->geometry()));
    for (QWidget *control : std::initializer_list<QWidget *>{
             form->PlayerSelectComboBox, form->FlipButton, form->NewGameButton, form->ShowSavedSolutionsButton,
             form->HelpButton, form->UndoButton, form->RedoButton, form->HintButton, form->ProgressLabel,
             form->PossibleLabel})
        QVERIFY2(!form->Piece(6)->geometry().intersects(control->geometry()), qPrintable(control->objectName()));
    QCOMPARE(form->board().piece_slot_address[6], 0);
    const QPoint before = form->Piece(6)->pos();
    Drag(6, {100, 100}, before + QPoint(-20, -20));
    QCOMPARE(form->Piece(6)->pos(), before + QPoint(-20, -20));
}

// Piece views are squares that overlap; a press goes to the piece whose drawn body is under the pointer, and
// where no body is, to whatever lies below.
void PlayTest::aPressBelongsToTheBodyUnderThePointer()
{
    Drag(1, {100, 100}, {slot_left(7), slot_top(7)});
    FinishAnimations();
    Drag(12, {100, 100}, {slot_left(6), slot_top(6)});
    FinishAnimations();
    // On piece 1's rim, inside the square of piece 12, which lies on top but shows nothing there.
    const QPoint rim_of_1(slot_centre_x(7) - 57, slot_centre_y(7));
    QCOMPARE(qAlpha(form->Piece(12)->Picture().pixel(rim_of_1 - form->Piece(12)->pos())), 0);
    Press(rim_of_1);
    QCOMPARE(form->board().current_piece, 1);
    QVERIFY(form->drag().turning_by_drag);
    Release(rim_of_1);
    FinishAnimations();

    // Bare ground in the corner of a piece's square is not the piece.
    const QPoint corner_of_13 = ViewPoint(13, {8, 8});
    Press(corner_of_13);
    QCOMPARE(form->board().current_piece, 1);
    Release(corner_of_13);

    // A piece lying over the Flip button leaves the button's visible part to the button.
    Drag(9, {100, 100}, {700, 150});
    QCOMPARE(form->board().current_piece, 9);
    const QPoint on_flip(890, 246);
    QVERIFY(form->FlipButton->geometry().contains(on_flip));
    QCOMPARE(qAlpha(form->Piece(9)->Picture().pixel(on_flip - form->Piece(9)->pos())), 0);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, on_flip);
    QVERIFY(form->board().piece_is_flipped[9]);
}

void PlayTest::landingPicksTheNearestSlotInReach_data()
{
    QTest::addColumn<QPoint>("let_go_at");
    QTest::addColumn<int>("slot");
    QTest::newRow("51 from slot 2, 85 from slot 1") << QPoint(slot_left(2) - 51, slot_top(2)) << 2;
    QTest::newRow("68 from slots 1 and 2: the lower number") << QPoint(slot_left(1) + 68, slot_top(1)) << 1;
    QTest::newRow("Left 350, Top 200: slot 12 before slots 7 and 8") << QPoint(350, 200) << 12;
    QTest::newRow("99 right of slot 4 is in reach") << QPoint(slot_left(4) + 99, slot_top(4)) << 4;
    QTest::newRow("100 right of slot 4 is not") << QPoint(slot_left(4) + 100, slot_top(4)) << 0;
    QTest::newRow("100 below slot 10 is not") << QPoint(slot_left(10), slot_top(10) + 100) << 0;
}

void PlayTest::landingPicksTheNearestSlotInReach()
{
    QFETCH(QPoint, let_go_at);
    QFETCH(int, slot);
    Drag(5, {100, 100}, let_go_at);
    QCOMPARE(form->board().current_slot, slot);
    QCOMPARE(form->board().piece_slot_address[5], slot);
    FinishAnimations();
}

// Adding a player with the name box, then the slideshow of another: its keys still steer it.
void PlayTest::slideshowKeysWorkAfterTheNameBoxWasUsed()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    QByteArray lines;
    for (std::size_t i = 0; i < 3; ++i)
        lines += SolutionRecord(all[i * 100]).toUtf8() + "\n";
    Restart({{"puzzle_game_players.txt", "0\nTamsilde\n"}, {"Tamsilde.txt", lines}});
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->PlayerNameEdit->geometry().center());
    QTest::keyClicks(form->PlayerNameEdit, "Zed");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->AddDeletePlayerButton->geometry().center());
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Zed"));
    form->PlayerSelectComboBox->showPopup();  // Tamsilde, chosen from the open list
    QAbstractItemView *list = form->PlayerSelectComboBox->view();
    QTRY_VERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(3, 0)).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Tamsilde"));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->ShowSavedSolutionsButton->geometry().center());
    form->SlideshowTitlePauseTimerTimer();
    QVERIFY(form->slideshow_running());

    Key(Qt::Key_Space);
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    Key(Qt::Key_Right);
    QCOMPARE(form->slideshow_index(), 0);
    Key(Qt::Key_Right);
    QCOMPARE(form->slideshow_index(), 1);
    Key(Qt::Key_Left);
    QCOMPARE(form->slideshow_index(), 0);
    const bool shown = form->DebugLabel->isVisible();
    Key(Qt::Key_D);
    QCOMPARE(form->DebugLabel->isVisible(), !shown);
    Key(Qt::Key_Space);
    QVERIFY(form->ShowSolutionsTimer->isActive());
}

// The name box is ready for typing when it appears, and Return presses its button.
void PlayTest::theNameBoxTakesTheFocusAndReturn()
{
    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    QCOMPARE(form->focusWidget(), form->PlayerNameEdit);
    for (char c : QByteArray("Ann"))
        QTest::keyClick(form->windowHandle(), c);
    Key(Qt::Key_Return);
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Ann"));
    QCOMPARE(GameFolders::Read(folders->data + "puzzle_game_players.txt"), QByteArray("1\nAnn\n"));

    form->PlayerSelectComboBox->setCurrentIndex(1);
    form->PlayerSelectComboBoxChange();
    QCOMPARE(form->focusWidget(), form->PlayerNameEdit);
    for (char c : QByteArray("Ann"))
        QTest::keyClick(form->windowHandle(), c);
    Key(Qt::Key_Enter);
    QCOMPARE(GameFolders::Read(folders->data + "puzzle_game_players.txt"), QByteArray("0\n"));
    QVERIFY(messages.back().second.startsWith("Player Ann deleted."));
}

// ---- What a player sees of a press, a glide, Flip, the marker and the slideshow's guards ----

namespace {

// The closed hand as a cursor shows it: the closed hand's picture.
bool IsClosedHand(const QCursor &cursor)
{
    const QImage picture = QImage(":/HAND_GRABBER_FIST").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == picture;
}

} // namespace

void PlayTest::aPressTakesThePiece()
{
    const QPoint on_3 = ViewPoint(3, {100, 100});
    Press(on_3);
    Release(on_3);
    FinishAnimations();
    const QPoint on_4 = ViewPoint(4, {100, 100});
    Press(on_4);
    QVERIFY(IsClosedHand(form->Piece(4)->cursor()));
    QVERIFY(!IsClosedHand(form->Piece(3)->cursor()));
    const QObjectList stack = form->children();
    for (int p = 1; p <= 13; ++p)
        if (p != 4)
            QVERIFY(stack.indexOf(form->Piece(4)) > stack.indexOf(form->Piece(p)));
    QVERIFY(stack.indexOf(form->Piece(4)) > stack.indexOf(form->AddDeletePlayerButton));
    QVERIFY(stack.indexOf(form->Piece(4)) < stack.indexOf(form->PlayerSelectComboBox));
    // The centre mark has moved from piece 3 to piece 4.
    QCOMPARE(QColor(form->Piece(4)->Picture().pixel(100, 100)), QColor(Qt::white));
    QCOMPARE(QColor(form->Piece(3)->Picture().pixel(100, 100)), QColor(0, 0, 255));
    Release(on_4);
    QVERIFY(!IsClosedHand(form->Piece(4)->cursor()));
    FinishAnimations();
}

// A glide of 5 pixels steps half a pixel a tick: halves go to the even neighbour.
void PlayTest::glidePositionsRoundHalvesToEven()
{
    Drag(2, {100, 100}, {slot_left(1) + 5, slot_top(1)});
    QCOMPARE(form->board().current_slot, 1);
    const int expected_left[] = {92, 92, 92, 91, 88};
    for (int left : expected_left) {
        QVERIFY(form->MoveToNearestSlotAnimationTimer->isActive());
        form->MoveToNearestSlotAnimationTimerTimer();
        QCOMPARE(form->Piece(2)->pos(), QPoint(left, slot_top(1)));
    }
    QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
}

void PlayTest::flipHidesTheMarkerForALoosePiece()
{
    Drag(9, {100, 100}, {900, 350});
    form->ErrorCircleImage->show();
    form->FlipButton->click();
    QVERIFY(!form->ErrorCircleImage->isVisible());
    QVERIFY(form->board().piece_is_flipped[9]);
}

void PlayTest::aPressOnTheMarkerHidesIt()
{
    form->ErrorCircleImage->move(ErrorCirclePlace(7, 2).x, ErrorCirclePlace(7, 2).y);
    form->ErrorCircleImage->show();
    form->ErrorCircleImage->raise();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->ErrorCircleImage->geometry().center());
    QVERIFY(!form->ErrorCircleImage->isVisible());
}

// While the slideshow runs the pieces ignore the pointer, Flip does nothing even with a current piece, and D
// still shows the diagnostics.
void PlayTest::theSlideshowHoldsThePieces()
{
    const Solution any = FindSolution([](const Solution &) { return true; });
    GameFolders::Write(folders->data + "Player.txt", SolutionRecord(any).toUtf8() + "\n");
    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    QVERIFY(form->slideshow_running());

    const QPoint place = form->Piece(5)->pos();
    const QPoint grip = ViewPoint(5, {100, 100});
    Press(grip);
    QVERIFY(!IsClosedHand(form->Piece(5)->cursor()));
    MoveTo(grip + QPoint(80, 40));
    Release(grip + QPoint(80, 40));
    QCOMPARE(form->Piece(5)->pos(), place);
    QCOMPARE(form->board().current_piece, 0);

    ChangeBoard(*form, [](BoardState &board) { board.current_piece = 5; });
    const bool flipped = form->board().piece_is_flipped[5];
    form->FlipButtonClick();
    QCOMPARE(form->board().piece_is_flipped[5], flipped);

    const bool shown = form->DebugLabel->isVisible();
    Key(Qt::Key_D);
    QCOMPARE(form->DebugLabel->isVisible(), !shown);
}

void PlayTest::keysWhileARimTurnsThePieceKeepItInHand_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("then");   // degrees the rim is swept on after the keys, clockwise on screen
    QTest::addColumn<int>("angle");  // where the piece comes to rest, as a multiple of 60 from 0 to 300
    // The rim swept 40 degrees clockwise on screen, then the keys: a plain piece at 55 without keys.
    QTest::newRow("L") << false << "L" << 15 << 0;
    QTest::newRow("R") << false << "R" << 15 << 120;
    QTest::newRow("F") << false << "F" << 15 << 0;
    QTest::newRow("L eight times, more than a whole turn") << false << "LLLLLLLL" << 15 << 300;
    QTest::newRow("L eight times, let go at once") << false << "LLLLLLLL" << 0 << 300;
    QTest::newRow("R eight times on a mirrored piece") << true << "RRRRRRRR" << 15 << 180;
    QTest::newRow("F, then L seven times") << false << "FLLLLLLL" << 15 << 60;
}

// R, L and F pressed while the pointer turns a piece by its rim act on the piece in hand, and the pointer goes on
// turning it from where it then shows, without a jump; the piece comes to rest as it was last shown, drawn as its
// state says, and the kept board file reads back as the board in play.
void PlayTest::keysWhileARimTurnsThePieceKeepItInHand()
{
    QFETCH(bool, mirrored);
    QFETCH(QString, keys);
    QFETCH(int, then);
    QFETCH(int, angle);
    constexpr int piece = 5;
    Drag(piece, {100, 100}, {slot_left(7), slot_top(7)});  // a move: the board is kept from here on
    FinishAnimations();
    if (mirrored)
        form->FlipButtonClick();
    const QPointF centre(measure_centre, measure_centre);
    const double grip = std::atan2(rim_grip.y(), rim_grip.x()), radius = std::hypot(rim_grip.x(), rim_grip.y());
    const auto rim_at = [&](double degrees) {
        const double a = grip + qDegreesToRadians(degrees);
        return ViewPoint(piece, centre + QPointF(radius * std::cos(a), radius * std::sin(a)));
    };
    Press(rim_at(0));
    MoveTo(rim_at(20));
    MoveTo(rim_at(40));
    QVERIFY(form->drag().turning_by_drag);
    bool flipped = mirrored;
    for (QChar key : keys) {
        Key(Qt::Key(key.unicode()));
        flipped = flipped != (key == 'F');
    }
    QCOMPARE(form->drag().held_piece, piece);
    QCOMPARE(form->board().piece_is_flipped[piece], flipped);
    if (then) {
        const int before = form->turn_angle();
        MoveTo(rim_at(40 + then));
        const int turned = ((form->turn_angle() - before) % 360 + 540) % 360 - 180;  // the shortest way round
        QVERIFY2(std::abs(turned - (flipped ? -then : then)) <= 1, qPrintable(QString::number(turned)));
    }
    Release(last_pointer);
    FinishAnimations();

    QCOMPARE(form->board().piece_is_flipped[piece], flipped);
    QCOMPARE((form->board().piece_angle[piece] % 360 + 360) % 360, angle);
    QVERIFY(ShowsItsState(piece));
    form->keeper().Settle();  // the board on its way to the disk written
    const BoardFileRead kept = ReadBoardFile(BoardFilePath(folders->data, "Player.txt"));
    QVERIFY2(kept.outcome == BoardFileRead::Outcome::Read, qPrintable(kept.message));
    QVERIFY(SameBoard(kept.play.boards[kept.play.at].board, form->board()));
    QVERIFY(messages.empty());
}

QTEST_MAIN(PlayTest)
#include "test_play.moc"
