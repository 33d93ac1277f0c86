// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: saving a solution and one slideshow step in files of saved solutions, keeping the board, and what
// 200 MB of junk in the place of a player's file or of the players list costs. Each job is measured against its
// floor, the least work that does the same job, in rounds that take the two side by side (in turns, which goes
// first), so that a machine busy with other work slows both alike; a goal is on the median of the rounds' ratios.
// The files lie in the home folder, as a player's do.
//
// - Saving at 11,188 lines (a full collection: every distinct line a player can save) as the game saves: into the
//   file as the game's previous save left it, through what that save learnt of it (SavedRecords), under the data
//   folder's lock. Floor: appending the same line to another file in the same folder and syncing it, which any save
//   that keeps the line safe must do. Goal: at most 1.5 times the floor. The lock makes a file of its own at each
//   save and removes it again; a sync of it too (as QLockFile's) would take about twice the floor alone.
// - At 1,000,000 lines (a hand-made file), the same save, and a slideshow step after it changed the file (the file
//   looked at, its new end read, the lines counted, one line laid out and seated). Floor: reading the whole file
//   into memory kept from the read before, the least a step or a save that looked through the file would do. Goals:
//   each at most 3 times the floor. The first save of a session, which reads the file whole and learns its records,
//   and the save of a line already there are shown beside them.
// - Keeping the board with a whole history of 200 steps (store/board_file: the text made, read back to check that
//   it brings the play back, the hidden folder looked at, then written whole). Floor: a whole write of as many bytes
//   (written to a temporary, synced, renamed over the file), without which a kill could leave half a file. Goal: at
//   most 3 times the floor (board_limit says why).
// - A solve with a journal of 100 MB (some 2.3 million solves) as the keeper records it: under the data folder's
//   lock, the journal looked at through what the keeper's solve before learnt of it (KnownJournal), and the line
//   added and synced. Floor: appending the same line to another file in the same folder and syncing it, which any
//   solve that keeps its line safe must do. Goal: at most 1.5 times the floor, as for a save. The first solve of a
//   session, which reads the journal whole, is shown beside it, and the first solve after the journal was read
//   ahead (as when the player is chosen).
// - 200 MB of junk: the memory the process holds after a save into junk in the player's file (keeping what the
//   save learnt, as the game keeps it) and after filling the player selector from a junk players list, each against
//   the memory held just before: at most 16 MB more. And filling the selector from the junk list against filling it
//   from a well-formed list of three players, the least a fill does: at most 3 times (junk_fill_limit says why).
#include "../tests/quiet_indicators.h"
#include "collection.h"
#include "goal.h"
#include "megabytes.h"
#include "model/moves.h"
#include "store/board_file.h"
#include "store/folder_lock.h"
#include "store/journal.h"
#include "store/known_journal.h"
#include "store/players.h"
#include "store/saved_records.h"
#include "store/slideshow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace tessaloop;

namespace {

double Milliseconds(const std::function<void()> &job)
{
    QElapsedTimer clock;
    clock.start();
    job();
    return clock.nsecsElapsed() / 1e6;
}

[[noreturn]] void Fail(const char *what, const QString &why)
{
    std::printf("the benchmark's %s: %s\n", what, qPrintable(why));
    std::exit(1);
}

// A job and its floor, each timed once, in the order the round's number gives.
void SideBySide(int round, bench::Rounds &rounds, const std::function<void()> &job, const std::function<void()> &floor)
{
    double job_ms = 0, floor_ms = 0;
    for (int turn = 0; turn < 2; ++turn) {
        if ((turn + round) % 2 == 0)
            job_ms = Milliseconds(job);
        else
            floor_ms = Milliseconds(floor);
    }
    rounds.Add(job_ms, floor_ms);
}

struct SaveRounds {
    bench::Rounds save_by_append, save_by_read, first_save_by_read, already_saved_by_read, step_by_read;
};

// Each round takes the file back to its lines without the two boards, and saves the first of them, as the
// session's first save (which reads the whole file); the slideshow reads the file. Then, beside their floors: the
// file read, the second board saved and a line appended to the floor's file, the second board saved again (found),
// and a slideshow step, which finds the file grown by the save.
SaveRounds MeasureSaves(const QString &folder, const QByteArray &file, const Solution &first_board,
                        const Solution &new_board, int rounds)
{
    const QString path = folder + "/Player.txt", floor_path = folder + "/Floor.txt";
    QString error;
    if (!WriteWholeFile(path, file, &error) || !WriteWholeFile(floor_path, {}, &error))
        Fail("file could not be written", error);
    Solution canonical = new_board;
    NormalizeSolution(canonical);
    const QByteArray floor_line = (SolutionRecord(canonical) + ";\"2025-02-02   10:00\"\n").toUtf8();
    SavedRecords known;
    SlideshowFile slideshow;
    QByteArray floor_buffer;
    SaveRounds figures;
    for (int round = 0; round < rounds; ++round) {
        QFile::resize(path, file.size());
        SaveResult first, saved, again;
        const double first_ms =
            Milliseconds([&] { first = SaveSolution(first_board, "2025-02-02   09:00", path, false, &known); });
        if (!slideshow.Refresh(path, &error))
            Fail("slideshow could not read the file", error);

        const double read_ms = Milliseconds([&] {
            QFile whole(path);
            whole.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            floor_buffer.resize(whole.size());
            whole.read(floor_buffer.data(), floor_buffer.size());
        });
        double save_ms = 0;
        SideBySide(
            round, figures.save_by_append,
            [&] { save_ms = Milliseconds([&] { saved = SaveSolution(new_board, "2025-02-02   10:00", path, false, &known); }); },
            [&] {
                if (!AppendToFile(floor_path, floor_line, &error))
                    Fail("floor's line could not be appended", error);
            });
        const double again_ms =
            Milliseconds([&] { again = SaveSolution(new_board, "2025-02-02   10:01", path, false, &known); });
        if (first.outcome != SaveResult::Outcome::Saved || saved.outcome != SaveResult::Outcome::Saved
            || again.outcome != SaveResult::Outcome::AlreadySaved)
            Fail("saves did not go as planned", first.message + " / " + saved.message + " / " + again.message);

        // A slideshow step: the file looked at and its new end read, one line laid out and seated.
        const double step_ms = Milliseconds([&] {
            slideshow.Refresh(path, &error);
            const LineIndex &shown = slideshow.lines();
            Puzzle puzzle;
            QuietIndicators indicators;
            LayOutSavedBoard(puzzle.board, ReadSavedLine(shown.Line(round * 997 % shown.size())).solution);
            for (int p = 1; p <= piece_count; ++p)
                PutPieceIntoSlot(puzzle, indicators, p, puzzle.board.piece_slot_address[p]);
        });
        figures.save_by_read.Add(save_ms, read_ms);
        figures.first_save_by_read.Add(first_ms, read_ms);
        figures.already_saved_by_read.Add(again_ms, read_ms);
        figures.step_by_read.Add(step_ms, read_ms);
    }
    return figures;
}

// 200 MB of junk: random bytes, with a line break now and then.
QByteArray Junk()
{
    QByteArray junk(200 << 20, Qt::Uninitialized);
    quint32 state = 12345;
    for (char &c : junk) {
        state = state * 1664525u + 1013904223u;
        c = char(state >> 24);
    }
    return junk;
}

// Filling the selector from a junk players list costs about what filling it from a list the game can show does: a
// list longer than any players list is refused by its size, before a byte of it is read. Three times leaves room
// for a busy machine's spread of so short a job (a fraction of a millisecond) and fails a fill that reads the junk.
constexpr double junk_fill_limit = 3;

struct JunkFigures {
    double before_save, after_save, before_fill, after_fill;
    bench::Rounds fill;
};

// A save into a junk file of the player's, with what the save learns kept, and the selector filled from a junk
// players list: how much more memory the process holds afterwards; and the fill beside a fill from three players.
JunkFigures MeasureJunk(const QTemporaryDir &dir, const Solution &board, int rounds)
{
    const QString home = dir.filePath(QStringLiteral("home")), home_of_three = dir.filePath(QStringLiteral("three"));
    LineList players, players_of_three;
    Storage storage = StartStorage(dir.filePath(QStringLiteral("app/bin/tessaloop")), home, players);
    Storage storage_of_three = StartStorage(dir.filePath(QStringLiteral("app/bin/tessaloop")), home_of_three,
                                            players_of_three);
    QString error;
    {
        const QByteArray junk = Junk();
        if (!WriteWholeFile(storage.solutions_file_path, junk, &error)
            || !WriteWholeFile(storage.players_file_path, junk, &error)
            || !WriteWholeFile(storage_of_three.players_file_path, "1\nAnn\nBen\nCleo\n", &error))
            Fail("junk could not be written", error);
    }
    JunkFigures figures{};
    SavedRecords known;
    figures.before_save = bench::Megabytes("VmRSS:");
    SaveSolution(board, "2025-02-02   10:00", storage.solutions_file_path, false, &known);
    figures.after_save = bench::Megabytes("VmRSS:");
    figures.before_fill = bench::Megabytes("VmRSS:");
    qsizetype entries = 0;
    for (int round = 0; round < rounds; ++round) {
        SideBySide(
            round, figures.fill, [&] { entries = FillPlayerSelector(storage, players).entries.size(); },
            [&] { FillPlayerSelector(storage_of_three, players_of_three); });
        if (round == 0)
            figures.after_fill = bench::Megabytes("VmRSS:");
    }
    std::printf("200 MB of junk: %.1f MB more held after a save into it; the selector filled from it in %.3f ms with "
                "%lld entries (from a list of three players in %.3f ms), %.1f MB more held\n",
                figures.after_save - figures.before_save, figures.fill.Job(), qlonglong(entries),
                figures.fill.Floor(), figures.after_fill - figures.before_fill);
    return figures;
}

// A whole kept history: 200 steps of a player's moves from a fresh board, pieces dropped into slots and let go on
// the board, turned and mirrored, the board in play the last.
KeptPlay WholeHistory()
{
    std::mt19937 random(2024);
    const auto pick = [&](int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random);
    };
    Puzzle puzzle;
    puzzle.board = FreshBoard();
    QuietIndicators indicators;
    KeptPlay play{{KeptBoard{puzzle.board, {}}}, 0};
    for (int step = 0; step < kept_steps; ++step) {
        const int piece = pick(1, piece_count);
        const int kind = pick(0, 3);
        const Point let_go{pick(0, client_width), pick(0, client_height)};
        const Move move = kind == 0   ? Move{Drop{piece, pick(1, slot_count), {}}}
                          : kind == 1 ? Move{Drop{piece, 0, ReturnPlace(let_go)}}
                          : kind == 2 ? Move{Turn{piece, 60 * pick(0, 5)}}
                                      : Move{Flip{piece}};
        SeatAtRest(puzzle, indicators, ApplyMove(puzzle, indicators, move));
        play.boards.push_back({puzzle.board, puzzle.shown_stamp});
    }
    play.at = kept_steps;
    return play;
}

// Keeping the board adds to the whole write the making of its text (some 60 KB for 201 boards, about 0.2 ms here)
// and the reading of that text back, which checks that the file would bring the play back before it replaces one
// that does (about 0.4 ms): together about as much again as the write and its sync (about 0.6 ms), some 2.2 times
// the floor. Three times leaves room for a machine whose processor is slower beside its disk, and fails a keeping
// that writes or syncs twice.
constexpr double board_limit = 3;

// Keeping the board with a whole history beside its floor, a whole write of as many bytes into the same folder.
bench::Rounds MeasureBoardSave(const QTemporaryDir &dir, int rounds)
{
    const QString data = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    const QString path = BoardFilePath(data, default_player_file_name);
    const QString floor_path = BoardFilePath(data, QStringLiteral("Floor.txt"));
    const KeptPlay play = WholeHistory();
    const QByteArray floor_bytes(BoardFileText(play).size(), 'x');
    QString error;
    if (!WriteBoardFile(path, play, &error) || !WriteWholeFile(floor_path, floor_bytes, &error))
        Fail("board could not be kept", error);
    bench::Rounds figures;
    for (int round = 0; round < rounds; ++round)
        SideBySide(
            round, figures,
            [&] {
                if (!WriteBoardFile(path, play, &error))
                    Fail("board could not be kept", error);
            },
            [&] { WriteWholeFile(floor_path, floor_bytes, &error); });
    std::printf("keeping the board, 200 steps (%lld bytes): %.2f ms; floor (a whole write of as many bytes) %.2f ms\n",
                qlonglong(floor_bytes.size()), figures.Job(), figures.Floor());
    return figures;
}

struct JournalFigures {
    bench::Rounds solve;
    double first_ms = 0;
    double ahead_ms = 0;  // the first solve after the journal was read ahead, as when a player is chosen
};

// A solve recorded in a journal of 100 MB, beside a line appended to another file, after the session's first solve.
JournalFigures MeasureJournal(const QTemporaryDir &dir, int rounds)
{
    const QString data = dir.filePath(QStringLiteral("journal/"));
    QDir().mkpath(data);
    const QString path = JournalPath(data, default_player_file_name), floor_path = data + QStringLiteral("Floor");
    const SolveRecord record{"2025-02-02   10:00", 41, 192'345};
    QByteArray journal = "Tessaloop journal 1\n";
    journal.reserve((100 << 20) + 100);
    for (int k = 0; journal.size() < (100 << 20); ++k)
        journal += JournalLine({"2025-01-01   09:00", k % 90 + 13, 300'000 + (k * 7919) % 100'000});
    QString error;
    if (!MakeFolderOf(path).isEmpty() || !WriteWholeFile(path, journal, &error)
        || !WriteWholeFile(floor_path, {}, &error))
        Fail("journal could not be written", error);
    const QByteArray line = JournalLine(record);
    const auto solve = [&](KnownJournal &known) {
        if (!RecordSolve(data, default_player_file_name, record, false, &known).recorded)
            Fail("solve could not be recorded", path);
    };
    JournalFigures figures;
    KnownJournal known;
    figures.first_ms = Milliseconds([&] { solve(known); });
    for (int round = 0; round < rounds; ++round)
        SideBySide(round, figures.solve, [&] { solve(known); }, [&] {
            if (!AppendToFile(floor_path, line, &error))
                Fail("floor's line could not be appended", error);
        });
    KnownJournal ahead;
    if (!ahead.TakeAhead(ReadJournalAhead(path)))
        Fail("journal could not be read ahead", path);
    figures.ahead_ms = Milliseconds([&] { solve(ahead); });
    std::printf("a solve with a journal of %lld MB: %.2f ms (floor: appending a line %.2f ms); the first solve of a "
                "session (the journal read whole) %.1f ms, or %.2f ms after the journal was read ahead\n",
                qlonglong(journal.size() >> 20), figures.solve.Job(), figures.solve.Floor(), figures.first_ms,
                figures.ahead_ms);
    return figures;
}

} // namespace

int main()
{
    const std::map<QString, Solution> collection = bench::EverySavableRecord();
    // The boards saved are the collection's last two; the file holds all the others, over and over in longer files.
    const auto last = std::prev(collection.end()), before_last = std::prev(last);
    std::vector<QByteArray> others;
    for (auto it = collection.begin(); it != before_last; ++it)
        others.push_back(bench::SavedLine(it->first));

    QTemporaryDir dir(QDir::homePath() + "/.tessaloop-bench-XXXXXX");
    SaveRounds full, million;
    for (int lines : {int(collection.size()), 100000, 1000000}) {
        QByteArray file;
        for (int n = 0; n < lines - 2; ++n)
            file += others[std::size_t(n) % others.size()];
        const SaveRounds f = MeasureSaves(dir.path(), file, before_last->second, last->second, lines > 100000 ? 15 : 31);
        std::printf("%7d lines: floor (reading the file) %.2f ms; save %.2f ms (floor: appending a line %.2f ms), save "
                    "of a line already there %.2f ms, first save of a session (the file read whole) %.2f ms, "
                    "slideshow step after a save %.2f ms; save %.2fx, first save %.1fx and step %.1fx the read\n",
                    lines, f.save_by_read.Floor(), f.save_by_append.Job(), f.save_by_append.Floor(),
                    f.already_saved_by_read.Job(), f.first_save_by_read.Job(), f.step_by_read.Job(),
                    f.save_by_read.Ratio(), f.first_save_by_read.Ratio(), f.step_by_read.Ratio());
        if (lines == int(collection.size()))
            full = f;
        else if (lines == 1000000)
            million = f;
    }
    const bench::Rounds board = MeasureBoardSave(dir, 51);
    const JunkFigures junk = MeasureJunk(dir, last->second, 31);
    const JournalFigures journal = MeasureJournal(dir, 31);

    bench::Goal("saving at 11,188 lines", full.save_by_append, "ms", 1.5);
    bench::Goal("step at 1,000,000 lines", million.step_by_read, "ms", 3);
    bench::Goal("save at 1,000,000 lines", million.save_by_read, "ms", 3);
    bench::GoalAbove("memory held after a save into 200 MB of junk", junk.after_save, junk.before_save, "MB", 16);
    bench::Goal("filling the selector from a 200 MB junk list", junk.fill, "ms", junk_fill_limit);
    bench::GoalAbove("memory held after filling the selector from junk", junk.after_fill, junk.before_fill, "MB", 16);
    bench::Goal("board save", board, "ms", board_limit);
    bench::Goal("a solve with a 100 MB journal", journal.solve, "ms", 1.5);
    return 0;
}
