// The slideshow's texts and its wrap-around stepping.
#include "slideshow.h"

namespace tessaloop {

QString SlideshowTitle(int entry, const LineList &players_lines)
{
    const QString apostrophe_s = QStringLiteral("\u2019s solutions");
    if (entry == 2)
        return QStringLiteral("Player") + apostrophe_s;
    if (entry > 2 && entry - 2 < players_lines.lines.size())
        return players_lines.lines[entry - 2] + apostrophe_s;
    return {};
}

bool IsBuiltInPlayer(int entry, const LineList &players_lines)
{
    return entry > 2 && entry - 2 < players_lines.lines.size() && players_lines.lines[entry - 2] == built_in_player;
}

int NextSlideshowIndex(int index, int direction, int line_count)
{
    index += direction;
    if (direction > 0 && index >= line_count)
        return 0;
    if (direction < 0 && index < 0)
        return line_count - 1;
    return index;
}

QString SlideshowCounter(int index, int line_count)
{
    return QStringLiteral("%1 from %2 (total 1641 variants of solution exists)").arg(index + 1).arg(line_count);
}

} // namespace tessaloop
