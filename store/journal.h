// SPDX-License-Identifier: GPL-3.0-or-later
// A player's journal of solves: each solve's stamp, moves and time, added at its end, and the best of them read back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tessaloop {

// ---- The journal file ----
//
// A text file of lines, each ended by a line feed: the game's mark and the format's version, then a line for each
// solve, oldest first:
//
//   Tessaloop journal 1
//   solve "2026-12-15   21:13" 41 moves 192345 ms
//   solve "2026-12-16   08:40" 21 moves 65012 ms 4 hints
//
// The stamp is the one the solve's congratulation showed (printable ASCII without a quote, at most 40 characters),
// the moves are those from the board's first move to its solve (an undo or redo counting as one), and the time is
// the time the window was active meanwhile, in milliseconds. A solve in which the hint played any step is helped:
// its line ends with how many of the moves were hints (1 to its moves), and it is never the best. A line that is not
// exactly so (cut short by a kill, or edited by hand) is passed over; the lines after it still count. So a game that
// reads only the first form passes over the helped lines, and finds the same best.

struct SolveRecord {
    std::string stamp;
    int moves = 0;
    qint64 played_ms = 0;
    int hints = 0;  // of the moves, the steps the hint played: a solve with any is helped
    bool helped() const { return hints > 0; }  // never the player's best
    bool operator==(const SolveRecord &) const = default;
};

// <data folder>/.boards/<solutions file name without .txt>.journal, beside the player's kept board.
QString JournalPath(const QString &data_dir, const QString &solutions_file_name);

QByteArray JournalLine(const SolveRecord &record);  // with its line feed
std::optional<SolveRecord> ParseJournalLine(QByteArrayView line);  // a line without its line feed

// What a journal's text holds: whether it is a journal at all (its first line the mark; an empty text is a journal
// not yet begun), how many solves it records, and the fastest not helped (the fewer moves among equal times, then
// the first).
struct JournalSummary {
    bool journal = true;
    int solves = 0;
    int helped = 0;  // of the solves, those the hint helped
    std::optional<SolveRecord> best;
    bool ends_with_break = true;  // the text is empty or its last line is whole
};
// Reads a text given a part at a time: Look is given what it has not yet taken and whether the text ends there, and
// answers how many bytes at the front it is done with (whole lines; a line longer than any journal line is passed
// over without being kept).
class JournalReader {
public:
    qsizetype Look(QByteArrayView text, bool text_end);
    const JournalSummary &summary() const { return summary_; }
    std::function<void(const SolveRecord &)> each_solve;  // told of every solve read, in the journal's order

private:
    void Line(QByteArrayView line);
    JournalSummary summary_;
    bool first_line_ = true;
    bool in_long_line_ = false;
};
JournalSummary ReadJournalText(QByteArrayView bytes);

// The solves of a player's journal by their stamps (the first solve of a stamp where several share it), at most
// most_journal_stamps of them; none for a journal that cannot be read or is not one. Never waits on a pipe.
inline constexpr int most_journal_stamps = 100'000;
std::map<std::string, SolveRecord> ReadJournalSolves(const QString &path);

struct JournalEntry {
    bool recorded = false;
    std::optional<SolveRecord> best_before;  // the fastest solve not helped the journal held before this one
    QString message;  // why it was not recorded, or that a damaged journal was kept aside; empty when all is well
};
// Adds the solve at the end of the player's journal while holding the data folder's lock, the journal read afresh
// meanwhile for the best before it. A journal missing or empty is begun; whatever is in its place that is not a
// journal (another version, junk, a folder) is kept aside as "<file>.damaged-<yyyyMMdd-HHmmss>" and a new one begun;
// a last line cut short stays, and the new line begins after it. Checked to the disk; on a failure the journal is as
// it was. A solve written `once` (one kept since a write failed) is not added where the journal holds it already.
// Given what the caller's earlier solves learnt of the journal (`known`, which this one brings up to date), only
// what was added since is read.
class KnownJournal;
JournalEntry RecordSolve(const QString &data_dir, const QString &solutions_file_name, const SolveRecord &record,
                         bool once = false, KnownJournal *known = nullptr);

// "3 min 12 s, 41 moves"; a helped solve's "1 min 5 s, 21 moves, 4 hints"
QString SolveCountsText(const SolveRecord &record);
// "45 s", "3 min 12 s", "2 min", "1 h 5 s": whole seconds, a part that is 0 left out
QString PlayedText(qint64 played_ms);
// "Solved in 3 min 12 s, 41 moves — your best: 1 min 50 s"; "… — a new best" when it is faster than every solve
// before it; without a best where it is the first. A helped solve is never measured against the best: "Solved in
// 1 min 5 s, 21 moves, 4 hints".
QString SolveText(const SolveRecord &record, const std::optional<SolveRecord> &best_before);

} // namespace tessaloop
