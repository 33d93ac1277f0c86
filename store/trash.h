// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a deleted player's file out of the way so that it can be brought back: the desktop's trash, or a name
// beside it that no player's file can have.
#pragma once

#include <QString>

namespace tessaloop {

struct PutAway {
    enum class Place { NoFile, Trash, DataFolder, Unmoved };
    Place place = Place::NoFile;
    QString path;  // where the file is now
};

// Moves the file to the desktop's home trash, with its record there, so that the desktop can bring it back. Where the
// trash cannot take it (it cannot be made or written, or lies on another file system), the file is renamed beside
// itself to "<file>.deleted-<date>-<time>", which does not end in ".txt" and so is no player's file; where that fails
// too, or where its folder leads out of the data folder (LeadsOutside), it stays where it is. Nothing is ever removed,
// and nothing waits. The caller holds the data folder's lock.
PutAway PutFileAway(const QString &path);

} // namespace tessaloop
