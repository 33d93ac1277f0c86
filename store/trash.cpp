// PutFileAway: the trash first, then a kept name in the data folder.
#include "trash.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaloop {

namespace {

// Whether QFile::moveToTrash has a trash to move into. On a freedesktop.org desktop the last trash Qt tries is
// the home trash, $XDG_DATA_HOME/Trash; where that cannot be made, Qt 6.4 takes the current folder for the trash
// and moves the file there, so the game looks first.
bool TrashCanTakeFiles()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data_home.isEmpty())
        return false;
    const QFileInfo trash(data_home + QStringLiteral("/Trash")), folder(data_home);
    return trash.isDir() || (!trash.exists() && folder.isDir() && folder.isWritable());
#else
    return true;
#endif
}

} // namespace

PutAway PutFileAway(const QString &path)
{
    PutAway away;
    if (!QFileInfo::exists(path))
        return away;
    QString trashed;
    if (TrashCanTakeFiles() && QFile::moveToTrash(path, &trashed)) {
        away.place = PutAway::Place::Trash;
        away.path = trashed;
        return away;
    }
    const QString kept = path + QStringLiteral(".deleted-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = n == 1 ? kept : kept + u'-' + QString::number(n);
        if (QFileInfo::exists(candidate))
            continue;
        if (QFile::rename(path, candidate)) {
            away.place = PutAway::Place::DataFolder;
            away.path = candidate;
            return away;
        }
        break;
    }
    away.place = PutAway::Place::Unmoved;
    away.path = path;
    return away;
}

} // namespace tessaloop
