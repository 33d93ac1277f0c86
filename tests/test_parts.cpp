// SPDX-License-Identifier: GPL-3.0-or-later
// The parts that play the game, with no window: the board in play and its history, the glide and the turn, and
// the pointer and the keys turned into moves, what the game knows, and the players. The piece views are a table of
// places.
#include "game_folders.h"
#include "model/solver.h"
#include "store/solutions.h"
#include "ui/knowledge.h"
#include "ui/piece_motion.h"
#include "ui/play_input.h"
#include "ui/play_session.h"
#include "ui/players_panel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

using namespace tessaloop;

namespace {

// The views as places in a table, laid out from the board as the window lays its views out.
class TableStage : public PieceStage {
public:
    std::array<Point, piece_count + 1> places{};
    int held = 0;

    Point ViewPlace(int piece) const override { return places[piece]; }
    void PutView(int piece, Point place) override { places[piece] = place; }
    void Refresh(int) override {}
    void Hold(int piece) override { held = piece; }
    void LetGo(int piece) override
    {
        if (held == piece)
            held = 0;
    }
};

// The session, the motion and the input joined as the window joins them, saving into a folder of their own.
struct Parts {
    QTemporaryDir folder;
    PlaySession session;
    TableStage stage;
    QTimer glide, turn;
    PieceMotion motion{session, stage, &glide, &turn};
    PlayInput input{session, motion, stage};
    QStringList messages;

    Parts()
    {
        session.clock = [] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); };
        session.SetSolutionsFile(SolutionsFile());
        QObject::connect(&session, &PlaySession::boardShown, [this](int moving) {
            for (int p = 1; p <= piece_count; ++p)
                if (p != moving)
                    stage.places[p] = session.board().piece_place[p];
        });
        QObject::connect(&session, &PlaySession::message,
                         [this](MessageKind, const QString &text) { messages.push_back(text); });
        session.ReturnAllPiecesHome();
        session.StartFreshHistory();
    }

    QString SolutionsFile() const { return folder.filePath("Player.txt"); }
    int SavedLines() const
    {
        QFile file(SolutionsFile());
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    }
    const BoardState &board() const { return session.board(); }

    // A drag by the piece's middle, its view's corner carried to `to`, in a few moves.
    void Drag(int piece, Point to)
    {
        const Point from = stage.places[piece];
        input.Press(piece, {100, 100});
        for (int step = 1; step <= 4; ++step) {
            const Point corner{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4};
            input.Move(piece, {corner.x - stage.places[piece].x + 100, corner.y - stage.places[piece].y + 100}, true);
        }
        input.Release(piece);
    }
    void FinishMotion()
    {
        for (int tick = 0; tick < 400 && glide.isActive(); ++tick)
            motion.GlideTick();
        for (int tick = 0; tick < 400 && turn.isActive(); ++tick)
            motion.TurnTick();
    }
    // The board put straight into the state given, as undo puts it.
    void Show(const BoardState &board) { session.ShowBoard({board, {}}); }
};

Point SlotPlace(int slot) { return {slot_left(slot), slot_top(slot)}; }
QPoint Q(Point p) { return {p.x, p.y}; }

const std::vector<Solution> &AllSolutions()
{
    static const std::vector<Solution> all = Solver().AllSolutions();
    return all;
}

// Every piece of the solution but `left_out` seated straight into its slot.
BoardState AllBut(const BoardState &start, const Solution &solution, int left_out)
{
    BoardState board = start;
    for (int p = 1; p <= piece_count; ++p) {
        const int slot = solution.piece_slot_address[p];
        if (p == left_out)
            continue;
        board.slot_content[slot] = p;
        board.piece_slot_address[p] = slot;
        board.piece_place[p] = SlotPlace(slot);
        board.piece_angle[p] = solution.piece_angle[p];
        board.piece_is_flipped[p] = solution.piece_is_flipped[p];
        board.slot_spikes.set_row(slot, PlacedSpikes(board, p));
    }
    return board;
}

// The key that chooses each slot: the digits 1 to 9, 0 for 10, then 1 and 1, 2 or 3.
QList<int> SlotKeys(int slot)
{
    if (slot <= 9)
        return {Qt::Key_0 + slot};
    if (slot == 10)
        return {Qt::Key_0};
    return {Qt::Key_1, Qt::Key_0 + slot - 10};
}

} // namespace

class PartsTest : public QObject {
    Q_OBJECT

private slots:
    // The board in play and its motion.
    void aDropGlidesAlongItsPathAndIsSeatedAtTheEnd();
    void glidePositionsRoundHalvesToEven();
    void aDropOnAnOccupiedSlotSendsTheOccupantHome();
    void aPressDuringAGlideTakesThePieceWhereItRests();
    void theTurnTable_data();
    void theTurnTable();
    void aSolveInsideAMotionTickIsSafe_data();
    void aSolveInsideAMotionTickIsSafe();
    void undoOfNewGameAfterASolveSavesNothing();
    void theBoardAndItsHistoryAreKeptAndPutBack();
    void movesAndTimeCountTowardASolve();
    void aBoardLaidOutIsUndoneWithTheCountsBeforeIt_data();
    void aBoardLaidOutIsUndoneWithTheCountsBeforeIt();

    // The pointer and the keys.
    void thePressDistanceDecidesBetweenCarryAndTurn_data();
    void thePressDistanceDecidesBetweenCarryAndTurn();
    void aMirroredPieceTurnsAsItLooks_data();
    void aMirroredPieceTurnsAsItLooks();
    void onlyThePrimaryButtonAloneCarries();
    void theDigitsChooseASlot_data();
    void theDigitsChooseASlot();
    void tabGoesRoundThePieces();
    void aWholeSolutionByKeys();

    // Beside the board.
    void theKnowledgeCountsTheChosenFileAndTheLastSave();
    void thePlayersAreAddedChosenAndDeleted();
};

void PartsTest::aDropGlidesAlongItsPathAndIsSeatedAtTheEnd()
{
    Parts parts;
    QSignalSpy rests(&parts.motion, &PieceMotion::cameToRest);
    parts.Drag(1, {350, 190});
    QCOMPARE(parts.board().current_slot, 7);
    QCOMPARE(parts.board().slot_content[7], 1);
    QCOMPARE(parts.board().slot_spikes.row(7), Corners{});  // registered, seated only when it comes to rest
    const QPoint path[] = {{344, 186}, {338, 182}, {333, 178}, {327, 174}, {321, 170},
                           {315, 166}, {309, 162}, {304, 158}, {298, 154}, {292, 150}};
    for (const QPoint &at : path) {
        QVERIFY(parts.glide.isActive());
        parts.motion.GlideTick();
        QCOMPARE(Q(parts.stage.places[1]), at);
    }
    QVERIFY(!parts.glide.isActive());
    QCOMPARE(parts.board().slot_spikes.row(7), piece_spikes(1));
    QCOMPARE(rests.count(), 1);
    QCOMPARE(rests[0][0].toInt(), 1);
    QCOMPARE(parts.session.history()->count(), 1);
    QVERIFY(!parts.session.gesture_open());
}

// From five units right of slot 7, half a unit a tick: halves go to the even place, and within 3 units it arrives.
void PartsTest::glidePositionsRoundHalvesToEven()
{
    Parts parts;
    parts.Drag(4, {slot_left(7) + 5, slot_top(7)});
    QList<int> lefts;
    while (parts.glide.isActive()) {
        parts.motion.GlideTick();
        lefts.push_back(parts.stage.places[4].x);
    }
    QCOMPARE(lefts, (QList<int>{296, 296, 296, 295, 292}));
}

void PartsTest::aDropOnAnOccupiedSlotSendsTheOccupantHome()
{
    Parts parts;
    parts.Drag(3, SlotPlace(11));
    parts.FinishMotion();
    parts.Drag(8, {slot_left(11) + 20, slot_top(11) - 10});
    QCOMPARE(parts.board().slot_content[11], 8);
    QCOMPARE(parts.board().piece_slot_address[3], 0);
    QCOMPARE(Q(parts.stage.places[3]), Q(home_place(3)));  // at once, with no glide of its own
    parts.FinishMotion();
    QCOMPARE(parts.board().slot_spikes.row(11), piece_spikes(8));
    QCOMPARE(parts.session.history()->count(), 2);
    parts.input.Undo();
    QCOMPARE(parts.board().slot_content[11], 3);
    QCOMPARE(Q(parts.stage.places[3]), Q(SlotPlace(11)));
    QCOMPARE(Q(parts.stage.places[8]), Q(home_place(8)));
}

// The gliding piece is seated first; the press then measures from where the pressed view stands, to the unit.
void PartsTest::aPressDuringAGlideTakesThePieceWhereItRests()
{
    Parts parts;
    parts.Drag(12, {slot_left(5) + 40, slot_top(5) + 40});
    parts.motion.GlideTick();
    parts.motion.GlideTick();
    parts.input.Press(12, {60, 60});  // the gliding piece itself, its middle under the pointer as it now shows
    QVERIFY(!parts.glide.isActive());
    QCOMPARE(Q(parts.stage.places[12]), Q(SlotPlace(5)));
    QCOMPARE(parts.board().slot_spikes.row(5), piece_spikes(12));
    QCOMPARE(parts.input.drag().grab_offset_x, 60);
    QCOMPARE(parts.input.drag().grab_offset_y, 60);
    QCOMPARE(parts.board().current_piece, 12);
    parts.input.Release(12);
    QCOMPARE(parts.session.history()->count(), 1);  // a press and release that moved nothing is no step
}

void PartsTest::theTurnTable_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ending_tick");
    QTest::newRow("50 to 60") << 50 << 60 << 1 << 2;
    QTest::newRow("70 to 60") << 70 << 60 << -1 << 2;
    QTest::newRow("10 to 0") << 10 << 0 << -1 << 2;
    QTest::newRow("-10 to 0 wraps") << -10 << 0 << -1 << 1;
    QTest::newRow("30 to 0") << 30 << 0 << -1 << 2;
    QTest::newRow("350 to 360") << 350 << 360 << 1 << 2;
    QTest::newRow("359 to 360 wraps") << 359 << 360 << 1 << 1;
    QTest::newRow("-170 to -180 wraps") << -170 << -180 << -1 << 1;
    QTest::newRow("120 to 120") << 120 << 120 << -1 << 1;
}

// A piece in slot 2 released at `start` and turning to `target`: shown at the target from the first tick, seated
// there at the end, one step of the history.
void PartsTest::theTurnTable()
{
    QFETCH(int, start);
    QFETCH(int, target);
    QFETCH(int, step);
    QFETCH(int, ending_tick);
    Parts parts;
    parts.Drag(3, SlotPlace(2));
    parts.FinishMotion();
    parts.session.BeginGesture();
    parts.session.Apply(Turn{3, target});
    parts.motion.StartTurn(start, target);
    QCOMPARE(parts.session.turn_angle(), start);
    QCOMPARE(parts.motion.state().turn_step, step);
    int tick = 0;
    while (parts.turn.isActive() && tick < 5) {
        parts.motion.TurnTick();
        ++tick;
        QCOMPARE(parts.session.turn_angle(), target);
    }
    QCOMPARE(tick, ending_tick);
    QCOMPARE(parts.board().piece_angle[3], target);
    QCOMPARE(parts.board().slot_spikes.row(2), PlacedSpikes(3, target, false));
    QCOMPARE(parts.session.history()->count(), target == 0 ? 1 : 2);  // a turn that changed nothing is no step
}

void PartsTest::aSolveInsideAMotionTickIsSafe_data()
{
    QTest::addColumn<bool>("by_turn");
    QTest::newRow("the last piece glides in") << false;
    QTest::newRow("the last piece turns into place") << true;
}

// The last piece's motion solves the board inside its own tick: seating, saving, the canonical form and the views
// all run while the motion ticks. A part that asks the motion to finish then (as a press would) changes nothing.
void PartsTest::aSolveInsideAMotionTickIsSafe()
{
    QFETCH(bool, by_turn);
    Parts parts;
    const Solution solution = *std::find_if(AllSolutions().begin(), AllSolutions().end(), [](const Solution &s) {
        return s.piece_angle[5] % 360 != 0 && !s.piece_is_flipped[5];
    });
    BoardState board = AllBut(parts.board(), solution, 5);
    if (by_turn) {  // piece 5 in its slot, unturned
        const int slot = solution.piece_slot_address[5];
        board.slot_content[slot] = 5;
        board.piece_slot_address[5] = slot;
        board.piece_place[5] = SlotPlace(slot);
        board.slot_spikes.set_row(slot, PlacedSpikes(board, 5));
    }
    parts.Show(board);
    parts.session.StartFreshHistory();
    QSignalSpy rests(&parts.motion, &PieceMotion::cameToRest);
    int finishes_asked = 0;
    QObject::connect(&parts.session, &PlaySession::solveRecognised, [&] {
        parts.motion.Finish();
        ++finishes_asked;
    });

    if (by_turn)
        parts.input.PlayMove(Turn{5, solution.piece_angle[5]});
    else
        parts.input.PlayMove(Place{5, solution.piece_slot_address[5], solution.piece_angle[5], false});
    parts.FinishMotion();

    QCOMPARE(finishes_asked, 1);
    QCOMPARE(rests.count(), 1);
    QVERIFY(!parts.glide.isActive() && !parts.turn.isActive());
    QCOMPARE(parts.SavedLines(), 1);
    QCOMPARE(parts.messages, QStringList{"Solution saved."});
    QCOMPARE(parts.board().current_piece, 0);
    QCOMPARE(QString::fromStdString(parts.session.puzzle().shown_stamp), QString("2026-12-15   10:00"));
    for (int p = 1; p <= piece_count; ++p)
        QCOMPARE(Q(parts.stage.places[p]), Q(parts.board().piece_place[p]));
    QCOMPARE(parts.session.history()->count(), 1);
    parts.input.Undo();
    QCOMPARE(parts.board().piece_slot_address[5], by_turn ? solution.piece_slot_address[5] : 0);
}

// A solved board cleared by New game comes back with its stamp, and neither undo nor redo saves it again.
void PartsTest::undoOfNewGameAfterASolveSavesNothing()
{
    Parts parts;
    const Solution &solution = AllSolutions()[42];
    for (int p = 1; p <= piece_count; ++p) {
        parts.input.PlayMove(Place{p, solution.piece_slot_address[p], solution.piece_angle[p],
                                   solution.piece_is_flipped[p]});
        parts.FinishMotion();
    }
    QCOMPARE(parts.SavedLines(), 1);
    const BoardState solved = parts.board();
    const std::string stamp = parts.session.puzzle().solved_stamp;
    QVERIFY(!stamp.empty());

    parts.input.NewGame();
    QCOMPARE(parts.board().piece_slot_address[1], 0);
    parts.input.Undo();
    QVERIFY(SameBoard(parts.board(), solved));
    QCOMPARE(parts.session.puzzle().solved_stamp, stamp);
    parts.input.Redo();
    QCOMPARE(parts.board().piece_slot_address[1], 0);
    parts.input.Undo();
    QCOMPARE(parts.SavedLines(), 1);
    QCOMPARE(parts.messages, QStringList{"Solution saved."});
    for (int step = 0; step < piece_count; ++step)
        parts.input.Undo();
    QVERIFY(SameBoard(parts.board(), Parts().board()));  // all the way back: the empty board
}

// The board in play and its history as plain boards, put back into another session: the same board, the same
// steps to undo and to redo, and a solved board's stamp with no new save.
void PartsTest::theBoardAndItsHistoryAreKeptAndPutBack()
{
    Parts parts;
    const Solution &solution = AllSolutions()[7];
    for (int p = 1; p <= piece_count; ++p) {
        parts.input.PlayMove(Place{p, solution.piece_slot_address[p], solution.piece_angle[p],
                                   solution.piece_is_flipped[p]});
        parts.FinishMotion();
    }
    parts.input.PlayMove(Turn{4, 60});  // the solve taken apart, and a loose piece
    parts.FinishMotion();
    parts.Drag(9, {900, 300});
    parts.FinishMotion();
    parts.input.Undo();  // the drop is what redo brings back
    const KeptPlay kept = parts.session.Kept();
    QCOMPARE(int(kept.boards.size()), 16);
    QCOMPARE(kept.at, 14);
    QVERIFY(SameBoard(kept.boards[14].board, parts.board()));

    Parts again;
    again.session.Restore(kept);
    QVERIFY(SameBoard(again.board(), parts.board()));
    for (int p = 1; p <= piece_count; ++p)
        QCOMPARE(Q(again.stage.places[p]), Q(parts.board().piece_place[p]));
    QCOMPARE(again.session.history()->index(), 14);
    again.input.Redo();
    QCOMPARE(again.board().piece_slot_address[9], 0);
    QCOMPARE(Q(again.board().piece_place[9]), QPoint(900, 300));
    again.input.Undo();
    again.input.Undo();  // back to the solved board: its stamp, and no save
    QCOMPARE(again.session.puzzle().shown_stamp, kept.boards[13].stamp);
    QVERIFY(!kept.boards[13].stamp.empty());
    QCOMPARE(again.SavedLines(), 0);
    QVERIFY(again.messages.isEmpty());
    while (again.session.history()->canUndo())
        again.input.Undo();
    QVERIFY(SameBoard(again.board(), kept.boards[0].board));
}

// From a board's first move to its solve, every step counts as a move (an undo and a redo too) and the time counts
// while the window is active, from when the first move began. The solve says them with its stamp once its step is
// taken; the next count begins with a move from the empty board. A kept play carries them into another session.
void PartsTest::movesAndTimeCountTowardASolve()
{
    Parts parts;
    qint64 now = 5'000'000;
    parts.session.steady_clock = [&now] { return now; };
    std::vector<SolveRecord> solves;
    connect(&parts.session, &PlaySession::solveTimed, [&](const SolveRecord &record) { solves.push_back(record); });
    const Solution &solution = AllSolutions()[11];
    const auto play = [&](int p) {
        parts.input.PlayMove(Place{p, solution.piece_slot_address[p], solution.piece_angle[p],
                                   solution.piece_is_flipped[p]});
        parts.FinishMotion();
    };

    now += 60'000;  // looking at the board before the first move
    QCOMPARE(parts.session.played_ms(), 0);
    parts.input.Press(1, {100, 100});  // the first move begins here, and is a move once it is a step
    now += 2'000;
    parts.input.Release(1);
    parts.FinishMotion();
    QCOMPARE(parts.session.moves(), 0);  // a press without a carry changes nothing
    parts.Drag(1, {900, 300});
    QCOMPARE(parts.session.moves(), 1);
    now += 10'000;
    QCOMPARE(parts.session.played_ms(), 10'000);
    parts.session.SetWindowActive(false);  // minimised, or another window in front
    now += 500'000;
    QCOMPARE(parts.session.played_ms(), 10'000);
    parts.session.SetWindowActive(true);
    now += 5'000;
    QCOMPARE(parts.session.played_ms(), 15'000);
    parts.input.Undo();
    parts.input.Redo();
    parts.input.Redo();  // nothing to redo: no move
    QCOMPARE(parts.session.moves(), 3);

    for (int p = 1; p < piece_count; ++p) {
        play(p);
        now += 1'000;
    }
    QVERIFY(solves.empty());
    play(piece_count);
    QCOMPARE(solves.size(), std::size_t(1));
    QCOMPARE(solves[0].moves, 3 + piece_count);
    QCOMPARE(solves[0].played_ms, 15'000 + 12 * 1'000);
    QCOMPARE(solves[0].stamp, parts.session.puzzle().shown_stamp);
    QVERIFY(!solves[0].stamp.empty());
    QCOMPARE(parts.session.moves(), 0);
    now += 30'000;
    QCOMPARE(parts.session.played_ms(), 0);
    QCOMPARE(parts.session.Kept().moves, 0);  // the solved board is kept with nothing counted

    // A piece lifted from the solved board and put back, undo and redo: no count begins from a board with pieces in
    // its slots, so that no solve is timed that was not played from the empty board.
    const int lifted = solution.piece_slot_address[5] == 1 ? 6 : 5;
    parts.input.PlayMove(SendHome{lifted});
    parts.FinishMotion();
    play(lifted);
    parts.input.Undo();
    parts.input.Redo();
    QCOMPARE(parts.session.moves(), 0);
    QCOMPARE(solves.size(), std::size_t(1));

    parts.input.NewGame();  // the empty board: the next move begins the count
    now += 9'000;
    play(1);
    now += 2'000;
    parts.input.Undo();  // back to the empty board, still counting
    now += 1'000;
    const KeptPlay kept = parts.session.Kept();
    QCOMPARE(kept.moves, 2);
    QCOMPARE(kept.played_ms, 3'000);

    Parts again;
    again.session.steady_clock = [&now] { return now; };
    again.session.Restore(kept);
    now += 4'000;
    QCOMPARE(again.session.moves(), 2);
    QCOMPARE(again.session.played_ms(), 7'000);
    again.input.NewGame();
    QCOMPARE(again.session.moves(), 0);
    QCOMPARE(again.session.Kept().played_ms, 0);
    again.input.Undo();  // from the empty board to the board New game cleared: a move from the empty board
    QCOMPARE(again.session.moves(), 1);
    again.session.StartFreshHistory();
    QCOMPARE(again.session.moves(), 0);
}

void PartsTest::aBoardLaidOutIsUndoneWithTheCountsBeforeIt_data()
{
    QTest::addColumn<bool>("slideshow");
    QTest::newRow("a board of the collection") << false;
    QTest::newRow("the slideshow's last board") << true;
}

// A saved board laid out counts no moves or time toward a solve (none was played on it); its step undone gives back
// the board before it with the moves and time it had, and redone, the laid-out board with none.
void PartsTest::aBoardLaidOutIsUndoneWithTheCountsBeforeIt()
{
    QFETCH(bool, slideshow);
    Parts parts;
    qint64 now = 1'000'000;
    parts.session.steady_clock = [&now] { return now; };
    parts.Drag(1, SlotPlace(1));
    parts.FinishMotion();
    now += 10'000;
    parts.Drag(2, {900, 300});
    parts.FinishMotion();
    now += 5'000;
    const BoardState played = parts.board();
    const SavedLine saved{AllSolutions()[7], true, QStringLiteral("2025-01-02   03:04")};
    if (slideshow) {
        parts.session.LendBoard();
        parts.session.SetSaving(false);
        parts.session.ReturnAllPiecesHome();
        now += 60'000;  // the slideshow's time
        parts.session.LayOutSavedSolution(saved);
        parts.session.SetSaving(true);
        parts.session.TakeBoardBack();
    } else {
        parts.session.LayOutFound(saved);
    }
    QCOMPARE(parts.session.moves(), 0);
    now += 20'000;
    QCOMPARE(parts.session.played_ms(), 0);
    QCOMPARE(parts.session.history()->count(), 3);

    parts.input.Undo();
    QVERIFY(SameBoard(parts.board(), played));
    QCOMPARE(parts.session.moves(), 2);
    QCOMPARE(parts.session.played_ms(), 15'000);
    now += 1'000;
    QCOMPARE(parts.session.Kept().played_ms, 16'000);
    parts.input.Redo();
    QCOMPARE(parts.session.moves(), 0);
    QCOMPARE(parts.session.played_ms(), 0);
    QCOMPARE(parts.SavedLines(), 0);
}

void PartsTest::thePressDistanceDecidesBetweenCarryAndTurn_data()
{
    QTest::addColumn<int>("distance");  // from the piece's centre, measured from 7 units right of and below it
    QTest::addColumn<bool>("turns");
    QTest::newRow("at the centre") << 0 << false;
    QTest::newRow("50 units out: carries") << 50 << false;
    QTest::newRow("51 units out: turns") << 51 << true;
    QTest::newRow("on the rim") << 90 << true;
}

void PartsTest::thePressDistanceDecidesBetweenCarryAndTurn()
{
    QFETCH(int, distance);
    QFETCH(bool, turns);
    Parts parts;
    const Point home = parts.stage.places[6];
    parts.input.Press(6, {107 + distance, 107});
    QCOMPARE(parts.input.drag().turning_by_drag, turns);
    QCOMPARE(parts.stage.held, 6);
    parts.input.Move(6, {107 + distance, 107 + 40}, true);
    if (turns)
        QVERIFY(parts.session.turn_angle() != 0);
    else
        QCOMPARE(Q(parts.stage.places[6]), QPoint(home.x, home.y + 40));
    parts.input.Release(6);
    QCOMPARE(parts.stage.held, 0);
}

void PartsTest::aMirroredPieceTurnsAsItLooks_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<int>("angle");
    QTest::newRow("plain: a quarter clockwise on screen goes to 120") << false << 120;
    QTest::newRow("mirrored: the same hand goes to -120") << true << -120;
}

// The rim taken at the right and carried to the bottom: a quarter turn clockwise as the player sees it.
void PartsTest::aMirroredPieceTurnsAsItLooks()
{
    QFETCH(bool, mirrored);
    QFETCH(int, angle);
    Parts parts;
    if (mirrored) {
        parts.input.ChoosePiece(5);
        parts.input.Flip();
    }
    parts.input.Press(5, {107 + 70, 107});
    parts.input.Move(5, {107, 107 + 70}, true);
    QCOMPARE(parts.session.turn_angle(), mirrored ? -90 : 90);
    parts.input.Release(5);
    parts.FinishMotion();
    QCOMPARE(parts.board().piece_angle[5], angle);
}

void PartsTest::onlyThePrimaryButtonAloneCarries()
{
    Parts parts;
    const Point home = parts.stage.places[7];
    parts.input.Press(7, {100, 100});
    parts.input.Move(7, {160, 100}, false);
    QCOMPARE(Q(parts.stage.places[7]), Q(home));
    parts.input.Release(7);
    QCOMPARE(Q(parts.stage.places[7]), Q(home));
    QCOMPARE(parts.session.history()->count(), 0);
    parts.input.Press(7, {107 + 70, 107});
    parts.input.Move(7, {107, 107 + 70}, false);
    parts.input.Release(7);
    parts.FinishMotion();
    QCOMPARE(parts.board().piece_angle[7], 0);
    QCOMPARE(parts.session.history()->count(), 0);
}

void PartsTest::theDigitsChooseASlot_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("slot");
    QTest::newRow("1") << QList<int>{Qt::Key_1} << 1;
    QTest::newRow("9") << QList<int>{Qt::Key_9} << 9;
    QTest::newRow("0 is 10") << QList<int>{Qt::Key_0} << 10;
    QTest::newRow("1 1 is 11") << QList<int>{Qt::Key_1, Qt::Key_1} << 11;
    QTest::newRow("1 3 is 13") << QList<int>{Qt::Key_1, Qt::Key_3} << 13;
    QTest::newRow("1 0 is 10") << QList<int>{Qt::Key_1, Qt::Key_0} << 10;
    QTest::newRow("1 4 is 4") << QList<int>{Qt::Key_1, Qt::Key_4} << 4;
    QTest::newRow("1 1 1 is 1 again") << QList<int>{Qt::Key_1, Qt::Key_1, Qt::Key_1} << 1;
    QTest::newRow("1, Tab, 2 is 2") << QList<int>{Qt::Key_1, Qt::Key_Tab, Qt::Key_2} << 2;
}

void PartsTest::theDigitsChooseASlot()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, slot);
    Parts parts;
    for (int key : keys)
        parts.input.PlayKey(key);
    QCOMPARE(parts.input.chosen_slot(), slot);
    QVERIFY(parts.input.keyboard_mode());
}

void PartsTest::tabGoesRoundThePieces()
{
    Parts parts;
    parts.input.PlayKey(Qt::Key_Tab);
    QCOMPARE(parts.board().current_piece, 1);
    parts.input.PlayKey(Qt::Key_Backtab);
    QCOMPARE(parts.board().current_piece, 13);
    parts.input.PlayKey(Qt::Key_Tab);
    QCOMPARE(parts.board().current_piece, 1);
    QCOMPARE(parts.session.history()->count(), 0);  // choosing moves nothing
}

// Tab to each piece, F where it is mirrored, its slot's digits and Return, then R until it lies as the solution
// has it: the board is solved and saved once.
void PartsTest::aWholeSolutionByKeys()
{
    Parts parts;
    const Solution &solution = AllSolutions()[1000];
    for (int p = 1; p <= piece_count; ++p) {
        while (parts.board().current_piece != p)
            parts.input.PlayKey(Qt::Key_Tab);
        if (solution.piece_is_flipped[p])
            parts.input.PlayKey(Qt::Key_F);
        for (int key : SlotKeys(solution.piece_slot_address[p]))
            parts.input.PlayKey(key);
        parts.input.PlayKey(Qt::Key_Return);
        parts.FinishMotion();
        QCOMPARE(parts.board().piece_slot_address[p], solution.piece_slot_address[p]);
        for (int turns = 0; turns < 6 && ((parts.board().piece_angle[p] - solution.piece_angle[p]) % 360 + 360) % 360;
             ++turns) {
            parts.input.PlayKey(Qt::Key_R);
            parts.FinishMotion();
        }
    }
    QCOMPARE(parts.SavedLines(), 1);
    QCOMPARE(parts.messages, QStringList{"Solution saved."});
    QCOMPARE(parts.input.chosen_slot(), 0);
}

// Every solved board known from the start, built into the game; the count of a file, of which only the latest
// asked for is kept; and how the last solve went and what it added, until the board changes.
void PartsTest::theKnowledgeCountsTheChosenFileAndTheLastSave()
{
    Knowledge knowledge;
    QSignalSpy found(&knowledge, &Knowledge::found);
    QCOMPARE(knowledge.StillPossible(Parts().board()), QString("7,188 boards still possible"));
    QVERIFY(knowledge.Hint(Parts().board()));
    knowledge.StartFinding();
    QCOMPARE(found.count(), 1);

    QTemporaryDir folder;
    const QString two = folder.filePath("Two.txt"), none = folder.filePath("None.txt");
    GameFolders::Write(two, SolutionRecord(AllSolutions()[0]).toUtf8() + "\n" + SolutionRecord(AllSolutions()[1]).toUtf8()
                                + "\n");
    GameFolders::Write(none, "");
    const int solutions = CountSolutions({AllSolutions()[0], AllSolutions()[1]}).up_to_symmetry;
    const QString counted = QStringLiteral("Found %1 of 1797 solutions (2 of 7188 boards)").arg(solutions);
    knowledge.Recount(none);
    knowledge.Recount(two);  // chosen before the first count came back: only this one is shown
    QTRY_COMPARE(knowledge.ProgressLine(), counted);
    QThreadPool::globalInstance()->waitForDone();  // the first count's late answer, too, is in and dropped
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(knowledge.ProgressLine(), counted);

    knowledge.SolutionSaved(AllSolutions()[2]);
    const QString three = QStringLiteral("Found %1 of 1797 solutions (3 of 7188 boards)")
                              .arg(CountSolutions({AllSolutions()[0], AllSolutions()[1], AllSolutions()[2]}).up_to_symmetry);
    const QString news = "\nJust saved: a new board, the mirror image of one you had";
    QCOMPARE(knowledge.ProgressLine(), three + news);
    knowledge.SolveTimed("Solved in 3 min 12 s, 41 moves — your best: 1 min 50 s");
    QCOMPARE(knowledge.ProgressLine(), three + "\nSolved in 3 min 12 s, 41 moves — your best: 1 min 50 s" + news);
    knowledge.ForgetNews();  // the board changed: both speak of a board no longer shown
    QCOMPARE(knowledge.ProgressLine(), three);
    knowledge.SolveTimed("Solved in 45 s, 13 moves");  // a solve that saved nothing new
    QCOMPARE(knowledge.ProgressLine(), three + "\nSolved in 45 s, 13 moves");
    knowledge.Recount(two);  // another player, or the same again
    QCOMPARE(knowledge.ProgressLine(), QString());
}

void PartsTest::thePlayersAreAddedChosenAndDeleted()
{
    GameFolders folders;
    PlayersPanel players;
    QStringList changes, said;
    connect(&players, &PlayersPanel::playerChanged, [&](const QString &path) { changes.push_back(path); });
    connect(&players, &PlayersPanel::centredMessage, [&](const QString &text, MessageKind) { said.push_back(text); });
    connect(&players, &PlayersPanel::message, [&](MessageKind, const QString &text) { said.push_back(text); });
    players.Start(folders.executable, folders.home);
    const PlayerSelector selector = players.Fill();
    QCOMPARE(selector.selected, first_player_entry);
    QCOMPARE(changes.size(), 1);

    QVERIFY(players.Add("Zed"));
    QCOMPARE(changes.back(), folders.data + "Zed.txt");
    QVERIFY(QFileInfo::exists(folders.data + "Zed.txt"));
    QVERIFY(SelectorEntries(players.players_lines()).contains("Zed"));
    QVERIFY(!players.Add("Zed"));  // a name taken is refused, and said
    QCOMPARE(said.size(), 1);

    QString done;
    QVERIFY(players.Delete("Zed", &done));
    QVERIFY(!done.isEmpty());
    QVERIFY(!QFileInfo::exists(folders.data + "Zed.txt"));
    QVERIFY(!SelectorEntries(players.players_lines()).contains("Zed"));
    players.Choose(first_player_entry);
    QCOMPARE(changes.back(), players.solutions_file_path());
}

QTEST_GUILESS_MAIN(PartsTest)
#include "test_parts.moc"
