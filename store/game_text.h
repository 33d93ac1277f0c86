// SPDX-License-Identifier: GPL-3.0-or-later
// The small text files the game keeps for itself (the kept board, the journal of solves): their lines put together
// and taken apart strictly, their folder made, and a damaged one kept aside rather than deleted.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <cstring>
#include <string>
#include <string_view>

namespace tessaloop {

inline constexpr int longest_stamp = 40;  // characters of a stamp kept with a board or a solve

// A stamp as the game's files keep it, in quotes: printable ASCII without a quote, at most longest_stamp characters.
bool IsStampCharacter(char c);
bool IsKeptStamp(const std::string &stamp);
// A stamp the files can keep, for any text shown as one (a hand-edited saved line's may be anything): each
// character that is not printable ASCII becomes "?", a quote "'", and it is cut to longest_stamp characters.
std::string KeepableStamp(const std::string &stamp);

// The locale of the numbers in the game's texts: that of the language the game speaks (the start-up makes it the
// default), English where the default is the C locale.
inline QLocale TextLocale()
{
    const QLocale spoken;
    return spoken.language() == QLocale::C ? QLocale(QLocale::English) : spoken;
}

// One line, put together in place and then added to the text whole: adding each number to a long text by itself
// takes as long as writing the file to the disk.
class LineWriter {
public:
    LineWriter &operator<<(std::string_view text);
    LineWriter &operator<<(long long value);
    LineWriter &operator<<(int value) { return *this << static_cast<long long>(value); }
    void EndIn(QByteArray &text);  // the line and its line feed added to `text`; the writer is empty again

private:
    // More than the longest line the game writes (a board's header of 16 numbers and its words), and the line feed.
    static constexpr std::size_t room = 255;
    char line_[room + 1];
    std::size_t length_ = 0;
};

// One line, taken apart from its start: each call takes what it expects, or answers false.
class LineReader {
public:
    explicit LineReader(QByteArrayView line) : rest_(line) {}

    bool Take(QByteArrayView text);
    // A number from `lowest` to `highest` in plain decimal: a minus sign only where `lowest` is negative, at least
    // one digit and no more than `highest` (or -`lowest`) has, no leading zero, no "-0". Nothing overflows.
    bool Number(long long lowest, long long highest, long long *value);
    bool Number(int lowest, int highest, int *value);
    // A word, then one space and a number.
    bool Field(QByteArrayView word, int lowest, int highest, int *value);
    bool Field(QByteArrayView word, long long lowest, long long highest, long long *value);
    bool Stamp(std::string *stamp);  // a kept stamp in its quotes
    bool AtEnd() const { return rest_.isEmpty(); }

private:
    QByteArrayView rest_;
};

// A text's lines, one at a time; each must end with a line feed.
class Lines {
public:
    explicit Lines(QByteArrayView bytes) : bytes_(bytes) {}
    bool Next(QByteArrayView *line);
    bool AtEnd() const { return position_ == bytes_.size(); }

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

// Reads a small file of the game's whole into *bytes. Empty when it did; otherwise what is wrong with it, for a
// message that begins with the file: "is a pipe, not a plain file", "is longer than … can be (… bytes)", "could not
// be read (…)". `kind` names the file in the second: "a board file".
QString ReadGameFile(const QString &path, qint64 longest, const QString &kind, QByteArray *bytes);

// Makes the folder a game's file lies in when it is missing (its parent must be there). Empty when the folder is
// there; otherwise why not: it cannot be made, or it leads out of the data folder (LeadsOutside).
QString MakeFolderOf(const QString &path);

// Renames whatever is at `path` beside itself to "<file>.damaged-<yyyyMMdd-HHmmss>" (a long name shortened so that
// the new one fits, a number added where one second keeps several), never over anything and never where its folder
// leads out of the data folder. The new path, or the empty one when it cannot be renamed.
QString KeepAside(const QString &path);

} // namespace tessaloop
