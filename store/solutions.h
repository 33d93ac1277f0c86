// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-solutions file: the canonical form of a solution, its record text, saving with the duplicate rule,
// and reading a saved line back into fields.
#pragma once

#include "line_list.h"
#include "model/puzzle.h"

#include <QString>
#include <QStringList>

namespace tessaloop {

// 39 fields joined by ";": the slots, the angles and the mirror flags ("-1" or "0") of pieces 1 to 13.
QString SolutionRecord(const Solution &solution);

// Rewrites the turns and mirrors that leave a piece's corner values unchanged into one canonical choice, and
// puts piece 12 in the lower of the two slots of pieces 12 and 13. It never changes how the board looks.
struct Normalized {
    bool exchanged_alike_pieces = false;  // pieces 12 and 13 swapped slots, angles and flips
    QStringList warnings;                 // "piece_is_flipped[9] = true" for a piece 10..13 still mirrored
};
Normalized NormalizeSolution(Solution &solution);


// The outcome of a save, for the window to show and to apply to its board.
struct SaveResult {
    enum class Outcome { Skipped, AlreadySaved, Saved, Failed };
    Outcome outcome = Outcome::Skipped;
    QString message;     // the duplicate message, "Solution saved." or the system's error text
    Solution canonical;  // the solution in canonical form; as it was given when the save was skipped
    Normalized normalized;
};

class SavedRecords;

// Stores a solved board in the player's file unless the slideshow runs or the file already holds it, and gives
// back its canonical form, which the caller's board takes (slot_content follows an exchange of pieces 12 and 13).
// Under the data folder's lock the file is checked for the solution, and the new line is added at its end and
// synced to the disk: a failure leaves the file as it was. The file is read afresh, whole; or, given what the
// caller's earlier saves learnt of it (`known`, which this save brings up to date), only as far as it has changed
// since: not at all when it is as they left it, only its new end when it has only grown.
SaveResult SaveSolution(Solution solution, const QString &solved_stamp, const QString &solutions_file_path,
                        bool slideshow_running, SavedRecords *known = nullptr);

// The duplicate rule: the first line whose text before the ";" that precedes its first double quote equals the
// record, among the lines of a whole file's `text`. Gives the line's number (from 1) and its stamp (after the first
// quote, without the last character).
struct SavedDuplicate {
    int number = 0;  // 0 when no line holds the record
    QString stamp;
};
SavedDuplicate FindSavedDuplicate(QByteArrayView text, const QString &record);

// The duplicate rule over a file handed in a part at a time, as ReadInParts reads it.
class DuplicateSearch {
public:
    explicit DuplicateSearch(const QString &record);
    // Looks through the lines of `text` (what the last look left, then the next part); gives back how many bytes at
    // its front it is done with, or -1 once the record is found.
    qsizetype Look(QByteArrayView text, bool file_end);
    SavedDuplicate found;
    bool ended_with_break = true;  // the file is empty or ends with a line break; known at its end

    // Goes on from the line that begins at `offset` in the file (its first byte when `file_start`), numbering the
    // lines after the `lines` before it; and tells each line looked through to `records`, when given.
    void GoOnFrom(qint64 offset, int lines, bool file_start);
    void TellLinesTo(SavedRecords *records) { records_ = records; }
    qint64 looked_to() const { return looked_to_; }  // where the file ended, once its end was looked at

    // The rule on one line's bytes: whether it holds the record, with the line's stamp.
    bool Holds(QByteArrayView line, QString *stamp) const;

private:
    QString record_;
    QByteArray record_bytes_;
    bool ascii_;
    bool file_start_ = true;  // the text still begins at the file's first byte
    int lines_ = 0;           // looked through so far
    qint64 offset_ = 0;       // in the file, of the text's first byte
    qint64 looked_to_ = 0;
    SavedRecords *records_ = nullptr;
};

// The fields of a saved line: ";" separates, and so do blanks (codes up to 32) outside double quotes, which
// are skipped around a field; a field in double quotes may hold ";" and blanks, "" standing for one quote.
QStringList SplitSavedLine(const QString &line);

// A saved line read into a board; fields that are missing or unreadable take the defaults (0 and false).
struct SavedLine {
    Solution solution;
    bool has_stamp = false;  // the line has field 39
    QString stamp;
};
SavedLine ReadSavedLine(const QString &line);

} // namespace tessaloop
