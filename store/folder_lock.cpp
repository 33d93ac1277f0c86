// FolderLock: a QLockFile in the folder, under a name no player's file can have.
#include "folder_lock.h"

#include "folders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace tessaloop {

FolderLock::FolderLock(const QString &folder) : folder_(folder), lock_(QDir(folder).filePath(lock_file_name))
{
    // Another copy holds the lock for a few milliseconds at a time; QLockFile's own wait sleeps 100 ms and more
    // between tries, so the game tries again sooner itself.
    const QDeadlineTimer deadline(lock_wait_ms);
    while (!(held_ = lock_.tryLock(0)) && lock_.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(lock_retry_ms);
}

QString FolderLock::problem() const
{
    if (lock_.error() == QLockFile::LockFailedError)
        return QStringLiteral("Another copy of the game is changing the files in\n%1\nPlease try again in a moment.")
            .arg(folder_);
    return QStringLiteral("The files in\n%1\ncannot be changed: the folder cannot be locked.").arg(folder_);
}

} // namespace tessaloop
