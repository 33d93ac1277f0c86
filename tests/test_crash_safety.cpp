// A player's file survives a crash in the middle of a save: a process saving in a loop is killed at random
// moments, and the file is always a whole version, never a torn, emptied or shortened one. TESSALOOP_SEED replays
// a run. And two copies of the game saving into one file at once lose none of each other's solutions.
#include "model/solver.h"
#include "store/solutions.h"

#include <QtTest>

#include <random>

using namespace tessaloop;

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSaving();
    void twoCopiesSavingAtOnce();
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

// Two processes save different boards into one file at the same time: every save said "Solution saved.", so
// every board must be in the file, once.
void CrashSafetyTest::twoCopiesSavingAtOnce()
{
    constexpr int each = 100;
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QProcess copies[2];
    for (int c = 0; c < 2; ++c) {
        copies[c].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[c].start(QStringLiteral(TESSALOOP_SAVE_LOOP), {path, QString::number(c), "2", QString::number(each)});
    }
    for (QProcess &copy : copies) {
        QVERIFY(copy.waitForFinished(300000));
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
    }

    QSet<QByteArray> expected;
    const std::vector<Solution> all = Solver().AllSolutions();
    for (std::size_t k = 0; k < 2 * each; ++k) {
        Solution solution = all[k];
        NormalizeSolution(solution);
        expected.insert(SolutionRecord(solution).toUtf8() + ";\"2024-03-07   09:05\"");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());  // the last line ends with a break
    QCOMPARE(lines.size(), 2 * each);
    QCOMPARE(QSet<QByteArray>(lines.begin(), lines.end()), expected);
}

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "test_crash_safety.moc"
