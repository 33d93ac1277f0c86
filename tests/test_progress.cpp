// SPDX-License-Identifier: GPL-3.0-or-later
// A player's progress, counted from their saved-solutions file: solutions (a board with its mirrors and half turn)
// and distinct boards, damaged lines passed over, and what a new save adds.
#include "model/solved_boards.h"
#include "store/collection.h"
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
    void theCollectionHoldsWhatTheProgressCounts();
    void aLongFileIsReadAPartAtATimeAsItIsReadWhole();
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

// The collection: every solution by its number, the same for a board and its images; each found one with the line
// that found it first (a mirror image saved before the board itself), and the solve of that line's stamp from the
// journal. It finds as many as the progress counts, duplicates, damaged lines and partial boards passing over.
void ProgressTest::theCollectionHoldsWhatTheProgressCounts()
{
    const int number = solved->SolutionNumber(KeyOf(board));
    QVERIFY(number >= 1 && number <= 1797);
    for (BoardSymmetry image : {BoardSymmetry::LeftRight, BoardSymmetry::TopBottom, BoardSymmetry::HalfTurn})
        QCOMPARE(solved->SolutionNumber(KeyOf(ImageOf(board, image))), number);
    std::set<int> numbers;
    for (const Solution &s : all)
        numbers.insert(solved->SolutionNumber(KeyOf(s)));
    QCOMPARE(numbers.size(), std::size_t(1797));
    QCOMPARE(*numbers.begin(), 1);
    Solution partial = board;
    partial.piece_slot_address[5] = 0;
    QCOMPARE(solved->SolutionNumber(KeyOf(partial)), 0);

    const Solution &other = all[4000];
    const int other_number = solved->SolutionNumber(KeyOf(other));
    QVERIFY(other_number != number);
    Solution damaged = board;
    damaged.piece_slot_address[3] = damaged.piece_slot_address[4];
    const QByteArray file = SolutionRecord(partial).toUtf8() + "\n"
                            + SolutionRecord(ImageOf(board, BoardSymmetry::LeftRight)).toUtf8()
                            + ";\"2026-12-14   10:05\"\n" + SolutionRecord(board).toUtf8() + ";\"2026-12-15   08:00\"\n"
                            + SolutionRecord(damaged).toUtf8() + "\n" + SolutionRecord(other).toUtf8() + "\n"
                            + SolutionRecord(board).toUtf8() + "\n";
    Collection collection = ReadCollection(LineIndex(file), *solved);
    QCOMPARE(collection.solutions.size(), std::size_t(1797));
    QCOMPARE(collection.found, 2);
    QCOMPARE(std::size_t(collection.found), CountProgress(LineIndex(file), *solved).solutions.size());
    const FoundSolution &first = collection.solutions[std::size_t(number - 1)];
    QCOMPARE(first.line, 1);
    QCOMPARE(first.saved.stamp, QString("2026-12-14   10:05"));
    QCOMPARE(collection.solutions[std::size_t(other_number - 1)].line, 4);
    QVERIFY(!collection.solutions[std::size_t(other_number - 1)].saved.has_stamp);

    AddSolves(collection, {{"2026-12-14   10:05", {"2026-12-14   10:05", 41, 192'000}},
                           {"2026-12-15   08:00", {"2026-12-15   08:00", 13, 50'000}}});
    QCOMPARE(FoundText(number, first),
             QStringLiteral("Solution %1, found 2026-12-14   10:05\nSolved in 3 min 12 s, 41 moves").arg(number));
    QCOMPARE(SolutionName(other_number, collection.solutions[std::size_t(other_number - 1)]),
             QStringLiteral("Solution %1, found").arg(other_number));
    QCOMPARE(SolutionName(1 + number % 1797, FoundSolution{}),
             QStringLiteral("Solution %1, still to find").arg(1 + number % 1797));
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

// The file as the game reads it from the disk, a part at a time, each board once: the same progress and the same
// collection as the whole file gives, over parts that end in the middle of lines and of a line's break, a board
// saved again and again with new stamps, written with blanks, and with a quote in its record's fields (after a
// line that begins as it does, but whose quoted field is no number: it holds no board).
void ProgressTest::aLongFileIsReadAPartAtATimeAsItIsReadWhole()
{
    QByteArray file = "\xEF\xBB\xBF";
    for (int n = 0; n < 40000; ++n) {
        const Solution &s = all[std::size_t(n * 7) % 500];
        const QByteArray record = SolutionRecord(s).toUtf8();
        const QByteArray stamp = ";\"2026-12-" + QByteArray::number(10 + n % 20) + "   10:05\"";
        switch (n % 5) {
        case 0: file += record + stamp + "\r\n"; break;
        case 1: file += record + "\n"; break;
        case 2: file += QByteArray(record).replace(';', " ; ") + stamp + "\n"; break;
        case 3: {
            QList<QByteArray> fields = SolutionRecord(all[1000 + std::size_t(n) % 300]).toUtf8().split(';');
            const QByteArray angle = fields[14];  // piece 2's
            fields[14] = "\"x\"";
            file += fields.join(';') + stamp + "\r";
            fields[14] = '"' + angle + '"';
            file += fields.join(';') + stamp + "\r";
            break;
        }
        default: file += QByteArray(record).left(record.lastIndexOf(';')) + ";\"x\"" + stamp + "\n"; break;
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("Ann.txt");
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly));
    QCOMPARE(written.write(file), file.size());
    written.close();
    QVERIFY(file.size() > 4 * read_part);

    Progress progress;
    QString error;
    QVERIFY2(CountProgressIn(path, *solved, &progress, &error), qPrintable(error));
    const Progress whole = CountProgress(LineIndex(file), *solved);
    QVERIFY(whole.boards.size() > 100);
    QCOMPARE(progress.boards, whole.boards);
    QCOMPARE(progress.solutions, whole.solutions);
    Collection collection;
    QVERIFY2(ReadCollectionFrom(path, *solved, &collection, &error), qPrintable(error));
    const Collection whole_collection = ReadCollection(LineIndex(file), *solved);
    QCOMPARE(collection.found, whole_collection.found);
    for (std::size_t n = 0; n < collection.solutions.size(); ++n) {
        QCOMPARE(collection.solutions[n].line, whole_collection.solutions[n].line);
        QCOMPARE(collection.solutions[n].saved.stamp, whole_collection.solutions[n].saved.stamp);
    }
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
