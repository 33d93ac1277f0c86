// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of solves: its lines written and read strictly, the best found among damaged and cut-short lines and
// over a long journal read a part at a time, solves added under the rules of every file of the player's (a full
// disk leaves the journal as it was, whatever is in its place that is not a journal is kept aside), and the texts
// that say how a solve went.
#include "failing_sync.h"
#include "game_folders.h"
#include "store/board_file.h"
#include "store/folder_lock.h"
#include "store/folders.h"
#include "store/journal.h"
#include "store/known_journal.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessaloop;

Q_DECLARE_METATYPE(SolveRecord)
Q_DECLARE_METATYPE(std::optional<SolveRecord>)

namespace {

const QByteArray mark = "Tessaloop journal 1\n";

SolveRecord Solve(int moves, qint64 played_ms, std::string stamp = "2026-12-15   21:13")
{
    return {std::move(stamp), moves, played_ms};
}

// A solve in which the hint played `hints` of the steps.
SolveRecord Helped(int moves, qint64 played_ms, int hints, std::string stamp = "2026-12-15   21:13")
{
    return {std::move(stamp), moves, played_ms, hints};
}

// A journal of 20,000 solves of many counts and times, none faster than 300,000 ms.
QByteArray LongJournal()
{
    QByteArray text = mark;
    for (int k = 0; k < 20'000; ++k)
        text += JournalLine(Solve(k % 90 + 13, 300'000 + (k * 7919) % 100'000));
    return text;
}

QByteArray Best(const JournalSummary &summary)
{
    return summary.best ? JournalLine(*summary.best) : QByteArray("none");
}

} // namespace

class JournalTest : public QObject {
    Q_OBJECT

private slots:
    void aLineIsReadOnlyAsTheGameWritesIt_data();
    void aLineIsReadOnlyAsTheGameWritesIt();
    void theBestIsTheFastestWholeLine_data();
    void theBestIsTheFastestWholeLine();
    void aLongJournalIsReadAPartAtATime();
    void solvesAreAddedAndTheBestBeforeIsSaid();
    void aHelpedSolveIsRecordedAndNeverTheBest();
    void aSecondSolveReadsOnlyWhatWasAdded();
    void aJournalReadAheadIsTakenOnlyWhereNothingNewerIsKnown();
    void aSolveKeptToBeWrittenIsAddedOnceAndLookedForOnce();
    void aJournalGrownTooLongIsRefusedAsAWholeReadRefusesIt();
    void whatIsNotAJournalIsKeptAside_data();
    void whatIsNotAJournalIsKeptAside();
    void aSolveThatCannotBeAddedLeavesTheJournalAsItWas_data();
    void aSolveThatCannotBeAddedLeavesTheJournalAsItWas();
    void stampsAreKeptAsTheFilesCanHoldThem_data();
    void stampsAreKeptAsTheFilesCanHoldThem();
    void theTexts_data();
    void theTexts();
};

void JournalTest::aLineIsReadOnlyAsTheGameWritesIt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("read");
    QTest::newRow("as written") << QByteArray("solve \"2026-12-15   21:13\" 41 moves 192345 ms") << true;
    QTest::newRow("an empty stamp, nothing counted") << QByteArray("solve \"\" 0 moves 0 ms") << true;
    QTest::newRow("the most") << QByteArray("solve \"x\" 999999999 moves 999999999999999 ms") << true;
    QTest::newRow("a billion moves") << QByteArray("solve \"x\" 1000000000 moves 5 ms") << false;
    QTest::newRow("a time that wraps around") << QByteArray("solve \"x\" 4 moves 18446744073709551617 ms") << false;
    QTest::newRow("a negative time") << QByteArray("solve \"x\" 4 moves -5 ms") << false;
    QTest::newRow("a leading zero") << QByteArray("solve \"x\" 04 moves 5 ms") << false;
    QTest::newRow("a stamp with a quote") << QByteArray("solve \"a\"b\" 4 moves 5 ms") << false;
    QTest::newRow("a stamp of 41 characters") << "solve \"" + QByteArray(41, 'x') + "\" 4 moves 5 ms" << false;
    QTest::newRow("a carriage return") << QByteArray("solve \"x\" 4 moves 5 ms\r") << false;
    QTest::newRow("cut short") << QByteArray("solve \"x\" 4 moves 5") << false;
    QTest::newRow("two spaces") << QByteArray("solve \"x\"  4 moves 5 ms") << false;
    QTest::newRow("the mark") << QByteArray("Tessaloop journal 1") << false;
    QTest::newRow("helped by hints") << QByteArray("solve \"x\" 21 moves 65000 ms 4 hints") << true;
    QTest::newRow("helped by one hint") << QByteArray("solve \"x\" 21 moves 65000 ms 1 hints") << true;
    QTest::newRow("every move a hint") << QByteArray("solve \"x\" 13 moves 6000 ms 13 hints") << true;
    QTest::newRow("more hints than moves") << QByteArray("solve \"x\" 13 moves 6000 ms 14 hints") << false;
    QTest::newRow("no hints written out") << QByteArray("solve \"x\" 13 moves 6000 ms 0 hints") << false;
    QTest::newRow("hints without their word") << QByteArray("solve \"x\" 13 moves 6000 ms 4") << false;
    QTest::newRow("hints with a leading zero") << QByteArray("solve \"x\" 13 moves 6000 ms 04 hints") << false;
}

// A line reads back as the solve written, and only a line exactly as the game writes one reads at all.
void JournalTest::aLineIsReadOnlyAsTheGameWritesIt()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, read);
    const std::optional<SolveRecord> record = ParseJournalLine(line);
    QCOMPARE(record.has_value(), read);
    if (read)
        QCOMPARE(JournalLine(*record), line + '\n');
}

void JournalTest::theBestIsTheFastestWholeLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("journal");
    QTest::addColumn<int>("solves");
    QTest::addColumn<QByteArray>("best");
    QTest::addColumn<bool>("ends_with_break");
    const QByteArray slow = JournalLine(Solve(41, 192'345)), fast = JournalLine(Solve(60, 110'000, "b"));
    const QByteArray fast_few = JournalLine(Solve(20, 110'000, "c"));
    QTest::newRow("no text: a journal not yet begun") << QByteArray() << true << 0 << QByteArray("none") << true;
    QTest::newRow("the mark alone") << mark << true << 0 << QByteArray("none") << true;
    QTest::newRow("three solves") << mark + slow + fast + slow << true << 3 << fast << true;
    QTest::newRow("equal times: the fewer moves") << mark + fast + fast_few << true << 2 << fast_few << true;
    QTest::newRow("equal times and moves: the first") << mark + fast + JournalLine(Solve(60, 110'000, "z")) << true
                                                       << 2 << fast << true;
    QTest::newRow("a damaged line passed over") << mark + slow + "solve \"x\" 1 moves 5\n" + fast << true << 2 << fast
                                                << true;
    QTest::newRow("a last line cut short") << mark + slow + fast.left(20) << true << 1 << slow << false;
    QTest::newRow("a line cut short, then a whole one") << mark + fast.left(20) + "\n" + slow << true << 1 << slow
                                                        << true;
    QTest::newRow("another version") << "Tessaloop journal 2\n" + fast << false << 0 << QByteArray("none") << true;
    QTest::newRow("a mark cut short") << QByteArray("Tessaloop jour") << false << 0 << QByteArray("none") << false;
    QTest::newRow("junk") << QByteArray("\x89PNG\r\n\x1a\n") << false << 0 << QByteArray("none") << true;
    // A solve the hint helped is recorded, and never the best, however fast; the lines without hints are the solves
    // of the player's own, as every journal written before hints were counted holds them.
    const QByteArray helped_fastest = JournalLine(Helped(13, 6'000, 13, "h"));
    QTest::newRow("a helped solve, faster than all") << mark + slow + helped_fastest + fast << true << 3 << fast
                                                     << true;
    QTest::newRow("helped solves alone: no best") << mark + helped_fastest + JournalLine(Helped(21, 65'000, 4))
                                                  << true << 2 << QByteArray("none") << true;
    QTest::newRow("a helped line cut short") << mark + slow + helped_fastest.chopped(8) << true << 1 << slow << false;
}

// The best is the fastest solve of the whole lines under the mark; what is not a journal counts nothing.
void JournalTest::theBestIsTheFastestWholeLine()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, journal);
    QFETCH(int, solves);
    QFETCH(QByteArray, best);
    QFETCH(bool, ends_with_break);
    const JournalSummary summary = ReadJournalText(text);
    QCOMPARE(summary.journal, journal);
    if (!journal)
        return;
    QCOMPARE(summary.solves, solves);
    QCOMPARE(Best(summary), best);
    QCOMPARE(summary.ends_with_break, ends_with_break);
}

// A journal of many solves, with a line of junk longer than any part, is read a part at a time to the same answer
// as the whole text; the junk is passed over without being kept.
void JournalTest::aLongJournalIsReadAPartAtATime()
{
    QByteArray text = LongJournal();
    text += QByteArray(3 * read_part, 'x') + '\n';
    text += JournalLine(Solve(77, 299'999, "the fastest, after the junk"));
    const JournalSummary whole = ReadJournalText(text);
    QCOMPARE(whole.solves, 20'001);
    QCOMPARE(whole.best->stamp, std::string("the fastest, after the junk"));

    GameFolders folders;
    QDir().mkpath(folders.data);
    GameFolders::Write(folders.data + "j", text);
    JournalReader reader;
    QByteArray buffer;
    QString error;
    qsizetype largest = 0;
    QVERIFY(ReadInParts(folders.data + "j", &buffer,
                        [&](QByteArrayView part, bool end) {
                            largest = std::max(largest, part.size());
                            return reader.Look(part, end);
                        },
                        &error));
    QCOMPARE(reader.summary().solves, whole.solves);
    QCOMPARE(Best(reader.summary()), Best(whole));
    QVERIFY2(largest < 2 * read_part, qPrintable(QString::number(largest)));
}

// Each solve is added at the end, the journal begun when there is none; what is said is the best before it.
void JournalTest::solvesAreAddedAndTheBestBeforeIsSaid()
{
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = JournalPath(folders.data, "Ann.txt");
    QCOMPARE(path, folders.data + ".boards/Ann.journal");
    QCOMPARE(QFileInfo(path).path(), QFileInfo(BoardFilePath(folders.data, "Ann.txt")).path());

    JournalEntry entry = RecordSolve(folders.data, "Ann.txt", Solve(41, 192'345));
    QVERIFY(entry.recorded);
    QVERIFY(!entry.best_before);
    QCOMPARE(entry.message, QString());
    entry = RecordSolve(folders.data, "Ann.txt", Solve(30, 110'000, "b"));
    QCOMPARE(JournalLine(*entry.best_before), JournalLine(Solve(41, 192'345)));
    entry = RecordSolve(folders.data, "Ann.txt", Solve(50, 300'000, "c"));
    QCOMPARE(JournalLine(*entry.best_before), JournalLine(Solve(30, 110'000, "b")));
    QCOMPARE(GameFolders::Read(path), mark + "solve \"2026-12-15   21:13\" 41 moves 192345 ms\n"
                                          "solve \"b\" 30 moves 110000 ms\nsolve \"c\" 50 moves 300000 ms\n");

    // A last line a kill cut short stays as it was; the next solve begins on a line of its own.
    GameFolders::Write(path, mark + "solve \"b\" 30 moves 110000 ms\nsolve \"d\" 3");
    entry = RecordSolve(folders.data, "Ann.txt", Solve(9, 400'000, "e"));
    QVERIFY(entry.recorded);
    QCOMPARE(GameFolders::Read(path), mark + "solve \"b\" 30 moves 110000 ms\nsolve \"d\" 3\n"
                                             "solve \"e\" 9 moves 400000 ms\n");
    // An empty file (its first write killed) is begun again.
    GameFolders::Write(path, "");
    QVERIFY(RecordSolve(folders.data, "Ann.txt", Solve(9, 400'000, "e")).recorded);
    QCOMPARE(GameFolders::Read(path), mark + "solve \"e\" 9 moves 400000 ms\n");
    QCOMPARE(QDir(folders.data + ".boards").entryList(QDir::Files | QDir::Hidden), QStringList{"Ann.journal"});
}

// A helped solve is added with its hints and said with the best before it; the solves after it are measured
// against the player's own best, never against it.
void JournalTest::aHelpedSolveIsRecordedAndNeverTheBest()
{
    GameFolders folders;
    QDir().mkpath(folders.data);
    QVERIFY(RecordSolve(folders.data, "Ann.txt", Solve(41, 192'345)).recorded);
    JournalEntry entry = RecordSolve(folders.data, "Ann.txt", Helped(13, 6'000, 13, "h"));
    QVERIFY(entry.recorded);
    QCOMPARE(JournalLine(*entry.best_before), JournalLine(Solve(41, 192'345)));
    entry = RecordSolve(folders.data, "Ann.txt", Solve(20, 100'000, "c"));
    QCOMPARE(JournalLine(*entry.best_before), JournalLine(Solve(41, 192'345)));
    QCOMPARE(SolveText(Solve(20, 100'000, "c"), entry.best_before), QString("Solved in 1 min 40 s, 20 moves — a new best"));
    QCOMPARE(GameFolders::Read(JournalPath(folders.data, "Ann.txt")),
             mark + "solve \"2026-12-15   21:13\" 41 moves 192345 ms\nsolve \"h\" 13 moves 6000 ms 13 hints\n"
                    "solve \"c\" 20 moves 100000 ms\n");
    // The collection finds a helped solve by its stamp, with its hints.
    QCOMPARE(ReadJournalSolves(JournalPath(folders.data, "Ann.txt")).at("h"), Helped(13, 6'000, 13, "h"));
    // Counts no solve of the game's can have are not recorded.
    QVERIFY(!RecordSolve(folders.data, "Ann.txt", Helped(13, 6'000, 14, "x")).recorded);
    QVERIFY(!RecordSolve(folders.data, "Ann.txt", Helped(13, 6'000, -1, "x")).recorded);
}

// What the keeper's earlier solves read of the journal is kept: the next solve reads only what was added since
// (nothing, when the journal is as the game left it), and the best it says is the one a whole read finds.
void JournalTest::aSecondSolveReadsOnlyWhatWasAdded()
{
    if (BytesRead() < 0)
        QSKIP("the system does not count the bytes a process reads");
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = JournalPath(folders.data, "Ann.txt");
    QByteArray text = LongJournal();
    text += "solve \"cut short by a kill\" 3";
    GameFolders::Write(path, text);
    QVERIFY(FolderLock(folders.data).held());  // the lock reads the machine's numbers once in a run, at its first
    KnownJournal known;
    JournalEntry entry;
    const auto record = [&](const SolveRecord &solve) {
        return BytesReadBy([&] {
            entry = RecordSolve(folders.data, "Ann.txt", solve, false, &known);
            QVERIFY(entry.recorded);
        });
    };
    QVERIFY(record(Solve(20, 300'100, "a")) >= text.size());  // read whole
    QCOMPARE(JournalLine(*entry.best_before), JournalLine(*ReadJournalText(text).best));
    QCOMPARE(record(Solve(20, 250'000, "b")), 0);  // as the game left it
    QCOMPARE(JournalLine(*entry.best_before), JournalLine(*ReadJournalText(text).best));
    QVERIFY(RecordSolve(folders.data, "Ann.txt", Solve(5, 100'000, "another copy's")).recorded);
    QVERIFY(record(Solve(20, 200'000, "c")) <= 1000);  // another copy added a line
    QCOMPARE(JournalLine(*entry.best_before), JournalLine(Solve(5, 100'000, "another copy's")));
    QCOMPARE(record(Solve(4, 90'000, "d")), 0);
    QCOMPARE(entry.best_before->stamp, std::string("another copy's"));

    // A journal written anew in its place (by an editor, say) is read whole again.
    const QByteArray edited = mark + JournalLine(Solve(30, 400'000, "e"));
    GameFolders::Write(path, edited + QByteArray(GameFolders::Read(path).size() - edited.size(), '\n'));
    QVERIFY(record(Solve(20, 500'000, "f")) > edited.size());
    QCOMPARE(entry.best_before->stamp, std::string("e"));
    QCOMPARE(record(Solve(20, 500'000, "g")), 0);
    QCOMPARE(entry.best_before->stamp, std::string("e"));
    QCOMPARE(ReadJournalText(GameFolders::Read(path)).solves, 3);
}

// A read ahead of the journal spares the first solve the whole read; one that comes after a solve has read the
// journal is not taken, and none is made of what is not a journal.
void JournalTest::aJournalReadAheadIsTakenOnlyWhereNothingNewerIsKnown()
{
    if (BytesRead() < 0)
        QSKIP("the system does not count the bytes a process reads");
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = JournalPath(folders.data, "Ann.txt");
    QByteArray text = mark;
    for (int k = 0; k < 20'000; ++k)
        text += JournalLine(Solve(k % 90 + 13, 300'000 + (k * 7919) % 100'000));
    GameFolders::Write(path, text);
    QVERIFY(FolderLock(folders.data).held());  // the lock reads the machine's numbers once in a run, at its first
    const JournalAhead ahead = ReadJournalAhead(path);
    QVERIFY(ahead.reader);
    QVERIFY(RecordSolve(folders.data, "Ann.txt", Solve(5, 100'000, "another copy's")).recorded);
    KnownJournal known;
    QVERIFY(known.TakeAhead(ahead));
    JournalEntry entry;
    QVERIFY(BytesReadBy([&] { entry = RecordSolve(folders.data, "Ann.txt", Solve(20, 200'000, "a"), false, &known); })
            <= 1000);  // only the line another copy added since the read
    QCOMPARE(entry.best_before->stamp, std::string("another copy's"));
    QVERIFY(!known.TakeAhead(ahead));  // older than what the solve learnt
    QCOMPARE(BytesReadBy([&] { entry = RecordSolve(folders.data, "Ann.txt", Solve(20, 90'000, "b"), false, &known); }),
             0);
    QCOMPARE(entry.best_before->stamp, std::string("another copy's"));

    GameFolders::Write(path, "Tessaloop journal 99\n");
    QVERIFY(!ReadJournalAhead(path).reader);
    QVERIFY(!ReadJournalAhead(path + ".missing").reader);
}

// A solve kept since a write failed is added once: not where the journal holds it already (its line added before a
// kill kept the game from knowing). It is looked for through the whole journal once, not at every try while the
// disk stays full.
void JournalTest::aSolveKeptToBeWrittenIsAddedOnceAndLookedForOnce()
{
    if (BytesRead() < 0)
        QSKIP("the system does not count the bytes a process reads");
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = JournalPath(folders.data, "Ann.txt");
    QByteArray text = LongJournal();
    GameFolders::Write(path, text);
    QVERIFY(FolderLock(folders.data).held());
    const SolveRecord kept = Solve(20, 250'000, "kept");
    KnownJournal known;
    const auto record = [&](bool recorded) {
        return BytesReadBy(
            [&] { QCOMPARE(RecordSolve(folders.data, "Ann.txt", kept, true, &known).recorded, recorded); });
    };
    {
        const FailingSync full(ENOSPC);
        QVERIFY(record(false) >= text.size());
        QVERIFY(record(false) <= 1000);
    }
    QCOMPARE(GameFolders::Read(path), text);
    QVERIFY(record(true) <= 1000);
    QCOMPARE(GameFolders::Read(path), text + JournalLine(kept));
    known = KnownJournal();  // the next start: the line is there already
    QVERIFY(record(true) >= text.size());
    QCOMPARE(GameFolders::Read(path), text + JournalLine(kept));
}

// A journal the game knows, grown since past the longest the game reads (the part added a hole, then a line), is
// refused as the whole read refuses it: the part added is not read on from what is known.
void JournalTest::aJournalGrownTooLongIsRefusedAsAWholeReadRefusesIt()
{
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = JournalPath(folders.data, "Ann.txt");
    GameFolders::Write(path, mark + JournalLine(Solve(30, 400'000, "a")));
    KnownJournal known;
    QVERIFY(RecordSolve(folders.data, "Ann.txt", Solve(20, 300'000, "b"), false, &known).recorded);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(longest_player_file));  // a hole: one long line, which a reader passes over
        QVERIFY(file.seek(longest_player_file));
        QVERIFY(file.write('\n' + JournalLine(Solve(5, 100'000, "another copy's"))) > 0);
    }
    const qint64 size = QFileInfo(path).size();
    const JournalEntry entry = RecordSolve(folders.data, "Ann.txt", Solve(20, 300'000, "c"), false, &known);
    QVERIFY(!entry.recorded);
    QVERIFY2(entry.message.contains(TooLongText(longest_player_file)), qPrintable(entry.message));
    QCOMPARE(QFileInfo(path).size(), size);
}

void JournalTest::whatIsNotAJournalIsKeptAside_data()
{
    QTest::addColumn<QString>("kind");  // what is in the journal's place: "file" or "folder"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("another version") << "file" << QByteArray("Tessaloop journal 2\nsolve 1\n")
                                     << "is not a journal this version of the game can read";
    QTest::newRow("junk") << "file" << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10)
                          << "is not a journal this version of the game can read";
    QTest::newRow("one long line") << "file" << QByteArray(3 * read_part, 'x')
                                   << "is not a journal this version of the game can read";
    QTest::newRow("a folder") << "folder" << QByteArray() << "is not a plain file";
}

// Whatever is in the journal's place that is not a journal is kept aside, whole, and a new journal begun with the
// solve; the message says where the old one is.
void JournalTest::whatIsNotAJournalIsKeptAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    GameFolders folders;
    const QString path = JournalPath(folders.data, "Ann.txt");
    QDir().mkpath(folders.data + ".boards");
    if (kind == "file")
        GameFolders::Write(path, bytes);
    else
        QVERIFY(QDir().mkpath(path + "/inside"));

    const JournalEntry entry = RecordSolve(folders.data, "Ann.txt", Solve(13, 60'000));
    QVERIFY(entry.recorded);
    QVERIFY(!entry.best_before);
    QCOMPARE(GameFolders::Read(path), mark + JournalLine(Solve(13, 60'000)));
    const QStringList aside = QDir(folders.data + ".boards").entryList({"Ann.journal.damaged-*"}, QDir::AllEntries);
    QCOMPARE(aside.size(), 1);
    const QString kept = folders.data + ".boards/" + aside[0];
    QVERIFY2(entry.message.contains(said) && entry.message.contains(kept), qPrintable(entry.message));
    if (kind == "file")
        QCOMPARE(GameFolders::Read(kept), bytes);
    else
        QVERIFY(QFileInfo(kept + "/inside").isDir());
}

void JournalTest::aSolveThatCannotBeAddedLeavesTheJournalAsItWas_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("said");
    QTest::newRow("a disk that fills up as it is added") << "full" << "No space left on device";
    QTest::newRow("another copy holding the folder's lock") << "lock" << "Another copy of the game is changing the files";
}

// A solve that cannot be added, because the disk fills up or another copy of the game holds the data folder's lock
// (changing a player's files) for longer than a solve waits: the journal is byte for byte as it was, and the message
// names it and says why. A journal the failed solve would have begun is taken away again.
void JournalTest::aSolveThatCannotBeAddedLeavesTheJournalAsItWas()
{
    QFETCH(QString, cause);
    QFETCH(QString, said);
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = JournalPath(folders.data, "Ann.txt"), bos = JournalPath(folders.data, "Bo.txt");
    QVERIFY(RecordSolve(folders.data, "Ann.txt", Solve(41, 192'345)).recorded);
    const QByteArray before = GameFolders::Read(path);
    const QString lock_path = folders.data + ".puzzle_game.lock";
    int holder = -1;
    std::optional<FailingSync> full;
    if (cause == "full") {
        full.emplace(ENOSPC);
    } else {
        GameFolders::Write(lock_path, QByteArray::number(QCoreApplication::applicationPid()) + "\ntessaloop\n"
                                          + QSysInfo::machineHostName().toUtf8() + "\n");
        holder = ::open(QFile::encodeName(lock_path).constData(), O_RDWR);
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }
    const JournalEntry entry = RecordSolve(folders.data, "Ann.txt", Solve(13, 60'000));
    const bool bos_recorded = cause == "full" && RecordSolve(folders.data, "Bo.txt", Solve(13, 60'000)).recorded;
    full.reset();
    if (holder >= 0)
        ::close(holder);
    QVERIFY(!entry.recorded);
    QVERIFY2(entry.message.contains(path) && entry.message.contains(said), qPrintable(entry.message));
    QCOMPARE(GameFolders::Read(path), before);
    QVERIFY(!bos_recorded);
    QVERIFY(!QFileInfo::exists(bos));
}

void JournalTest::stampsAreKeptAsTheFilesCanHoldThem_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kept");
    QTest::newRow("the game's own") << "2026-12-15   21:13" << "2026-12-15   21:13";
    QTest::newRow("none") << "" << "";
    QTest::newRow("letters beyond ASCII") << "15. März, 9 Uhr" << "15. M?rz, 9 Uhr";
    QTest::newRow("a character beyond the first plane") << "solved \U0001F600 today" << "solved ? today";
    QTest::newRow("a quote and a tab") << "the \"best\"\tone" << "the 'best'?one";
    QTest::newRow("41 characters") << QString(41, u'x') << QString(40, u'x');
}

// A stamp shown with a board may be any text of a hand-edited line; the board file and the journal keep it as
// printable ASCII of at most 40 characters, which they can always hold.
void JournalTest::stampsAreKeptAsTheFilesCanHoldThem()
{
    QFETCH(QString, shown);
    QFETCH(QString, kept);
    const std::string made = KeepableStamp(shown.toStdString());
    QCOMPARE(QString::fromStdString(made), kept);
    QVERIFY(IsKeptStamp(made));
}

void JournalTest::theTexts_data()
{
    QTest::addColumn<SolveRecord>("record");
    QTest::addColumn<std::optional<SolveRecord>>("best_before");
    QTest::addColumn<QString>("text");
    const std::optional<SolveRecord> none;
    QTest::newRow("the first solve") << Solve(41, 192'999) << none << "Solved in 3 min 12 s, 41 moves";
    QTest::newRow("slower than the best") << Solve(41, 192'000) << std::optional(Solve(30, 110'400))
                                          << "Solved in 3 min 12 s, 41 moves — your best: 1 min 50 s";
    QTest::newRow("a new best") << Solve(13, 45'000) << std::optional(Solve(30, 110'400))
                                << "Solved in 45 s, 13 moves — a new best";
    QTest::newRow("as fast, fewer moves: a new best") << Solve(13, 45'000) << std::optional(Solve(14, 45'000))
                                                      << "Solved in 45 s, 13 moves — a new best";
    QTest::newRow("whole minutes") << Solve(1, 120'000) << none << "Solved in 2 min, 1 move";
    QTest::newRow("under a second") << Solve(2, 999) << none << "Solved in 0 s, 2 moves";
    QTest::newRow("hours, and thousands of moves") << Solve(1204, 3'605'000) << std::optional(Solve(14, 3'720'000))
                                                   << "Solved in 1 h 5 s, 1,204 moves — a new best";
    QTest::newRow("an hour and minutes") << Solve(20, 4'320'000) << std::optional(Solve(14, 60'000))
                                         << "Solved in 1 h 12 min, 20 moves — your best: 1 min";
    QTest::newRow("helped, the first solve") << Helped(21, 65'000, 4) << none << "Solved in 1 min 5 s, 21 moves, 4 hints";
    QTest::newRow("helped by one hint") << Helped(21, 65'000, 1) << none << "Solved in 1 min 5 s, 21 moves, 1 hint";
    QTest::newRow("helped, faster than the best: never a new best")
        << Helped(13, 6'000, 13) << std::optional(Solve(30, 110'400)) << "Solved in 6 s, 13 moves, 13 hints";
    QTest::newRow("helped, slower than the best") << Helped(1204, 3'605'000, 1100) << std::optional(Solve(14, 60'000))
                                                  << "Solved in 1 h 5 s, 1,204 moves, 1,100 hints";
}

void JournalTest::theTexts()
{
    QFETCH(SolveRecord, record);
    QFETCH(std::optional<SolveRecord>, best_before);
    QFETCH(QString, text);
    QCOMPARE(SolveText(record, best_before), text);
}

QTEST_MAIN(JournalTest)
#include "test_journal.moc"
