// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: saving a solution and one slideshow step, in a full collection of saved solutions (every distinct line
// a player can save, 11,188 with the new one) and in hand-made files of 100,000 and 1,000,000 lines, against the
// floor of reading the file into memory kept from the read before; and what 200 MB of junk in the place of the
// player's file or of the players list costs. The files lie in the home folder, as a player's do. Goals: a save at
// 11,188 lines takes at most 5 ms; at 1,000,000 lines a save, and a step after the file has changed, each take at
// most 3 times the floor; after a save into the junk the process holds at most 16 MB more than before it; filling
// the player selector from a junk list takes at most 100 ms and leaves at most 16 MB more held. And keeping the board
// with a whole history of 200 steps, against the floor of a whole write of as many bytes: at most 2 ms.
#include "../tests/quiet_indicators.h"
#include "collection.h"
#include "median.h"
#include "model/moves.h"
#include "store/board_file.h"
#include "store/players.h"
#include "store/slideshow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <vector>

using namespace tessaloop;

namespace {

double Milliseconds(const QElapsedTimer &clock) { return clock.nsecsElapsed() / 1e6; }

struct Figures {
    double save, already_saved, step, floor;
};

// Each run takes the file back to its lines without the new one, then reads it as the floor, saves the new board
// into it, saves it again (found), and steps the slideshow, which finds the file changed by the save.
Figures Measure(const QString &path, const QByteArray &file, const Solution &new_board, int runs)
{
    QString error;
    if (!WriteWholeFile(path, file, &error)) {
        std::printf("the benchmark's file could not be written: %s\n", qPrintable(error));
        std::exit(1);
    }
    SlideshowFile slideshow;
    slideshow.Refresh(path, &error);
    QByteArray floor_buffer;
    std::vector<double> save, already_saved, step, floor;
    QElapsedTimer clock;
    for (int run = 0; run < runs; ++run) {
        QFile::resize(path, file.size());

        clock.start();
        QFile whole(path);
        whole.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        floor_buffer.resize(whole.size());
        whole.read(floor_buffer.data(), floor_buffer.size());
        whole.close();
        floor.push_back(Milliseconds(clock));

        clock.start();
        const SaveResult saved = SaveSolution(new_board, "2025-02-02   10:00", path, false);
        save.push_back(Milliseconds(clock));
        clock.start();
        const SaveResult again = SaveSolution(new_board, "2025-02-02   10:01", path, false);
        already_saved.push_back(Milliseconds(clock));
        if (saved.outcome != SaveResult::Outcome::Saved || again.outcome != SaveResult::Outcome::AlreadySaved) {
            std::printf("the benchmark's saves did not go as planned: %s / %s\n", qPrintable(saved.message),
                        qPrintable(again.message));
            std::exit(1);
        }

        // A slideshow step: the file read again, one line laid out and seated.
        clock.start();
        slideshow.Refresh(path, &error);
        const LineIndex &shown = slideshow.lines();
        Puzzle puzzle;
        QuietIndicators indicators;
        LayOutSavedBoard(puzzle.board, ReadSavedLine(shown.Line(run * 997 % shown.size())).solution);
        for (int p = 1; p <= piece_count; ++p)
            PutPieceIntoSlot(puzzle, indicators, p, puzzle.board.piece_slot_address[p]);
        step.push_back(Milliseconds(clock));
    }
    return {bench::Median(save), bench::Median(already_saved), bench::Median(step), bench::Median(floor)};
}

// The memory the process holds now, in megabytes.
double HeldMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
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

struct JunkFigures {
    double held_after_save, fill_ms, held_after_fill;
};

// A save into a junk file of the player's, and the selector filled from a junk players list: how long, and how much
// more memory the process holds afterwards.
JunkFigures MeasureJunk(const QTemporaryDir &dir, const Solution &board)
{
    const QString home = dir.filePath(QStringLiteral("home"));
    LineList players;
    Storage storage = StartStorage(dir.filePath(QStringLiteral("app/bin/tessaloop")), home, players);
    QString error;
    {
        const QByteArray junk = Junk();
        if (!WriteWholeFile(storage.solutions_file_path, junk, &error)
            || !WriteWholeFile(storage.players_file_path, junk, &error)) {
            std::printf("the benchmark's junk could not be written: %s\n", qPrintable(error));
            std::exit(1);
        }
    }
    JunkFigures figures{};
    const double before_save = HeldMegabytes();
    SaveSolution(board, "2025-02-02   10:00", storage.solutions_file_path, false);
    figures.held_after_save = HeldMegabytes() - before_save;
    const double before_fill = HeldMegabytes();
    QElapsedTimer clock;
    clock.start();
    const PlayerSelector selector = FillPlayerSelector(storage, players);
    figures.fill_ms = Milliseconds(clock);
    figures.held_after_fill = HeldMegabytes() - before_fill;
    std::printf("200 MB of junk: %.1f MB more held after a save into it; the selector filled from it in %.2f ms with "
                "%lld entries, %.1f MB more held\n",
                figures.held_after_save, figures.fill_ms, qlonglong(selector.entries.size()), figures.held_after_fill);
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

// Keeping the board with a whole history, in rounds, each beside its floor: a whole write (written, synced and
// renamed over the file) of as many bytes into the same folder. The medians, in milliseconds.
struct BoardFigures {
    double save, floor;
    qsizetype bytes;
};
BoardFigures MeasureBoardSave(const QTemporaryDir &dir, int runs)
{
    const QString data = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    const QString path = BoardFilePath(data, default_player_file_name);
    const QString floor_path = BoardFilePath(data, QStringLiteral("Floor.txt"));
    const KeptPlay play = WholeHistory();
    const QByteArray floor_bytes(BoardFileText(play).size(), 'x');
    QString error;
    if (!WriteBoardFile(path, play, &error) || !WriteWholeFile(floor_path, floor_bytes, &error)) {
        std::printf("the benchmark's board could not be kept: %s\n", qPrintable(error));
        std::exit(1);
    }
    std::vector<double> save, floor;
    QElapsedTimer clock;
    for (int run = 0; run < runs; ++run) {
        clock.start();
        WriteWholeFile(floor_path, floor_bytes, &error);
        floor.push_back(Milliseconds(clock));
        clock.start();
        const bool kept = WriteBoardFile(path, play, &error);
        save.push_back(Milliseconds(clock));
        if (!kept) {
            std::printf("the benchmark's board could not be kept: %s\n", qPrintable(error));
            std::exit(1);
        }
    }
    return {bench::Median(save), bench::Median(floor), floor_bytes.size()};
}

void Goal(const char *name, double figure, const char *unit, double limit)
{
    std::printf("goal %s: %.2f%s against %g%s: %s\n", name, figure, unit, limit, unit,
                figure <= limit ? "met" : "not met");
}

} // namespace

int main()
{
    const std::map<QString, Solution> collection = bench::EverySavableRecord();
    // The board saved is the collection's last; the file holds all the others, over and over in longer files.
    const Solution new_board = collection.rbegin()->second;
    std::vector<QByteArray> others;
    for (const auto &[record, board] : collection)
        if (record != collection.rbegin()->first)
            others.push_back(bench::SavedLine(record));

    QTemporaryDir dir(QDir::homePath() + "/.tessaloop-bench-XXXXXX");
    const QString path = dir.filePath("Player.txt");
    Figures full{}, million{};
    for (int lines : {int(collection.size()), 100000, 1000000}) {
        QByteArray file;
        for (int n = 0; n < lines - 1; ++n)
            file += others[std::size_t(n) % others.size()];
        const Figures f = Measure(path, file, new_board, lines > 100000 ? 9 : 21);
        std::printf("%7d lines: save %.2f ms (%.3f us a line), save of a line already there %.2f ms, slideshow step "
                    "after a change %.2f ms (%.3f us a line); floor (reading the file) %.2f ms; save %.1fx and step "
                    "%.1fx the floor\n",
                    lines, f.save, f.save * 1000 / lines, f.already_saved, f.step, f.step * 1000 / lines, f.floor,
                    f.save / f.floor, f.step / f.floor);
        (lines == int(collection.size()) ? full : million) = f;
    }
    const BoardFigures board = MeasureBoardSave(dir, 51);
    std::printf("keeping the board, 200 steps (%lld bytes): %.2f ms; floor (a whole write of as many bytes) %.2f ms; "
                "%.1fx the floor\n",
                qlonglong(board.bytes), board.save, board.floor, board.save / board.floor);
    const JunkFigures junk = MeasureJunk(dir, new_board);
    Goal("saving at 11,188 lines", full.save, " ms", 5);
    Goal("step at 1,000,000 lines", million.step / million.floor, "x the floor", 3);
    Goal("save at 1,000,000 lines", million.save / million.floor, "x the floor", 3);
    Goal("memory held after a save into 200 MB of junk", junk.held_after_save, " MB", 16);
    Goal("filling the selector from a 200 MB junk list", junk.fill_ms, " ms", 100);
    Goal("memory held after filling the selector from junk", junk.held_after_fill, " MB", 16);
    Goal("board save", board.save, " ms", 2);
    return 0;
}
