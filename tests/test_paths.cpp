// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files lie: links in the data folder never lead a write, a rename or a removal out of it, and
// every name the game accepts gets every file it needs, up to the longest name it accepts.
#include "game_folders.h"
#include "model/solver.h"
#include "store/board_file.h"
#include "store/folders.h"
#include "store/journal.h"
#include "store/players.h"
#include "store/solutions.h"

#include <QtTest>

using namespace tessaloop;

namespace {

const QString leads_out = QStringLiteral("leads out of the folder of players and saved solutions");

const Solution &FirstSolution()
{
    static const Solution first = *Solver().FirstCompletion(Solution{});
    return first;
}

// Everything a folder holds, each file with its bytes and each link with what it names, to see that none changed.
QStringList Everything(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        found << path + (info.isSymLink() ? " -> " + info.symLinkTarget()
                         : info.isFile()  ? " = " + QString::fromUtf8(GameFolders::Read(path))
                                          : QString(" /"));
    }
    found.sort();
    return found;
}

} // namespace

class PathsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { desktop = std::make_unique<TestDesktop>(); }
    void cleanup() { desktop->MendTrash(); }
    void linksNeverLeadOutOfTheDataFolder_data();
    void linksNeverLeadOutOfTheDataFolder();
    void aDataFolderThatIsALinkIsTheGamesAll();
    void aNameAtTheLongestGetsEveryFile_data();
    void aNameAtTheLongestGetsEveryFile();

private:
    std::unique_ptr<TestDesktop> desktop;  // deleted players' files go to a trash of the test's own
};

void PathsTest::linksNeverLeadOutOfTheDataFolder_data()
{
    QTest::addColumn<QString>("link");    // in the data folder
    QTest::addColumn<QString>("target");  // "outside/…" lies beside the home folder, any other inside the data folder
    QTest::addColumn<QByteArray>("held");  // what the target holds; "<missing>" for a link that names nothing
    QTest::addColumn<QString>("action");   // what the game does after its start
    QTest::addColumn<QByteArray>("after");  // what an inside target holds afterwards; empty for an outside one
    QTest::addColumn<QString>("told");      // "refused": the message names the file and why; "stays": the file is
                                            // named as staying where it is; "nothing": no refusal

    const QByteArray missing = "<missing>";
    const QByteArray journal = "Tessaloop journal 1\n";
    const QByteArray saved = SolutionRecord(FirstSolution()).toUtf8() + ";\"2024-03-08   10:00\"\n";
    // A row whose target lies outside: nothing inside holds it afterwards.
    const auto outward = [](const char *name, const char *link, const char *target, const QByteArray &held,
                            const char *action, const char *told = "refused") {
        QTest::newRow(name) << QString(link) << QString(target) << held << QString(action) << QByteArray()
                            << QString(told);
    };
    outward("players list naming nothing, at the start", "puzzle_game_players.txt", "outside/list.txt", missing, "start");
    outward("Player.txt naming nothing, at the start", "Player.txt", "outside/Player.txt", missing, "start");
    outward("Player.txt naming nothing, at a save", "Player.txt", "outside/Player.txt", missing, "save");
    outward("Player.txt naming a file outside, at a save", "Player.txt", "outside/Player.txt", QByteArray("theirs\n"), "save");
    outward("a new player's file naming nothing", "Ann.txt", "outside/Ann.txt", missing, "add Ann");
    outward("a new player's file naming a file outside", "Ann.txt", "outside/Ann.txt", QByteArray("theirs\n"), "add Ann");
    outward("a player's file naming nothing, for a shipped file", "Bob.txt", "outside/Bob.txt", missing, "choose", "nothing");
    outward("board naming nothing", ".boards/Player.board", "outside/Player.board", missing, "keep");
    outward("board naming a file outside", ".boards/Player.board", "outside/Player.board", QByteArray("theirs\n"), "keep");
    outward("journal naming nothing", ".boards/Player.journal", "outside/Player.journal", missing, "record");
    outward("journal naming a journal outside", ".boards/Player.journal", "outside/Player.journal", journal, "record");
    outward("folder of boards elsewhere, at a keep", ".boards", "outside/boards", QByteArray(), "keep");
    outward("folder of boards elsewhere, at a solve", ".boards", "outside/boards", QByteArray(), "record");
    outward("folder of boards elsewhere, with a damaged board", ".boards", "outside/boards", QByteArray("damaged\n"), "bring", "stays");
    outward("folder of boards elsewhere, at a delete", ".boards", "outside/boards", QByteArray("theirs\n"), "delete Ann", "stays");
    outward("folder of boards elsewhere, with old temporaries", ".boards", "outside/boards", QByteArray("old\n"), "start", "nothing");
    QTest::newRow("Player.txt naming a file inside")
        << "Player.txt" << "mine/Player.txt" << QByteArray() << "save" << saved << QString("nothing");
    QTest::newRow("board naming a file inside")
        << ".boards/Player.board" << "kept.board" << QByteArray("old\n") << "keep" << BoardFileText(FreshPlay()) << QString("nothing");
}

// A link the game did not make may lead anywhere: the game writes, renames and removes nothing through one that
// leads out of its data folder, and says so, naming the file; one that stays inside is followed.
void PathsTest::linksNeverLeadOutOfTheDataFolder()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QByteArray, held);
    QFETCH(QString, action);
    QFETCH(QByteArray, after);
    QFETCH(QString, told);
    GameFolders folders;
    const QString outside = folders.root.filePath("outside");
    QDir().mkpath(outside);
    GameFolders::Write(outside + "/other.txt", "another program's\n");
    GameFolders::Write(folders.data + "puzzle_game_players.txt", "0\nAnn\nBob\n");
    GameFolders::Write(folders.data + "Ann.txt", "");
    GameFolders::Write(folders.resources + "Bob.txt", "shipped\n");
    QDir().mkpath(folders.data + ".boards");
    const QString to = target.startsWith("outside/") ? folders.root.filePath(target) : folders.data + target;
    if (link == ".boards") {
        QVERIFY(QDir(folders.data + ".boards").removeRecursively());
        QDir().mkpath(to);
        if (action == "bring")
            GameFolders::Write(to + "/Player.board", held);
        if (action == "delete Ann") {
            GameFolders::Write(to + "/Ann.board", held);
            GameFolders::Write(to + "/Ann.journal", held);
        }
        if (action == "start") {
            GameFolders::Write(to + "/.Ann.board.tessaloop-abc123", held);
            GameFolders::SetModified(to + "/.Ann.board.tessaloop-abc123", QDateTime::currentDateTime().addDays(-1));
        }
    } else {
        QFile::remove(folders.data + link);
        if (held != "<missing>")
            GameFolders::Write(to, held);
    }
    QVERIFY(QFile::link(to, folders.data + link));
    const QStringList before = Everything(outside);

    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    FillPlayerSelector(storage, players);
    QString said = storage.problem;
    if (action == "save") {
        said = SaveSolution(FirstSolution(), "2024-03-08   10:00", storage.solutions_file_path, false).message;
    } else if (action == "add Ann" || action == "delete Ann") {
        QFile::remove(folders.data + "puzzle_game_players.txt");
        GameFolders::Write(folders.data + "puzzle_game_players.txt", action == "add Ann" ? "0\n" : "0\nAnn\n");
        said = action == "add Ann" ? AddPlayer(storage, players, "Ann").message
                                   : DeletePlayer(storage, players, "Ann").message;
    } else if (action == "keep") {
        WriteBoardFile(BoardFilePath(folders.data, "Player.txt"), FreshPlay(), &said);
    } else if (action == "record") {
        said = RecordSolve(folders.data, "Player.txt", {"2024-03-08   10:00", 13, 60000}).message;
    } else if (action == "bring") {
        said = ReadBoardFile(BoardFilePath(folders.data, "Player.txt")).message;
    }

    QCOMPARE(Everything(outside), before);
    QVERIFY2(QFileInfo(folders.data + link).isSymLink(), qPrintable(link));
    if (!after.isEmpty())
        QCOMPARE(GameFolders::Read(to), after);
    if (told == "nothing")
        QVERIFY2(!said.contains(leads_out), qPrintable(said));
    else
        QVERIFY2(said.contains(folders.data + link) && (told == "stays" || said.contains(leads_out)), qPrintable(said));
}

// A player may keep the whole data folder elsewhere, behind a link of its name: everything is written there.
void PathsTest::aDataFolderThatIsALinkIsTheGamesAll()
{
    GameFolders folders;
    const QString elsewhere = folders.root.filePath("elsewhere");
    QDir().mkpath(elsewhere);
    QDir().mkpath(folders.home + "/Library/Application Support/Fenwarra");
    QVERIFY(QFile::link(elsewhere, folders.data.chopped(1)));
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    QVERIFY2(storage.problem.isEmpty(), qPrintable(storage.problem));
    QCOMPARE(AddPlayer(storage, players, "Ann").outcome, PlayerEdit::Outcome::Done);
    QCOMPARE(SaveSolution(FirstSolution(), "2024-03-08   10:00", storage.solutions_file_path, false).outcome,
             SaveResult::Outcome::Saved);
    QString error;
    QVERIFY2(WriteBoardFile(BoardFilePath(storage.data_dir, "Ann.txt"), FreshPlay(), &error), qPrintable(error));
    const JournalEntry entry = RecordSolve(storage.data_dir, "Ann.txt", {"2024-03-08   10:00", 13, 60000});
    QVERIFY2(entry.recorded, qPrintable(entry.message));
    QCOMPARE(GameFolders::Read(elsewhere + "/puzzle_game_players.txt"), QByteArray("1\nAnn\n"));
    QVERIFY(GameFolders::Read(elsewhere + "/Ann.txt").startsWith(SolutionRecord(FirstSolution()).toUtf8()));
    QCOMPARE(GameFolders::Read(elsewhere + "/.boards/Ann.board"), BoardFileText(FreshPlay()));
    QVERIFY(GameFolders::Read(elsewhere + "/.boards/Ann.journal").startsWith("Tessaloop journal 1\n"));
}

void PathsTest::aNameAtTheLongestGetsEveryFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    const QString four_bytes = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    QTest::newRow("219 plain letters") << QString(219, u'x') << true;
    QTest::newRow("220 plain letters") << QString(220, u'x') << false;
    QTest::newRow("248 plain letters, whose journal's name did not fit") << QString(248, u'x') << false;
    QTest::newRow("251 plain letters, whose board's name did not fit") << QString(251, u'x') << false;
    QTest::newRow("109 two-byte letters and a plain one") << QString(109, u'\u00e9') + u'x' << true;
    QTest::newRow("110 two-byte letters") << QString(110, u'\u00e9') << false;
    QTest::newRow("73 three-byte letters") << QString(73, u'\u540d') << true;
    QTest::newRow("74 three-byte letters") << QString(74, u'\u540d') << false;
    QTest::newRow("54 four-byte letters and three plain ones") << four_bytes.repeated(54) + "abc" << true;
    QTest::newRow("55 four-byte letters") << four_bytes.repeated(55) << false;
    // A name that reads as another's escaped file name has its own "%" escaped: "%2F" is written "%252F".
    QTest::newRow("escaped to 219 bytes") << "%2F" + QString(214, u'x') << true;
    QTest::newRow("escaped to 220 bytes") << "%2F" + QString(215, u'x') << false;
}

// A name as long as the game accepts gets its saved solutions, its kept board and its journal, each written through
// its temporary and each kept aside whole under its own name when found damaged, and all put away at a delete, in
// the trash or beside themselves. A longer name is refused when added, and the message says how long a name may be.
void PathsTest::aNameAtTheLongestGetsEveryFile()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    GameFolders folders;
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    const PlayerEdit added = AddPlayer(storage, players, name);
    if (!accepted) {
        QCOMPARE(added.outcome, PlayerEdit::Outcome::Refused);
        QVERIFY2(added.message.contains("A name may be up to 219 plain letters, digits or spaces long"),
                 qPrintable(added.message));
        QCOMPARE(GameFolders::Read(folders.data + "puzzle_game_players.txt"), QByteArray("0\n"));
        return;
    }
    QCOMPARE(added.outcome, PlayerEdit::Outcome::Done);
    const QString file = storage.solutions_file_name;
    QCOMPARE(SaveSolution(FirstSolution(), "2024-03-08   10:00", storage.solutions_file_path, false).outcome,
             SaveResult::Outcome::Saved);
    const QString board = BoardFilePath(storage.data_dir, file), journal = JournalPath(storage.data_dir, file);
    QString error;
    for (int write = 0; write < 2; ++write)  // made, then replaced through its temporary
        QVERIFY2(WriteBoardFile(board, FreshPlay(), &error), qPrintable(error));
    QCOMPARE(GameFolders::Read(board), BoardFileText(FreshPlay()));
    JournalEntry entry = RecordSolve(storage.data_dir, file, {"2024-03-08   10:00", 13, 60000});
    QVERIFY2(entry.recorded, qPrintable(entry.message));

    // Found damaged, each is kept aside under its whole name and the date.
    GameFolders::Write(board, "damaged\n");
    const BoardFileRead read = ReadBoardFile(board);
    QCOMPARE(read.outcome, BoardFileRead::Outcome::Damaged);
    QVERIFY2(read.message.contains("it is kept as " + board + ".damaged-"), qPrintable(read.message));
    GameFolders::Write(journal, "damaged\n");
    entry = RecordSolve(storage.data_dir, file, {"2024-03-08   10:00", 13, 60000});
    QVERIFY2(entry.recorded, qPrintable(entry.message));
    QVERIFY2(entry.message.contains("it is kept as " + journal + ".damaged-"), qPrintable(entry.message));

    // Deleted where no trash can take them, they are renamed beside themselves.
    QVERIFY2(WriteBoardFile(board, FreshPlay(), &error), qPrintable(error));
    desktop->BreakTrash();
    const PlayerEdit deleted = DeletePlayer(storage, players, name);
    QCOMPARE(deleted.outcome, PlayerEdit::Outcome::Done);
    QVERIFY2(!deleted.message.contains("stay"), qPrintable(deleted.message));
    for (const QString &path : {storage.data_dir + file, board, journal})
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
}

QTEST_MAIN(PathsTest)
#include "test_paths.moc"
