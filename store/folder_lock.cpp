// SPDX-License-Identifier: GPL-3.0-or-later
// FolderLock: a lock file in the folder, under a name no player's file can have, made as QLockFile makes it.
#include "folder_lock.h"

#include <QCoreApplication>

#include "files.h"
#include "folders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct FolderLockWords {
    Q_DECLARE_TR_FUNCTIONS(FolderLock)
};

// The program's file name, as the system tells it of a running process (its file may have been replaced since it
// started).
QString ProgramName()
{
    QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty())
        program = QCoreApplication::applicationFilePath();  // a system without /proc
    const QLatin1StringView replaced(" (deleted)");
    if (program.endsWith(replaced))
        program.chop(replaced.size());
    return QFileInfo(program).fileName();
}

// What a lock file says of its owner, in QLockFile's lines: the process, the program's file name, the machine's
// name, the machine's and the boot's numbers. Another copy's QLockFile reads them to tell a lock whose owner has
// gone; they stay the same as long as the program runs.
const QByteArray &Owner()
{
    static const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                    + ProgramName().toUtf8() + '\n'
                                    + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId()
                                    + '\n' + QSysInfo::bootUniqueId() + '\n';
    return owner;
}
} // namespace

FolderLock::FolderLock(const QString &folder)
    : folder_(folder), path_(QDir(folder).filePath(lock_file_name)), taken_over_(path_)
{
    // Another copy holds the lock for a few milliseconds at a time; QLockFile's own wait sleeps 100 ms and more
    // between tries, so the game tries again sooner itself.
    const QDeadlineTimer deadline(lock_wait_ms);
    for (;;) {
        if (Make())
            return;
        another_copy_ = false;
        if (reason_ != EEXIST)
            return;  // the folder cannot be written, or the disk is full
        // The lock file is there: QLockFile tells whether its copy has gone (ended, or from before the machine
        // started) and takes it over if so.
        errno = 0;
        if (taken_over_.tryLock(0))
            return;
        reason_ = errno;
        if (taken_over_.error() != QLockFile::LockFailedError)
            return;
        another_copy_ = true;
        if (deadline.hasExpired())
            return;
        if (!(Abandoned() && taken_over_.removeStaleLockFile()))
            QThread::msleep(lock_retry_ms);
    }
}

FolderLock::~FolderLock()
{
    if (file_ < 0)
        return;  // a lock taken over is let go by its QLockFile
    // Removed while still locked: no other copy takes the file for abandoned and removes it meanwhile.
    ::unlink(EncodeName(path_).constData());
    ::close(file_);
}

// Makes the lock file, locked and saying who owns it, as QLockFile does: a copy of the game that takes the lock by
// QLockFile waits for this one. Unlike QLockFile's, it is not synced to the disk: nothing of the player's is in
// it, and a lock file a crash of the machine leaves behind is abandoned all the same. A save pays one sync, its
// own line's, instead of two.
bool FolderLock::Make()
{
    const QByteArray path = EncodeName(path_);
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) {
        reason_ = errno;
        return false;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0 || !WriteAll(file, Owner())) {
        reason_ = errno;
        ::unlink(path.constData());  // no half-made lock file stays: a full disk leaves the folder as it was
        ::close(file);
        return false;
    }
    file_ = file;
    return true;
}

// A copy of the game killed between making its lock file and writing into it leaves the file empty; QLockFile takes
// such a file for another copy's until it is 30 seconds old. A file that tells no owner (empty, or unreadable) and
// is more than an instant old is abandoned: a live copy writes its lock file at once. removeStaleLockFile then
// takes it away only where no copy holds it open and locked, as a live copy does.
bool FolderLock::Abandoned() const
{
    qint64 pid = 0;
    QString host, application;
    if (taken_over_.getLockInfo(&pid, &host, &application))
        return false;
    const FileFacts lock_file = FactsAbout(path_);
    return lock_file.exists && lock_file.modified.msecsTo(QDateTime::currentDateTime()) >= lock_instant_ms;
}

QString FolderLock::problem() const
{
    if (another_copy_)
        return FolderLockWords::tr("Another copy of the game is changing the files in\n%1\nPlease try again in a moment.")
            .arg(folder_);
    if (reason_ == 0)
        return FolderLockWords::tr("The files in\n%1\ncannot be changed: the folder cannot be locked.").arg(folder_);
    return FolderLockWords::tr("The files in\n%1\ncannot be changed: the folder cannot be locked:\n%2")
        .arg(folder_, SystemReason(reason_));
}

} // namespace tessaloop
