// FolderLock: a QLockFile in the folder, under a name no player's file can have.
#include "folder_lock.h"

#include "files.h"
#include "folders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <cerrno>

namespace tessaloop {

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
        QThread::msleep(lock_retry_ms);
    }
}

QString FolderLock::problem() const
{
    if (lock_.error() == QLockFile::LockFailedError)
        return QStringLiteral("Another copy of the game is changing the files in\n%1\nPlease try again in a moment.")
            .arg(folder_);
    if (reason_ == 0)
        return QStringLiteral("The files in\n%1\ncannot be changed: the folder cannot be locked.").arg(folder_);
    return QStringLiteral("The files in\n%1\ncannot be changed: the folder cannot be locked:\n%2").arg(folder_, SystemReason(reason_));
}

} // namespace tessaloop
