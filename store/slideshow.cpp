// SPDX-License-Identifier: GPL-3.0-or-later
// The slideshow's texts, its file and its wrap-around stepping.
#include "slideshow.h"


namespace tessaloop {

QString SlideshowTitle(int entry, const LineList &players_lines)
{
    const QString apostrophe_s = QStringLiteral("\u2019s solutions");
    if (entry == 2)
        return QStringLiteral("Player") + apostrophe_s;
    if (entry > 2 && entry - 2 < players_lines.lines.size())
        return DisplayName(players_lines.lines[entry - 2]) + apostrophe_s;
    return {};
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
    return QStringLiteral("%1 from %2 (total 1641 variants of solution exists)").arg(index + 1).arg(line_count);
}

} // namespace tessaloop
