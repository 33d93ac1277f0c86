// SPDX-License-Identifier: GPL-3.0-or-later
// The slideshow's texts, its file and its wrap-around stepping.
#include "slideshow.h"

#include <QCoreApplication>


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
    return text == unknown_date ? SlideshowWords::tr("date unknown") : text;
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

bool SlideshowFile::Refresh(const QString &path, QString *error)
{
    // What the file is is taken before reading: a change made during the read shows at the next step.
    const FileFacts file = FactsAbout(path);
    if (path == path_ && file.size == read_.size && file.modified == read_.modified && file.device == read_.device
        && file.inode == read_.inode)
        return true;
    // Read into the memory of the lines read before, which they no longer need.
    QByteArray bytes = lines_.TakeBytes();
    if (!ReadWholeFile(path, &bytes, error)) {
        path_.clear();
        return false;
    }
    path_ = path;
    read_ = file;
    lines_.Reset(std::move(bytes));
    return true;
}

QString SlideshowCounter(int index, int line_count)
{
    return SlideshowWords::tr("%1 from %2 (total 1641 variants of solution exists)").arg(index + 1).arg(line_count);
}

} // namespace tessaloop
