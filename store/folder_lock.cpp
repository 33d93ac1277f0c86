// SPDX-License-Identifier: GPL-3.0-or-later
// FolderLock: a QLockFile in the folder, under a name no player's file can have.
#include "folder_lock.h"

#include <QCoreApplication>

#include "files.h"
#include "folders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <cerrno>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct FolderLockWords {
    Q_DECLARE_TR_FUNCTIONS(FolderLock)
};
} // namespace

FolderLock::FolderLock(const QString &folder) : folder_(folder), lock_(QDir(folder).filePath(lock_file_name))
{
    // Another copy holds the lock for a few milliseconds at a time; QLockFile's own wait sleeps 100 ms and more
    // between tries, so the game tries again sooner itself.
    const QDeadlineTimer deadline(lock_wait_ms);
    for (;;) {
        errno = 0;
        held_ = lock_.tryLock(0);
        // QLockFile says only that the lock could not be made; the system's reason (a full disk, a folder that may
        // not be written) is what its failed call left in errno.
        reason_ = errno;
        if (held_ || lock_.error() != QLockFile::LockFailedError || deadline.hasExpired())
            break;
        if (!(Abandoned() && lock_.removeStaleLockFile()))
            QThread::msleep(lock_retry_ms);
    }
}

// A copy of the game killed between making its lock file and writing into it leaves the file empty; QLockFile takes
// such a file for another copy's until it is 30 seconds old. A file that tells no owner (empty, or unreadable) and
// is more than an instant old is abandoned: a live copy writes its lock file at once. removeStaleLockFile then
// takes it away only where no copy holds it open and locked, as a live copy does.
bool FolderLock::Abandoned() const
{
    qint64 pid = 0;
    QString host, application;
    if (lock_.getLockInfo(&pid, &host, &application))
        return false;
    const FileFacts lock_file = FactsAbout(QDir(folder_).filePath(lock_file_name));
    return lock_file.exists && lock_file.modified.msecsTo(QDateTime::currentDateTime()) >= lock_instant_ms;
}

QString FolderLock::problem() const
{
    if (lock_.error() == QLockFile::LockFailedError)
        return FolderLockWords::tr("Another copy of the game is changing the files in\n%1\nPlease try again in a moment.")
            .arg(folder_);
    if (reason_ == 0)
        return FolderLockWords::tr("The files in\n%1\ncannot be changed: the folder cannot be locked.").arg(folder_);
    return FolderLockWords::tr("The files in\n%1\ncannot be changed: the folder cannot be locked:\n%2")
        .arg(folder_, SystemReason(reason_));
}

} // namespace tessaloop
