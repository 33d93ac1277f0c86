// SPDX-License-Identifier: GPL-3.0-or-later
// A player's progress: which of the puzzle's solutions and solved boards their saved-solutions file holds, and
// what a new save adds to it.
#pragma once

#include "line_list.h"
#include "model/solved_boards.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <set>

namespace tessaloop {

struct Progress {
    std::set<BoardKey> boards;     // the distinct solved boards saved
    std::set<BoardKey> solutions;  // the same, a board and its mirror images and half turn counting once
};

// The key of a saved board when it is a whole solved board; nothing otherwise.
std::optional<BoardKey> SolvedKey(const Solution &board, const SolvedBoards &solved);

// Reads every line of a saved-solutions file; a line that does not hold a whole solved board is passed over.
Progress CountProgress(const LineIndex &lines, const SolvedBoards &solved);
void CountSavedLine(Progress &progress, QByteArrayView line, const SolvedBoards &solved);

// The lines of a saved-solutions file handed in a part at a time, as ReadInParts reads it, for the readers that
// need each board once: every line that is not empty is told to `each` with its number (from 0), but for a line
// whose board is one told before: the same line again, or the same 39 fields before its stamp (`;"`), which are all
// the board is read from. A long file holds few boards (a full collection 11,188 records), each line many times or
// with many stamps: the first many thousand records are remembered.
class SavedLinesReader {
public:
    using Each = std::function<void(qsizetype number, QByteArrayView line)>;
    explicit SavedLinesReader(Each each) : each_(std::move(each)) {}
    // Gives back how many bytes at the front of `text` (what the last look left, then the next part) it is done with.
    qsizetype Look(QByteArrayView text, bool file_end);

private:
    static constexpr qsizetype most_remembered = 1 << 16;
    Each each_;
    bool file_start_ = true;  // the text still begins at the file's first byte
    qsizetype lines_ = 0;     // looked through so far
    QSet<QByteArray> told_;
};
// Reads a plain saved-solutions file so, a part at a time, as long as it is no longer than longest_player_file;
// false, with the reason in *error, where it cannot be read.
bool ReadSavedLines(const QString &path, const SavedLinesReader::Each &each, QString *error);

// The progress counted from the player's file, as CountProgress counts it; false, with the reason, and nothing
// counted, where the file cannot be read.
bool CountProgressIn(const QString &path, const SolvedBoards &solved, Progress *progress, QString *error);

// What a newly saved solution adds to the player's progress.
enum class News { NewSolution, MirrorImage, HalfTurn, BoardHeld, NotSolved };
News AddToProgress(Progress &progress, const Solution &saved, const SolvedBoards &solved);

// "Found 12 of 1797 solutions (19 of 7188 boards)"
QString ProgressText(const Progress &progress, const SolvedBoards &solved);
// "a new solution", "a new board, the mirror image of one you had" ...; empty for nothing new to say.
QString NewsText(News news);
// "1,204 boards still possible", "1 board still possible" or "No solution contains this board"
QString StillPossibleText(std::size_t boards);

} // namespace tessaloop
