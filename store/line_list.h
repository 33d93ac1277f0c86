// SPDX-License-Identifier: GPL-3.0-or-later
// A whole text file as a list of lines, with the game's line-break and byte-order-mark rules.
#pragma once

#include "files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tessaloop {

// Walks the lines of a whole file without copying or decoding them, by the line-break rules of LineList: the one
// place where those rules are read. It looks at many bytes at once, so that a long file is walked at about the
// speed at which it is read.
class LineScanner {
public:
    explicit LineScanner(QByteArrayView text) : LineScanner(text, true, true) {}
    // A part of a file that begins where a line does (at the file's first byte when `file_start`) and, unless
    // `file_end`, is followed by more of the file: its last line, and a last break that may pair with the byte that
    // follows, are left for the part that begins with them.
    LineScanner(QByteArrayView text, bool file_start, bool file_end);
    bool Next(QByteArrayView *line);  // the next line, without its break; false after the last one
    qsizetype at() const { return at_; }  // where the line after the last one given begins
    bool had_byte_order_mark() const { return had_byte_order_mark_; }
    bool ended_with_break() const { return ended_with_break_; }  // empty, or ending with a line break

private:
    qsizetype FindBreak(qsizetype from);

    QByteArrayView text_;
    qsizetype at_ = 0;     // where the next line starts
    qsizetype block_ = -1;  // where the bytes begin whose breaks `breaks_` holds, one bit a byte
    quint64 breaks_ = 0;
    bool file_end_ = true;
    bool had_byte_order_mark_ = false;
    bool ended_with_break_ = true;
};

// A line's bytes as UTF-8 text. The file's own mark has been dealt with: a mark-like character that begins a line is
// text and kept.
QString DecodeLine(QByteArrayView bytes);

// The most lines of a file of saved solutions that a slideshow indexes, at 16 bytes of memory each: four times the
// benchmarks' million, far more than any file the game writes (longest_player_file says why).
inline constexpr qsizetype most_indexed_lines = 1 << 22;

// Where the lines of a whole file lie, found without decoding them: what a slideshow step needs from a long file
// of saved solutions.
class LineIndex {
public:
    explicit LineIndex(QByteArray bytes = {});
    qsizetype size() const { return qsizetype(spans_.size()); }
    QByteArrayView Bytes(qsizetype i) const { return QByteArrayView(bytes_).sliced(spans_[i].first, spans_[i].second); }
    QString Line(qsizetype i) const;  // decoded as UTF-8
    bool had_byte_order_mark = false;
    bool ended_with_break = true;     // empty, or ending with a line break

    // Indexes other bytes, keeping the memory of the list of lines; TakeBytes gives the old bytes back, so that
    // the next file may be read into their memory.
    // False, with only the first `most_lines` indexed, when the bytes hold more lines.
    bool Reset(QByteArray bytes, qsizetype most_lines = most_indexed_lines);
    QByteArray TakeBytes();

private:
    QByteArray bytes_;
    std::vector<std::pair<qsizetype, qsizetype>> spans_;  // start and length of every line
};

// A line list is a players list, which is small: a thousand players of the longest names fill a quarter of this.
inline constexpr qint64 longest_line_list = 1 << 20;  // bytes

// Reading: LF, CR, CR LF and LF CR each end one line; a break at the very end adds no empty line; an empty line
// inside the file counts; a UTF-8 byte-order mark at the start is skipped and remembered.
// Writing: every line, the last included, is followed by one LF; the mark is written back only when the text
// last loaded into this list began with one. A line's bytes that are not UTF-8 are kept (DecodeName), so that a
// line the game does not change is written back byte for byte.
class LineList {
public:
    QStringList lines;
    bool had_byte_order_mark = false;  // the text last loaded began with a byte-order mark
    bool ended_with_break = true;      // the text last loaded was empty or ended with a line break

    void Parse(const QByteArray &bytes);
    QByteArray Serialize() const;

    // Whole-file load and atomic save; on failure they return false with the reason in *error and leave the list
    // (on load) or the file (on save) as it was. A file longer than longest_line_list is not loaded.
    bool Load(const QString &path, QString *error);
    bool Save(const QString &path, QString *error) const;
};

} // namespace tessaloop
