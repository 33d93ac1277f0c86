// Reading, writing and adding to the player's files, each checked until the bytes are on the disk.
#include "files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>

namespace tessaloop {

namespace {

// Waits until the file's bytes are on the disk; false when the system says they cannot be. `data_only` leaves out
// what reading the bytes back does not need (the times of the file).
bool SyncToDisk(int handle, bool data_only = false)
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

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (IsReadOnly(path, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The new content replaces the file only once every byte is known to be on the disk: a full disk shows at the
    // write, at the flush of the toolkit's buffer, or at the sync, and each is checked before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!SyncToDisk(file.handle())) {
        *error = qt_error_string(errno);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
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
    if (file.seek(old_size) && file.write(bytes.data(), bytes.size()) == bytes.size()) {
        if (SyncToDisk(file.handle(), true))
            return true;
        *error = qt_error_string(errno);
    } else {
        *error = file.errorString();
    }
    file.resize(old_size);
    SyncToDisk(file.handle());
    file.close();
    if (made)
        QFile::remove(path);
    return false;
}

} // namespace tessaloop
