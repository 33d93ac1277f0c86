// SPDX-License-Identifier: GPL-3.0-or-later
// The kept board: plays written and read back whole, the history trimmed around the board in play, the text as it
// is documented, damaged files of every kind kept aside with a message and never waited on, and writes that fail
// (a full disk, a failed sync, a read-only file or folder) leaving the old file byte for byte.
#include "failing_sync.h"
#include "game_folders.h"
#include "kept_plays.h"
#include "model/solver.h"
#include "store/folders.h"
#include "store/solutions.h"

#include <QtTest>

#include <random>

using namespace tessaloop;

Q_DECLARE_METATYPE(KeptPlay)

namespace {

// The boards [first, last) of a play, `at` the board in play among them.
KeptPlay Part(const KeptPlay &play, int first, int last, int at)
{
    return {{play.boards.begin() + first, play.boards.begin() + last}, at};
}

// The file's lines, to be changed one at a time.
QByteArrayList LinesOf(const QByteArray &text)
{
    QByteArrayList lines = text.split('\n');
    lines.removeLast();  // after the last line's break
    return lines;
}
QByteArray TextOf(const QByteArrayList &lines)
{
    return lines.join('\n') + '\n';
}

// The text with line `n` (counted from 0) in place of its own.
QByteArray WithLine(const QByteArray &text, int n, const QByteArray &line)
{
    QByteArrayList lines = LinesOf(text);
    lines[n] = line;
    return TextOf(lines);
}

// Two boards: a fresh one, then piece 1 seated in slot 5, turned and mirrored, and piece 2 lying loose on the board.
// In its text, line 3 is the first board's header, lines 4 to 16 its pieces; the second board's header is line 17,
// its piece p line 17 + p.
KeptPlay TwoBoards()
{
    kept::Game game;
    KeptPlay play{{game.Board()}, 1};
    game.Play(Place{1, 5, 120, true});
    game.Play(Drop{2, 0, {900, 500}});
    play.boards.push_back(game.Board());
    return play;
}

QByteArray Junk(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray junk(size, Qt::Uninitialized);
    for (char &c : junk)
        c = char(random());
    return junk;
}

// Every file in a folder, hidden ones included.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class BoardFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void theTextIsAsDocumented();
    void aFileOfTheFirstVersionIsRead();
    void theFileLiesInAFolderNoPlayerReaches();
    void noFileIsAFreshBoard();
    void damagedFilesAreKeptAside_data();
    void damagedFilesAreKeptAside();
    void aDamagedFileNeverReplacesAnother();
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
    void playsTheFileCannotBringBackAreNotWritten_data();
    void playsTheFileCannotBringBackAreNotWritten();
};

void BoardFileTest::roundTrip_data()
{
    QTest::addColumn<KeptPlay>("play");
    QTest::addColumn<KeptPlay>("expected");  // what the file brings back
    const Solution solved = *Solver().FirstCompletion(Solution{});
    const KeptPlay solved_play = kept::SolvedPlay(solved);
    QVERIFY(!solved_play.boards.back().stamp.empty());
    const KeptPlay two = TwoBoards();
    const KeptPlay long_play = kept::RandomPlay(250, 250, 11);

    QTest::newRow("a fresh board") << FreshPlay() << FreshPlay();
    KeptPlay counted = TwoBoards();
    counted.moves = most_moves;
    counted.played_ms = longest_played_ms;
    QTest::newRow("the most moves and the longest time") << counted << counted;
    KeptPlay helped = TwoBoards();
    helped.moves = 21;
    helped.played_ms = 65'000;
    helped.hints = 4;
    QTest::newRow("moves helped by hints") << helped << helped;
    helped.hints = helped.moves = most_moves;
    QTest::newRow("every move a hint, the most moves") << helped << helped;
    QTest::newRow("pieces seated turned and mirrored, one loose") << two << two;
    KeptPlay turned = kept::RandomPlay(40, 40, 3);
    QTest::newRow("forty moves of every kind") << turned << turned;
    QTest::newRow("a solved board with its stamp") << solved_play << solved_play;
    KeptPlay redo = solved_play;
    redo.at = 4;
    QTest::newRow("a history with redo") << redo << redo;
    QTest::newRow("the first board in play, every other one redo") << Part(redo, 0, 14, 0) << Part(redo, 0, 14, 0);
    const KeptPlay whole = kept::RandomPlay(kept_steps, 100, 5);
    QTest::newRow("a whole kept history, nothing trimmed") << whole << whole;
    QTest::newRow("250 steps, the last in play: the oldest go")
        << long_play << Part(long_play, 50, 251, kept_steps);
    QTest::newRow("250 steps, the first in play: the furthest redo go")
        << KeptPlay{long_play.boards, 0} << Part(long_play, 0, 201, 0);
    QTest::newRow("250 steps, in play at step 120: the oldest go first")
        << KeptPlay{long_play.boards, 120} << Part(long_play, 50, 251, 70);
    QTest::newRow("250 steps, in play at step 30: the oldest, then the furthest redo")
        << KeptPlay{long_play.boards, 30} << Part(long_play, 30, 231, 0);
    KeptPlay pending = solved_play;
    Solution canonical = solved;
    NormalizeSolution(canonical);
    pending.pending_saves = {{canonical, "2026-12-15   21:13"}, {canonical, ""}};
    pending.pending_records = {{"2026-12-15   21:13", 41, 192'345}};
    QTest::newRow("solves not yet saved nor in the journal") << pending << pending;
    KeptPlay only_journal = two;
    only_journal.pending_records = {{"a", 1, 0}, {"b", most_moves, longest_played_ms}};
    QTest::newRow("solves the journal lacks") << only_journal << only_journal;
    KeptPlay helped_and_pending = only_journal;
    helped_and_pending.moves = 9;
    helped_and_pending.hints = 2;
    helped_and_pending.pending_records.push_back({"c", 13, 6'000, 13});
    QTest::newRow("hints toward the next solve, and a helped solve the journal lacks")
        << helped_and_pending << helped_and_pending;
    KeptPlay many = two, newest = two;
    for (int k = 0; k < most_pending + 5; ++k)
        many.pending_saves.push_back({canonical, std::to_string(k)});
    newest.pending_saves.assign(many.pending_saves.begin() + 5, many.pending_saves.end());
    QTest::newRow("more solves pending than a file keeps: the newest") << many << newest;
}

// A play kept and read back is the play, every board whole with its stamp and `at` on the same board; a longer
// history keeps its last kept_steps steps around the board in play. What the file does not hold is rebuilt as
// the game had it: the slots' contents and the seated pieces' spikes.
void BoardFileTest::roundTrip()
{
    QFETCH(KeptPlay, play);
    QFETCH(KeptPlay, expected);
    QVERIFY(int(expected.boards.size()) <= kept_boards);
    const QByteArray text = BoardFileText(play);
    const std::optional<KeptPlay> parsed = ParseBoardFile(text);
    QVERIFY2(parsed.has_value(), text.left(400).constData());
    QVERIFY(*parsed == expected);
    QCOMPARE(parsed->boards[parsed->at].stamp, expected.boards[expected.at].stamp);
    QCOMPARE(BoardFileText(*parsed), text);  // read and written again, byte for byte

    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = BoardFilePath(folders.data, "Ann.txt");
    QString error;
    QVERIFY2(WriteBoardFile(path, play, &error), qPrintable(error));
    QCOMPARE(GameFolders::Read(path), text);
    const BoardFileRead read = ReadBoardFile(path);
    QCOMPARE(read.outcome, BoardFileRead::Outcome::Read);
    QVERIFY(read.play == expected);
    QCOMPARE(read.message, QString());
    QCOMPARE(Entries(folders.data + board_folder_name), QStringList{"Ann.board"});
}

// The text a person reads: the mark and version, the board in play, each board's header and its pieces' lines.
void BoardFileTest::theTextIsAsDocumented()
{
    QByteArray fresh = "Tessaloop board 2\nat 0 of 1\nplayed 0 moves 0 ms\nboard \"\" current 0 slot 0 raised 0 pile 1 2 3 4 5 6 7 8 9 10 "
                       "11 12 13\n";
    for (int p = 1; p <= piece_count; ++p)
        fresh += QByteArray::number(p) + " 0 0 0 " + QByteArray::number(home_place(p).x) + ' '
                 + QByteArray::number(home_place(p).y) + '\n';
    QCOMPARE(BoardFileText(FreshPlay()), fresh);

    const QByteArrayList lines = LinesOf(BoardFileText(TwoBoards()));
    QCOMPARE(lines.size(), 3 + 2 * 14);
    QCOMPARE(lines[1], QByteArray("at 1 of 2"));
    QCOMPARE(lines[2], QByteArray("played 0 moves 0 ms"));
    QCOMPARE(lines[17], QByteArray("board \"\" current 2 slot 0 raised 2 pile 3 4 5 6 7 8 9 10 11 12 13 1 2"));
    QCOMPARE(lines[18], "1 5 120 1 " + QByteArray::number(slot_left(5)) + ' ' + QByteArray::number(slot_top(5)));
    QCOMPARE(lines[19], QByteArray("2 0 0 0 900 500"));
    KeptPlay played = TwoBoards();
    played.moves = 41;
    played.played_ms = 192'345;
    QCOMPARE(LinesOf(BoardFileText(played))[2], QByteArray("played 41 moves 192345 ms"));
    // Moves the hint helped with: the third version, which counts them; a play without hints stays the second,
    // which games before it read too.
    played.hints = 4;
    const QByteArrayList helped = LinesOf(BoardFileText(played));
    QCOMPARE(helped[0], QByteArray("Tessaloop board 3"));
    QCOMPARE(helped[2], QByteArray("played 41 moves 192345 ms 4 hints"));
    QCOMPARE(helped.mid(3), LinesOf(BoardFileText(TwoBoards())).mid(3));

    const KeptPlay solved = kept::SolvedPlay(*Solver().FirstCompletion(Solution{}));
    const BoardState &last = solved.boards.back().board;
    QCOMPARE(LinesOf(BoardFileText(solved)).value(3 + 13 * 14),
             "board \"2024-03-07   09:05\" current " + QByteArray::number(last.current_piece) + " slot "
                 + QByteArray::number(last.current_slot) + " raised 13 pile 1 2 3 4 5 6 7 8 9 10 11 12 13");
}

// A board kept by a game that counted no moves (version 1, without the "played" line) comes back, with nothing
// counted; it is written again as version 2 once the board changes.
void BoardFileTest::aFileOfTheFirstVersionIsRead()
{
    KeptPlay play = TwoBoards();
    play.moves = 7;
    play.played_ms = 1234;
    QByteArrayList lines = LinesOf(BoardFileText(play));
    lines[0] = "Tessaloop board 1";
    lines.removeAt(2);
    const std::optional<KeptPlay> parsed = ParseBoardFile(TextOf(lines));
    QVERIFY(parsed.has_value());
    play.moves = 0;
    play.played_ms = 0;
    QVERIFY(*parsed == play);
}

// Each solutions file has its board file, in a hidden folder of the data folder that no player's name reaches:
// every name's file ends in ".txt", directly in the data folder.
void BoardFileTest::theFileLiesInAFolderNoPlayerReaches()
{
    QCOMPARE(BoardFilePath("/home/ann/data/", "Player.txt"), QString("/home/ann/data/.boards/Player.board"));
    QCOMPARE(BoardFilePath("/home/ann/data", "Ann.txt"), QString("/home/ann/data/.boards/Ann.board"));
    QCOMPARE(BoardFilePath("/d/", SolutionsFileNameFor("Player")), QString("/d/.boards/%50layer.board"));
    QCOMPARE(BoardFilePath("/d/", SolutionsFileNameFor("../x")), QString("/d/.boards/..%2Fx.board"));
    for (const QString &name : {QString(".boards"), QString("Ann"), QString("../.boards/Ann"), QString(".boards/Ann")})
        QVERIFY2(!SolutionsFileNameFor(name).startsWith(".boards/"), qPrintable(name));
    QSet<QString> paths;
    for (const QString &name : {"Player", "%50layer", "Ann", "Ann.board", "ann", "Player.txt"})
        paths.insert(BoardFilePath("/d/", SolutionsFileNameFor(name)));
    paths.insert(BoardFilePath("/d/", default_player_file_name));
    QCOMPARE(paths.size(), 7);
}

// No board kept yet: a fresh board, without a message, and nothing is made on the disk. A file where the hidden
// folder would be is no board either, and keeping one there fails, naming it.
void BoardFileTest::noFileIsAFreshBoard()
{
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = BoardFilePath(folders.data, "Ann.txt");
    BoardFileRead read = ReadBoardFile(path);
    QCOMPARE(read.outcome, BoardFileRead::Outcome::Missing);
    QVERIFY(read.play == FreshPlay());
    QCOMPARE(read.play.boards[0].board.piece_place[8], home_place(8));
    QCOMPARE(read.message, QString());
    QCOMPARE(Entries(folders.data), QStringList());

    GameFolders::Write(folders.data + board_folder_name, "a file of the player's\n");
    read = ReadBoardFile(path);
    QCOMPARE(read.outcome, BoardFileRead::Outcome::Missing);
    QString error;
    QVERIFY(!WriteBoardFile(path, TwoBoards(), &error));
    QVERIFY2(error.contains(path) && error.contains("is not a folder"), qPrintable(error));
    QCOMPARE(GameFolders::Read(folders.data + board_folder_name), QByteArray("a file of the player's\n"));
}

void BoardFileTest::damagedFilesAreKeptAside_data()
{
    QTest::addColumn<QString>("kind");     // what is in the file's place: "file", "folder" or "pipe"
    QTest::addColumn<QByteArray>("bytes");  // of the file
    QTest::addColumn<QString>("said");     // what the message says of it
    const QByteArray good = BoardFileText(TwoBoards());
    QVERIFY(ParseBoardFile(good).has_value());
    const QByteArrayList lines = LinesOf(good);
    const QString unreadable = "is not a board file this version of the game can read";
    const QByteArray header = lines[17], piece1 = lines[18], piece2 = lines[19];
    QVERIFY(piece1.startsWith("1 5 ") && piece2.startsWith("2 0 "));
    QByteArray two_hundred_two = "Tessaloop board 2\nat 0 of 202\nplayed 0 moves 0 ms\n";
    for (int k = 0; k < 202; ++k)
        two_hundred_two += TextOf(lines.mid(3, 14));

    QTest::newRow("an empty file") << "file" << QByteArray() << unreadable;
    QTest::newRow("another version") << "file" << WithLine(good, 0, "Tessaloop board 5") << unreadable;
    // Solves pending (version 4): a board of each piece's slot, angle and mirror, then the journal's lines.
    const QByteArray pending = QByteArray("Tessaloop board 4\n") + lines[1] + '\n' + lines[2] + '\n';
    const QByteArray board_lines = TextOf(lines.mid(3));
    const QByteArray angles = " 0 60 120 180 240 300 0 60 120 180 240 300 0";
    const QByteArray mirrors = " 0 1 0 1 0 1 0 1 0 1 0 1 0";
    const QByteArray slot_numbers = " 1 2 3 4 5 6 7 8 9 10 11 12 13";
    const QByteArray save = "save \"s\"" + slot_numbers + angles + mirrors + "\n";
    const QByteArray journal_line = "solve \"s\" 3 moves 12 ms\n";
    QVERIFY(ParseBoardFile(pending + "pending 1 saves 1 journal\n" + save + journal_line + board_lines).has_value());
    QTest::newRow("the third version with nothing pending")
        << "file" << pending + "pending 0 saves 0 journal\n" + board_lines << unreadable;
    QTest::newRow("the third version without its pending line") << "file" << pending + board_lines << unreadable;
    QTest::newRow("a pending save too few")
        << "file" << pending + "pending 2 saves 0 journal\n" + save + board_lines << unreadable;
    QTest::newRow("a pending save with a slot twice")
        << "file" << pending + "pending 1 saves 0 journal\n" + QByteArray(save).replace(" 13 0 60", " 12 0 60")
                  + board_lines << unreadable;
    QTest::newRow("a pending save at 360 degrees")
        << "file" << pending + "pending 1 saves 0 journal\n" + QByteArray(save).replace(" 13 0 60", " 13 360 60")
                  + board_lines << unreadable;
    QTest::newRow("a pending save of a loose piece")
        << "file" << pending + "pending 1 saves 0 journal\n" + QByteArray(save).replace(" 13 0 60", " 0 0 60")
                  + board_lines << unreadable;
    QTest::newRow("a pending journal line cut short")
        << "file" << pending + "pending 0 saves 1 journal\n" + journal_line.left(12) + "\n" + board_lines
        << unreadable;
    QTest::newRow("more pending than a file keeps")
        << "file" << pending + "pending 1001 saves 0 journal\n" + save.repeated(1001) + board_lines << unreadable;
    QTest::newRow("truncated in the middle of a board") << "file" << good.left(good.indexOf(piece2) + 4) << unreadable;
    QTest::newRow("truncated after a whole board") << "file" << TextOf(lines.mid(0, 17)) << unreadable;
    QTest::newRow("no break after the last line") << "file" << good.chopped(1) << unreadable;
    QTest::newRow("lines ended by CR LF") << "file" << QByteArray(good).replace("\n", "\r\n") << unreadable;
    QTest::newRow("a line more") << "file" << good + "\n" << unreadable;
    QTest::newRow("piece 14") << "file" << WithLine(good, 18 + 12, "14 0 0 0 0 0") << unreadable;
    QTest::newRow("piece 0") << "file" << WithLine(good, 18, "0 5" + piece1.mid(3)) << unreadable;
    QTest::newRow("a piece twice") << "file" << WithLine(good, 19, piece1) << unreadable;
    QTest::newRow("two pieces in one slot") << "file" << WithLine(good, 19, "2" + piece1.mid(1)) << unreadable;
    QTest::newRow("slot 14") << "file" << WithLine(good, 19, "2 14 0 0 900 500") << unreadable;
    QTest::newRow("angle 45") << "file" << WithLine(good, 19, "2 0 45 0 900 500") << unreadable;
    QTest::newRow("angle 720") << "file" << WithLine(good, 19, "2 0 720 0 900 500") << unreadable;
    QTest::newRow("angle -0") << "file" << WithLine(good, 19, "2 0 -0 0 900 500") << unreadable;
    QTest::newRow("mirrored 2") << "file" << WithLine(good, 19, "2 0 0 2 900 500") << unreadable;
    QTest::newRow("a loose piece past the window's right") << "file" << WithLine(good, 19, "2 0 0 0 1241 500")
                                                         << unreadable;
    QTest::newRow("a loose piece past its bottom") << "file" << WithLine(good, 19, "2 0 0 0 900 661") << unreadable;
    QTest::newRow("a loose piece above it") << "file" << WithLine(good, 19, "2 0 0 0 900 -1") << unreadable;
    QTest::newRow("a seated piece off its slot") << "file" << WithLine(good, 18, piece1.chopped(1) + "1")
                                               << unreadable;
    QTest::newRow("a leading zero") << "file" << WithLine(good, 19, "2 0 0 0 0900 500") << unreadable;
    QTest::newRow("two spaces") << "file" << WithLine(good, 19, "2 0 0 0  900 500") << unreadable;
    QTest::newRow("a pile that is not every piece once")
        << "file" << WithLine(good, 17, QByteArray(header).replace(" 1 2", " 1 1")) << unreadable;
    QTest::newRow("a pile of twelve")
        << "file" << WithLine(good, 17, QByteArray(header).replace(" 1 2", " 1")) << unreadable;
    QTest::newRow("raised 14") << "file" << WithLine(good, 17, QByteArray(header).replace("raised 2", "raised 14"))
                               << unreadable;
    QTest::newRow("current piece 14")
        << "file" << WithLine(good, 17, QByteArray(header).replace("current 2", "current 14")) << unreadable;
    QTest::newRow("at out of range") << "file" << WithLine(good, 1, "at 2 of 2") << unreadable;
    QTest::newRow("at -1") << "file" << WithLine(good, 1, "at -1 of 2") << unreadable;
    QTest::newRow("more boards said than there are") << "file" << WithLine(good, 1, "at 1 of 3") << unreadable;
    QTest::newRow("no boards") << "file" << QByteArray("Tessaloop board 2\nat 0 of 0\nplayed 0 moves 0 ms\n") << unreadable;
    QTest::newRow("202 boards") << "file" << two_hundred_two << unreadable;
    QTest::newRow("no played line") << "file" << TextOf(lines.mid(0, 2) + lines.mid(3)) << unreadable;
    QTest::newRow("a played line in the first version")
        << "file" << WithLine(good, 0, "Tessaloop board 1") << unreadable;
    QTest::newRow("moves -1") << "file" << WithLine(good, 2, "played -1 moves 0 ms") << unreadable;
    QTest::newRow("a billion moves") << "file" << WithLine(good, 2, "played 1000000000 moves 0 ms") << unreadable;
    QTest::newRow("a time of 16 digits")
        << "file" << WithLine(good, 2, "played 3 moves 1000000000000000 ms") << unreadable;
    QTest::newRow("a time of 20 digits that wraps around")
        << "file" << WithLine(good, 2, "played 3 moves 18446744073709551617 ms") << unreadable;
    QTest::newRow("a time in seconds") << "file" << WithLine(good, 2, "played 3 moves 12 s") << unreadable;
    QTest::newRow("a newer version") << "file" << WithLine(good, 0, "Tessaloop board 5") << unreadable;
    QTest::newRow("hints in the second version") << "file" << WithLine(good, 2, "played 5 moves 0 ms 4 hints")
                                                 << unreadable;
    const QByteArray third = WithLine(good, 0, "Tessaloop board 3");
    QTest::newRow("the third version without hints") << "file" << WithLine(third, 2, "played 5 moves 0 ms")
                                                     << unreadable;
    QTest::newRow("the third version with no hints") << "file" << WithLine(third, 2, "played 5 moves 0 ms 0 hints")
                                                     << unreadable;
    QTest::newRow("more hints than moves") << "file" << WithLine(third, 2, "played 5 moves 0 ms 6 hints")
                                           << unreadable;
    QTest::newRow("hints without their word") << "file" << WithLine(third, 2, "played 5 moves 0 ms 4") << unreadable;
    QTest::newRow("a huge count") << "file" << WithLine(good, 1, "at 1 of 18446744073709551618") << unreadable;
    // 2^32 + 500: a reader that wraps around would find the piece's place.
    QTest::newRow("a place that wraps around to one inside")
        << "file" << WithLine(good, 19, "2 0 0 0 900 4294967796") << unreadable;
    QTest::newRow("binary junk") << "file" << Junk(5000, 1) << unreadable;
    QTest::newRow("binary junk after a good mark") << "file" << "Tessaloop board 2\n" + Junk(5000, 2) << unreadable;
    QTest::newRow("a stamp with a quote")
        << "file" << WithLine(good, 17, QByteArray(header).replace("\"\"", "\"09:05\" \"\"")) << unreadable;
    QTest::newRow("a stamp with a tab") << "file" << WithLine(good, 17, QByteArray(header).replace("\"\"", "\"a\tb\""))
                                        << unreadable;
    QTest::newRow("a stamp of 41 characters")
        << "file" << WithLine(good, 17, QByteArray(header).replace("\"\"", '"' + QByteArray(41, 'x') + '"'))
        << unreadable;
    QTest::newRow("longer than a board file can be")
        << "file" << good + QByteArray(longest_board_file, 'x') << "is longer than a board file can be";
    QTest::newRow("a folder in the file's place") << "folder" << QByteArray() << "is a folder, not a plain file";
    QTest::newRow("a pipe in the file's place") << "pipe" << QByteArray() << "is a pipe, not a plain file";
}

// Whatever is in the board file's place that is not exactly a board file of this version (damaged, cut short,
// hand-edited beyond what the game can show, a newer game's, junk, a folder or a pipe) is never waited on: a fresh
// board is shown, the message says so and where the file is, and the file is kept aside beside itself, whole. The
// player's solutions are not touched, and the next board is kept in the usual place.
void BoardFileTest::damagedFilesAreKeptAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    if (kind == "file")
        QVERIFY(!ParseBoardFile(bytes).has_value());
    GameFolders folders;
    const QString boards = folders.data + board_folder_name + '/';
    const QString path = BoardFilePath(folders.data, "Ann.txt");
    GameFolders::Write(folders.data + "Ann.txt", "Ann's saved solutions\n");
    QDir().mkpath(boards);
    if (kind == "file")
        GameFolders::Write(path, bytes);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path + "/inside"));
    else
        QVERIFY(MakePipe(path));

    BoardFileRead read;
    QVERIFY2(EndsWithin(
                 3, [&] { read = ReadBoardFile(path); }, [&] { OpenPipesOtherEnd(path); }),
             "the game waited on what is in the board file's place");
    QCOMPARE(read.outcome, BoardFileRead::Outcome::Damaged);
    QVERIFY(read.play == FreshPlay());
    const QStringList entries = Entries(boards);
    QCOMPARE(entries.size(), 1);
    const QString kept = boards + entries[0];
    QVERIFY2(entries[0].startsWith("Ann.board.damaged-"), qPrintable(entries[0]));
    QVERIFY(QDateTime::fromString(entries[0].mid(18), "yyyyMMdd-HHmmss").isValid());
    QVERIFY2(read.message.contains(said), qPrintable(read.message));
    QVERIFY2(read.message.contains("could not be brought back") && read.message.contains("a fresh board is shown")
                 && read.message.contains("kept as " + kept),
             qPrintable(read.message));
    QVERIFY(!read.message.contains('\n'));
    const QFileInfo aside(kept);
    if (kind == "file")
        QCOMPARE(GameFolders::Read(kept), bytes);
    else if (kind == "folder")
        QVERIFY(aside.isDir() && QFileInfo::exists(kept + "/inside"));
    else
        QVERIFY(aside.exists() && !aside.isFile() && !aside.isDir());
    QCOMPARE(GameFolders::Read(folders.data + "Ann.txt"), QByteArray("Ann's saved solutions\n"));

    // The game goes on: the next board is kept and brought back.
    QString error;
    QVERIFY2(WriteBoardFile(path, TwoBoards(), &error), qPrintable(error));
    read = ReadBoardFile(path);
    QCOMPARE(read.outcome, BoardFileRead::Outcome::Read);
    QVERIFY(read.play == TwoBoards());
}

// A damaged file kept aside never takes the place of one kept before, even within the same second; where it cannot
// be kept aside at all, it stays where it is and the message says so.
void BoardFileTest::aDamagedFileNeverReplacesAnother()
{
    GameFolders folders;
    const QString boards = folders.data + board_folder_name + '/';
    const QString path = BoardFilePath(folders.data, "Ann.txt");
    QSet<QByteArray> contents;
    for (int k = 0; k < 3; ++k) {
        const QByteArray damaged = "damaged " + QByteArray::number(k);
        GameFolders::Write(path, damaged);
        contents.insert(damaged);
        QCOMPARE(ReadBoardFile(path).outcome, BoardFileRead::Outcome::Damaged);
    }
    QSet<QByteArray> kept;
    for (const QString &entry : Entries(boards))
        kept.insert(GameFolders::Read(boards + entry));
    QCOMPARE(kept, contents);

    QDir(boards).removeRecursively();
    GameFolders::Write(path, "damaged\n");
    BoardFileRead read;
    {
        const OrdinaryUser user(folders.root.path());
        QVERIFY(QFile::setPermissions(boards, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        read = ReadBoardFile(path);
        OrdinaryUser::AsRoot([&] { QFile::setPermissions(boards, QFileDevice::Permissions(0x7700)); });
    }
    QCOMPARE(read.outcome, BoardFileRead::Outcome::Damaged);
    QVERIFY2(read.message.contains("stays where it was, as " + path), qPrintable(read.message));
    QCOMPARE(GameFolders::Read(path), QByteArray("damaged\n"));
    QCOMPARE(Entries(boards), QStringList{"Ann.board"});
}

void BoardFileTest::failedWritesKeepTheOldFile_data()
{
    QTest::addColumn<QString>("failure");  // what goes wrong while the board is written
    QTest::addColumn<QString>("reason");   // as the message names it
    QTest::newRow("a full disk") << "full disk" << qt_error_string(EFBIG);
    QTest::newRow("a disk that fills up at the sync") << "failed sync" << qt_error_string(ENOSPC);
    QTest::newRow("a read-only board file") << "read-only file" << QString("is read-only");
    QTest::newRow("a folder of boards the player cannot write") << "read-only folder" << qt_error_string(EACCES);
    QTest::newRow("a data folder where the folder of boards cannot be made")
        << "read-only data folder" << qt_error_string(EACCES);
}

// Keeping the board fails as the system says (a full disk, a sync that fails, a file or folder the player may not
// write): the message names the file and the reason, the old file stays byte for byte and no temporary is left.
void BoardFileTest::failedWritesKeepTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString boards = folders.data + board_folder_name;
    const QString path = BoardFilePath(folders.data, "Ann.txt");
    QString error;
    if (failure != "read-only data folder")
        QVERIFY2(WriteBoardFile(path, TwoBoards(), &error), qPrintable(error));
    const QByteArray before = GameFolders::Read(path);
    const QStringList entries_before = Entries(boards);
    const KeptPlay longer = kept::RandomPlay(kept_steps, 10, 4);
    QVERIFY(BoardFileText(longer).size() > 10 * before.size());

    bool written = true;
    {
        const OrdinaryUser user(folders.root.path());
        const auto read_only = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        if (failure == "full disk") {
            const NearlyFullDisk full(rlim_t(before.size()) * 2);
            written = WriteBoardFile(path, longer, &error);
        } else if (failure == "failed sync") {
            const FailingSync failing(ENOSPC);
            written = WriteBoardFile(path, longer, &error);
            QVERIFY(FailingSync::calls > 0);
        } else {
            if (failure == "read-only file")
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
            else
                QVERIFY(QFile::setPermissions(failure == "read-only folder" ? boards : folders.data, read_only));
            written = WriteBoardFile(path, longer, &error);
        }
        OrdinaryUser::AsRoot([&] {
            for (const QString &folder : {boards, folders.data})
                if (QFileInfo::exists(folder))
                    QFile::setPermissions(folder, QFileDevice::Permissions(0x7700));
        });
    }
    QVERIFY2(!written, "the board was reported kept");
    QVERIFY2(error.contains(path) && error.contains(reason), qPrintable(error));
    QCOMPARE(GameFolders::Read(path), before);
    QCOMPARE(Entries(boards), entries_before);
}

void BoardFileTest::playsTheFileCannotBringBackAreNotWritten_data()
{
    QTest::addColumn<KeptPlay>("play");
    const KeptPlay two = TwoBoards();
    const auto changed = [&](auto change) {
        KeptPlay play = two;
        change(play.boards[1]);
        return play;
    };
    QTest::newRow("no board") << KeptPlay{};
    QTest::newRow("at past the last board") << KeptPlay{two.boards, 2};
    QTest::newRow("at before the first") << KeptPlay{two.boards, -1};
    QTest::newRow("a piece in the middle of a turn") << changed([](KeptBoard &b) { b.board.piece_angle[2] = 75; });
    QTest::newRow("a piece turned twice round") << changed([](KeptBoard &b) { b.board.piece_angle[2] = 720; });
    QTest::newRow("a piece outside the window") << changed([](KeptBoard &b) { b.board.piece_place[2] = {-5, 10}; });
    QTest::newRow("a slot of two pieces") << changed([](KeptBoard &b) { b.board.piece_slot_address[2] = 5; });
    QTest::newRow("a pile missing a piece") << changed([](KeptBoard &b) { b.board.stacking[0] = 13; });
    QTest::newRow("a stamp with a quote") << changed([](KeptBoard &b) { b.stamp = "09:05\" x"; });
    QTest::newRow("a stamp of two lines") << changed([](KeptBoard &b) { b.stamp = "2024-03-07\n09:05"; });
    QTest::newRow("a stamp of 41 characters") << changed([](KeptBoard &b) { b.stamp = std::string(41, '1'); });
}

// A play the file would not bring back, whole, is not written: keeping it fails, saying so, and the file kept before
// stays as it was.
void BoardFileTest::playsTheFileCannotBringBackAreNotWritten()
{
    QFETCH(KeptPlay, play);
    GameFolders folders;
    QDir().mkpath(folders.data);
    const QString path = BoardFilePath(folders.data, "Ann.txt");
    QString error;
    QVERIFY2(WriteBoardFile(path, FreshPlay(), &error), qPrintable(error));
    const QByteArray before = GameFolders::Read(path);
    QVERIFY(!WriteBoardFile(path, play, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(GameFolders::Read(path), before);
    // Nor when the write checks only what changed since the play written before.
    const KeptPlay two = TwoBoards();
    QVERIFY(!WriteBoardFile(path, play, &error, &two));
    if (play.boards.size() == 2 && play.at == 1) {
        KeptPlay undone = play;
        undone.at = 0;  // the changed board is redo's, not the board in play
        QVERIFY(!WriteBoardFile(path, undone, &error, &two));
    }
    QCOMPARE(GameFolders::Read(path), before);
    QCOMPARE(Entries(folders.data + board_folder_name), QStringList{"Ann.board"});
}

QTEST_GUILESS_MAIN(BoardFileTest)
#include "test_board_file.moc"
