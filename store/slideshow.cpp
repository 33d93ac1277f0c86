// SPDX-License-Identifier: GPL-3.0-or-later
// The slideshow's texts, its file and its wrap-around stepping.
#include "slideshow.h"

#include "game_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>


namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct SlideshowWords {
    Q_DECLARE_TR_FUNCTIONS(Slideshow)
};
} // namespace

QString SlideshowTitle(int entry, const LineList &players_lines)
{
    // The built-in player's name is "Player", in every language: a name, like the names players give.
    //: The slideshow's title: the player's name and their solutions
    const QString title = SlideshowWords::tr("%1\u2019s solutions");
    if (entry == 2)
        return title.arg(QStringLiteral("Player"));
    if (entry > 2 && entry - 2 < players_lines.lines.size())
        return title.arg(DisplayName(players_lines.lines[entry - 2]));
    return {};
}

QString StampText(const std::string &stamp)
{
    const QString text = QString::fromStdString(stamp);
    if (text == unknown_date)
        return SlideshowWords::tr("date unknown");
    // A stamp as the game makes it, shown in the language's form; a stamp of any other form, as it is.
    //: How the date and time of a solve are shown, in Qt's date format letters: yyyy the year, MM the month,
    //: dd the day, HH the hour (00 to 23), mm the minute
    const char *const made = QT_TRANSLATE_NOOP("Slideshow", "yyyy-MM-dd   HH:mm");
    const QString shown = QCoreApplication::translate("Slideshow", made), format = QString::fromLatin1(made);
    const QDate date = QDate::fromString(text.left(10), format.left(10));
    const QTime time = QTime::fromString(text.mid(13), format.mid(13));
    if (shown == format || text.size() != format.size() || text.mid(10, 3) != format.mid(10, 3) || !date.isValid()
        || !time.isValid())
        return text;
    return TextLocale().toString(QDateTime(date, time, QTimeZone::utc()), shown);  // a clock time, no zone's gap
}

bool IsBuiltInPlayer(int entry, const LineList &players_lines)
{
    return entry > 2 && entry - 2 < players_lines.lines.size() && players_lines.lines[entry - 2] == built_in_player;
}

int NextSlideshowIndex(int index, int direction, int line_count)
{
    // The file may have lost lines since the last step: an index past its end wraps like one past the last line.
    index += direction;
    if (index >= line_count)
        return direction > 0 ? 0 : line_count - 1;
    if (index < 0)
        return line_count - 1;
    return index;
}

namespace {

// A step trusts the same file with the same size and modification time, to the millisecond, to hold what was read.
bool SameSizeAndTime(const FileIdentity &read, const FileIdentity &now)
{
    return read.plain && now.plain && read.device == now.device && read.inode == now.inode && read.size == now.size
           && read.modified_ns / 1'000'000 == now.modified_ns / 1'000'000;
}

} // namespace

bool SlideshowFile::Refresh(const QString &path, QString *error)
{
    // What the file is is taken before reading: a change made during the read shows at the next step.
    const FileIdentity file = IdentityOf(path);
    if (path == path_ && SameSizeAndTime(read_, file)) {
        // A write that left the size and the time as they were is not shown; but should the file grow, what was
        // read is no longer known to be its start, and it is read whole.
        if (!Unchanged(read_, file))
            end_.clear();
        return true;
    }
    if (path == path_ && MayHaveGrown(read_, file) && ReadAddedEnd(path))
        return true;
    // Read into the memory of the lines read before, which they no longer need.
    QByteArray bytes = lines_.TakeBytes();
    if (!ReadWholeFile(path, &bytes, error, longest_player_file)) {
        path_.clear();
        return false;
    }
    path_ = path;
    read_ = bytes.size() == file.size ? file : FileIdentity();
    end_ = bytes.right(known_end_length);
    if (!lines_.Reset(std::move(bytes))) {
        path_.clear();
        lines_.TakeBytes();
        *error = SlideshowWords::tr("It holds more lines than the game reads (%1 at most): the game reads none of it, "
                                    "and leaves it as it is.").arg(most_indexed_lines);
        return false;
    }
    return true;
}

// Only the bytes after the old end are read, when the file still holds there the bytes it ended with.
bool SlideshowFile::ReadAddedEnd(const QString &path)
{
    const PlainFileReader reader(path);
    const FileIdentity file = reader.Identity();
    if (!MayHaveGrown(read_, file) || file.size > longest_player_file || !reader.EndStillThere(read_.size, end_))
        return false;
    QByteArray added(file.size - read_.size, Qt::Uninitialized);
    if (!reader.ReadAt(read_.size, added.size(), added.data()))
        return false;
    QByteArray bytes = lines_.TakeBytes();
    bytes += added;
    read_ = file;
    end_ = bytes.right(known_end_length);
    return lines_.Reset(std::move(bytes));  // one with too many lines is read again whole, and refused
}

QString SlideshowCounter(int index, int line_count)
{
    return SlideshowWords::tr("%1 from %2 (total 1641 variants of solution exists)").arg(index + 1).arg(line_count);
}

} // namespace tessaloop
