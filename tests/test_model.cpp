// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle model: spikes as pieces lie, the geometry, the neighbour table, the fit check and the seating.
#include "model/moves.h"
#include "model/solver.h"
#include "recording_indicators.h"

#include <QtTest>

#include <cmath>
#include <set>

using namespace tessaloop;

namespace {

// Builds a row of corner values from six digits, the first digit going to corner 1 and the sixth
// to corner 6. The string must hold at least six digit characters, since exactly six are read. For
// example, Row("100110") gives corners 1, 4 and 5 the value 1 and the others 0.
Corners Row(const char *digits)
{
    Corners values;
    for (int k = 1; k <= 6; ++k)
        values[k] = digits[k - 1] - '0';
    return values;
}

// Registers and seats the pieces one after another, as a player would bring them in.
void SeatInOrder(Puzzle &puzzle, Indicators &indicators, const Solution &solution)
{
    // Pieces are seated in piece order, so the last piece the solution places is the one that
    // completes the board and starts the solve. A slot of 0 means the solution leaves that piece
    // out, and it is skipped.
    for (int p = 1; p <= piece_count; ++p) {
        const int slot = solution.piece_slot_address[p];
        if (!slot)
            continue;
        // Both sides of the link between slot and piece are written before seating. The seating
        // compares slot_content with piece_slot_address to find duplicates, so they must agree.
        puzzle.board.slot_content[slot] = p;
        puzzle.board.piece_slot_address[p] = slot;
        // The angle and mirror are set before the call, because the seating works out the slot's
        // row from how the piece lies.
        puzzle.board.piece_angle[p] = solution.piece_angle[p];
        puzzle.board.piece_is_flipped[p] = solution.piece_is_flipped[p];
        PutPieceIntoSlot(puzzle, indicators, p, slot);
    }
}

// Every slot's row of corner values is that of the piece it holds as it lies, and every seated piece's place is
// its slot's; an empty slot's row is all 0.
void VerifySeatingAgrees(const BoardState &board)
{
    // Walks slots rather than pieces, so a slot left holding a piece that no longer names it is
    // also caught by the place check.
    for (int s = 1; s <= slot_count; ++s) {
        const int p = board.slot_content[s];
        QCOMPARE(board.slot_spikes.row(s), IsPiece(p) ? PlacedSpikes(board, p) : Corners{});
        if (IsPiece(p)) {
            QCOMPARE(board.piece_slot_address[p], s);
            // The extra parentheses keep the comma in the braced Point from splitting the macro's
            // arguments.
            QVERIFY(board.piece_place[p] == (Point{slot_left(s), slot_top(s)}));
        }
    }
}

// The solver's first completion of an empty start is computed once, on the first call, and then
// shared by every test that asks for it. Its result is dereferenced, so the solver must find a
// completion.
const Solution &FirstSolution()
{
    static const Solution first = *Solver().FirstCompletion(Solution{});
    return first;
}

} // namespace

// Each test builds its own Puzzle and RecordingIndicators, so no test sees another's board. The
// only state shared between tests is FirstSolution's cached result.
class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void placedSpikes_data();
    void placedSpikes();
    void pieceSpikesCarryFortySpikes();
    void geometryMatchesTheTables();
    void roundingTakesHalvesToEven();
    void neighbourTableMatchesTheGeometry();
    void collision_data();
    void collision();
    void threeCornerPointAccumulates();
    void markerAndMessageForEachCorner_data();
    void markerAndMessageForEachCorner();
    void rowThirtySevenNamesTheHigherSlotFirst();
    void slotBelowOneIsReported();
    void seatingSlotZeroDoesNothing();
    void seatingReportsDuplicates_data();
    void seatingReportsDuplicates();
    void fullFittingBoardIsSolved();
    void twelveFittingPiecesAreNotSolved();
    void fullBoardWithACollisionIsNotSolved();
    void solveKeepsAnExistingStamp();
    void releaseAndReset();
    void aTurnSnapsToTheNearestSixty_data();
    void aTurnSnapsToTheNearestSixty();
    void theLayoutFitsTheScreen_data();
    void theLayoutFitsTheScreen();

    // Where a let-go piece goes, and every move followed by the seating its piece ends with.
    void landingSlot_data();
    void landingSlot();
    void returnPlace_data();
    void returnPlace();
    void eachMoveThenItsSeating_data();
    void eachMoveThenItsSeating();
};

// The rows show turns counted in whole 60-degree steps, truncated toward zero (119 is one step,
// -119 is one step back), and taken modulo 360. Mirroring is applied to the turned row. For piece
// 8, the base row 100110 (corners 1, 4, 5) turned by 60 moves each spike one corner on, giving
// 010011 (corners 2, 5, 6). Mirroring then swaps corners 2↔6 and 3↔5, giving 011001.
void ModelTest::placedSpikes_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QString>("expected");

    QTest::newRow("piece 5 at 60") << 5 << 60 << false << "010111";
    QTest::newRow("piece 5 at 60 mirrored") << 5 << 60 << true << "011101";
    QTest::newRow("piece 4 at -120") << 4 << -120 << false << "101101";
    QTest::newRow("piece 8 at 60") << 8 << 60 << false << "010011";
    QTest::newRow("piece 8 at 60 mirrored: turn first") << 8 << 60 << true << "011001";
    QTest::newRow("piece 9 at 60 mirrored: turn first") << 9 << 60 << true << "010001";
    QTest::newRow("piece 3 at 360 is the base row") << 3 << 360 << false << "110011";
    QTest::newRow("piece 3 at -360 is the base row") << 3 << -360 << false << "110011";
    QTest::newRow("piece 10 at -60 equals 300") << 10 << -60 << false << "000110";
    QTest::newRow("piece 10 at 300") << 10 << 300 << false << "000110";
    QTest::newRow("90 acts as 60") << 12 << 90 << false << "010000";
    QTest::newRow("-90 acts as -60") << 12 << -90 << false << "000001";
    QTest::newRow("119 truncates to one step") << 12 << 119 << false << "010000";
    QTest::newRow("-119 truncates to one step back") << 12 << -119 << false << "000001";
    QTest::newRow("symmetric piece 7 mirrored at 0") << 7 << 0 << true << "101010";
    QTest::newRow("piece 11 mirrored at 0") << 11 << 0 << true << "100100";
}

void ModelTest::placedSpikes()
{
    QFETCH(int, piece);
    QFETCH(int, angle);
    QFETCH(bool, flipped);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(PlacedSpikes(piece, angle, flipped).digits()), expected);
}

// The spikes of all pieces together must equal total_spikes, the number of corner points that each
// hold one spike on a solved board. Pieces 12 and 13 carry the same row, so either can stand where
// the other does.
void ModelTest::pieceSpikesCarryFortySpikes()
{
    int spikes = 0;
    for (int p = 1; p <= piece_count; ++p)
        for (int k = 1; k <= 6; ++k)
            spikes += piece_spikes(p)[k];
    QCOMPARE(spikes, total_spikes);
    QCOMPARE(piece_spikes(12), piece_spikes(13));
    QCOMPARE(piece_spikes(8), Row("100110"));
}

// The slots lie in rows of 4, 5 and 4 at tops 30, 150 and 270, 136 units apart. The middle row
// starts 68 units further left, half a step. A slot's centre is 100 right of and 100 below its
// left and top.
void ModelTest::geometryMatchesTheTables()
{
    const int left[] = {88, 224, 360, 496, 20, 156, 292, 428, 564, 88, 224, 360, 496};
    const int top[] = {30, 30, 30, 30, 150, 150, 150, 150, 150, 270, 270, 270, 270};
    for (int s = 1; s <= slot_count; ++s) {
        QCOMPARE(slot_left(s), left[s - 1]);
        QCOMPARE(slot_top(s), top[s - 1]);
        QCOMPARE(slot_centre_x(s), left[s - 1] + 100);
        QCOMPARE(slot_centre_y(s), top[s - 1] + 100);
    }
    const int rim_x[] = {120, 256, 392, 528, 664, -16, 800, 52, 52, 732, 732, 120, 256, 392, 528, 664};
    const int rim_y[] = {10, 10, 10, 10, 10, 250, 250, 130, 370, 130, 370, 490, 490, 490, 490, 490};
    for (int n = 1; n <= rim_centre_count; ++n) {
        QCOMPARE(rim_centre(n).x, rim_x[n - 1]);
        QCOMPARE(rim_centre(n).y, rim_y[n - 1]);
    }
    // Home places form two rows in the tray: pieces 1 to 7 at a top of 460 and pieces 8 to 13 at
    // 660, each 200 units apart.
    const int home_left[] = {0, 200, 400, 600, 800, 1000, 1200, 0, 200, 400, 600, 800, 1000};
    for (int p = 1; p <= piece_count; ++p) {
        QCOMPARE(home_place(p).x, home_left[p - 1]);
        QCOMPARE(home_place(p).y, p <= 7 ? 460 : 660);
    }
}

// Exact halves go to the even neighbour, in both signs: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
// Anything not an exact half rounds to the nearest integer, so 2.4999 gives 2 and -170.6 gives
// -171.
void ModelTest::roundingTakesHalvesToEven()
{
    QCOMPARE(round_half_even(2.5), 2);
    QCOMPARE(round_half_even(3.5), 4);
    QCOMPARE(round_half_even(-0.5), 0);
    QCOMPARE(round_half_even(-2.5), -2);
    QCOMPARE(round_half_even(2.4999), 2);
    QCOMPARE(round_half_even(-170.6), -171);
}

// Every corner point computed from the geometry, grouped within 3 pixels, must be exactly the table's points.
void ModelTest::neighbourTableMatchesTheGeometry()
{
    // There are 13 slots with 6 corners each, so 78 corner points are placed from each slot's
    // centre at corner_radius along the corner's angle.
    struct CornerPoint { int slot, corner; double x, y; };
    std::vector<CornerPoint> corners;
    for (int s = 1; s <= slot_count; ++s)
        for (int k = 1; k <= 6; ++k)
            corners.push_back({s, k, slot_centre_x(s) + corner_radius * std::cos(corner_angle(k)),
                               slot_centre_y(s) + corner_radius * std::sin(corner_angle(k))});

    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> from_geometry, from_table;
    std::map<int, int> group_sizes;  // corner index -> number of corners within 3 px (itself included)
    // Every corner is compared with every other. The count `near` includes the corner itself,
    // since its distance to itself is 0. Keeping only i < j records each pair once. Because
    // corners are pushed in (slot, corner) order, the lower pair always comes first, the same
    // normalisation the table's pairs get below.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        int near = 0;
        for (std::size_t j = 0; j < corners.size(); ++j) {
            if (std::hypot(corners[i].x - corners[j].x, corners[i].y - corners[j].y) > 3.0)
                continue;
            ++near;
            if (i < j)
                from_geometry.insert({{corners[i].slot, corners[i].corner}, {corners[j].slot, corners[j].corner}});
        }
        group_sizes[int(i)] = near;
    }
    for (const NeighbourPair &row : neighbour_pairs) {
        std::pair<int, int> a{row.slot_number_1, row.spike_number_1}, b{row.slot_number_2, row.spike_number_2};
        // A pair is normalised with min and max, so a row naming its slots in either order is the
        // same pair, and a false result from insert means the table repeats it.
        QVERIFY2(from_table.insert({std::min(a, b), std::max(a, b)}).second, "a pair is listed twice");
    }
    // The count follows from the groups checked below: 10 groups of two give 10 pairs, and 14
    // groups of three give 3 pairs each, 42 pairs, for 52 in all.
    QCOMPARE(from_table.size(), std::size_t(52));
    QVERIFY(from_geometry == from_table);

    // Each corner's group size is counted once per member, so the corner counts are divided by the
    // group size to give groups. 16 + 2·10 + 3·14 = 78 corners, and 16 + 10 + 14 = 40 points, one
    // for each spike.
    int alone = 0, in_twos = 0, in_threes = 0;
    for (auto [corner, size] : group_sizes) {
        alone += size == 1;
        in_twos += size == 2;
        in_threes += size == 3;
    }
    QCOMPARE(alone, 16);
    QCOMPARE(in_twos / 2, 10);
    QCOMPARE(in_threes / 3, 14);
}

void ModelTest::collision_data()
{
    // The expected sum is the first corner's spikes plus the second's. Two spikes meeting make a
    // sum of 2, which is the collision.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("sum");
    QTest::newRow("blunt and blunt fit") << 0 << 0 << 0;
    QTest::newRow("blunt and spike fit") << 0 << 1 << 1;
    QTest::newRow("two spikes collide") << 1 << 1 << 2;
}

void ModelTest::collision()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, sum);
    Puzzle puzzle;
    RecordingIndicators indicators;
    // The sums start as a copy of the rows, so each corner's sum begins as its own spike count.
    puzzle.board.slot_spikes.at(1, 2) = first;
    puzzle.board.slot_spikes.at(2, 6) = second;
    puzzle.board.spike_sums = puzzle.board.slot_spikes;
    // Only the first corner's sum takes the second's count, and the second's stays as it was. An
    // error circle is shown from a sum of 2, and below that the debug label reads "no collisions
    // found".
    QCOMPARE(CheckSpikeCollision(puzzle, indicators, 1, 2, 2, 6), sum);
    QCOMPARE(puzzle.board.spike_sums.at(1, 2), sum);
    QCOMPARE(puzzle.board.spike_sums.at(2, 6), second);
    QCOMPARE(indicators.visible[View::ErrorCircleImage], sum >= 2);
    if (sum < 2)
        QCOMPARE(indicators.text[View::DebugLabel], std::string("no collisions found"));
}

// At point 5 (rows 5, 6, 7) slot 1 corner 4 is blunt and the other two carry spikes.
void ModelTest::threeCornerPointAccumulates()
{
    Puzzle puzzle;
    RecordingIndicators indicators;
    puzzle.board.slot_spikes.at(5, 2) = 1;
    puzzle.board.slot_spikes.at(6, 6) = 1;
    puzzle.board.spike_sums = puzzle.board.slot_spikes;
    // The first row brings slot 5's spike in, giving a sum of 1 and no collision yet. The second
    // row adds slot 6's spike onto the same first corner, which reaches 2. The message shows each
    // slot's whole row of six digits.
    QCOMPARE(CheckSpikeCollision(puzzle, indicators, 1, 4, 5, 2), 1);
    QVERIFY(!indicators.visible[View::ErrorCircleImage]);
    QCOMPARE(CheckSpikeCollision(puzzle, indicators, 1, 4, 6, 6), 2);
    QCOMPARE(indicators.text[View::DebugLabel],
             std::string("collision at slot 1 spike 4(000000) and slot 6 spike 6(000001)"));
    QCOMPARE(puzzle.board.spike_sums.at(1, 4), 2);

    // The same row twice without refreshing the sums adds twice.
    Puzzle again;
    again.board.slot_spikes.at(2, 6) = 1;
    again.board.spike_sums = again.board.slot_spikes;
    // Because the sum is added into, a row checked again reads 2 where the board holds only one
    // spike. The sums must be refreshed from the rows before each full pass.
    QCOMPARE(CheckSpikeCollision(again, indicators, 1, 2, 2, 6), 1);
    QCOMPARE(CheckSpikeCollision(again, indicators, 1, 2, 2, 6), 2);
}

// The offsets put the error marker, relative to slot 1's left and top, at each of the six corners
// in turn.
void ModelTest::markerAndMessageForEachCorner_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("corner 1") << 1 << 83 << 3;
    QTest::newRow("corner 2") << 2 << 152 << 43;
    QTest::newRow("corner 3") << 3 << 152 << 123;
    QTest::newRow("corner 4") << 4 << 83 << 163;
    QTest::newRow("corner 5") << 5 << 14 << 123;
    QTest::newRow("corner 6") << 6 << 14 << 43;
}

void ModelTest::markerAndMessageForEachCorner()
{
    QFETCH(int, corner);
    QFETCH(int, dx);
    QFETCH(int, dy);
    Puzzle puzzle;
    RecordingIndicators indicators;
    // Slot 5's row is 0 at corner 2, so its sum there is raised to 1 so that every corner of slot
    // 1 collides with it. CheckSpikeCollision is given the corners to compare and does not check
    // that they are neighbours.
    puzzle.board.slot_spikes.set_row(1, Row("111111"));
    puzzle.board.slot_spikes.set_row(5, Row("101110"));
    puzzle.board.spike_sums = puzzle.board.slot_spikes;
    puzzle.board.spike_sums.at(5, 2) = 1;
    QCOMPARE(CheckSpikeCollision(puzzle, indicators, 1, corner, 5, 2), 2);
    QCOMPARE(indicators.place[View::ErrorCircleImage], std::make_pair(slot_left(1) + dx, slot_top(1) + dy));
    QCOMPARE(indicators.text[View::DebugLabel], "collision at slot 1 spike " + std::to_string(corner)
                                                    + "(111111) and slot 5 spike 2(101110)");
    // The marker's angle is (corner − 1)·60 − 90 degrees in radians. Corner 1 gives −90 degrees,
    // and corner 4 gives 90.
    QCOMPARE(puzzle.error_circle_angle, ((corner - 1) * 60 - 90) * M_PI / 180);
    // Moved, then brought to the front, then shown; the label keeps its visibility.
    const auto &calls = indicators.calls;
    const auto move = std::find(calls.begin(), calls.end(), "move ErrorCircleImage");
    QVERIFY(move + 2 < calls.end());
    QCOMPARE(*(move + 1), std::string("front ErrorCircleImage"));
    QCOMPARE(*(move + 2), std::string("show ErrorCircleImage"));
    // The call never touches the debug label's visibility, so no entry for it is recorded.
    QVERIFY(!indicators.visible.count(View::DebugLabel));
}

void ModelTest::rowThirtySevenNamesTheHigherSlotFirst()
{
    Puzzle puzzle;
    RecordingIndicators indicators;
    puzzle.board.slot_spikes.at(9, 4) = 1;
    puzzle.board.slot_spikes.at(13, 2) = 1;
    puzzle.board.spike_sums = puzzle.board.slot_spikes;
    // Index 36 is the table's 37th row. It pairs slot 9 corner 4 with slot 13 corner 2, each set
    // to one spike here.
    const NeighbourPair row = neighbour_pairs[36];
    QCOMPARE(CheckSpikeCollision(puzzle, indicators, row.slot_number_1, row.spike_number_1, row.slot_number_2,
                                 row.spike_number_2),
             2);
    // The marker goes on slot 13's corner 2, at the same offset (152, 43) as corner 2 in the table
    // above, and the message names slot 13 first.
    QCOMPARE(indicators.place[View::ErrorCircleImage], std::make_pair(slot_left(13) + 152, slot_top(13) + 43));
    QCOMPARE(indicators.text[View::DebugLabel],
             std::string("collision at slot 13 spike 2(010000) and slot 9 spike 4(000100)"));
}

void ModelTest::slotBelowOneIsReported()
{
    Puzzle puzzle;
    RecordingIndicators indicators;
    // A slot below 1 in either position is reported with the same message, and no sum is changed.
    CheckSpikeCollision(puzzle, indicators, 0, 1, 3, 1);
    CheckSpikeCollision(puzzle, indicators, 3, 1, 0, 1);
    QCOMPARE(indicators.messages, std::vector<std::string>(2, "Error: (slot_number_1 < 1) or (slot_number_2 < 1)"));
    QCOMPARE(puzzle.board.spike_sums, SpikeTable{});
}

void ModelTest::seatingSlotZeroDoesNothing()
{
    Puzzle puzzle;
    RecordingIndicators indicators;
    // A turned piece would give a non-empty row if it were seated. The rows stay empty and nothing
    // is called, which shows slot 0 leaves the board alone.
    puzzle.board.piece_angle[3] = 60;
    const BoardState before = puzzle.board;
    PutPieceIntoSlot(puzzle, indicators, 3, 0);
    QVERIFY(indicators.calls.empty());
    QCOMPARE(puzzle.board.slot_spikes, before.slot_spikes);
}

void ModelTest::seatingReportsDuplicates_data()
{
    QTest::addColumn<bool>("slot_duplicate");
    QTest::addColumn<QString>("message");
    QTest::newRow("two slots name one piece") << true << "Error: slot_content duplicates for slots: 2, 9, slot_content = 4";
    QTest::newRow("two pieces name one slot")
        << false << "Error: piece_slot_address duplicates for pieces: 4, 7, piece_slot_address = 2";
}

void ModelTest::seatingReportsDuplicates()
{
    QFETCH(bool, slot_duplicate);
    QFETCH(QString, message);
    Puzzle puzzle;
    RecordingIndicators indicators;
    BoardState &board = puzzle.board;
    // Slot 2 and piece 4 name each other. A second slot holding piece 4, or a second piece
    // addressing slot 2, breaks that one-to-one link, and the message names both slots or both
    // pieces.
    board.slot_content[2] = 4;
    board.piece_slot_address[4] = 2;
    if (slot_duplicate)
        board.slot_content[9] = 4;
    else
        board.piece_slot_address[7] = 2;
    PutPieceIntoSlot(puzzle, indicators, 4, 2);
    QCOMPARE(QString::fromStdString(indicators.text[View::DebugLabel]), message);
    QVERIFY(indicators.visible[View::DebugLabel]);
    QCOMPARE(board.slot_spikes, SpikeTable{});  // not recomputed, no fit check
    QCOMPARE(std::count(indicators.calls.begin(), indicators.calls.end(), "text DebugLabel"), 1);
    // The first four calls hide the error circle, the debug label, the output label and the date
    // label, in that order, before the duplicate is reported.
    const std::vector<std::string> hides(indicators.calls.begin(), indicators.calls.begin() + 4);
    QCOMPARE(hides, (std::vector<std::string>{"hide ErrorCircleImage", "hide DebugLabel", "hide OutputLabel",
                                              "hide DateLabel"}));
}

void ModelTest::fullFittingBoardIsSolved()
{
    Puzzle puzzle;
    RecordingIndicators indicators;
    // A current piece and slot are set first, so that the solve can be seen clearing both to 0.
    puzzle.board.current_piece = 5;
    puzzle.board.current_slot = FirstSolution().piece_slot_address[5];
    SeatInOrder(puzzle, indicators, FirstSolution());

    QCOMPARE(indicators.saves, 1);
    QCOMPARE(puzzle.solved_stamp, std::string("2024-03-07   09:05"));
    QCOMPARE(indicators.text[View::DateLabel], puzzle.solved_stamp);
    QCOMPARE(indicators.text[View::OutputLabel], std::string("Congratulations. You have solved the puzzle."));
    QCOMPARE(indicators.text[View::DebugLabel], std::string("no collisions found"));
    QVERIFY(indicators.visible[View::OutputLabel] && indicators.visible[View::DateLabel]);
    QVERIFY(!indicators.visible[View::ErrorCircleImage]);
    QCOMPARE(puzzle.board.current_piece, 0);
    QCOMPARE(puzzle.board.current_slot, 0);
    // The solve's last nine calls stop the turn and the glide, write the stamp into the date
    // label, bring the output image and label to the front, show the text and both labels, and end
    // with the save.
    const std::vector<std::string> solve(indicators.calls.end() - 9, indicators.calls.end());
    QCOMPARE(solve, (std::vector<std::string>{"stop turn", "stop glide", "text DateLabel", "front OutputImage",
                                              "front OutputLabel", "text OutputLabel", "show OutputLabel",
                                              "show DateLabel", "save"}));

    // Every corner point of the board holds exactly one spike. Corners of neighbouring slots lie within 3 pixels
    // of each other and are one point; the board has 40 of them.
    struct CornerPoint { double x, y; int spikes; };
    std::vector<CornerPoint> points;
    for (int s = 1; s <= slot_count; ++s) {
        for (int k = 1; k <= 6; ++k) {
            const double x = slot_centre_x(s) + corner_radius * std::cos(corner_angle(k));
            const double y = slot_centre_y(s) + corner_radius * std::sin(corner_angle(k));
            // The threshold is 3.5 rather than the 3 used above, so rounding in the corner angles
            // cannot split one point in two. A corner with no point within reach starts a new
            // point.
            auto same = std::find_if(points.begin(), points.end(),
                                     [&](const CornerPoint &p) { return std::hypot(p.x - x, p.y - y) < 3.5; });
            if (same == points.end())
                same = points.insert(points.end(), {x, y, 0});
            same->spikes += puzzle.board.slot_spikes.at(s, k);
        }
    }
    QCOMPARE(points.size(), std::size_t(40));
    for (const CornerPoint &point : points)
        QVERIFY2(point.spikes == 1, qPrintable(QStringLiteral("%1 spikes at (%2, %3)").arg(point.spikes).arg(point.x).arg(point.y)));
}

void ModelTest::twelveFittingPiecesAreNotSolved()
{
    Puzzle puzzle;
    RecordingIndicators indicators;
    Solution partial = FirstSolution();
    // With piece 1 left out, twelve pieces fit but the board is not full, so nothing is saved and
    // no congratulation is shown.
    const int left_out = 1;
    const int free_slot = partial.piece_slot_address[left_out];
    partial.piece_slot_address[left_out] = 0;
    SeatInOrder(puzzle, indicators, partial);
    QCOMPARE(indicators.saves, 0);
    QVERIFY(!indicators.visible[View::OutputLabel]);

    // Seating the missing piece completes the board, which gives exactly one save.
    puzzle.board.slot_content[free_slot] = left_out;
    puzzle.board.piece_slot_address[left_out] = free_slot;
    PutPieceIntoSlot(puzzle, indicators, left_out, free_slot);
    QCOMPARE(indicators.saves, 1);
}

void ModelTest::fullBoardWithACollisionIsNotSolved()
{
    // On a solved board every point holds one spike, so any other look of a piece puts a spike onto a
    // neighbour's: piece 2 turned by 60 collides somewhere around its slot.
    Puzzle puzzle;
    RecordingIndicators indicators;
    Solution turned = FirstSolution();
    turned.piece_angle[2] += 60;
    SeatInOrder(puzzle, indicators, turned);
    QCOMPARE(indicators.saves, 0);
    QVERIFY(!indicators.visible[View::OutputLabel]);
    QVERIFY(indicators.visible[View::ErrorCircleImage]);
    const QString text = QString::fromStdString(indicators.text[View::DebugLabel]);
    QVERIFY2(text.startsWith("collision at slot "), qPrintable(text));
}

void ModelTest::solveKeepsAnExistingStamp()
{
    Puzzle puzzle;
    RecordingIndicators indicators;
    // A board that already carries a stamp is solved without a new stamp and without writing the
    // date label.
    puzzle.solved_stamp = "2001-02-03   04:05";
    SeatInOrder(puzzle, indicators, FirstSolution());
    QCOMPARE(puzzle.solved_stamp, std::string("2001-02-03   04:05"));
    QVERIFY(!indicators.text.count(View::DateLabel));
    // The year is padded to four digits, so 812 becomes 0812. A wider year is written in full.
    // Date and time are separated by three spaces.
    QCOMPARE(MakeStamp({812, 1, 2, 3, 4}), std::string("0812-01-02   03:04"));
    QCOMPARE(MakeStamp({12345, 12, 31, 23, 59}), std::string("12345-12-31   23:59"));
}

void ModelTest::releaseAndReset()
{
    Puzzle puzzle;
    RecordingIndicators indicators;
    BoardState &board = puzzle.board;
    board.current_piece = 4;
    board.piece_slot_address[4] = 7;
    board.slot_content[7] = 4;
    board.slot_spikes.set_row(7, Row("011011"));
    board.current_slot = 7;

    BoardState loose = board;
    // Releasing with slot 0 clears the current piece's address and the current slot. It leaves the
    // slot's content and row as they were, and hides only the output and date labels.
    ReleasePieceFromSlot(puzzle, indicators, 0);
    QCOMPARE(board.piece_slot_address[4], 0);
    QCOMPARE(board.current_slot, 0);
    QCOMPARE(board.slot_content, loose.slot_content);
    QCOMPARE(board.slot_spikes, loose.slot_spikes);
    QCOMPARE(indicators.calls, (std::vector<std::string>{"hide OutputLabel", "hide DateLabel"}));

    // The address is set again so that the release names slot 7. The slot's content and row are
    // then cleared.
    board.piece_slot_address[4] = 7;
    ReleasePieceFromSlot(puzzle, indicators, 7);
    QCOMPARE(board.slot_content[7], 0);
    QCOMPARE(board.slot_spikes, SpikeTable{});

    board.slot_content[3] = 9;
    board.piece_slot_address[9] = 3;
    board.piece_is_flipped[9] = true;
    board.piece_angle[9] = 120;
    board.slot_spikes.at(3, 1) = 1;
    board.spike_sums.at(3, 1) = 2;
    // The reset clears slot contents, rows, sums and angles. It leaves each piece's slot address
    // and mirror as they were.
    ResetBoardState(board);
    QCOMPARE(board.slot_content, ByNumber<int32_t>{});
    QCOMPARE(board.slot_spikes, SpikeTable{});
    QCOMPARE(board.spike_sums, SpikeTable{});
    QCOMPARE(board.piece_angle, ByNumber<int32_t>{});
    QCOMPARE(board.piece_slot_address[9], 3);  // MovePieceHome clears these afterwards
    QVERIFY(board.piece_is_flipped[9]);
}

void ModelTest::aTurnSnapsToTheNearestSixty_data()
{
    QTest::addColumn<double>("turned_to");
    QTest::addColumn<int>("snapped");
    // The rows match rounding the angle in sixties, halves to even. 30/60 = 0.5 gives 0, 90/60 =
    // 1.5 gives 2, which is 120, and -170/60 ≈ -2.83 gives -3, which is -180.
    QTest::newRow("29") << 29.0 << 0;
    QTest::newRow("30 goes to the even sixty") << 30.0 << 0;
    QTest::newRow("31") << 31.0 << 60;
    QTest::newRow("90 goes to the even sixty") << 90.0 << 120;
    QTest::newRow("-170") << -170.0 << -180;
}

void ModelTest::aTurnSnapsToTheNearestSixty()
{
    QFETCH(double, turned_to);
    QFETCH(int, snapped);
    QCOMPARE(SnapToSixty(turned_to), snapped);
}

void ModelTest::theLayoutFitsTheScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    // The screen's free area less a title bar's room; the height decides on every common screen.
    QTest::newRow("1280 x 720") << 1280 << 720 << 688.0 / 860;
    QTest::newRow("1366 x 768") << 1366 << 768 << 736.0 / 860;
    QTest::newRow("1600 x 1000: the full size") << 1600 << 1000 << 1.0;
    QTest::newRow("3840 x 2160: never above the full size") << 3840 << 2160 << 1.0;
    QTest::newRow("a narrow screen: its width decides") << 1080 << 1920 << 1080.0 / 1440;
}

void ModelTest::theLayoutFitsTheScreen()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    QCOMPARE(FittingScale(width, height - title_bar_allowance), scale);
}

void ModelTest::landingSlot_data()
{
    QTest::addColumn<QPoint>("let_go_at");
    QTest::addColumn<int>("slot");
    // Slots are 136 apart, so a point 68 from slots 1 and 2 is equally near both, and the lower
    // number wins. Reach is checked per axis, under 100 in each: 99 by 99 from slot 1 lands, while
    // 100 in a single axis does not.
    QTest::newRow("on slot 7's place") << QPoint(slot_left(7), slot_top(7)) << 7;
    QTest::newRow("51 from slot 2, 85 from slot 1") << QPoint(slot_left(2) - 51, slot_top(2)) << 2;
    QTest::newRow("68 from slots 1 and 2: the lower number") << QPoint(slot_left(1) + 68, slot_top(1)) << 1;
    // Slot 12 lies 10 right and 70 below the point, slot 7 lies 58 left and 50 above, and slot 8
    // lies 78 right and 50 above. Slot 12 is the nearest, though not in every single axis.
    QTest::newRow("Left 350, Top 200: slot 12 before slots 7 and 8") << QPoint(350, 200) << 12;
    QTest::newRow("99 right of slot 4 is in reach") << QPoint(slot_left(4) + 99, slot_top(4)) << 4;
    QTest::newRow("100 right of slot 4 is not") << QPoint(slot_left(4) + 100, slot_top(4)) << 0;
    QTest::newRow("100 below slot 10 is not") << QPoint(slot_left(10), slot_top(10) + 100) << 0;
    QTest::newRow("99 above slot 1, 99 left of it") << QPoint(slot_left(1) - 99, slot_top(1) - 99) << 1;
    QTest::newRow("the tray") << QPoint(0, 460) << 0;
}

void ModelTest::landingSlot()
{
    QFETCH(QPoint, let_go_at);
    QFETCH(int, slot);
    QCOMPARE(LandingSlot({let_go_at.x(), let_go_at.y()}), slot);
}

void ModelTest::returnPlace_data()
{
    QTest::addColumn<QPoint>("let_go_at");
    QTest::addColumn<QPoint>("rests_at");
    // A loose piece's place is kept within 0 to 1240 across and 0 to 660 down. A point that would
    // rest over the controls is moved below them, to a top of 476, or to their left, at a left of
    // 504, whichever the rows show as nearer.
    QTest::newRow("wholly inside: stays") << QPoint(800, 600) << QPoint(800, 600);
    QTest::newRow("inside, over the controls: stays where the player put it") << QPoint(900, 100) << QPoint(900, 100);
    QTest::newRow("the top left corner") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("past the left edge") << QPoint(-150, 300) << QPoint(0, 300);
    QTest::newRow("past the bottom right corner") << QPoint(1400, 820) << QPoint(1240, 660);
    QTest::newRow("above the top, left of the controls") << QPoint(300, -170) << QPoint(300, 0);
    QTest::newRow("above the top by the selector: below the controls") << QPoint(1300, -170) << QPoint(1240, 476);
    QTest::newRow("above the top by the selector's left: left of it") << QPoint(620, -120) << QPoint(504, 0);
    QTest::newRow("past the right edge by the buttons: nearer below") << QPoint(1380, 250) << QPoint(1240, 476);
    QTest::newRow("one unit past the right edge, low") << QPoint(1241, 500) << QPoint(1240, 500);
}

void ModelTest::returnPlace()
{
    QFETCH(QPoint, let_go_at);
    QFETCH(QPoint, rests_at);
    const Point place = ReturnPlace({let_go_at.x(), let_go_at.y()});
    QCOMPARE(QPoint(place.x, place.y), rests_at);
}

// Move must be registered with Qt's meta-type system before it can serve as a column type for
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(tessaloop::Move)

void ModelTest::eachMoveThenItsSeating_data()
{
    // The board every row starts from: piece 1 in slot 5, piece 3 in slot 6 turned to 60, piece 2 loose.
    QTest::addColumn<Move>("move");
    // A left_slot of 0 means the piece was loose. A seat_slot of 0 means nothing is left for
    // SeatAtRest to seat, either because the piece ends loose or because the move seated it
    // itself, as a flip in a slot does.
    QTest::addColumn<int>("left_slot");  // the outcome: the slot the piece left, and the one to seat it in
    QTest::addColumn<int>("seat_slot");
    QTest::addColumn<int>("slot");       // the move's piece after its seating: its slot, angle and mirror
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("sent_home");  // a piece that went home, 0 for none

    // Expected places are the slot's left and top for a seated piece, and its home place for one
    // sent home.
    const auto at = [](int slot) { return QPoint(slot_left(slot), slot_top(slot)); };
    const auto home = [](int piece) { return QPoint(home_place(piece).x, home_place(piece).y); };
    QTest::newRow("drop into an empty slot") << Move(Drop{2, 7, {}}) << 0 << 7 << 7 << 0 << false << at(7) << 0;
    QTest::newRow("drop from a slot into another") << Move(Drop{1, 7, {}}) << 5 << 7 << 7 << 0 << false << at(7) << 0;
    QTest::newRow("drop onto an occupied slot: the occupant goes home")
        << Move(Drop{2, 6, {}}) << 0 << 6 << 6 << 0 << false << at(6) << 3;
    QTest::newRow("drop back into its own slot") << Move(Drop{1, 5, {}}) << 5 << 5 << 5 << 0 << false << at(5) << 0;
    QTest::newRow("drop out of a slot, loose") << Move(Drop{1, 0, {800, 600}}) << 5 << 0 << 0 << 0 << false
                                               << QPoint(800, 600) << 0;
    QTest::newRow("turn in a slot: seated at its new angle")
        << Move(Turn{1, 120}) << 0 << 5 << 5 << 120 << false << at(5) << 0;
    QTest::newRow("turn a loose piece: nothing to seat") << Move(Turn{2, -60}) << 0 << 0 << 0 << -60 << false
                                                         << QPoint(1000, 100) << 0;
    QTest::newRow("flip in a slot: seated at once") << Move(Flip{3}) << 0 << 0 << 6 << 60 << true << at(6) << 0;
    QTest::newRow("flip a loose piece") << Move(Flip{2}) << 0 << 0 << 0 << 0 << true << QPoint(1000, 100) << 0;
    QTest::newRow("send home from a slot: turn kept") << Move(SendHome{3}) << 6 << 0 << 0 << 60 << false << home(3)
                                                      << 0;
    QTest::newRow("place: turned, mirrored, into an occupied slot")
        << Move(Place{2, 5, 180, true}) << 0 << 5 << 5 << 180 << true << at(5) << 1;
    QTest::newRow("new game: every piece home, turns back to 0")
        << Move(NewGame{}) << 0 << 0 << 0 << 0 << false << home(3) << 0;
}

void ModelTest::eachMoveThenItsSeating()
{
    QFETCH(Move, move);
    QFETCH(int, left_slot);
    QFETCH(int, seat_slot);
    QFETCH(int, slot);
    QFETCH(int, angle);
    QFETCH(bool, flipped);
    QFETCH(QPoint, place);
    QFETCH(int, sent_home);

    Puzzle puzzle;
    // Pieces start at home. SeatInOrder does not set piece_place, so the places of the two seated
    // pieces and of loose piece 2 are written afterwards.
    ReturnAllPiecesHome(puzzle.board);
    RecordingIndicators indicators;
    Solution start;
    start.piece_slot_address[1] = 5;
    start.piece_slot_address[3] = 6;
    start.piece_angle[3] = 60;
    SeatInOrder(puzzle, indicators, start);
    puzzle.board.piece_place[1] = {slot_left(5), slot_top(5)};
    puzzle.board.piece_place[3] = {slot_left(6), slot_top(6)};
    puzzle.board.piece_place[2] = {1000, 100};

    const MoveOutcome outcome = ApplyMove(puzzle, indicators, move);
    // NewGame names no piece of its own, so piece 3, which was seated and turned, shows that every
    // piece went home with its turn undone.
    const int piece = std::holds_alternative<NewGame>(move) ? 3 : outcome.piece;  // a new game: piece 3 stands for all
    QCOMPARE(outcome.left_slot, left_slot);
    QCOMPARE(outcome.seat_slot, seat_slot);
    if (outcome.piece)
        QCOMPARE(puzzle.board.current_piece, outcome.piece);  // every move makes its piece current
    // The seating waits until after the checks of the outcome, as the board does when a move's
    // animation comes to rest.
    SeatAtRest(puzzle, indicators, outcome);

    const BoardState &board = puzzle.board;
    QCOMPARE(board.piece_slot_address[piece], slot);
    QCOMPARE(board.piece_angle[piece], angle);
    QCOMPARE(bool(board.piece_is_flipped[piece]), flipped);
    QCOMPARE(QPoint(board.piece_place[piece].x, board.piece_place[piece].y), place);
    // A piece dropped back into its own slot leaves the slot holding it, so only a different slot
    // it left must be empty.
    if (IsSlot(left_slot) && left_slot != slot)
        QCOMPARE(board.slot_content[left_slot], 0);
    if (sent_home) {
        QCOMPARE(board.piece_slot_address[sent_home], 0);
        QCOMPARE(QPoint(board.piece_place[sent_home].x, board.piece_place[sent_home].y),
                 QPoint(home_place(sent_home).x, home_place(sent_home).y));
    }
    // The whole board is checked at the end, so a move that left a stale row or a second occupant
    // anywhere is caught, not only in the slots this row names.
    VerifySeatingAgrees(board);
}

// A QCoreApplication is enough, since every test works on the model and the recorded indicator
// calls rather than on widgets.
QTEST_GUILESS_MAIN(ModelTest)
#include "test_model.moc"
