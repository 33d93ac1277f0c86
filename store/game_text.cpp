// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own small text files: lines written and read strictly, their folder, and a damaged file kept aside.
#include "game_text.h"

#include <QCoreApplication>

#include "files.h"

#include <QDateTime>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>  // renameat2
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct GameTextWords {
    Q_DECLARE_TR_FUNCTIONS(GameText)
};
} // namespace

namespace {

// KeepAside tries the plain kept name and then "-2" up to "-100", which is why it leaves four
// bytes of room for the number.
constexpr int kept_names_tried = 100;  // names for files kept aside in one second

// Counts the decimal digits of a value that is not negative: 0 gives 1, 219 gives 3. Number uses
// the count to cap how many digits it reads.
int DigitsOf(long long value)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// Renames `from` to `to` unless something is there already; a file system that cannot say so atomically is asked
// first. False, with errno set, when it is not renamed.
bool RenameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These errors mean the kernel or file system has no no-replace rename, so the
    // check-then-rename below is used instead; any other error, EEXIST among them, is answered at
    // once.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    struct stat status {};
    // lstat does not follow a link, so even a dangling symbolic link at `to` counts as something
    // there.
    if (::lstat(to.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

// What is in a file's place when it is not a plain file, as the message says it.
QString NotPlain(const FileFacts &facts)
{
    const uint type = facts.mode;
    //: What is wrong with a file, after "Its file " or "Your journal of solves "
    return S_ISFIFO(type)                   ? GameTextWords::tr("is a pipe, not a plain file")
           : S_ISDIR(type)                  ? GameTextWords::tr("is a folder, not a plain file")
           : S_ISCHR(type) || S_ISBLK(type) ? GameTextWords::tr("is a device, not a plain file")
           : S_ISSOCK(type)                 ? GameTextWords::tr("is a socket, not a plain file")
                                            : GameTextWords::tr("is not a plain file");
}

} // namespace

bool IsStampCharacter(char c)
{
    // The double quote is left out because it closes a stamp in the files (LineReader::Stamp).
    return c >= 0x20 && c <= 0x7E && c != '"';
}

bool IsKeptStamp(const std::string &stamp)
{
    return stamp.size() <= std::size_t(longest_stamp) && std::all_of(stamp.begin(), stamp.end(), IsStampCharacter);
}

std::string KeepableStamp(const std::string &stamp)
{
    std::string kept;
    for (const QChar c : QString::fromStdString(stamp)) {
        if (kept.size() == std::size_t(longest_stamp))
            break;
        // Characters are read as UTF-16 units. One outside the basic plane is a high surrogate,
        // which becomes "?", then this low one, which is skipped, so each character gives one "?".
        // The limit counts characters written.
        if (c.isLowSurrogate())
            continue;  // the second half of a character already replaced
        kept += c == u'"' ? '\'' : c.unicode() >= 0x20 && c.unicode() <= 0x7E ? char(c.unicode()) : '?';
    }
    return kept;
}

// ---- Writing a line ----

LineWriter &LineWriter::operator<<(std::string_view text)
{
    // Text beyond the room is cut off silently; line_ keeps one byte past room so the line feed
    // still fits.
    const std::size_t length = std::min(text.size(), room - length_);
    std::memcpy(line_ + length_, text.data(), length);
    length_ += length;
    return *this;
}

LineWriter &LineWriter::operator<<(long long value)
{
    const std::to_chars_result written = std::to_chars(line_ + length_, line_ + room, value);
    // When the number does not fit the room left, to_chars reports an error and nothing of it is
    // kept, as length_ stays where it was.
    if (written.ec == std::errc())
        length_ = std::size_t(written.ptr - line_);
    return *this;
}

void LineWriter::EndIn(QByteArray &text)
{
    line_[length_] = '\n';
    text.append(line_, qsizetype(length_ + 1));
    length_ = 0;
}

// ---- Reading a line ----

bool LineReader::Take(QByteArrayView text)
{
    if (!rest_.startsWith(text))
        return false;
    rest_ = rest_.sliced(text.size());
    return true;
}

bool LineReader::Number(long long lowest, long long highest, long long *value)
{
    // A minus is looked for only when negatives are allowed; otherwise a leading "-" stays and the
    // digit loop finds no digit.
    const bool negative = lowest < 0 && Take("-");
    // The digit limit comes from the wider bound: 0 to 219 allows three digits, -5 to 3 allows
    // one. So "1000" against 219 fails at its fourth digit, before that digit is added in.
    const int longest = DigitsOf(std::max(highest, lowest < 0 ? -lowest : 0));
    qsizetype digits = 0;
    long long magnitude = 0;
    while (digits < rest_.size() && rest_[digits] >= '0' && rest_[digits] <= '9') {
        if (digits == longest)
            return false;
        magnitude = magnitude * 10 + (rest_[digits] - '0');
        ++digits;
    }
    // Refuses no digits, a leading zero as in "07" (a lone "0" passes) and "-0", so each value has
    // one spelling.
    if (digits == 0 || (digits > 1 && rest_[0] == '0') || (negative && magnitude == 0))
        return false;
    // Digits are taken before the range check, so "300" against 0 to 219 is consumed and still
    // answers false.
    rest_ = rest_.sliced(digits);
    *value = negative ? -magnitude : magnitude;
    return *value >= lowest && *value <= highest;
}

bool LineReader::Number(int lowest, int highest, int *value)
{
    long long wide = 0;
    if (!Number(static_cast<long long>(lowest), static_cast<long long>(highest), &wide))
        return false;
    *value = int(wide);
    return true;
}

bool LineReader::Field(QByteArrayView word, int lowest, int highest, int *value)
{
    return Take(word) && Take(" ") && Number(lowest, highest, value);
}

bool LineReader::Field(QByteArrayView word, long long lowest, long long highest, long long *value)
{
    return Take(word) && Take(" ") && Number(lowest, highest, value);
}

bool LineReader::Stamp(std::string *stamp)
{
    if (!Take("\""))
        return false;
    qsizetype length = 0;
    // Counts at most one character past longest_stamp, enough to tell a stamp that is too long. A
    // tab or other non-stamp character ends the count, and then the closing quote is missing.
    while (length < rest_.size() && length <= longest_stamp && IsStampCharacter(rest_[length]))
        ++length;
    if (length > longest_stamp)
        return false;
    stamp->assign(rest_.data(), std::size_t(length));
    rest_ = rest_.sliced(length);
    return Take("\"");
}

bool Lines::Next(QByteArrayView *line)
{
    // A last line without its line feed is never given out, and AtEnd stays false, so the caller
    // can tell the text ended mid-line.
    const qsizetype end = bytes_.indexOf('\n', position_);
    if (end < 0)
        return false;
    *line = bytes_.sliced(position_, end - position_);
    position_ = end + 1;
    return true;
}

// ---- The files ----

QString ReadGameFile(const QString &path, qint64 longest, const QString &kind, QByteArray *bytes)
{
    // Picks the message: something other than a plain file first, then a file too long, and only
    // then the reason the read gave.
    const auto why = [&](const FileFacts &facts, const QString &reason) {
        if (facts.exists && !facts.plain)
            return NotPlain(facts);
        if (facts.size > longest)
            return GameTextWords::tr("is longer than %1 can be (%2 bytes)").arg(kind).arg(facts.size);
        return GameTextWords::tr("could not be read (%1)").arg(reason);
    };
    const FileFacts facts = FactsAbout(path);
    // ReadWholeFile is not called for a pipe or for a file already too long.
    if (!facts.plain || facts.size > longest)
        return why(facts, QString());
    QString reason;
    if (!ReadWholeFile(path, bytes, &reason, longest))
        return why(FactsAbout(path), reason);  // looked at again: it may have changed meanwhile
    return {};
}

QString MakeFolderOf(const QString &path)
{
    const QByteArray folder = path.contains(u'/') ? EncodeName(path.left(path.lastIndexOf(u'/'))) : ".";
    if (const QString outside = LeadsOutside(DecodeName(folder)); !outside.isEmpty())
        return outside;
    if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
        return SystemReason(errno);
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0)
        return SystemReason(errno);
    if (!S_ISDIR(status.st_mode))
        return GameTextWords::tr("%1 is not a folder.").arg(DecodeName(folder));
    return {};
}

QString KeepAside(const QString &path)
{
    if (!LeadsOutside(path, false).isEmpty())
        return {};
    const QByteArray from = EncodeName(path);
    const qsizetype slash = from.lastIndexOf('/');
    const QByteArray folder = from.left(slash + 1);
    QString stem = DecodeName(from.mid(slash + 1));
    const QByteArray ending =
        ".damaged-" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toUtf8();
    constexpr int room_for_number = 4;  // "-100"
    // The stem loses one UTF-16 unit at a time until it fits longest_file_name together with the
    // 24-byte ending (9 bytes of ".damaged-" and 15 of date and time) and four bytes for "-100". A
    // short name is kept whole.
    while (!stem.isEmpty() && EncodeName(stem).size() + ending.size() + room_for_number > longest_file_name)
        stem.chop(1);
    const QByteArray kept = folder + EncodeName(stem) + ending;
    for (int n = 1; n <= kept_names_tried; ++n) {
        const QByteArray candidate = n == 1 ? kept : kept + '-' + QByteArray::number(n);
        if (RenameWithoutReplacing(from, candidate))
            return DecodeName(candidate);
        // EEXIST or ENOTEMPTY (a rename over a folder that holds something) means the name is
        // taken, so the next number is tried; any other error ends the attempt.
        if (errno != EEXIST && errno != ENOTEMPTY)
            return {};
    }
    return {};
}

} // namespace tessaloop
