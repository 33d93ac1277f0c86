// A whole text file as a list of lines, with the game's line-break and byte-order-mark rules.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tessaloop {

// Reading: LF, CR, CR LF and LF CR each end one line; a break at the very end adds no empty line; an empty line
// inside the file counts; a UTF-8 byte-order mark at the start is skipped and remembered.
// Writing: every line, the last included, is followed by one LF; the mark is written back only when the text
// last loaded into this list began with one.
class LineList {
public:
    QStringList lines;
    bool had_byte_order_mark = false;  // the text last loaded began with a byte-order mark
    bool ended_with_break = true;      // the text last loaded was empty or ended with a line break

    void Parse(const QByteArray &bytes);
    QByteArray Serialize() const;

    // Whole-file load and atomic save; on failure they return false with the system's text in *error and
    // leave the list (on load) or the file (on save) as it was.
    bool Load(const QString &path, QString *error);
    bool Save(const QString &path, QString *error) const;
};

// Writes `bytes` as the whole new content of `path`, atomically: a failure leaves the old file whole.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace tessaloop
