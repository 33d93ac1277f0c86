// A whole text file as a list of lines, with the game's line-break and byte-order-mark rules.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tessaloop {

// Where the lines of a whole file lie, found without decoding them: what a slideshow step and the duplicate
// check of saving need from a long file of saved solutions. The line-break rules are those of LineList.
class LineIndex {
public:
    explicit LineIndex(QByteArray bytes = {});
    qsizetype size() const { return qsizetype(spans_.size()); }
    QByteArrayView Bytes(qsizetype i) const { return QByteArrayView(bytes_).sliced(spans_[i].first, spans_[i].second); }
    QString Line(qsizetype i) const;  // decoded as UTF-8
    bool had_byte_order_mark = false;
    bool ended_with_break = true;     // empty, or ending with a line break

private:
    QByteArray bytes_;
    std::vector<std::pair<qsizetype, qsizetype>> spans_;  // start and length of every line
};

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

// Reads a whole file; false with the system's text in *error when it cannot be read.
bool ReadWholeFile(const QString &path, QByteArray *bytes, QString *error);

// Writes `bytes` as the whole new content of `path`, atomically: a failure leaves the old file whole.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace tessaloop
