// Reading, writing and adding to the player's files, each checked until the bytes are on the disk.
#include "files.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

namespace tessaloop {

bool SyncToDisk(int handle, bool data_only)
{
#ifdef Q_OS_WIN
    Q_UNUSED(data_only);
    return _commit(handle) == 0;
#else
    int result;
    do {
#ifdef Q_OS_LINUX
        result = data_only ? ::fdatasync(handle) : ::fsync(handle);
#else
        Q_UNUSED(data_only);
        result = ::fsync(handle);
#endif
    } while (result != 0 && errno == EINTR);
    return result == 0;
#endif
}

SyncCall sync_to_disk = SyncToDisk;

QString SystemReason(int error_number)
{
    return qt_error_string(error_number);
}

namespace {

// Writes all of `bytes` at the handle's place; false, with errno set, when the system stops it. Qt's own write, when
// it stops part of the way (a full disk after some of the bytes), reports no error at all, so the game writes to the
// handle itself and keeps the system's reason.
bool WriteAll(int handle, QByteArrayView bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t wrote = ::write(handle, bytes.data() + written, size_t(bytes.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        written += wrote;
    }
    return true;
}

// A file marked read-only is the player's to keep, even where the folder would let us replace it.
bool IsReadOnly(const QString &path, QString *error)
{
    const QFileInfo existing(path);
    constexpr auto write_bits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!existing.exists() || (existing.permissions() & write_bits))
        return false;
    *error = QStringLiteral("The file %1 is read-only.").arg(path);
    return true;
}

} // namespace

bool ReadWholeFile(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    // Straight into the caller's memory; a file that grows while it is read is read to its new end.
    bytes->resize(file.size());
    qsizetype got = 0;
    for (;;) {
        if (got == bytes->size())
            bytes->resize(got + qMax<qsizetype>(4096, got / 2));
        const qint64 read = file.read(bytes->data() + got, bytes->size() - got);
        if (read < 0) {
            *error = file.errorString();
            return false;
        }
        if (read == 0)
            break;
        got += read;
    }
    bytes->resize(got);
    return true;
}

// ---- Writing ----

namespace {

// The permissions of a file the game makes: what the process's file-creation mask leaves of read and write for all,
// as for any new file. The mask is read once, before the game starts a thread of its own.
mode_t NewFileMode()
{
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }();
    return mode;
}

// The file a path ends at: links are followed, as a link the player made is theirs to keep, and the file it names is
// the one to replace.
QString FinalPath(QString path)
{
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo link(path);
        if (!link.isSymLink())
            break;
        path = link.symLinkTarget();
    }
    return path;
}

} // namespace

QString TemporaryNameFor(const QString &file_name)
{
    // A long name is shortened, so that the temporary's name fits where the file's does.
    const QString ending = temporary_mark + QStringLiteral("XXXXXX");
    QString stem = file_name;
    while (!stem.isEmpty() && QFile::encodeName(u'.' + stem + ending).size() > longest_file_name)
        stem.chop(1);
    return u'.' + stem + ending;
}

bool IsGamesTemporary(const QString &file_name)
{
    static const QRegularExpression temporary(QStringLiteral("^\\..+") + QRegularExpression::escape(temporary_mark)
                                              + QStringLiteral("[A-Za-z0-9]{6}$"));
    return temporary.match(file_name).hasMatch();
}

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (IsReadOnly(path, error))
        return false;
    // QSaveFile names its temporary "<file>.XXXXXX", which a player's own "Player.txt.backup" matches too, so that
    // no start could tell a killed save's temporary from a player's file. The game's own temporary is hidden and
    // marked as the game's; it is made, synced and renamed over the file as QSaveFile does.
    const QString target = FinalPath(path);
    const QFileInfo old(target);
    struct stat old_facts {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old_facts) == 0;
    QTemporaryFile file(old.absolutePath() + u'/' + TemporaryNameFor(old.fileName()));
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    // The new content replaces the file only once every byte is known to be on the disk: a full disk shows at the
    // write or at the sync, and each is checked before the rename. Until then the temporary is removed on any
    // failure, and the file is as it was.
    if (::fchmod(file.handle(), replacing ? old_facts.st_mode & 07777 : NewFileMode()) != 0) {
        *error = SystemReason(errno);
        return false;
    }
    if (!WriteAll(file.handle(), bytes) || !sync_to_disk(file.handle(), false)) {
        *error = SystemReason(errno);
        return false;
    }
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = SystemReason(errno);
        return false;
    }
    file.setAutoRemove(false);  // it is the file now
    return true;
}

bool AppendToFile(const QString &path, QByteArrayView bytes, QString *error)
{
    if (IsReadOnly(path, error))
        return false;
    const bool made = !QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    // A full disk shows at the write (perhaps after part of the bytes) or at the sync; either way the file goes
    // back to its old end, so that no part of a line is left in it.
    const qint64 old_size = file.size();
    if (file.seek(old_size) && WriteAll(file.handle(), bytes) && sync_to_disk(file.handle(), true))
        return true;
    *error = SystemReason(errno);
    file.resize(old_size);
    sync_to_disk(file.handle(), false);
    file.close();
    if (made)
        QFile::remove(path);
    return false;
}

} // namespace tessaloop
