// SPDX-License-Identifier: GPL-3.0-or-later
// PutFileAway: the desktop's trash first, then a kept name in the data folder.
#include "trash.h"

#include "files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaloop {

namespace {

constexpr int trash_names_tried = 1000;  // names for one file in the trash: "Ann.txt", "Ann.txt.2" ...
constexpr int kept_names_tried = 100;    // names kept in the data folder in one second

// ---- The home trash ----

bool IsFolder(const QByteArray &path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A folder of the trash, made when missing, as the desktop's own trash is (for its user alone).
bool MakeTrashFolder(const QByteArray &path)
{
    return (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) && IsFolder(path);
}

// The file's record in the trash: where it came from (its bytes, escaped as in a URL) and when it was deleted.
QByteArray TrashInfo(const QByteArray &path)
{
    return "[Trash Info]\nPath=" + path.toPercentEncoding("/") + "\nDeletionDate="
           + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n';
}

// Moves the file into the desktop's home trash, $XDG_DATA_HOME/Trash, laid out as every freedesktop.org desktop
// lays it out: the record in Trash/info is made first, under a name no other file there has, then the file goes to
// Trash/files under that name. The empty path when the trash cannot take it: it cannot be made or written, or it
// lies on another file system. QFile::moveToTrash of Qt 6.4 does the same, but where the record cannot be made
// (Trash/info read-only, another user's, or a plain file) it tries new names for ever, and where the trash cannot be
// made it takes the current folder for one; every failure here ends the move at once.
QString MoveToHomeTrash(const QString &path)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data_home.isEmpty())
        return {};
    const QByteArray trash = EncodeName(data_home) + "/Trash", files = trash + "/files", info = trash + "/info";
    if (!IsFolder(EncodeName(data_home)) || !MakeTrashFolder(trash) || !MakeTrashFolder(files)
        || !MakeTrashFolder(info))
        return {};
    const QByteArray source = EncodeName(QDir(path).absolutePath());
    const QByteArray name = source.mid(source.lastIndexOf('/') + 1);
    for (int n = 1; n <= trash_names_tried; ++n) {
        const QByteArray trashed = n == 1 ? name : name + '.' + QByteArray::number(n);
        const QByteArray record = info + '/' + trashed + ".trashinfo";
        const int handle = ::open(record.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (handle < 0) {
            if (errno == EEXIST)
                continue;  // a file of that name was trashed before
            return {};
        }
        const QByteArray text = TrashInfo(source);
        const bool recorded = ::write(handle, text.constData(), size_t(text.size())) == text.size();
        ::close(handle);
        struct stat status {};
        const QByteArray target = files + '/' + trashed;
        const bool name_free = ::lstat(target.constData(), &status) != 0 && errno == ENOENT;
        if (recorded && name_free && ::rename(source.constData(), target.constData()) == 0)
            return DecodeName(target);
        ::unlink(record.constData());
        if (!name_free)
            continue;  // a file without its record: never replaced
        return {};
    }
#else
    QString trashed;
    if (QFile::moveToTrash(path, &trashed))
        return trashed;
#endif
    return {};
}

// ---- A name kept in the data folder ----

// Renames the file beside itself to "<file>.deleted-<date>-<time>", which does not end in ".txt". The empty path
// when it cannot be renamed.
QString KeepBesideItself(const QString &path)
{
    const QByteArray kept = EncodeName(path) + ".deleted-"
                            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toUtf8();
    for (int n = 1; n <= kept_names_tried; ++n) {
        const QByteArray candidate = n == 1 ? kept : kept + '-' + QByteArray::number(n);
        struct stat status {};
        if (::lstat(candidate.constData(), &status) == 0)
            continue;
        // The caller holds the data folder's lock: no other copy of the game takes the name meanwhile.
        if (::rename(EncodeName(path).constData(), candidate.constData()) != 0)
            return {};
        return DecodeName(candidate);
    }
    return {};
}

} // namespace

PutAway PutFileAway(const QString &path)
{
    PutAway away;
    if (!FileExists(path))
        return away;
    if (!LeadsOutside(path, false).isEmpty())
        return {PutAway::Place::Unmoved, path};  // it lies in a folder elsewhere, which is not the game's to change
    if (const QString trashed = MoveToHomeTrash(path); !trashed.isEmpty())
        return {PutAway::Place::Trash, trashed};
    if (const QString kept = KeepBesideItself(path); !kept.isEmpty())
        return {PutAway::Place::DataFolder, kept};
    return {PutAway::Place::Unmoved, path};
}

} // namespace tessaloop
