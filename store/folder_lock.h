// SPDX-License-Identifier: GPL-3.0-or-later
// The lock of the data folder: a change of a file that another copy of the game may change too (the players list,
// a player's saved solutions) reads the file, changes it and writes it back while holding this lock.
#pragma once

#include <QLockFile>
#include <QString>

namespace tessaloop {

inline constexpr int lock_wait_ms = 5000;  // how long a change waits for another copy's change to end
inline constexpr int lock_retry_ms = 10;   // between two tries
inline constexpr int lock_instant_ms = 1000;  // older than this, a lock file that names no owner is abandoned

class FolderLock {
public:
    // Takes the lock of the folder, waiting for another copy's change to end; a lock left by a copy that has
    // died is taken over, at once where the lock file names no owner (Abandoned). The lock is let go when this
    // ends.
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return file_ >= 0 || taken_over_.isLocked(); }
    QString problem() const;  // why the lock could not be taken, for a message, with the system's reason

private:
    bool Make();
    bool Abandoned() const;

    QString folder_;
    QString path_;
    int file_ = -1;          // the lock file this lock made, open and locked
    QLockFile taken_over_;   // reads another copy's lock file, and takes it over where that copy has gone
    bool another_copy_ = false;  // the lock file stayed another copy's
    int reason_ = 0;  // the system's error number of the last try, when it failed for a reason of the system's
};

} // namespace tessaloop
