// SPDX-License-Identifier: GPL-3.0-or-later
// Storage: folders and first run, copying shipped files, line lists, the players list, the player's files on the
// disk (plain files only, whole writes and their temporaries, syncs and full disks, the folder's lock, the trash,
// names in their own bytes), the canonical form, saving with the duplicate rule, the slideshow's steps, and reading
// saved lines back.
#include "failing_sync.h"
#include "game_folders.h"
#include "model/solver.h"
#include "store/board_file.h"
#include "store/collection.h"
#include "store/folder_lock.h"
#include "store/folders.h"
#include "store/journal.h"
#include "store/players.h"
#include "store/progress.h"
#include "store/saved_records.h"
#include "store/slideshow.h"
#include "store/solutions.h"
#include "store/trash.h"

#include <QtTest>

#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

using namespace tessaloop;

namespace {

void Write(const QString &path, const QByteArray &bytes)
{
    GameFolders::Write(path, bytes);
}

QByteArray Read(const QString &path)
{
    return QFileInfo::exists(path) ? GameFolders::Read(path) : QByteArray("<missing>");
}

void SetModified(const QString &path, const QDateTime &when)
{
    GameFolders::SetModified(path, when);
    QCOMPARE(QFileInfo(path).lastModified(), when);
}

using Folders = GameFolders;

const Solution &FirstSolution()
{
    static const Solution first = *Solver().FirstCompletion(Solution{});
    return first;
}

const std::vector<Solution> &AllBoards()
{
    static const std::vector<Solution> all = Solver().AllSolutions();
    return all;
}

// A board's line as the game saves it; or with another character than ";" before the stamp's quote.
QByteArray SavedLineOf(const Solution &board, const QByteArray &stamp, const QByteArray &before_quote = ";")
{
    Solution canonical = board;
    NormalizeSolution(canonical);
    return SolutionRecord(canonical).toUtf8() + before_quote + '"' + stamp + '"';
}

// An editor that writes its new bytes into the same file, from its start.
void WriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.resize(bytes.size()));
}

// An editor that saves its new bytes as a new file put in the old one's place, and a backup tool that then gives
// it the old file's times, to the nanosecond: only the file's number tells it from the old one.
void ReplaceKeepingTimes(const QString &path, const QByteArray &bytes)
{
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

void Append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file of saved solutions the game knows: 1,500 lines (more than the index looks through one by one), with a
// byte-order mark, an empty line, a damaged one, a carriage return and line feed, and lines whose record is
// followed by another character than ";", which the duplicate rule reads as the same record, or not.
QList<QByteArray> KnownFileLines()
{
    const std::vector<Solution> &all = AllBoards();
    QList<QByteArray> lines;
    for (int n = 0; n < 1500; ++n)
        lines << SavedLineOf(all[std::size_t(n)], "2024-03-07   09:" + QByteArray::number(10 + n % 50));
    lines[4] = "";
    lines[5] = "1;2;3";
    lines[6] += '\r';
    lines[149] = SavedLineOf(all[149], "2024-01-01   00:00", "\xC3\xA9");  // é: the record of line 150
    lines[199] = SavedLineOf(all[199], "2024-01-02   00:00", "x");         // the record of line 200
    // Two characters before the quote: line 250 holds no record by the rule, though its bytes begin with the one
    // of board 249, which line 1400 holds.
    lines[249] = SavedLineOf(all[249], "2024-01-03   00:00", "\xC3\xA9\xC3\xA9");
    lines[1399] = SavedLineOf(all[249], "2024-01-04   00:00");
    return lines;
}

QByteArray FileOf(const QList<QByteArray> &lines)
{
    return "\xEF\xBB\xBF" + lines.join('\n') + '\n';
}


} // namespace

class StoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void foldersAreComposedAsPlainText();
    void firstRunInAnEmptyHome();
    void dataFolderThatCannotBeMade();
    void emptyPlayersListIsRepaired();
    void staleTemporariesAreRemovedAtStart_data();
    void staleTemporariesAreRemovedAtStart();
    void copyIfNewer_data();
    void copyIfNewer();
    void shippedFilesNeverOverwriteThePlayersOwn();
    void lineBreaks_data();
    void lineBreaks();
    void playersList_data();
    void playersList();
    void hostileNamesStayInsideTheDataFolder();
    void twoCopiesOfTheGame_data();
    void twoCopiesOfTheGame();
    void aListThatCannotBeReadIsNeverWritten();
    void aListTooLongToBeAPlayersList();
    void aPlayersFileFarLongerThanAnyTheGameWritesIsReadByNone_data();
    void aPlayersFileFarLongerThanAnyTheGameWritesIsReadByNone();
    void aDeletedPlayersFileIsNeverLost_data();
    void aDeletedPlayersFileIsNeverLost();
    void aDeletedPlayersBoardAndJournalGoWithThem_data();
    void aDeletedPlayersBoardAndJournalGoWithThem();
    void everyPlayerHasAFileOfItsOwn();
    void namesThatAreNotText();
    void normalizeNeverChangesHowAPieceLooks();
    void normalizeFollowsTheTable_data();
    void normalizeFollowsTheTable();
    void normalizeExchangesPiecesTwelveAndThirteen();
    void savingTheSameBoardTwice();
    void savingAddsTheMissingFinalBreak();
    void savingIntoALongFile();
    void savingKeepsAReadOnlyFile();
    void savingIsSkippedDuringTheSlideshow();
    void savingWithWhatTheGameKnows_data();
    void savingWithWhatTheGameKnows();
    void aSaveReadsOnlyWhatChanged();
    void aFullDiskLeavesTheOldFileWhole_data();
    void aFullDiskLeavesTheOldFileWhole();
    void onlyPlainFilesAreRead_data();
    void onlyPlainFilesAreRead();
    void aFailedSyncFailsTheChange_data();
    void aFailedSyncFailsTheChange();
    void aLockLeftBehind_data();
    void aLockLeftBehind();
    void theFoldersLockIsTheFileQLockFileMakes();
    void theWritersTemporariesAreTheGamesOwn();
    void aWholeWriteKeepsWhatThePlayerMade();
    void slideshowSteps_data();
    void slideshowSteps();
    void slideshowFollowsTheFile_data();
    void slideshowFollowsTheFile();
    void splitSavedLine_data();
    void splitSavedLine();
    void readSavedLineTakesDefaults();

private:
    std::unique_ptr<TestDesktop> desktop;  // deleted players' files go to a trash of the test's own
};

void StoreTest::initTestCase()
{
    desktop = std::make_unique<TestDesktop>();
}

void StoreTest::cleanup()
{
    desktop->MendTrash();
    OrdinaryUser::AsRoot([&] {
        for (const QString &folder : {desktop->Trash(), desktop->Trash() + "/files", desktop->Trash() + "/info"})
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        desktop->EmptyTrash();
    });
}

void StoreTest::foldersAreComposedAsPlainText()
{
    QCOMPARE(ResourcesDirFor("/opt/tessaloop/bin/tessaloop"), QString("/opt/tessaloop/Resources/"));
    QCOMPARE(ResourcesDirFor("/Applications/Tessaloop.app/Contents/MacOS/Tessaloop"),
             QString("/Applications/Tessaloop.app/Contents/Resources/"));
    QCOMPARE(HomeFolderFor("/home/ann"), QString("/home/ann/"));
    QCOMPARE(HomeFolderFor("/home/ann/"), QString("/home/ann/"));
    QCOMPARE(HomeFolderFor(""), QDir::tempPath() + "/");
    QCOMPARE(DataDirFor("/home/ann/"), QString("/home/ann/Library/Application Support/Fenwarra/Tessaloop/"));
}

void StoreTest::firstRunInAnEmptyHome()
{
    Folders folders;
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    QVERIFY2(storage.problem.isEmpty(), qPrintable(storage.problem));
    QCOMPARE(storage.data_dir, folders.data);
    QCOMPARE(storage.resources_dir, folders.resources);
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), QByteArray("0\n"));
    QCOMPARE(Read(folders.data + "Player.txt"), QByteArray());
    const PlayerSelector selector = FillPlayerSelector(storage, players);
    QCOMPARE(selector.entries, (QStringList{"Add new player", "Delete player", "Player"}));
    QCOMPARE(selector.selected, 2);
    QVERIFY(!selector.solutions_file_missing);
    QCOMPARE(storage.solutions_file_path, folders.data + "Player.txt");
}

void StoreTest::dataFolderThatCannotBeMade()
{
    Folders folders;
    Write(folders.root.filePath("not-a-folder"), "x");
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.root.filePath("not-a-folder"), players);
    QVERIFY(storage.problem.contains("cannot create the folder"));
    QVERIFY(storage.players_file_path.isEmpty());
    const PlayerSelector selector = FillPlayerSelector(storage, players);
    QCOMPARE(selector.entries.size(), 3);
    QCOMPARE(selector.selected, 2);
    QCOMPARE(Read(folders.root.filePath("not-a-folder")), QByteArray("x"));
}

void StoreTest::emptyPlayersListIsRepaired()
{
    Folders folders;
    Write(folders.data + "puzzle_game_players.txt", "");
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), QByteArray("0\n"));
    QCOMPARE(FillPlayerSelector(storage, players).selected, 2);
}

void StoreTest::staleTemporariesAreRemovedAtStart_data()
{
    QTest::addColumn<QString>("name");  // of a file in the data folder or in its folder of kept boards
    QTest::addColumn<int>("age_seconds");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a killed save's temporary") << ".Player.txt.tessaloop-Ab12Cd" << 120 << false;
    QTest::newRow("the players list's temporary") << ".puzzle_game_players.txt.tessaloop-q1W2e3" << 3600 << false;
    QTest::newRow("a running copy's temporary") << ".Ann.txt.tessaloop-Xy34Zw" << 5 << true;
    QTest::newRow("a deleted player's kept file") << "Ann.txt.deleted-20240307-090500" << 3600 << true;
    QTest::newRow("not the game's naming") << "Ann.txt.bak" << 3600 << true;
    QTest::newRow("not six letters and digits") << ".Ann.txt.tessaloop-ab-cde" << 3600 << true;
    QTest::newRow("a player's file") << "Ab12Cd.txt" << 3600 << true;
    // Six letters after a file's name are how other writers name their temporaries, and how players name copies.
    QTest::newRow("a player's backup") << "Player.txt.backup" << 3600 << true;
    QTest::newRow("a player's numbered copy") << "Player.txt.old123" << 3600 << true;
    QTest::newRow("a player's draft") << "notes.txt.draft1" << 3600 << true;
    QTest::newRow("another writer's temporary") << "Ann.txt.Ab12Cd" << 3600 << true;
    QTest::newRow("the game's mark, not hidden") << "Ann.txt.tessaloop-Ab12Cd" << 3600 << true;
    QTest::newRow("a killed keeping of the board's temporary") << ".boards/.Ann.board.tessaloop-Ab12Cd" << 120 << false;
    QTest::newRow("a running copy's board temporary") << ".boards/.Ann.board.tessaloop-Ab12Cd" << 5 << true;
    QTest::newRow("a kept board") << ".boards/Ann.board" << 3600 << true;
    QTest::newRow("a damaged board kept aside") << ".boards/Ann.board.damaged-20240307-090500" << 3600 << true;
}

// A save killed at the wrong moment can leave its temporary beside the file; the next start removes it, but never
// a temporary a running copy may still be writing, nor any other file.
void StoreTest::staleTemporariesAreRemovedAtStart()
{
    QFETCH(QString, name);
    QFETCH(int, age_seconds);
    QFETCH(bool, kept);
    Folders folders;
    Write(folders.data + name, "half a save");
    SetModified(folders.data + name, QDateTime::currentDateTime().addSecs(-age_seconds));
    Write(folders.home + "/.Player.txt.tessaloop-Ab12Cd", "not in the data folder");
    SetModified(folders.home + "/.Player.txt.tessaloop-Ab12Cd", QDateTime::currentDateTime().addSecs(-3600));
    LineList players;
    StartStorage(folders.executable, folders.home, players);
    QCOMPARE(QFileInfo::exists(folders.data + name), kept);
    QVERIFY(QFileInfo::exists(folders.home + "/.Player.txt.tessaloop-Ab12Cd"));
}

void StoreTest::copyIfNewer_data()
{
    QTest::addColumn<int>("source_age_seconds");  // source time relative to the target's; 99999 = no source
    QTest::addColumn<bool>("target_exists");
    QTest::addColumn<bool>("copied");
    QTest::newRow("newer source, later time") << 60 << true << true;
    QTest::newRow("newer source, later day") << 2 * 86400 << true << true;
    QTest::newRow("older source") << -60 << true << false;
    QTest::newRow("equal times") << 0 << true << false;
    QTest::newRow("no target yet") << -86400 << false << true;
    QTest::newRow("no source never removes the target") << 99999 << true << false;
}

void StoreTest::copyIfNewer()
{
    QFETCH(int, source_age_seconds);
    QFETCH(bool, target_exists);
    QFETCH(bool, copied);
    QTemporaryDir dir;
    const QString source = dir.filePath("shipped.txt"), target = dir.filePath("own.txt");
    const QDateTime target_time = QDateTime(QDate(2024, 5, 10), QTime(12, 0));
    if (target_exists) {
        Write(target, "own");
        SetModified(target, target_time);
    }
    if (source_age_seconds != 99999) {
        Write(source, "shipped");
        SetModified(source, target_time.addSecs(source_age_seconds));
    }
    const QDateTime before = QDateTime::currentDateTime().addSecs(-5);
    CopyIfNewer(source, target);
    QCOMPARE(Read(target), copied ? QByteArray("shipped") : target_exists ? QByteArray("own") : QByteArray("<missing>"));
    if (copied)
        QVERIFY(QFileInfo(target).lastModified() >= before);  // the copy gets the time of copying
}

// A reinstall or an upgrade must leave the player's list and solutions as they were.
void StoreTest::shippedFilesNeverOverwriteThePlayersOwn()
{
    Folders folders;
    const QDateTime shipped_time(QDate(2000, 1, 1), QTime(0, 0));
    Write(folders.resources + "puzzle_game_players.txt", "0\nTamsilde\n");
    Write(folders.resources + "Tamsilde.txt", "shipped solutions\n");
    SetModified(folders.resources + "puzzle_game_players.txt", shipped_time);
    SetModified(folders.resources + "Tamsilde.txt", shipped_time);

    // A fresh player gets the shipped files.
    {
        LineList players;
        Storage storage = StartStorage(folders.executable, folders.home, players);
        const PlayerSelector selector = FillPlayerSelector(storage, players);
        QCOMPARE(selector.entries.last(), QString("Tamsilde"));
        QCOMPARE(Read(folders.data + "Tamsilde.txt"), QByteArray("shipped solutions\n"));
    }
    // The player's own files since then stay exactly as they are at every later start.
    const QMap<QString, QByteArray> own{{"puzzle_game_players.txt", "3\nTamsilde\nAnn\nBob\n"},
                                        {"Tamsilde.txt", "shipped solutions\nand one of the player's own\n"},
                                        {"Player.txt", "the default player's own\n"},
                                        {"Bob.txt", "Bob's\n"},
                                        {"Ann.txt", "Ann's\n"}};
    for (auto [name, bytes] : own.asKeyValueRange())
        Write(folders.data + name, bytes);
    for (int start = 0; start < 2; ++start) {
        LineList players;
        Storage storage = StartStorage(folders.executable, folders.home, players);
        const PlayerSelector selector = FillPlayerSelector(storage, players);
        QCOMPARE(selector.entries.size(), 6);
        QCOMPARE(selector.selected, 5);
        for (auto [name, bytes] : own.asKeyValueRange())
            QCOMPARE(Read(folders.data + name), bytes);
    }
}

void StoreTest::lineBreaks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("byte_order_mark");
    QTest::addColumn<bool>("ended_with_break");
    QTest::newRow("LF") << QByteArray("0\nAnn\n") << QStringList{"0", "Ann"} << false << true;
    QTest::newRow("CR") << QByteArray("0\rAnn\r") << QStringList{"0", "Ann"} << false << true;
    QTest::newRow("CR LF") << QByteArray("0\r\nAnn\r\n") << QStringList{"0", "Ann"} << false << true;
    QTest::newRow("LF CR") << QByteArray("0\n\rAnn\n\r") << QStringList{"0", "Ann"} << false << true;
    QTest::newRow("no final break") << QByteArray("0\nAnn") << QStringList{"0", "Ann"} << false << false;
    QTest::newRow("empty inner lines kept") << QByteArray("a\n\nb\r\n\r\nc\n") << QStringList{"a", "", "b", "", "c"}
                                            << false << true;
    QTest::newRow("LF LF is two breaks") << QByteArray("a\n\n") << QStringList{"a", ""} << false << true;
    QTest::newRow("CR LF CR is a pair and one") << QByteArray("a\r\n\rb") << QStringList{"a", "", "b"} << false << false;
    QTest::newRow("a mark-like character in a line is text") << QByteArray("a\n\xEF\xBB\xBF" "b\n")
                                                             << QStringList{"a", QString(QChar(0xFEFF)) + "b"} << false
                                                             << true;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << false << true;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "1\nZo\xC3\xAB\n") << QStringList{"1", "Zoë"} << true
                                     << true;
    // Long texts are looked through many bytes at a time: a pair may straddle two such stretches, and a stretch
    // may hold many breaks.
    QTest::newRow("long lines, a CR LF across a stretch's end")
        << QByteArray(63, 'a') + "\r\n" + QByteArray(70, 'b') + "\r" + QByteArray(80, 'c') + "\n"
        << QStringList{QString(63, 'a'), QString(70, 'b'), QString(80, 'c')} << false << true;
    QTest::newRow("a break in every byte of a stretch") << QByteArray(64, '\n') + "x"
                                                        << QStringList(64, QString()) + QStringList{"x"} << false << false;
}

void StoreTest::lineBreaks()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QFETCH(bool, byte_order_mark);
    QFETCH(bool, ended_with_break);
    QTemporaryDir dir;
    Write(dir.filePath("in.txt"), text);
    LineList list;
    QString error;
    QVERIFY(list.Load(dir.filePath("in.txt"), &error));
    QCOMPARE(list.lines, lines);
    QCOMPARE(list.had_byte_order_mark, byte_order_mark);
    QCOMPARE(list.ended_with_break, ended_with_break);

    // Written back: every line ends with LF, the mark kept when it was read; reading again gives the same lines.
    QVERIFY(list.Save(dir.filePath("out.txt"), &error));
    const QByteArray written = Read(dir.filePath("out.txt"));
    QCOMPARE(written.startsWith("\xEF\xBB\xBF"), byte_order_mark);
    QVERIFY(!written.contains('\r'));
    QCOMPARE(written.endsWith('\n') || written.isEmpty(), true);
    LineList again;
    QVERIFY(again.Load(dir.filePath("out.txt"), &error));
    QCOMPARE(again.lines, lines);

    LineList never_loaded;
    never_loaded.lines = {"0"};
    QCOMPARE(never_loaded.Serialize(), QByteArray("0\n"));
}

void StoreTest::playersList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("file");
    QTest::newRow("selects Bob") << QByteArray("2\nAnn\nBob\n") << 4 << "Bob.txt";
    QTest::newRow("CR LF read as LF") << QByteArray("2\r\nAnn\r\nBob\r\n") << 4 << "Bob.txt";
    QTest::newRow("default player") << QByteArray("0\nAnn\n") << 2 << "Player.txt";
    QTest::newRow("selection not a number") << QByteArray("x\nAnn\n") << 2 << "Player.txt";
    QTest::newRow("selection past the last player") << QByteArray("7\nAnn\n") << 2 << "Player.txt";
    QTest::newRow("negative selection") << QByteArray("-3\nAnn\n") << 2 << "Player.txt";
    QTest::newRow("names kept verbatim") << QByteArray("1\n  Ann Lee \n") << 3 << "  Ann Lee .txt";
}

void StoreTest::playersList()
{
    QFETCH(QByteArray, list);
    QFETCH(int, selected);
    QFETCH(QString, file);
    Folders folders;
    Write(folders.data + "puzzle_game_players.txt", list);
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    const PlayerSelector selector = FillPlayerSelector(storage, players);
    QCOMPARE(selector.selected, selected);
    QCOMPARE(storage.solutions_file_name, file);
    QCOMPARE(storage.solutions_file_path, folders.data + file);
    QCOMPARE(selector.solutions_file_missing, file != "Player.txt");  // the named players' files are missing here
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), list);  // filling never writes the list
}

void StoreTest::hostileNamesStayInsideTheDataFolder()
{
    Folders folders;
    const QString outside = folders.root.filePath("outside");
    Write(outside + ".txt", "the player's other file\n");
    // A hand-edited list naming a file outside the data folder, and a shipped file with that name.
    const QByteArray name = "../../../../../outside";
    Write(folders.data + "puzzle_game_players.txt", "1\n" + name + "\n");
    Write(folders.resources + SolutionsFileNameFor(name), "shipped\n");
    SetModified(folders.resources + SolutionsFileNameFor(name), QDateTime::currentDateTime().addDays(1));
    Write(folders.root.filePath("app/outside.txt"), "not shipped\n");

    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    FillPlayerSelector(storage, players);
    QCOMPARE(SolutionsFileNameFor(name), QString("..%2F..%2F..%2F..%2F..%2Foutside.txt"));
    QCOMPARE(storage.solutions_file_path, folders.data + "..%2F..%2F..%2F..%2F..%2Foutside.txt");
    QCOMPARE(QFileInfo(storage.solutions_file_path).absolutePath() + "/", folders.data);
    QCOMPARE(Read(outside + ".txt"), QByteArray("the player's other file\n"));
    QCOMPARE(SolutionsFileNameFor("50%/a"), QString("50%25%2Fa.txt"));
    QCOMPARE(SolutionsFileNameFor("50%"), QString("50%.txt"));
    QCOMPARE(SolutionsFileNameFor(".."), QString("...txt"));
}

// No name in a players list, however it was written there, shares a file with another name or with the game's
// own files: the players list and the default player's solutions.
void StoreTest::everyPlayerHasAFileOfItsOwn()
{
    const QStringList names{"Player", "puzzle_game_players", "%50layer", "%2550layer", "%70uzzle_game_players",
                            "a/b", "a%2Fb", "a%252Fb", "a%2fb", "50%", "50%/a", "50%25%2Fa", "x" + QString(QChar(0)) + "y",
                            "x%00y", "%", "%%", "%2", "Ann", "Player ", "player", "Player.txt"};
    QMap<QString, QString> owner;
    for (const QString &name : names) {
        const QString file = SolutionsFileNameFor(name);
        QVERIFY2(file != "puzzle_game_players.txt" && file != "Player.txt", qPrintable(name + " uses " + file));
        QVERIFY(file.endsWith(".txt") && !file.contains('/') && !file.contains(QChar(0)));
        QVERIFY2(!owner.contains(file), qPrintable(name + " and " + owner.value(file) + " share " + file));
        owner.insert(file, name);
    }
}

// A hand-edited list may hold a name in bytes that are not UTF-8 (from an editor in another encoding). The player is
// shown with a replacement character, finds their file by the name's own bytes, and keeps those bytes in the list
// whatever is chosen, added or deleted meanwhile.
void StoreTest::namesThatAreNotText()
{
    Folders folders;
    const QByteArray name = "Zo\xEB \xFF\xC3";  // Latin-1, a byte no text has, half of a two-byte letter
    const QByteArray data = QFile::encodeName(folders.data);
    const struct RemovedAtEnd {  // no Qt class can remove it
        QByteArray path;
        ~RemovedAtEnd() { ::unlink(path.constData()); }
    } remove{data + name + ".txt"};
    const QByteArray saved = SolutionRecord(Solver().AllSolutions()[7]).toUtf8() + ";\"2024-03-07   09:05\"\n";
    Write(folders.data + "puzzle_game_players.txt", "1\n" + name + "\nAnn\n");
    GameFolders::WriteNamed(data + name + ".txt", saved);
    Write(folders.data + "Ann.txt", "");
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    const PlayerSelector selector = FillPlayerSelector(storage, players);
    QCOMPARE(selector.selected, 3);
    QCOMPARE(selector.entries[3], QString("Zo\u00EB \uFFFD\uFFFD").replace(u'\u00EB', u'\uFFFD'));
    QVERIFY2(!selector.solutions_file_missing, qPrintable(storage.solutions_file_path));

    // The player's own file is read and saved into.
    QByteArray bytes;
    QString error;
    QVERIFY2(ReadWholeFile(storage.solutions_file_path, &bytes, &error), qPrintable(error));
    QCOMPARE(bytes, saved);
    QCOMPARE(SaveSolution(FirstSolution(), "2024-03-08   10:00", storage.solutions_file_path, false).outcome,
             SaveResult::Outcome::Saved);
    QVERIFY(GameFolders::ReadNamed(data + name + ".txt").startsWith(saved + SolutionRecord(FirstSolution()).toUtf8()));

    // Every change of the list keeps the name's bytes.
    QVERIFY(RememberSelection(storage, players, 4, &error));
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), "2\n" + name + "\nAnn\n");
    QCOMPARE(AddPlayer(storage, players, "Bob").outcome, PlayerEdit::Outcome::Done);
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), "3\n" + name + "\nAnn\nBob\n");
    QCOMPARE(DeletePlayer(storage, players, "Ann").outcome, PlayerEdit::Outcome::Done);
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), "0\n" + name + "\nBob\n");
    QVERIFY(RememberSelection(storage, players, 3, &error));
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), "1\n" + name + "\nBob\n");
    QCOMPARE(GameFolders::ReadNamed(data + name + ".txt").left(saved.size()), saved);
}

void StoreTest::twoCopiesOfTheGame_data()
{
    QTest::addColumn<QByteArray>("list");     // the players list both copies start with
    QTest::addColumn<QStringList>("first");   // what the first copy does then: "add Ann", "delete Ann", "choose 3"
    QTest::addColumn<QString>("second");      // what the second copy, started before, does afterwards
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("second_done");    // the second copy's change went through
    QTest::newRow("choosing keeps a player the other copy added")
        << QByteArray("0\n") << QStringList{"add Ann"} << "choose 2" << QByteArray("0\nAnn\n") << true;
    QTest::newRow("adding keeps a player the other copy added")
        << QByteArray("0\n") << QStringList{"add Ann"} << "add Bob" << QByteArray("2\nAnn\nBob\n") << true;
    QTest::newRow("adding a name the other copy added")
        << QByteArray("0\n") << QStringList{"add Ann"} << "add Ann" << QByteArray("1\nAnn\n") << false;
    QTest::newRow("deleting keeps a player the other copy added")
        << QByteArray("0\nAnn\n") << QStringList{"add Bob"} << "delete Ann" << QByteArray("0\nBob\n") << true;
    QTest::newRow("choosing finds the player where the list has it now")
        << QByteArray("0\nAnn\nBob\n") << QStringList{"delete Ann"} << "choose 4" << QByteArray("1\nBob\n") << true;
    QTest::newRow("choosing a player the other copy deleted changes nothing")
        << QByteArray("0\nAnn\nBob\n") << QStringList{"delete Bob", "choose 3"} << "choose 4" << QByteArray("1\nAnn\n")
        << true;
    QTest::newRow("deleting a player the other copy deleted")
        << QByteArray("1\nAnn\n") << QStringList{"delete Ann"} << "delete Ann" << QByteArray("0\n") << false;
}

// Two copies of the game on one data folder: each change is made to the list as the file holds it then, so
// neither copy loses what the other did.
void StoreTest::twoCopiesOfTheGame()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, first);
    QFETCH(QString, second);
    QFETCH(QByteArray, expected);
    QFETCH(bool, second_done);
    Folders folders;
    Write(folders.data + "puzzle_game_players.txt", list);
    struct Copy {
        LineList players;
        Storage storage;
    } copies[2];
    for (Copy &copy : copies) {
        copy.storage = StartStorage(folders.executable, folders.home, copy.players);
        FillPlayerSelector(copy.storage, copy.players);
    }
    auto run = [](Copy &copy, const QString &action) {
        const QString verb = action.section(' ', 0, 0), what = action.section(' ', 1);
        QString error;
        if (verb == "choose")
            return RememberSelection(copy.storage, copy.players, what.toInt(), &error);
        const PlayerEdit edit = verb == "add" ? AddPlayer(copy.storage, copy.players, what)
                                              : DeletePlayer(copy.storage, copy.players, what);
        return edit.outcome == PlayerEdit::Outcome::Done;
    };
    for (const QString &action : first)
        QVERIFY(run(copies[0], action));
    QCOMPARE(run(copies[1], second), second_done);
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), expected);
}

// A players list the game cannot read is never replaced: choosing, adding and deleting leave it as it is.
void StoreTest::aListThatCannotBeReadIsNeverWritten()
{
    Folders folders;
    const QString list = folders.data + "puzzle_game_players.txt";
    Write(list, "1\nAnn\n");
    Write(folders.data + "Ann.txt", "Ann's\n");
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    QVERIFY(QFile::setPermissions(list, QFileDevice::WriteOwner));
    {
        const OrdinaryUser user(folders.root.path());
        QCOMPARE(FillPlayerSelector(storage, players).entries.size(), 3);
        QString error;
        QVERIFY(!RememberSelection(storage, players, 2, &error));
        QVERIFY2(error.contains(list), qPrintable(error));
        QCOMPARE(AddPlayer(storage, players, "Bob").outcome, PlayerEdit::Outcome::Failed);
        QCOMPARE(DeletePlayer(storage, players, "Ann").outcome, PlayerEdit::Outcome::Failed);
    }
    QVERIFY(QFile::setPermissions(list, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(Read(list), QByteArray("1\nAnn\n"));
    QCOMPARE(Read(folders.data + "Ann.txt"), QByteArray("Ann's\n"));
    QVERIFY(!QFileInfo::exists(folders.data + "Bob.txt"));
}

// A players list is small. A file of many megabytes in its place is not one (junk, or a file put there by mistake):
// the game reads only what a list can hold, says so, and never writes it, so that nothing of it is lost.
void StoreTest::aListTooLongToBeAPlayersList()
{
    Folders folders;
    const QString list = folders.data + "puzzle_game_players.txt";
    QByteArray junk = "1\n";
    while (junk.size() <= 4 << 20)
        junk += "Ann\x01\xFF\xFE" + QByteArray::number(junk.size()) + (junk.size() % 3 ? "\r\n" : "\n");
    Write(list, junk);
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    QVERIFY2(storage.problem.contains(list) && storage.problem.contains("longer than"), qPrintable(storage.problem));
    const PlayerSelector selector = FillPlayerSelector(storage, players);
    QCOMPARE(selector.entries.size(), 3);
    QCOMPARE(selector.selected, 2);
    QVERIFY(players.lines.size() < 2);
    QString error;
    QVERIFY(!RememberSelection(storage, players, 2, &error));
    QVERIFY2(error.contains("longer than"), qPrintable(error));
    QCOMPARE(AddPlayer(storage, players, "Bob").outcome, PlayerEdit::Outcome::Failed);
    QCOMPARE(DeletePlayer(storage, players, "Ann").outcome, PlayerEdit::Outcome::Failed);
    QCOMPARE(Read(list), junk);
}

void StoreTest::aPlayersFileFarLongerThanAnyTheGameWritesIsReadByNone_data()
{
    QTest::addColumn<QString>("reader");  // "save", "slideshow", "progress", "collection", "solves" or "journal"
    QTest::addColumn<QString>("past");    // "bytes": a byte past longest_player_file; "lines": more lines than a
                                          // slideshow indexes
    QTest::newRow("a save") << "save" << "bytes";
    QTest::newRow("a slideshow step") << "slideshow" << "bytes";
    QTest::newRow("a slideshow step, more lines than it indexes") << "slideshow" << "lines";
    QTest::newRow("the progress count") << "progress" << "bytes";
    QTest::newRow("the collection") << "collection" << "bytes";
    QTest::newRow("the collection's times of the solves") << "solves" << "bytes";
    QTest::newRow("a solve added to the journal") << "journal" << "bytes";
}

// A player's file far longer than any the game writes (sparse: it takes no room on the disk) is junk or a mistake:
// each reader refuses it at once, says why, and leaves it as it is. A save is refused rather than made without
// the duplicate check; the journal is neither added to nor kept aside.
void StoreTest::aPlayersFileFarLongerThanAnyTheGameWritesIsReadByNone()
{
    QFETCH(QString, reader);
    QFETCH(QString, past);
    Folders folders;
    const QString path = reader == "solves" || reader == "journal" ? JournalPath(folders.data, "Ann.txt")
                                                                   : folders.data + "Ann.txt";
    Write(path, "");
    if (past == "bytes")
        QVERIFY(QFile::resize(path, longest_player_file + 1));
    else
        Write(path, QByteArray(most_indexed_lines + 1, '\n'));
    const qint64 size = QFileInfo(path).size();
    static const SolvedBoards solved = SolvedBoards::Find();

    bool refused = false;
    QString error;
    if (reader == "save") {
        const SaveResult result = SaveSolution(FirstSolution(), "2024-03-08   10:00", path, false);
        refused = result.outcome == SaveResult::Outcome::Failed;
        error = result.message;
    } else if (reader == "slideshow") {
        SlideshowFile slideshow;
        refused = !slideshow.Refresh(path, &error) && slideshow.lines().size() == 0;
    } else if (reader == "progress") {
        Progress progress;
        refused = !CountProgressIn(path, solved, &progress, &error);
    } else if (reader == "collection") {
        Collection collection;
        refused = !ReadCollectionFrom(path, solved, &collection, &error)
                  && collection.solutions.size() == std::size_t(solved.solution_count()) && collection.found == 0;
    } else if (reader == "solves") {
        refused = ReadJournalSolves(path).empty();
        error = TooLongText(longest_player_file);  // the collection then shows no times, and says nothing of them
    } else {
        const JournalEntry entry = RecordSolve(folders.data, "Ann.txt", {"2024-03-08   10:00", 13, 6000});
        refused = !entry.recorded;
        error = entry.message;
    }
    QVERIFY2(refused, qPrintable(reader));
    QVERIFY2(error.contains(past == "bytes" ? "longer than the game reads" : "more lines than the game reads"),
             qPrintable(error));
    QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // nothing kept aside
}

void StoreTest::aDeletedPlayersFileIsNeverLost_data()
{
    QTest::addColumn<QString>("trash");      // "ready", "read-only", "read-only info", "info a file", "another
                                              // user's" or "missing"
    QTest::addColumn<bool>("folder_writable");  // the data folder
    QTest::addColumn<QByteArray>("name");       // of the player's file
    QTest::addColumn<QString>("place");         // where it goes: "trash", "kept" (in the data folder) or "stays"
    QTest::newRow("to the trash") << "ready" << true << QByteArray("Ann.txt") << "trash";
    QTest::newRow("a read-only trash") << "read-only" << true << QByteArray("Ann.txt") << "kept";
    QTest::newRow("a read-only info folder") << "read-only info" << true << QByteArray("Ann.txt") << "kept";
    QTest::newRow("info a plain file") << "info a file" << true << QByteArray("Ann.txt") << "kept";
    QTest::newRow("another user's trash") << "another user's" << true << QByteArray("Ann.txt") << "kept";
    QTest::newRow("no trash, a read-only data folder") << "missing" << false << QByteArray("Ann.txt") << "stays";
    QTest::newRow("no trash") << "missing" << true << QByteArray("Ann.txt") << "kept";
    QTest::newRow("a name that is not text, to the trash") << "ready" << true << QByteArray("Zo\xEB.txt") << "trash";
    QTest::newRow("a name that is not text, kept") << "info a file" << true << QByteArray("Zo\xEB.txt") << "kept";
}

// A deleted player's file can always be brought back: it goes to the desktop's trash, or, where the trash cannot take
// it (whatever is wrong with it), stays in the data folder under a name no player's file has, or else where it is.
// It never goes anywhere else, and the game never waits on a trash that cannot be written.
void StoreTest::aDeletedPlayersFileIsNeverLost()
{
    QFETCH(QString, trash);
    QFETCH(bool, folder_writable);
    QFETCH(QByteArray, name);
    QFETCH(QString, place);
    if (trash == "another user's" && geteuid() != 0)
        QSKIP("a trash of another user's is made by root");
    Folders folders;
    QDir().mkpath(folders.data);
    const QByteArray data = QFile::encodeName(folders.data);
    GameFolders::WriteNamed(data + name, "Ann's\n");
    const QString path = DecodeName(data + name);
    const QString trash_folder = desktop->Trash();
    if (trash == "missing") {
        desktop->BreakTrash();
    } else {
        QDir().mkpath(trash_folder + "/files");
        if (trash == "info a file")
            Write(trash_folder + "/info", "not a folder");
        else
            QDir().mkpath(trash_folder + "/info");
    }
    // The game runs in a folder the player may write, where a file put in a wrong place would show.
    const QString cwd_before = QDir::currentPath();
    QDir().mkpath(folders.root.filePath("elsewhere"));
    QDir::setCurrent(folders.root.filePath("elsewhere"));
    const struct BackAtEnd {
        QString folder;
        ~BackAtEnd() { QDir::setCurrent(folder); }
    } back{cwd_before};
    // The trash's folders as the row has them, for the player the test runs as (who owns nothing of another user's).
    auto lock_trash = [&] {
        const auto read_only = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                               | QFileDevice::ExeOther;
        if (trash == "read-only")
            for (const QString &folder : {trash_folder + "/files", trash_folder + "/info", trash_folder})
                QFile::setPermissions(folder, read_only);
        if (trash == "read-only info")
            QFile::setPermissions(trash_folder + "/info", read_only);
        if (!folder_writable)
            QFile::setPermissions(folders.data, read_only);
    };
    // What lets a game that waits on the trash go on: the trash mended.
    auto mend_trash = [&] {
        OrdinaryUser::AsRoot([&] {
            if (QFileInfo(trash_folder + "/info").isFile())
                QFile::remove(trash_folder + "/info");
            QDir().mkpath(trash_folder + "/info");
            for (const QString &folder : {trash_folder + "/files", trash_folder + "/info", trash_folder})
                QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        });
    };
    PutAway away;
    bool in_time = false;
    {
        const OrdinaryUser user(trash == "another user's" ? QStringList{folders.root.path()}
                                                           : QStringList{folders.root.path(), desktop->Root()});
        lock_trash();
        in_time = EndsWithin(3, [&] { away = PutFileAway(path); }, mend_trash);
    }
    OrdinaryUser::AsRoot([&] { QFile::setPermissions(folders.data, QFileDevice::Permissions(0x7700)); });
    QVERIFY2(in_time, "the game waited on a trash that cannot take the file");
    const QByteArray now_at = EncodeName(away.path);
    const QByteArray record = QFile::encodeName(trash_folder) + "/info/" + name + ".trashinfo";
    const struct RemovedAtEnd {  // no Qt class removes a name that is not text
        QByteArray file, record;
        ~RemovedAtEnd()
        {
            ::unlink(file.constData());
            ::unlink(record.constData());
        }
    } remove{now_at, record};
    QCOMPARE(GameFolders::ReadNamed(now_at), QByteArray("Ann's\n"));
    if (place == "trash") {
        QCOMPARE(away.place, PutAway::Place::Trash);
        QCOMPARE(now_at, QFile::encodeName(trash_folder) + "/files/" + name);
        const QByteArray info = GameFolders::ReadNamed(record);
        QVERIFY2(info.startsWith("[Trash Info]\nPath=" + QFile::encodeName(folders.data).toPercentEncoding("/")
                                 + name.toPercentEncoding("/") + "\nDeletionDate="),
                 info.constData());
    } else if (place == "kept") {
        QCOMPARE(away.place, PutAway::Place::DataFolder);
        QVERIFY(now_at.startsWith(data + name + ".deleted-"));
        QVERIFY(!now_at.mid(data.size()).contains('/'));
        QVERIFY(!now_at.endsWith(".txt"));
    } else {
        QCOMPARE(away.place, PutAway::Place::Unmoved);
        QCOMPARE(now_at, data + name);
    }
    if (place != "stays")
        QCOMPARE(GameFolders::ReadNamed(data + name), QByteArray("<missing>"));
    QCOMPARE(QDir::currentPath(), folders.root.filePath("elsewhere"));
    // Nothing was put where the game runs.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void StoreTest::aDeletedPlayersBoardAndJournalGoWithThem_data()
{
    QTest::addColumn<bool>("board");           // the player has a kept board
    QTest::addColumn<bool>("trash");           // the desktop's trash can take files
    QTest::addColumn<bool>("boards_writable");  // the data folder's folder of kept boards
    QTest::addColumn<QString>("place");         // where the board goes: "trash", "kept", "stays" or "none"
    QTest::newRow("to the trash") << true << true << true << "trash";
    QTest::newRow("kept beside itself when the trash cannot take it") << true << false << true << "kept";
    QTest::newRow("stays where nothing can take it") << true << false << false << "stays";
    QTest::newRow("no board or journal kept") << false << true << true << "none";
}

// Deleting a player puts their kept board and their journal of solves away as their saved solutions are: to the
// trash, or else kept under a name no player's file has, or else where it is. The player is deleted whatever becomes of the board, and the message
// says where it is only when it is not in the trash, and never anything untrue.
void StoreTest::aDeletedPlayersBoardAndJournalGoWithThem()
{
    QFETCH(bool, board);
    QFETCH(bool, trash);
    QFETCH(bool, boards_writable);
    QFETCH(QString, place);
    Folders folders;
    Write(folders.data + "puzzle_game_players.txt", "1\nAnn\nBob\n");
    Write(folders.data + "Ann.txt", "Ann's\n");
    const QString boards = folders.data + board_folder_name;
    const QString path = BoardFilePath(folders.data, "Ann.txt"), bobs = BoardFilePath(folders.data, "Bob.txt");
    const QByteArray kept_board = BoardFileText(FreshPlay());
    const QString journal = JournalPath(folders.data, "Ann.txt");
    const QByteArray kept_journal = "Tessaloop journal 1\n" + JournalLine({"2026-12-15   21:13", 41, 192345});
    QDir().mkpath(boards);
    if (board) {
        Write(path, kept_board);
        Write(journal, kept_journal);
    }
    Write(bobs, kept_board);
    if (!trash)
        desktop->BreakTrash();
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    FillPlayerSelector(storage, players);

    PlayerEdit edit;
    {
        const OrdinaryUser user(QStringList{folders.root.path(), desktop->Root()});
        if (!boards_writable)
            QVERIFY(QFile::setPermissions(boards, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        edit = DeletePlayer(storage, players, "Ann");
        OrdinaryUser::AsRoot([&] { QFile::setPermissions(boards, QFileDevice::Permissions(0x7700)); });
    }
    QCOMPARE(edit.outcome, PlayerEdit::Outcome::Done);
    QCOMPARE(Read(folders.data + "puzzle_game_players.txt"), QByteArray("0\nBob\n"));
    QCOMPARE(Read(bobs), kept_board);
    const QString trashed = desktop->TrashedFile("Ann.board"), trashed_journal = desktop->TrashedFile("Ann.journal");
    QStringList left = QDir(boards).entryList(QDir::Files);
    left.removeOne("Bob.board");
    if (place == "trash") {
        QCOMPARE(Read(trashed), kept_board);
        QCOMPARE(Read(trashed_journal), kept_journal);
        QCOMPARE(left, QStringList());
    } else if (place == "kept") {
        QCOMPARE(left.size(), 2);
        QVERIFY2(left[0].startsWith("Ann.board.deleted-"), qPrintable(left[0]));
        QVERIFY2(left[1].startsWith("Ann.journal.deleted-"), qPrintable(left[1]));
        QCOMPARE(Read(boards + '/' + left[0]), kept_board);
        QCOMPARE(Read(boards + '/' + left[1]), kept_journal);
        QVERIFY2(edit.message.contains("The player's board in play is kept in " + boards + '/' + left[0]),
                 qPrintable(edit.message));
        QVERIFY2(edit.message.contains("The player's journal of solves is kept in " + boards + '/' + left[1]),
                 qPrintable(edit.message));
    } else if (place == "stays") {
        QCOMPARE(left, (QStringList{"Ann.board", "Ann.journal"}));
        QCOMPARE(Read(path), kept_board);
        QCOMPARE(Read(journal), kept_journal);
        QVERIFY2(edit.message.contains("The player's board in play stays in " + path), qPrintable(edit.message));
        QVERIFY2(edit.message.contains("The player's journal of solves stays in " + journal), qPrintable(edit.message));
    } else {
        QCOMPARE(left, QStringList());
        QVERIFY(!QFileInfo::exists(trashed));
        QVERIFY(!QFileInfo::exists(trashed_journal));
    }
    if (place == "trash" || place == "none")
        QVERIFY2(!edit.message.contains("board") && !edit.message.contains("journal"), qPrintable(edit.message));
    QVERIFY(edit.message.startsWith("Player Ann deleted."));
    QCOMPARE(Read(folders.data + "Ann.txt"), QByteArray("<missing>"));  // the solutions went their own way
}

void StoreTest::normalizeNeverChangesHowAPieceLooks()
{
    for (int piece = 1; piece <= piece_count; ++piece) {
        for (int angle = -360; angle <= 360; angle += 60) {
            for (bool flipped : {false, true}) {
                Solution s;
                s.piece_slot_address[12] = 1;  // 12 below 13: no exchange
                s.piece_slot_address[13] = 2;
                s.piece_angle[piece] = angle;
                s.piece_is_flipped[piece] = flipped;
                const Corners before = PlacedSpikes(piece, angle, flipped);
                const Normalized result = NormalizeSolution(s);
                QCOMPARE(PlacedSpikes(piece, s.piece_angle[piece], s.piece_is_flipped[piece]), before);
                QVERIFY(s.piece_angle[piece] >= 0 && s.piece_angle[piece] < 360);
                QVERIFY(result.warnings.isEmpty());
                // Only piece 8, and piece 2 at the four angles that are not a half turn, can stay mirrored.
                if (s.piece_is_flipped[piece])
                    QVERIFY(piece == 8 || piece == 2);
            }
        }
    }
}

void StoreTest::normalizeFollowsTheTable_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("canonical_angle");
    QTest::addColumn<bool>("canonical_flipped");
    QTest::newRow("piece 1 always 0") << 1 << 240 << true << 0 << false;
    QTest::newRow("piece 2 mirrored at 120 stays") << 2 << 120 << true << 120 << true;
    QTest::newRow("piece 2 mirrored at 180 unmirrors") << 2 << 180 << true << 180 << false;
    QTest::newRow("piece 3 mirrored at 300") << 3 << 300 << true << 120 << false;
    QTest::newRow("piece 4 at 240") << 4 << 240 << false << 60 << false;
    QTest::newRow("piece 4 mirrored at 180") << 4 << 180 << true << 0 << false;
    QTest::newRow("piece 5 mirrored at 60") << 5 << 60 << true << 300 << false;
    QTest::newRow("piece 6 at -60") << 6 << -60 << false << 300 << false;
    QTest::newRow("piece 7 at 300 mirrored") << 7 << 300 << true << 60 << false;
    QTest::newRow("piece 8 mirrored stays") << 8 << 60 << true << 60 << true;
    QTest::newRow("piece 9 mirrored at 0") << 9 << 0 << true << 120 << false;
    QTest::newRow("piece 10 mirrored at 300") << 10 << 300 << true << 240 << false;
    QTest::newRow("piece 11 mirrored at 120") << 11 << 120 << true << 60 << false;
    QTest::newRow("piece 11 at 300") << 11 << 300 << false << 120 << false;
    QTest::newRow("piece 12 at 360") << 12 << 360 << true << 0 << false;
}

void StoreTest::normalizeFollowsTheTable()
{
    QFETCH(int, piece);
    QFETCH(int, angle);
    QFETCH(bool, flipped);
    QFETCH(int, canonical_angle);
    QFETCH(bool, canonical_flipped);
    Solution s;
    s.piece_slot_address[12] = 3;
    s.piece_slot_address[13] = 4;
    s.piece_angle[piece] = angle;
    s.piece_is_flipped[piece] = flipped;
    NormalizeSolution(s);
    QCOMPARE(s.piece_angle[piece], canonical_angle);
    QCOMPARE(s.piece_is_flipped[piece], canonical_flipped);

    // An angle that is not a multiple of 60 is left alone, and a piece 10 to 13 left mirrored is reported.
    Solution odd;
    odd.piece_slot_address[12] = 1;
    odd.piece_slot_address[13] = 2;
    odd.piece_angle[10] = 90;
    odd.piece_is_flipped[10] = true;
    QCOMPARE(NormalizeSolution(odd).warnings, QStringList{"piece_is_flipped[9] = true"});
}

void StoreTest::normalizeExchangesPiecesTwelveAndThirteen()
{
    Solution solution = FirstSolution();
    std::swap(solution.piece_slot_address[12], solution.piece_slot_address[13]);
    std::swap(solution.piece_angle[12], solution.piece_angle[13]);
    QTemporaryDir dir;
    const SaveResult result = SaveSolution(solution, "2024-03-07   09:05", dir.filePath("Player.txt"), false);
    QVERIFY(result.normalized.exchanged_alike_pieces);
    const Solution &canonical = result.canonical;
    QVERIFY(canonical.piece_slot_address[12] < canonical.piece_slot_address[13]);
    // Every slot still holds one piece: only pieces 12 and 13 changed places.
    QCOMPARE(canonical.piece_slot_address[12], solution.piece_slot_address[13]);
    QCOMPARE(canonical.piece_slot_address[13], solution.piece_slot_address[12]);
    for (int p = 1; p <= 11; ++p)
        QCOMPARE(canonical.piece_slot_address[p], solution.piece_slot_address[p]);
}

void StoreTest::savingTheSameBoardTwice()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    Write(path, "\n1;2;3\r\n");  // an empty line and a damaged one count in the numbering
    const SaveResult first = SaveSolution(FirstSolution(), "2024-03-07   09:05", path, false);
    QCOMPARE(first.outcome, SaveResult::Outcome::Saved);
    QCOMPARE(first.message, QString("Solution saved."));
    const QByteArray after_first = Read(path);
    Solution normalized = FirstSolution();
    NormalizeSolution(normalized);
    QCOMPARE(after_first, "\n1;2;3\r\n" + SolutionRecord(normalized).toUtf8() + ";\"2024-03-07   09:05\"\n");

    const SaveResult second = SaveSolution(FirstSolution(), "2025-01-01   10:00", path, false);
    QCOMPARE(second.outcome, SaveResult::Outcome::AlreadySaved);
    QCOMPARE(second.message, QString("This solution already exists in saved file as #3 solution\n"
                                     "which was saved 2024-03-07   09:05"));
    QCOMPARE(Read(path), after_first);
}

void StoreTest::savingAddsTheMissingFinalBreak()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Ann.txt");
    Write(path, "an older line without a break");
    QCOMPARE(SaveSolution(FirstSolution(), "2024-03-07   09:05", path, false).outcome, SaveResult::Outcome::Saved);
    const QList<QByteArray> written = Read(path).split('\n');
    QCOMPARE(written.size(), 3);
    QCOMPARE(written[0], QByteArray("an older line without a break"));
    QVERIFY(written[1].endsWith("\"2024-03-07   09:05\""));
    QCOMPARE(written[2], QByteArray());
}

// A long file is looked through a part at a time: a line, or a pair of break characters, that runs across the end
// of a part counts as it does in the whole file.
void StoreTest::savingIntoALongFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const std::vector<Solution> all = Solver().AllSolutions();
    auto saved_line = [&](int n) {
        Solution solution = all[std::size_t(n) % 50];
        NormalizeSolution(solution);
        return SolutionRecord(solution).toUtf8() + ";\"2024-03-07   09:05\"";
    };
    QByteArray file = "\xEF\xBB\xBF";
    int n = 0;
    // Saved lines up to a part's end, then a line whose break `breaks` begins at the part's last byte.
    auto fill_to_part_end = [&](int part, QByteArray breaks) {
        while (file.size() < part * read_part - 300)
            file += saved_line(n++) + "\n";
        file += QByteArray(part * read_part - 1 - file.size(), 'x') + breaks;
    };
    fill_to_part_end(1, "\r\n");  // a pair across the end of the first part
    fill_to_part_end(2, "\n\r");  // and another
    fill_to_part_end(3, "\n");     // a lone break as the last byte, then an empty line
    file += "\r";
    while (file.size() < 4 * read_part - 50)
        file += saved_line(n++) + "\r";
    file += saved_line(n++) + QByteArray(100, ' ') + "\r\n";  // a line across the end of the fourth part
    file += "the last line, without a break";
    Write(path, file);
    for (int k = 0; k < 50; ++k) {
        Solution solution = all[std::size_t(k)];
        NormalizeSolution(solution);
        const SavedDuplicate whole = FindSavedDuplicate(file, SolutionRecord(solution));
        QVERIFY(whole.number > 0);
        const SaveResult result = SaveSolution(all[std::size_t(k)], "2025-01-01   10:00", path, false);
        QCOMPARE(result.outcome, SaveResult::Outcome::AlreadySaved);
        QCOMPARE(result.message,
                 QString("This solution already exists in saved file as #%1 solution\nwhich was saved %2")
                     .arg(whole.number)
                     .arg(whole.stamp));
    }
    // A board not there yet is looked for in every line, and added after the break the last line lacks.
    Solution last = all[60];
    NormalizeSolution(last);
    QCOMPARE(SaveSolution(all[60], "2025-01-01   10:00", path, false).outcome, SaveResult::Outcome::Saved);
    QCOMPARE(Read(path), file + "\n" + SolutionRecord(last).toUtf8() + ";\"2025-01-01   10:00\"\n");
    const SaveResult again = SaveSolution(all[60], "2025-01-02   10:00", path, false);
    QCOMPARE(again.message, QString("This solution already exists in saved file as #%1 solution\nwhich was saved "
                                    "2025-01-01   10:00").arg(LineIndex(file).size() + 1));
}

void StoreTest::savingKeepsAReadOnlyFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Ann.txt");
    Write(path, "kept\n");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const SaveResult result = SaveSolution(FirstSolution(), "2024-03-07   09:05", path, false);
    QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(result.message != "Solution saved.");
    QCOMPARE(Read(path), QByteArray("kept\n"));
}

void StoreTest::savingIsSkippedDuringTheSlideshow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    Solution solution = FirstSolution();
    solution.piece_angle[1] = 120;  // not canonical: a skipped save leaves the board as it is, too
    const SaveResult result = SaveSolution(solution, "2024-03-07   09:05", path, true);
    QCOMPARE(result.outcome, SaveResult::Outcome::Skipped);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(result.canonical.piece_angle[1], 120);
}

void StoreTest::savingWithWhatTheGameKnows_data()
{
    QTest::addColumn<QString>("change");  // what happens to the file between two saves of the game
    QTest::addColumn<int>("concerned");   // the board the change puts in or takes out; -1 for none
    QTest::addColumn<bool>("held");       // the file holds it after the change
    // A board whose line is as long as line 40: put in its place, it leaves the file's size as it was.
    const qsizetype length = KnownFileLines()[39].size();
    int same_length = 2004;
    while (SavedLineOf(AllBoards()[std::size_t(same_length)], "2025-01-02   11:00").size() != length)
        ++same_length;
    QTest::newRow("nothing") << "nothing" << -1 << false;
    QTest::newRow("another copy of the game added a line") << "another copy" << 2003 << true;
    QTest::newRow("another program added a line whose break pairs with the last")
        << "pairing break" << 2003 << true;
    QTest::newRow("another copy was killed writing a line") << "killed" << 2003 << true;
    QTest::newRow("an editor rewrote it in place, the same size") << "same size" << same_length << true;
    QTest::newRow("an editor rewrote it in place, longer") << "longer" << 2003 << true;
    QTest::newRow("an editor rewrote it in place, shorter") << "shorter" << 9 << true;
    QTest::newRow("another file of the same size and time put in its place") << "replaced" << same_length << true;
    QTest::newRow("cut short") << "cut short" << 2000 << false;
    QTest::newRow("deleted") << "deleted" << 2000 << false;
}

// What the game knows of the file from its last save spares reading it again, but never changes a save: whatever
// happened to the file since, every save through what the game knows gives the outcome, the message (the line's
// number and stamp) and the file's bytes that the same save gives in a copy of the file read whole. The saves
// after the change find lines the game knew, the changed one, a line whose bytes begin with the record the rule
// does not see there, lines it adds itself, and add new ones.
void StoreTest::savingWithWhatTheGameKnows()
{
    QFETCH(QString, change);
    QFETCH(int, concerned);
    QFETCH(bool, held);
    const std::vector<Solution> &all = AllBoards();
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("game")) && QDir().mkpath(dir.filePath("whole")));
    const QString path = dir.filePath("game/Player.txt"), whole = dir.filePath("whole/Player.txt");
    QList<QByteArray> lines = KnownFileLines();
    Write(path, FileOf(lines));
    SavedRecords known;
    QCOMPARE(SaveSolution(all[2000], "2025-01-01   10:00", path, false, &known).outcome, SaveResult::Outcome::Saved);
    lines << SavedLineOf(all[2000], "2025-01-01   10:00");
    QCOMPARE(Read(path), FileOf(lines));
    const FileIdentity saved = IdentityOf(path);

    const QByteArray concerned_line = concerned < 0 ? QByteArray() : SavedLineOf(all[std::size_t(concerned)],
                                                                                  "2025-01-02   11:00");
    if (change == "another copy") {
        QCOMPARE(SaveSolution(all[std::size_t(concerned)], "2025-01-02   11:00", path, false).outcome,
                 SaveResult::Outcome::Saved);
    } else if (change == "pairing break") {
        Append(path, '\r' + concerned_line + '\n');  // the file ends with a line feed: the two are one break
    } else if (change == "killed") {
        Append(path, concerned_line.chopped(4));  // inside the stamp, without a break
    } else if (change == "same size" || change == "replaced") {
        lines[39] = concerned_line;
        QCOMPARE(FileOf(lines).size(), saved.size);
        if (change == "same size") {
            WriteInPlace(path, FileOf(lines));
            // The rewrite follows the save within the same second, and perhaps the same millisecond: the times to
            // the nanosecond tell it, as Linux stamps a write made after a look at the file's times with a time of
            // its own. A system whose clock ticks too coarsely for that cannot tell it, and neither can the game.
            const FileIdentity rewritten = IdentityOf(path);
            if (rewritten.modified_ns == saved.modified_ns && rewritten.changed_ns == saved.changed_ns)
                QSKIP("the system's clock stamps files too coarsely to tell a rewrite at once");
        } else {
            ReplaceKeepingTimes(path, FileOf(lines));
            QCOMPARE(IdentityOf(path).modified_ns, saved.modified_ns);
        }
    } else if (change == "longer") {
        lines.insert(0, concerned_line);
        WriteInPlace(path, FileOf(lines));
    } else if (change == "shorter") {
        lines.removeAt(2);
        WriteInPlace(path, FileOf(lines));
    } else if (change == "cut short") {
        QVERIFY(QFile::resize(path, FileOf(lines.first(lines.size() - 2)).size()));
    } else if (change == "deleted") {
        QVERIFY(QFile::remove(path));
    }
    if (QFileInfo::exists(path))
        Write(whole, Read(path));

    std::vector<int> boards = {0, 9, 149, 199, 249, 2000, 2001, 2001, 2002, 9};
    if (concerned >= 0)
        boards.insert(boards.begin(), concerned);
    for (std::size_t step = 0; step < boards.size(); ++step) {
        const Solution &board = all[std::size_t(boards[step])];
        const QString stamp = QString("2025-02-01   10:%1").arg(step, 2, 10, QChar('0'));
        const SaveResult through = SaveSolution(board, stamp, path, false, &known);
        const SaveResult read_whole = SaveSolution(board, stamp, whole, false);
        const QByteArray where = QByteArray::number(int(step)) + ": board " + QByteArray::number(boards[step]);
        QVERIFY2(through.outcome == read_whole.outcome, where);
        QVERIFY2(through.message == read_whole.message, where + ": " + through.message.toUtf8());
        QVERIFY2(Read(path) == Read(whole), where);
        if (step == 0 && concerned >= 0)
            QCOMPARE(through.outcome, held ? SaveResult::Outcome::AlreadySaved : SaveResult::Outcome::Saved);
    }
}

// A save reads nothing of a file as the game left it but the line it finds there, and of a file that has only grown
// its new end; and so does the slideshow.
void StoreTest::aSaveReadsOnlyWhatChanged()
{
    if (BytesRead() < 0)
        QSKIP("the system does not count the bytes a process reads");
    const std::vector<Solution> &all = AllBoards();
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QByteArray file = FileOf(KnownFileLines());
    Write(path, file);
    SavedRecords known;
    // The folder's lock reads the machine's and the boot's numbers for its file once in a run, at its first.
    QVERIFY(FolderLock(dir.path()).held());
    const auto save = [&](int board, SaveResult::Outcome outcome) {
        return BytesReadBy([&] {
            QCOMPARE(SaveSolution(all[std::size_t(board)], "2025-01-01   10:00", path, false, &known).outcome, outcome);
        });
    };
    QVERIFY(save(2000, SaveResult::Outcome::Saved) >= file.size());         // read whole
    QCOMPARE(save(2001, SaveResult::Outcome::Saved), 0);                    // as the game left it
    QVERIFY(save(1000, SaveResult::Outcome::AlreadySaved) <= 1 << 13);      // the line found, read alone
    QCOMPARE(SaveSolution(all[2002], "2025-01-01   10:00", path, false).outcome, SaveResult::Outcome::Saved);
    QVERIFY(save(2003, SaveResult::Outcome::Saved) <= 1000);                // another copy added a line

    SlideshowFile slideshow;
    QString error;
    QVERIFY(BytesReadBy([&] { QVERIFY(slideshow.Refresh(path, &error)); }) >= file.size());
    QCOMPARE(SaveSolution(all[2004], "2025-01-01   10:00", path, false, &known).outcome, SaveResult::Outcome::Saved);
    QVERIFY(BytesReadBy([&] { QVERIFY(slideshow.Refresh(path, &error)); }) <= 1000);
    QCOMPARE(slideshow.lines().size(), LineIndex(Read(path)).size());
}

void StoreTest::aFullDiskLeavesTheOldFileWhole_data()
{
    QTest::addColumn<bool>("saving");  // saving a solution, or else choosing a player
    QTest::addColumn<int>("lines");    // of the file changed; a short one fits in the toolkit's write buffer
    QTest::addColumn<int>("room");     // bytes the disk takes past the file's old size; -1: not even half of it,
                                       // -2: not even the few bytes of the folder's lock
    QTest::newRow("saving into a short file") << true << 20 << -1;
    QTest::newRow("saving into a long file") << true << 2000 << -1;
    QTest::newRow("saving with room for part of the line") << true << 200 << 10;
    QTest::newRow("choosing a player in a short list") << false << 200 << -1;
    QTest::newRow("choosing a player in a long list") << false << 5000 << -1;
    QTest::newRow("saving with no room for the lock") << true << 20 << -2;
    QTest::newRow("choosing a player with no room for the lock") << false << 20 << -2;
}

// The disk fills up in the middle of the write: the change fails, and the file keeps every byte it had.
void StoreTest::aFullDiskLeavesTheOldFileWhole()
{
    QFETCH(bool, saving);
    QFETCH(int, lines);
    QFETCH(int, room);
    Folders folders;
    QByteArray players_list = "0\n", saved;
    for (int n = 1; n <= lines; ++n)
        players_list += "Player number " + QByteArray::number(n) + "\n";
    const std::vector<Solution> all = Solver().AllSolutions();
    for (int n = 0; n < lines; ++n)
        saved += SolutionRecord(all[std::size_t(n) % all.size()]).toUtf8() + ";\"2024-03-07   09:05\"\n";
    Write(folders.data + "puzzle_game_players.txt", players_list);
    Write(folders.data + "Player.txt", saved);
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    FillPlayerSelector(storage, players);
    const QString path = saving ? storage.solutions_file_path : storage.players_file_path;
    const QByteArray before = Read(path);
    const QStringList files_before = QDir(folders.data).entryList(QDir::Files | QDir::Hidden);

    bool done = false;
    QString error;
    {
        const NearlyFullDisk full(room == -2 ? 8 : room < 0 ? before.size() / 2 : before.size() + room);
        if (saving) {
            const SaveResult result = SaveSolution(all.back(), "2024-03-08   10:00", path, false);
            done = result.outcome != SaveResult::Outcome::Failed;
            error = result.message;
        } else {
            done = RememberSelection(storage, players, 3, &error);
        }
    }
    QVERIFY2(!done, "the change was reported as done");
    QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));  // the system's reason, named
    QCOMPARE(Read(path), before);
    QCOMPARE(QDir(folders.data).entryList(QDir::Files | QDir::Hidden), files_before);  // no half-written copy left
}

void StoreTest::onlyPlainFilesAreRead_data()
{
    QTest::addColumn<QString>("reader");  // "start", "choose", "save", "slideshow", "progress" or "shipped"
    QTest::addColumn<QString>("file");    // what is in the place of a file: "pipe" or "device"
    QTest::addColumn<bool>("said");       // a message says what is there; copying shipped files in is silent
    QTest::newRow("the players list at the start") << "start" << "pipe" << true;
    QTest::newRow("the players list when a player is chosen") << "choose" << "pipe" << true;
    QTest::newRow("the player's file when a solution is saved") << "save" << "pipe" << true;
    QTest::newRow("the player's file in the slideshow") << "slideshow" << "pipe" << true;
    QTest::newRow("the player's file when progress is counted") << "progress" << "pipe" << true;
    QTest::newRow("a shipped file copied in") << "shipped" << "pipe" << false;
    QTest::newRow("a device as the player's file") << "progress" << "device" << true;
    QTest::newRow("a device as the players list") << "start" << "device" << true;
}

// A pipe in the place of a file (or a device, or anything else that is not a plain file) is never waited on: a
// reader that would open it and wait for a writer hangs the game for good, and even the progress count beside the
// window keeps the game from ending. The game says what is there and leaves it as it is.
void StoreTest::onlyPlainFilesAreRead()
{
    QFETCH(QString, reader);
    QFETCH(QString, file);
    QFETCH(bool, said);
    Folders folders;
    Write(folders.data + "puzzle_game_players.txt", "1\nAnn\n");
    Write(folders.data + "Ann.txt", "");
    const QString path = reader == "start" || reader == "choose" ? folders.data + "puzzle_game_players.txt"
                         : reader == "shipped"                   ? folders.resources + "Ann.txt"
                                                                 : folders.data + "Ann.txt";
    LineList players;
    Storage storage;
    if (reader != "start") {
        storage = StartStorage(folders.executable, folders.home, players);
        FillPlayerSelector(storage, players);
    }
    QFile::remove(path);
    QVERIFY(file == "pipe" ? MakePipe(path) : QFile::link("/dev/null", path));

    bool refused = false;
    QString error;
    const bool in_time = EndsWithin(
        3,
        [&] {
            if (reader == "start") {
                storage = StartStorage(folders.executable, folders.home, players);
                refused = FillPlayerSelector(storage, players).entries.size() == 3;
                error = storage.problem;
            } else if (reader == "choose") {
                refused = !RememberSelection(storage, players, 2, &error);
            } else if (reader == "save") {
                const SaveResult result = SaveSolution(FirstSolution(), "2024-03-08   10:00", path, false);
                refused = result.outcome == SaveResult::Outcome::Failed;
                error = result.message;
            } else if (reader == "slideshow") {
                SlideshowFile slideshow;
                refused = !slideshow.Refresh(path, &error);
            } else if (reader == "progress") {
                static const SolvedBoards solved = SolvedBoards::Find();
                Progress progress;
                refused = !CountProgressIn(path, solved, &progress, &error);
            } else {
                QFile::remove(folders.data + "Ann.txt");
                FillPlayerSelector(storage, players);
                refused = !QFileInfo::exists(folders.data + "Ann.txt");
            }
        },
        [&] { OpenPipesOtherEnd(path); });
    QVERIFY2(in_time, "the game waited on what is not a plain file");
    QVERIFY2(refused, "what is not a plain file was read as one");
    if (said)
        QVERIFY2(error.contains("not a plain file"), qPrintable(error));
    QVERIFY(!QFileInfo(path).isFile());  // left as it is
    QVERIFY(QFileInfo(path).exists());
}

void StoreTest::aFailedSyncFailsTheChange_data()
{
    QTest::addColumn<QString>("change");  // what is changed: "save", "choose" or "write"
    QTest::newRow("a save") << "save";
    QTest::newRow("choosing a player") << "choose";
    QTest::newRow("a whole-file write") << "write";
}

// The bytes of a change have reached the disk only once the system says so: where it says they cannot (a full disk
// that shows only at the sync), the change is reported failed, with the system's reason, and the file is whole.
void StoreTest::aFailedSyncFailsTheChange()
{
    QFETCH(QString, change);
    Folders folders;
    const QByteArray saved = SolutionRecord(Solver().AllSolutions()[5]).toUtf8() + ";\"2024-03-07   09:05\"\n";
    Write(folders.data + "puzzle_game_players.txt", "1\nAnn\n");
    Write(folders.data + "Ann.txt", saved);
    LineList players;
    Storage storage = StartStorage(folders.executable, folders.home, players);
    FillPlayerSelector(storage, players);
    const QString path = change == "choose" ? storage.players_file_path : storage.solutions_file_path;
    const QByteArray before = Read(path);
    const QStringList files_before = QDir(folders.data).entryList(QDir::Files | QDir::Hidden);

    bool done = false;
    QString error;
    {
        const FailingSync failing(ENOSPC);
        if (change == "save") {
            const SaveResult result = SaveSolution(FirstSolution(), "2024-03-08   10:00", path, false);
            done = result.outcome != SaveResult::Outcome::Failed;
            error = result.message;
        } else if (change == "choose") {
            done = RememberSelection(storage, players, 2, &error);
        } else {
            done = WriteWholeFile(path, "a whole new content\n", &error);
        }
        QVERIFY(FailingSync::calls > 0);
    }
    QVERIFY2(!done, "the change was reported as done");
    QVERIFY2(error.contains(qt_error_string(ENOSPC)), qPrintable(error));
    QCOMPARE(Read(path), before);
    QCOMPARE(QDir(folders.data).entryList(QDir::Files | QDir::Hidden), files_before);
}

void StoreTest::aLockLeftBehind_data()
{
    QTest::addColumn<QByteArray>("lock");  // the lock file's content; "dead" for a copy's that has ended
    QTest::addColumn<int>("age_ms");
    QTest::addColumn<bool>("held");  // a live copy holds the file open and locked, as it does while making it
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty, its copy killed while making it") << QByteArray() << 10000 << false << true;
    QTest::newRow("unreadable, its copy killed") << QByteArray("\x01junk") << 10000 << false << true;
    QTest::newRow("a copy's that has ended") << QByteArray("dead") << 0 << false << true;
    QTest::newRow("empty, a live copy making it") << QByteArray() << 0 << true << false;
}

// A copy of the game killed at the wrong moment leaves its lock file empty. Its owner cannot be alive: the next change
// takes the lock at once, instead of failing with "another copy is changing the files" until the file is 30
// seconds old. A lock a live copy is making is never taken.
void StoreTest::aLockLeftBehind()
{
    QFETCH(QByteArray, lock);
    QFETCH(int, age_ms);
    QFETCH(bool, held);
    QFETCH(bool, taken);
    Folders folders;
    QDir().mkpath(folders.data);
    const QString lock_path = folders.data + ".puzzle_game.lock";
    if (lock == "dead") {
        QProcess ended;
        ended.start("true");
        QVERIFY(ended.waitForFinished());
        lock = QByteArray::number(ended.processId() > 0 ? ended.processId() : 999999) + "\ntessaloop\n"
               + QSysInfo::machineHostName().toUtf8() + "\n";
    }
    Write(lock_path, lock);
    SetModified(lock_path, QDateTime::currentDateTime().addMSecs(-age_ms));
    const int holder = held ? ::open(QFile::encodeName(lock_path).constData(), O_RDWR) : -1;
    if (held)
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    const SaveResult result = SaveSolution(FirstSolution(), "2024-03-08   10:00", folders.data + "Player.txt", false);
    if (held)
        ::close(holder);
    QCOMPARE(result.outcome, taken ? SaveResult::Outcome::Saved : SaveResult::Outcome::Failed);
    if (!taken)
        QVERIFY2(result.message.startsWith("Another copy of the game is changing the files"),
                 qPrintable(result.message));
    QCOMPARE(QFileInfo::exists(lock_path), !taken);  // let go after the change, or left to its copy
}

// The folder's lock file is the very file QLockFile makes, its owner named alike: a copy of the game that takes the
// lock by QLockFile waits for it, and never removes it while it is held.
void StoreTest::theFoldersLockIsTheFileQLockFileMakes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(".puzzle_game.lock");
    QByteArray made_by_qt;
    {
        QLockFile by_qt(dir.filePath("by Qt.lock"));
        QVERIFY(by_qt.tryLock(0));
        made_by_qt = Read(dir.filePath("by Qt.lock"));
    }
    {
        const FolderLock lock(dir.path());
        QVERIFY(lock.held());
        QCOMPARE(Read(path), made_by_qt);
        QLockFile other(path);
        QVERIFY(!other.tryLock(0));
        QCOMPARE(other.error(), QLockFile::LockFailedError);
        QVERIFY(!other.removeStaleLockFile());  // held open and locked
    }
    QVERIFY(!QFileInfo::exists(path));  // let go
}

// What the writer leaves behind when it is killed is what a start removes: a hidden temporary marked as the game's,
// named after the file and short enough to be made wherever the file can be.
void StoreTest::theWritersTemporariesAreTheGamesOwn()
{
    for (const QString &name : {QString("Player.txt"), QString("puzzle_game_players.txt"), QString(251, u'x') + ".txt",
                                QString(80, u'\u00e9') + ".txt", QString::fromUtf8("Zoë ✓ 名前.txt")}) {
        QString temporary = TemporaryNameFor(name);
        QVERIFY(temporary.endsWith(".tessaloop-XXXXXX"));
        temporary.replace("XXXXXX", "Ab12Cd");
        QVERIFY2(IsGamesTemporary(temporary), qPrintable(temporary));
        QVERIFY(temporary.startsWith('.'));
        QVERIFY(QFile::encodeName(temporary).size() <= 255);
        QVERIFY(!IsGamesTemporary(name) && !IsGamesTemporary(name + ".Ab12Cd"));
    }
    QVERIFY(TemporaryNameFor("Ann.txt").startsWith(".Ann.txt"));
}

void StoreTest::slideshowSteps_data()
{
    QTest::addColumn<int>("index");  // of the line shown; -1 before the first step
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("lines");  // the file has now
    QTest::addColumn<int>("next");
    QTest::newRow("the first step") << -1 << +1 << 3 << 0;
    QTest::newRow("the first step back") << -1 << -1 << 3 << 2;
    QTest::newRow("forward") << 0 << +1 << 3 << 1;
    QTest::newRow("back") << 2 << -1 << 3 << 1;
    QTest::newRow("forward from the last line") << 2 << +1 << 3 << 0;
    QTest::newRow("back from the first line") << 0 << -1 << 3 << 2;
    QTest::newRow("forward after the file lost lines") << 4 << +1 << 3 << 0;
    QTest::newRow("back after the file lost its last line") << 4 << -1 << 4 << 3;
    QTest::newRow("back after the file lost two lines") << 4 << -1 << 3 << 2;
    QTest::newRow("back after the file lost three lines") << 4 << -1 << 2 << 1;
    QTest::newRow("back after the file lost all but one") << 4 << -1 << 1 << 0;
}

// Stepping wraps at both ends; a file that has lost lines since the last step wraps as if the line shown had been its
// last: forward to the first line, back to the last.
void StoreTest::slideshowSteps()
{
    QFETCH(int, index);
    QFETCH(int, direction);
    QFETCH(int, lines);
    QFETCH(int, next);
    QCOMPARE(NextSlideshowIndex(index, direction, lines), next);
}

void StoreTest::slideshowFollowsTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("change");  // "save", "append", "in place", "replace" or "in place, then append"
    QTest::addColumn<QByteArray>("bytes");  // added, or the new content
    QTest::newRow("a line added by a save") << QByteArray("a\nb\n") << "save" << QByteArray();
    QTest::newRow("a break added that pairs with the last") << QByteArray("a\nb\r") << "append" << QByteArray("\nc\n");
    QTest::newRow("the last line's end and another line added") << QByteArray("a\nb") << "append" << QByteArray("c\nd");
    QTest::newRow("rewritten in place with its size and time, then a line added")  // before its last 64 bytes
        << "a\nbb\n" + QByteArray(80, 'c') + "\n" << "in place, then append" << QByteArray("d\n");
    QTest::newRow("rewritten in place, longer") << QByteArray("a\nbb\nc\n") << "in place" << QByteArray("z\na\nbb\nc\n");
    QTest::newRow("cut short") << QByteArray("a\nbb\nc\n") << "in place" << QByteArray("a\n");
    QTest::newRow("another file of the same size and time put in its place") << QByteArray("a\nbb\nc\n") << "replace"
                                                                             << QByteArray("a\nbx\nc\n");
}

// The slideshow's lines are the file's after any change that shows in its size, time or number: lines added at its
// end (which may change its last line) are read alone, and every other change has the file read whole.
void StoreTest::slideshowFollowsTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, change);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    Write(path, before);
    SlideshowFile slideshow;
    QString error;
    QVERIFY(slideshow.Refresh(path, &error));
    if (change == "save") {
        QCOMPARE(SaveSolution(FirstSolution(), "2024-03-07   09:05", path, false).outcome, SaveResult::Outcome::Saved);
    } else if (change == "append") {
        Append(path, bytes);
    } else if (change == "in place") {
        WriteInPlace(path, bytes);
    } else if (change == "in place, then append") {
        // A step after the rewrite cannot tell it from the file read, and shows what was read; the file's growth
        // then has it read whole, as what was read is no longer known to be its start.
        const QDateTime modified = QFileInfo(path).lastModified();
        WriteInPlace(path, QByteArray(before).replace("bb", "bx"));
        SetModified(path, modified);
        QVERIFY(slideshow.Refresh(path, &error));
        Append(path, bytes);
    } else {
        ReplaceKeepingTimes(path, bytes);
    }
    QVERIFY(slideshow.Refresh(path, &error));
    const LineIndex file(Read(path));
    QCOMPARE(slideshow.lines().size(), file.size());
    for (qsizetype i = 0; i < file.size(); ++i)
        QCOMPARE(slideshow.lines().Bytes(i).toByteArray(), file.Bytes(i).toByteArray());
    QCOMPARE(slideshow.lines().ended_with_break, file.ended_with_break);
}

// A whole write replaces the content and nothing else: the file keeps the permissions the player gave it, a link
// the player made stays a link to the file it names, and a new file gets the permissions any new file gets.
void StoreTest::aWholeWriteKeepsWhatThePlayerMade()
{
    QTemporaryDir dir;
    QString error;
    const QString own = dir.filePath("puzzle_game_players.txt");
    Write(own, "0\n");
    QVERIFY(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY2(WriteWholeFile(own, "1\nAnn\n", &error), qPrintable(error));
    QCOMPARE(Read(own), QByteArray("1\nAnn\n"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(own).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0640u);

    QDir().mkpath(dir.filePath("elsewhere"));
    Write(dir.filePath("elsewhere/Player.txt"), "the player's\n");
    QVERIFY(QFile::link(dir.filePath("elsewhere/Player.txt"), dir.filePath("Player.txt")));
    QVERIFY2(WriteWholeFile(dir.filePath("Player.txt"), "written\n", &error), qPrintable(error));
    QVERIFY(QFileInfo(dir.filePath("Player.txt")).isSymLink());
    QCOMPARE(Read(dir.filePath("elsewhere/Player.txt")), QByteArray("written\n"));

    QVERIFY2(WriteWholeFile(dir.filePath("Ann.txt"), "new\n", &error), qPrintable(error));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(::stat(QFile::encodeName(dir.filePath("Ann.txt")).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0666 & ~mask);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Ann.txt", "Player.txt", "puzzle_game_players.txt"}));  // no temporary left
}

void StoreTest::splitSavedLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << "1;2;3" << QStringList{"1", "2", "3"};
    QTest::newRow("quoted stamp") << "1;0;\"2024-03-07   09:05\"" << QStringList{"1", "0", "2024-03-07   09:05"};
    QTest::newRow("two delimiters give an empty field") << "1;;3" << QStringList{"1", "", "3"};
    QTest::newRow("final delimiter") << "1;2;" << QStringList{"1", "2", ""};
    QTest::newRow("blanks separate outside quotes") << "1 2\t3" << QStringList{"1", "2", "3"};
    QTest::newRow("blanks around a field are skipped") << "  1 ; 2 ;3  " << QStringList{"1", "2", "3"};
    QTest::newRow("quoted delimiter and doubled quote") << "\"a;b\"\"c\";d" << QStringList{"a;b\"c", "d"};
    QTest::newRow("unclosed quote runs to the end") << "1;\"2024" << QStringList{"1", "2024"};
    QTest::newRow("empty line") << "" << QStringList{};
    QTest::newRow("only a delimiter") << ";" << QStringList{"", ""};
}

void StoreTest::splitSavedLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(SplitSavedLine(line), fields);
}

void StoreTest::readSavedLineTakesDefaults()
{
    QStringList fields;
    for (int i = 0; i < 13; ++i)
        fields << QString::number(i + 1);
    for (int i = 0; i < 13; ++i)
        fields << QString::number(i % 2 ? -60 : 360);
    fields << "-1" << "1" << "TRUE" << "0" << "false" << "" << "yes" << "True" << "2" << "x" << "-0" << "FaLsE" << "1";
    const SavedLine full = ReadSavedLine(fields.join(';') + ";\"2024-03-07   09:05\"");
    QVERIFY(full.has_stamp);
    QCOMPARE(full.stamp, QString("2024-03-07   09:05"));
    QCOMPARE(full.solution.piece_slot_address[13], 13);
    QCOMPARE(full.solution.piece_angle[2], -60);
    const bool flags[] = {true, true, true, false, false, false, false, true, true, false, false, false, true};
    for (int p = 1; p <= 13; ++p)
        QCOMPARE(full.solution.piece_is_flipped[p], flags[p - 1]);

    const SavedLine damaged = ReadSavedLine("4;x;;99999999999;5");
    QVERIFY(!damaged.has_stamp);
    QCOMPARE(damaged.solution.piece_slot_address[1], 4);
    QCOMPARE(damaged.solution.piece_slot_address[2], 0);
    QCOMPARE(damaged.solution.piece_slot_address[4], 0);  // beyond 32 bits
    QCOMPARE(damaged.solution.piece_slot_address[5], 5);
    QCOMPARE(damaged.solution.piece_slot_address[6], 0);
    QVERIFY(!damaged.solution.piece_is_flipped[1]);
}

QTEST_GUILESS_MAIN(StoreTest)
#include "test_store.moc"
