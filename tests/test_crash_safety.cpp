// SPDX-License-Identifier: GPL-3.0-or-later
// A player's file survives a crash in the middle of a save: a process saving in a loop is killed at random
// moments, and the file is always a whole version, never a torn, emptied or shortened one. TESSALOOP_SEED replays
// a run. And two copies of the game saving into one file at once neither lose nor repeat each other's solutions. The
// board file is kept the same way: killed while the board is written, it holds one whole play, old or new.
#include "kept_plays.h"
#include "model/solver.h"
#include "store/solutions.h"

#include <QtTest>

#include <numeric>
#include <random>

using namespace tessaloop;

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSaving();
    void twoCopiesSavingAtOnce();
    void killedWhileKeepingTheBoard();
};

void CrashSafetyTest::killedWhileSaving()
{
    const unsigned seed = qEnvironmentVariableIsSet("TESSALOOP_SEED") ? qEnvironmentVariableIntValue("TESSALOOP_SEED")
                                                                       : std::random_device{}();
    qInfo("seed %u (set TESSALOOP_SEED to replay)", seed);
    std::mt19937 random(seed);

    // Every whole version: the first m lines of the canonical records, each with its stamp.
    QByteArray expected;
    for (Solution solution : Solver().AllSolutions()) {
        NormalizeSolution(solution);
        expected += SolutionRecord(solution).toUtf8() + ";\"2024-03-07   09:05\"\n";
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    int versions_seen = 0;
    qsizetype longest_seen = 0;  // the file only grows: every save adds a line, and restarting adds none twice
    for (int round = 0; round < 10; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(TESSALOOP_SAVE_LOOP), {path});
        QVERIFY(saver.waitForStarted());
        QThread::msleep(std::uniform_int_distribution<int>(30, 600)(random));
        saver.kill();
        QVERIFY(saver.waitForFinished());

        QFile file(path);
        if (!file.exists())
            continue;  // killed before its first save
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.isEmpty() || text.endsWith('\n'), "the file ends in the middle of a line");
        QVERIFY2(expected.startsWith(text), "the file is not a whole earlier or later version");
        QVERIFY2(longest_seen == 0 || !text.isEmpty(), "the file was seen with saved lines and is now empty");
        QVERIFY2(text.size() >= longest_seen, "the file has lost lines it was seen with");
        longest_seen = text.size();
        versions_seen += !text.isEmpty();
    }
    QVERIFY(versions_seen > 0);
}

// Two processes save the same boards into one file, in the same order, at the same time: each board goes in once,
// saved by one copy and found by the other, and none is lost. Both start at the same moment, once both are ready
// (finding the puzzle's solutions first takes each a while), so that their saves overlap from the first to the
// last: without the folder's lock, both copies would find most boards missing and add them twice.
void CrashSafetyTest::twoCopiesSavingAtOnce()
{
    constexpr int boards = 200;
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt"), start = dir.filePath("start");
    QProcess copies[2];
    for (QProcess &copy : copies) {
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QStringLiteral(TESSALOOP_SAVE_LOOP), {path, "0", "1", QString::number(boards), start});
    }
    for (QProcess &copy : copies) {
        while (!copy.canReadLine())
            QVERIFY2(copy.waitForReadyRead(60000), "a copy never got ready");
        QCOMPARE(copy.readLine(), QByteArray("ready\n"));
    }
    QFile(start).open(QIODevice::WriteOnly);
    int saved = 0;
    for (QProcess &copy : copies) {
        QVERIFY(copy.waitForFinished(300000));
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
        const QByteArray said = copy.readAll().trimmed();
        QVERIFY2(said.startsWith("saved "), said.constData());
        saved += said.mid(6).toInt();
    }
    QCOMPARE(saved, boards);  // every board said "Solution saved." once

    QSet<QByteArray> expected;
    const std::vector<Solution> all = Solver().AllSolutions();
    for (std::size_t k = 0; k < boards; ++k) {
        Solution solution = all[k];
        NormalizeSolution(solution);
        expected.insert(SolutionRecord(solution).toUtf8() + ";\"2024-03-07   09:05\"");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());  // the last line ends with a break
    QCOMPARE(lines.size(), boards);
    QCOMPARE(QSet<QByteArray>(lines.begin(), lines.end()), expected);
}

// A process keeps the board in a loop, two known plays in turn, and is killed at random moments: every read
// afterwards brings back one of the two whole (never a damaged file, which would be kept aside and the board
// lost), and the player's saved solutions beside it are never touched. TESSALOOP_SEED replays a run.
void CrashSafetyTest::killedWhileKeepingTheBoard()
{
    const unsigned seed = qEnvironmentVariableIsSet("TESSALOOP_SEED") ? qEnvironmentVariableIntValue("TESSALOOP_SEED")
                                                                       : std::random_device{}();
    qInfo("seed %u (set TESSALOOP_SEED to replay)", seed);
    std::mt19937 random(seed);
    const std::vector<KeptPlay> plays = kept::LoopPlays();

    QTemporaryDir dir;
    const QString solutions = dir.filePath("Ann.txt");
    const QByteArray saved = "the player's saved solutions\n";
    {
        QFile file(solutions);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved);
    }
    const QString path = BoardFilePath(dir.path(), "Ann.txt");
    QList<int> seen;
    for (int round = 0; round < 20; ++round) {
        QProcess keeper;
        keeper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        keeper.start(QStringLiteral(TESSALOOP_BOARD_LOOP), {path});
        while (!keeper.canReadLine())
            QVERIFY2(keeper.waitForReadyRead(60000), "the board was never kept");
        QCOMPARE(keeper.readLine(), QByteArray("ready\n"));
        QThread::usleep(std::uniform_int_distribution<unsigned long>(0, 30000)(random));
        keeper.kill();
        QVERIFY(keeper.waitForFinished());
        QCOMPARE(keeper.exitStatus(), QProcess::CrashExit);  // killed while it was keeping, not stopped on failure

        const BoardFileRead read = ReadBoardFile(path);
        QVERIFY2(read.outcome == BoardFileRead::Outcome::Read, qPrintable(read.message));
        const qsizetype which = std::find(plays.begin(), plays.end(), read.play) - plays.begin();
        QVERIFY2(which < qsizetype(plays.size()), "the file holds a play that was never written");
        seen << int(which);
        QFile file(solutions);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
    }
    qInfo("plays read back, in turn: %s",
          qPrintable(std::accumulate(seen.begin(), seen.end(), QString(),
                                     [](const QString &a, int k) { return a + QString::number(k); })));
}

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "test_crash_safety.moc"
