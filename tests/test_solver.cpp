// SPDX-License-Identifier: GPL-3.0-or-later
// The solver: every listed board is a real solve, none twice, symmetric images included, completions agree.
#include "model/built_solved_boards.h"
#include "model/seating.h"
#include "model/solved_boards.h"
#include "model/solver.h"
#include "recording_indicators.h"

#include <QtTest>

#include <optional>
#include <set>

using namespace tessaloop;

class SolverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyBoardIsRecognisedAsASolve();
    void boardsAreDistinctAndClosedUnderSymmetry();
    void countsAgree();
    void theBoardsBuiltIntoTheGameAreTheSolversOwn();
    void listingAgreesWithAPlainSearch();
    void partialBoardsComplete();
    void partialBoardWithACollisionHasNoCompletion();
    void stillPossibleAgreesWithTheSolver_data();
    void stillPossibleAgreesWithTheSolver();
    void hintsClearThenPlace_data();
    void hintsClearThenPlace();
    void aHintKeepsAPieceThatLiesRight_data();
    void aHintKeepsAPieceThatLiesRight();

private:
    Solver solver;
    std::vector<Solution> all;
    std::optional<SolvedBoards> solved;  // every board of `all`, to look up
};

void SolverTest::initTestCase()
{
    all = solver.AllSolutions();
    QVERIFY(!all.empty());
    solved.emplace(all);
    qInfo("%zu solved boards", all.size());
}

// The boards embedded when the game was built, and the tables looked up in them, are the solver's: each piece
// alike, in the solver's order.
void SolverTest::theBoardsBuiltIntoTheGameAreTheSolversOwn()
{
    const SolvedBoards::Tables built = BuiltSolvedBoards().tables(), found = solved->tables();
    QCOMPARE(built.boards.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        QVERIFY2(built.boards[i] == all[i], qPrintable(QString::number(i)));
    QVERIFY(built.keys == found.keys);
    QVERIFY(built.sorted_keys == found.sorted_keys);
    QVERIFY(built.classes == found.classes);
    QCOMPARE(built.classes.size(), std::size_t(1797));
}

// Seated piece by piece through the game's own seating, every board fits and is solved.
void SolverTest::everyBoardIsRecognisedAsASolve()
{
    for (const Solution &solution : all) {
        Puzzle puzzle;
        RecordingIndicators indicators;
        for (int p = 1; p <= piece_count; ++p) {
            const int slot = solution.piece_slot_address[p];
            QVERIFY(slot >= 1 && slot <= slot_count);
            puzzle.board.slot_content[slot] = p;
            puzzle.board.piece_slot_address[p] = slot;
            puzzle.board.piece_angle[p] = solution.piece_angle[p];
            puzzle.board.piece_is_flipped[p] = solution.piece_is_flipped[p];
        }
        for (int p = 1; p <= piece_count; ++p)
            PutPieceIntoSlot(puzzle, indicators, p, solution.piece_slot_address[p]);
        QVERIFY(!indicators.visible[View::ErrorCircleImage]);
        QCOMPARE(indicators.saves, piece_count);  // the full board is recognised at every seating
        QVERIFY(solution.piece_slot_address[12] < solution.piece_slot_address[13]);
    }
}

void SolverTest::boardsAreDistinctAndClosedUnderSymmetry()
{
    std::set<BoardKey> keys;
    for (const Solution &solution : all)
        QVERIFY2(keys.insert(KeyOf(solution)).second, "a board is listed twice");
    for (const BoardKey &key : keys) {
        for (BoardSymmetry symmetry : {BoardSymmetry::LeftRight, BoardSymmetry::TopBottom, BoardSymmetry::HalfTurn}) {
            const BoardKey image = Transformed(key, symmetry);
            QVERIFY(keys.count(image));
            QCOMPARE(Transformed(image, symmetry), key);
        }
    }
}

void SolverTest::countsAgree()
{
    const SolverCounts counts = CountSolutions(all);
    QCOMPARE(counts.boards, all.size());
    QCOMPARE(solver.CountCompletions(Solution{}), all.size());
    // Each class holds at most four boards and at least one.
    QVERIFY(counts.up_to_symmetry * 4 >= counts.boards);
    QVERIFY(counts.up_to_symmetry <= counts.boards);
    qInfo("%zu boards, %zu up to symmetry", counts.boards, counts.up_to_symmetry);
}

// The listing searches one board of each set of images and adds the images: the very same solutions (slots,
// turns, mirrors, pieces 12 and 13 alike) as a plain search of the empty board.
void SolverTest::listingAgreesWithAPlainSearch()
{
    using Flat = std::array<int, 3 * piece_count>;
    auto sorted = [](const std::vector<Solution> &solutions) {
        std::vector<Flat> flat;
        for (const Solution &s : solutions) {
            Flat &f = flat.emplace_back();
            for (int p = 1; p <= piece_count; ++p)
                f[3 * p - 3] = s.piece_slot_address[p], f[3 * p - 2] = s.piece_angle[p], f[3 * p - 1] = s.piece_is_flipped[p];
        }
        std::sort(flat.begin(), flat.end());
        return flat;
    };
    std::vector<Solution> plain;
    solver.Enumerate(Solution{}, [&](const Solution &board) { plain.push_back(board); });
    QVERIFY(sorted(all) == sorted(plain));
}

void SolverTest::partialBoardsComplete()
{
    const std::set<BoardKey> keys = [&] {
        std::set<BoardKey> result;
        for (const Solution &s : all)
            result.insert(KeyOf(s));
        return result;
    }();
    for (std::size_t i = 0; i < all.size(); i += std::max<std::size_t>(1, all.size() / 25)) {
        const Solution &whole = all[i];
        for (const std::vector<int> &kept : {std::vector<int>{1, 5, 8}, std::vector<int>{13}, std::vector<int>{2, 12}}) {
            Solution partial;
            for (int p : kept) {
                partial.piece_slot_address[p] = whole.piece_slot_address[p];
                partial.piece_angle[p] = whole.piece_angle[p];
                partial.piece_is_flipped[p] = whole.piece_is_flipped[p];
            }
            bool found_whole = false;
            const std::size_t count = solver.Enumerate(partial, [&](const Solution &completion) {
                for (int p : kept)
                    QCOMPARE(completion.piece_slot_address[p], partial.piece_slot_address[p]);
                QVERIFY(keys.count(KeyOf(completion)));
                found_whole = found_whole || KeyOf(completion) == KeyOf(whole);
            });
            QVERIFY(found_whole);
            QVERIFY(count >= 1 && count <= all.size());
            QVERIFY(solver.FirstCompletion(partial).has_value());
        }
    }
    // The full board itself is its only completion.
    QCOMPARE(solver.CountCompletions(all.front()), std::size_t(1));
}

void SolverTest::partialBoardWithACollisionHasNoCompletion()
{
    Solution partial;
    partial.piece_slot_address[1] = 1;  // six spikes in slot 1 ...
    partial.piece_slot_address[12] = 2; // ... and piece 12 beside it, its spike on slot 1's lower-right corner
    partial.piece_angle[12] = 240;
    QCOMPARE(solver.CountCompletions(partial), std::size_t(0));
    QVERIFY(!solver.FirstCompletion(partial).has_value());

    Solution same_slot;
    same_slot.piece_slot_address[3] = 4;
    same_slot.piece_slot_address[4] = 4;
    QCOMPARE(solver.CountCompletions(same_slot), std::size_t(0));
}

namespace {

// A board with the given pieces seated: (piece, slot, angle, mirrored) each.
struct Seated {
    int piece, slot, angle;
    bool flipped;
};
using Seating = QList<Seated>;

BoardState BoardWith(const Seating &seating)
{
    BoardState board;
    ReturnAllPiecesHome(board);
    for (const Seated &s : seating) {
        board.slot_content[s.slot] = s.piece;
        board.piece_slot_address[s.piece] = s.slot;
        board.piece_angle[s.piece] = s.angle;
        board.piece_is_flipped[s.piece] = s.flipped;
    }
    return board;
}

} // namespace

Q_DECLARE_METATYPE(Seating)

void SolverTest::stillPossibleAgreesWithTheSolver_data()
{
    QTest::addColumn<Seating>("seating");
    QTest::addColumn<int>("expected");  // the count, where it is known without the solver; -1 elsewhere
    QTest::newRow("an empty board") << Seating{} << int(all.size());
    QTest::newRow("one piece") << Seating{{1, 7, 0, false}} << -1;
    QTest::newRow("piece 13 where piece 12 could lie") << Seating{{13, 2, 60, false}} << -1;
    QTest::newRow("three pieces of a solved board")
        << Seating{{4, 1, 60, false}, {7, 5, 0, false}, {11, 13, 120, false}} << -1;
    QTest::newRow("a dead board: two spikes meet") << Seating{{1, 1, 0, false}, {2, 2, 0, false}} << 0;
    QTest::newRow("a mirrored piece 8") << Seating{{8, 6, 120, true}} << -1;
    QTest::newRow("piece 3 at 60 in slot 4") << Seating{{3, 4, 60, false}} << 1554;
    QTest::newRow("piece 3 at 60 in slot 4, mirrored: it points a spike off the board") << Seating{{3, 4, 60, true}} << 0;
}

// Counting the solved boards that keep the seated pieces agrees with searching for the board's completions.
void SolverTest::stillPossibleAgreesWithTheSolver()
{
    QFETCH(Seating, seating);
    QFETCH(int, expected);
    const BoardState board = BoardWith(seating);
    const std::size_t count = solved->CountContaining(SeatedKey(board));
    QCOMPARE(count, solver.CountCompletions(SolutionOf(board)));
    if (expected >= 0)
        QCOMPARE(count, std::size_t(expected));
}

void SolverTest::hintsClearThenPlace_data()
{
    QTest::addColumn<Seating>("seating");
    QTest::addColumn<int>("presses");
    QTest::newRow("an empty board: thirteen to place") << Seating{} << 13;
    QTest::newRow("a dead board: one of its two pieces home, twelve to place")
        << Seating{{1, 1, 0, false}, {2, 2, 0, false}} << 13;
    Seating every_piece_in_order;  // piece p in slot p, unturned: full, and far from solved
    for (int p = 1; p <= 13; ++p)
        every_piece_in_order.append({p, p, 0, false});
    QTest::newRow("every slot filled wrongly") << every_piece_in_order << -1;
}

// From the board, repeated hints reach a solved board: the wrong pieces home first, then one piece a press.
void SolverTest::hintsClearThenPlace()
{
    QFETCH(Seating, seating);
    QFETCH(int, presses);
    Puzzle puzzle;
    puzzle.board = BoardWith(seating);
    RecordingIndicators indicators;
    int count = 0;
    while (const auto hint = solved->Hint(puzzle.board)) {
        QVERIFY(++count <= 26);
        SeatAtRest(puzzle, indicators, ApplyMove(puzzle, indicators, *hint));
    }
    if (presses >= 0)
        QCOMPARE(count, presses);
    QVERIFY(solved->Contains(SeatedKey(puzzle.board)));
    QCOMPARE(indicators.saves, 1);  // recognised as a solve like any other
}

void SolverTest::aHintKeepsAPieceThatLiesRight_data()
{
    QTest::addColumn<int>("slot");
    for (int slot = 1; slot <= 13; ++slot)
        QTest::addRow("slot %d", slot) << slot;
}

// A piece that lies in its slot as a solved board has it is never sent home: the hint looks at every slot.
void SolverTest::aHintKeepsAPieceThatLiesRight()
{
    QFETCH(int, slot);
    for (const std::size_t i : {std::size_t(0), all.size() / 2, all.size() - 1}) {
        const Solution &solution = all[i];
        int piece = 1;
        while (solution.piece_slot_address[piece] != slot)
            ++piece;
        const BoardState board = BoardWith({{piece, slot, solution.piece_angle[piece], solution.piece_is_flipped[piece]}});
        const std::optional<Move> hint = solved->Hint(board);
        QVERIFY(hint.has_value());
        QVERIFY2(std::holds_alternative<Place>(*hint), qPrintable(QStringLiteral("board %1").arg(i)));
        QVERIFY(std::get<Place>(*hint).slot != slot);
    }
}

QTEST_GUILESS_MAIN(SolverTest)
#include "test_solver.moc"
