// The slideshow of saved solutions: its title, its counter and stepping through the file's lines.
#pragma once

#include "line_list.h"
#include "model/puzzle.h"

#include <QString>

namespace tessaloop {

inline const QString built_in_player = QStringLiteral("Tamsilde");
inline const QString unknown_date = QStringLiteral("date unknown");

// "Player’s solutions" for the default player, "<name>’s solutions" for a named one; empty for a command entry.
QString SlideshowTitle(int entry, const LineList &players_lines);

// The selected entry is the built-in reference player, whose slideshow shows its picture.
bool IsBuiltInPlayer(int entry, const LineList &players_lines);

// The next line to show, wrapping at both ends; -1 (before the first step) goes to the first or the last line.
int NextSlideshowIndex(int index, int direction, int line_count);

// "2 from 3 (total 1641 variants of solution exists)"
QString SlideshowCounter(int index, int line_count);

} // namespace tessaloop
