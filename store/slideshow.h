// SPDX-License-Identifier: GPL-3.0-or-later
// The slideshow of saved solutions: its title, its counter and stepping through the file's lines.
#pragma once

#include "known_file.h"
#include "line_list.h"
#include "model/puzzle.h"

#include <QString>

namespace tessaloop {

inline const QString built_in_player = QStringLiteral("Tamsilde");
inline const QString unknown_date = QStringLiteral("date unknown");  // the stamp of a line saved without its date

// A stamp as the player reads it, in the date label and wherever a text names it: the game's stamp in the form
// the player's language writes a date and time ("07.03.2024, 09:05"; the game's own "2024-03-07   09:05" in
// English), the unknown date in the player's language, any other as it is. The files keep the stamp unchanged.
QString StampText(const std::string &stamp);

// "Player’s solutions" for the default player, "<name>’s solutions" for a named one; empty for a command entry.
QString SlideshowTitle(int entry, const LineList &players_lines);

// The selected entry is the built-in reference player, whose slideshow shows its picture.
bool IsBuiltInPlayer(int entry, const LineList &players_lines);

// The next line to show, wrapping at both ends; -1 (before the first step) goes to the first or the last line.
// The result always lies inside the line count, even when the file has become shorter since the index was set.
int NextSlideshowIndex(int index, int direction, int line_count);

// The saved-solutions file as the slideshow steps through it: read whole, and read again only when its size or
// modification time has changed since, or another file has taken its place, so that a step costs the same whatever
// the file's size. A save, by this copy of the game or another, adds a line at the end: the same file, longer,
// still holding the bytes it ended with (known_file.h), of which only the new part is read, and the lines counted
// again in memory. Anything else (a file put in the place of another, as an editor's save or a whole write does,
// one cut short or changed in place) has the whole file read again.
class SlideshowFile {
public:
    // Brings the lines up to date with the file at `path`; false, with the system's text in *error, when the file
    // cannot be read.
    bool Refresh(const QString &path, QString *error);
    const LineIndex &lines() const { return lines_; }

private:
    bool ReadAddedEnd(const QString &path);

    QString path_;        // of the file the lines were read from; empty when none were
    FileIdentity read_;   // what it was when they were read; nothing when a change during the read made it unknown
    QByteArray end_;      // its last bytes then
    LineIndex lines_;
};

// "2 from 3 (total 1641 variants of solution exists)"
QString SlideshowCounter(int index, int line_count);

} // namespace tessaloop
