// SPDX-License-Identifier: GPL-3.0-or-later
// A player's progress, counted from their saved-solutions file: solutions (a board with its mirrors and half turn)
// and distinct boards, damaged lines passed over, and what a new save adds.
#include "model/solved_boards.h"
#include "store/progress.h"
#include "store/solutions.h"

#include <QtTest>

using namespace tessaloop;

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void countsSolutionsAndBoards();
    void aSaveSaysWhatIsNew();
    void textsForAPlayer_data();
    void textsForAPlayer();

private:
    const Solution &ImageOf(const Solution &board, BoardSymmetry symmetry) const;
    std::optional<SolvedBoards> solved;
    std::vector<Solution> all;
    Solution board;  // a solved board with piece 2 turned, so that it can also be written mirrored
};

void ProgressTest::initTestCase()
{
    all = Solver().AllSolutions();
    solved.emplace(all);
    for (const Solution &s : all)
        if (!s.piece_is_flipped[2] && s.piece_angle[2] % 180 != 0) {
            board = s;
            break;
        }
    QVERIFY(board.piece_angle[2] != 0);
}

const Solution &ProgressTest::ImageOf(const Solution &of, BoardSymmetry symmetry) const
{
    const BoardKey image = Transformed(KeyOf(of), symmetry);
    return *std::find_if(all.begin(), all.end(), [&](const Solution &s) { return KeyOf(s) == image; });
}

// The board, the same board written with piece 2 mirrored, its half turn, a damaged line and an empty one: two
// boards, one solution.
void ProgressTest::countsSolutionsAndBoards()
{
    Solution twin = board;
    twin.piece_is_flipped[2] = true;
    twin.piece_angle[2] = (360 - board.piece_angle[2]) % 360;
    QVERIFY(SolutionRecord(twin) != SolutionRecord(board));
    const Solution &half_turn = ImageOf(board, BoardSymmetry::HalfTurn);
    Solution damaged = board;
    damaged.piece_slot_address[3] = damaged.piece_slot_address[4];
    const QByteArray file = SolutionRecord(board).toUtf8() + ";\"2024-03-07   09:05\"\n" + SolutionRecord(twin).toUtf8()
                            + "\n" + SolutionRecord(half_turn).toUtf8() + "\n" + SolutionRecord(damaged).toUtf8()
                            + "\n\nx;y;\"z\n";
    const Progress progress = CountProgress(LineIndex(file), *solved);
    QCOMPARE(progress.boards.size(), std::size_t(2));
    QCOMPARE(progress.solutions.size(), std::size_t(1));
    QCOMPARE(ProgressText(progress, *solved), QString("Found 1 of 1797 solutions (2 of 7188 boards)"));
}

void ProgressTest::aSaveSaysWhatIsNew()
{
    Progress progress;
    QCOMPARE(AddToProgress(progress, board, *solved), News::NewSolution);
    QCOMPARE(AddToProgress(progress, board, *solved), News::BoardHeld);
    QCOMPARE(AddToProgress(progress, ImageOf(board, BoardSymmetry::LeftRight), *solved), News::MirrorImage);
    QCOMPARE(AddToProgress(progress, ImageOf(board, BoardSymmetry::HalfTurn), *solved), News::MirrorImage);
    QCOMPARE(progress.boards.size(), std::size_t(3));
    QCOMPARE(progress.solutions.size(), std::size_t(1));
    Progress fresh;
    fresh.boards.insert(KeyOf(board));
    fresh.solutions.insert(SolutionClassOf(KeyOf(board)));
    QCOMPARE(AddToProgress(fresh, ImageOf(board, BoardSymmetry::HalfTurn), *solved), News::HalfTurn);
    Solution not_solved = board;
    not_solved.piece_angle[1] = 60;
    not_solved.piece_angle[5] += 60;
    QCOMPARE(AddToProgress(fresh, not_solved, *solved), News::NotSolved);
}

void ProgressTest::textsForAPlayer_data()
{
    QTest::addColumn<int>("boards");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "No solution contains this board";
    QTest::newRow("one") << 1 << "1 board still possible";
    QTest::newRow("thousands") << 1204 << "1,204 boards still possible";
}

void ProgressTest::textsForAPlayer()
{
    QFETCH(int, boards);
    QFETCH(QString, text);
    QCOMPARE(StillPossibleText(std::size_t(boards)), text);
}

QTEST_GUILESS_MAIN(ProgressTest)
#include "test_progress.moc"
