// SPDX-License-Identifier: GPL-3.0-or-later
// What the game knows of a player's saved-solutions file from one save to the next: which file it is, its last
// bytes, and an index of the records its lines hold, so that a save reads only what it does not know yet.
#pragma once

#include "known_file.h"
#include "solutions.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tessaloop {

// The record a line would hold by the duplicate rule (DuplicateSearch), found without decoding the line: the bytes
// before the character that precedes its first double quote. Nothing for a line that cannot hold a record the game
// writes (39 numbers joined by ";", the last a mirror flag, 0 or -1), such as a damaged line or junk.
std::optional<QByteArrayView> RecordInLine(QByteArrayView line);
bool CouldBeRecord(QByteArrayView text);
quint64 RecordHash(QByteArrayView record);

// The lines' records by their hashes: the number of the first line whose record has a hash, which reading that line
// confirms (two records may share a hash). Eight bytes a line: 36 bits of the hash and 28 of the line's number.
class RecordIndex {
public:
    static constexpr int number_bits = 28;
    static constexpr int most_lines = (1 << number_bits) - 1;

    void Reserve(qint64 file_size);      // room for the lines a file of that size can hold with a record each
    void Add(quint64 hash, int number);  // line numbers rising
    int First(quint64 hash) const;       // 0 when no line's record has the hash
    // The lines added lately join the groups once they are many; room reserved for more is given back.
    void Settle();

private:
    void Group();
    std::unique_ptr<quint64[]> grouped_;  // grouped by the hash's first bits
    std::size_t grouped_count_ = 0;
    std::vector<quint32> groups_;   // where each group begins in grouped_; and the end
    int group_bits_ = 0;
    std::vector<quint64> recent_;   // added since the last grouping, looked through one by one
};

// The file of saved solutions as the last read and the last addition of this copy of the game left it. A save asks
// it first: when the file is as the game left it, nothing is read; when it has only grown (another copy of the game
// added lines), only the new part is; anything else (a file put in its place, cut short, edited, another path) is
// read whole, as it would be without it, and what that read finds becomes what is known. The owner is whoever saves
// one player's solutions over time: the play session.
class SavedRecords {
public:
    // What the file holds of `record`, from what is known and what was added since; nothing when the file is to be
    // read whole. Reads into *buffer.
    struct Answer {
        SavedDuplicate found;
        bool ended_with_break = true;
    };
    std::optional<Answer> Look(const QString &path, const QString &record, QByteArray *buffer);

    // Around the read of a whole file: what is known begins again from it. EndReading after a read that succeeded
    // (or found no file), Forget after one that failed.
    void StartReading(const QString &path, DuplicateSearch &search);
    void EndReading(const QString &path, const DuplicateSearch &search);
    // The save added `added` at the file's end, a line break first when `break_added`.
    void Appended(const QString &path, QByteArrayView added, bool break_added);
    void Forget();

    // For the search: a line it has looked through, which begins at `offset` in the file, the next line at `next`.
    // A settled line stays as it is whatever is added after it; the file's last line may not (it may have no break,
    // or a break an added byte would pair with).
    void Note(QByteArrayView line, qint64 offset, qint64 next, int number, bool settled);

private:
    static constexpr int start_every = 64;  // lines: where every 64th begins is kept

    // The first line whose record has the hash, among the settled lines and the last.
    int FirstLine(quint64 hash) const;
    std::optional<QString> StampOfLine(const PlainFileReader &reader, int number, const QString &record,
                                       QByteArray *buffer) const;
    std::optional<Answer> Found(const PlainFileReader &reader, int number, const QString &record, QByteArray *buffer);

    QString path_;           // empty when nothing is known
    FileIdentity file_;      // the file as the game last saw it; not existing when there was none
    QByteArray end_;         // its last bytes
    RecordIndex index_;      // of the settled lines
    std::vector<qint64> starts_;  // where lines 1, 65, 129 ... begin
    int settled_lines_ = 0;
    qint64 settled_end_ = 0;  // where the line after the settled ones begins
    struct LastLine {
        bool exists = false;
        bool indexed = false;  // it could hold a record
        quint64 hash = 0;
    } last_;
    bool whole_ = false;  // the lines known reach the file's end; else only those up to settled_end_ are known
    bool ended_with_break_ = true;
    bool too_many_lines_ = false;
};

} // namespace tessaloop
