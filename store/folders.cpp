// The data and resource folders, CopyIfNewer and the storage start-up.
#include "folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaloop {

QString ResourcesDirFor(const QString &executable_path)
{
    QString folder = executable_path.left(executable_path.lastIndexOf(u'/') + 1);
    folder.chop(1);
    return folder.left(folder.lastIndexOf(u'/') + 1) + QStringLiteral("Resources/");
}

QString HomeFolderFor(const QString &home)
{
    QString folder = home.isEmpty() ? QDir::tempPath() : home;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString DataDirFor(const QString &home_folder)
{
    return home_folder + QStringLiteral("Library/Application Support/Fenwarra/Tessaloop/");
}

QString SolutionsFileNameFor(const QString &player_name)
{
    if (!player_name.contains(u'/') && !player_name.contains(QChar(0)))
        return player_name + QStringLiteral(".txt");
    QString safe = player_name;
    safe.replace(u'%', QStringLiteral("%25")).replace(u'/', QStringLiteral("%2F")).replace(QChar(0), QStringLiteral("%00"));
    return safe + QStringLiteral(".txt");
}

Age CompareModificationTimes(const QDateTime &source, const QDateTime &target)
{
    const QDateTime s = source.toLocalTime(), t = target.toLocalTime();
    if (s.date() != t.date())
        return s.date() > t.date() ? Age::Newer : Age::Older;
    const int difference = t.time().msecsTo(s.time());  // source minus target
    if (std::abs(difference) <= 1)
        return Age::Equal;
    return difference < 0 ? Age::Older : Age::Newer;
}

void CopyIfNewer(const QString &source, const QString &target)
{
    const QFileInfo from(source), to(target);
    const bool both = from.exists() && to.exists();
    const Age age = both ? CompareModificationTimes(from.lastModified(), to.lastModified()) : Age::Equal;
    if (to.exists() && age != Age::Newer)
        return;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    QString ignored;
    WriteWholeFile(target, bytes, &ignored);  // a new file, so it carries the time of copying
}

Storage StartStorage(const QString &executable_path, const QString &home, LineList &players_lines)
{
    Storage storage;
    storage.resources_dir = ResourcesDirFor(executable_path);
    storage.data_dir = DataDirFor(HomeFolderFor(home));
    QDir().mkpath(storage.data_dir);
    if (!QFileInfo(storage.data_dir).isDir()) {
        storage.problem = QStringLiteral("Error: cannot create the folder for players and saved solutions:\n")
                          + storage.data_dir + QStringLiteral("\nSolutions will not be saved.");
    } else {
        storage.players_file_path = storage.data_dir + players_file_name;
        CopyIfNewer(storage.resources_dir + players_file_name, storage.players_file_path);
        const QFileInfo players_file(storage.players_file_path);
        // A missing list is created holding "0"; so is a list that holds no line at all.
        if (!players_file.exists() || (players_file.isFile() && players_file.size() == 0)) {
            players_lines.lines = {QStringLiteral("0")};
            if (!players_lines.Save(storage.players_file_path, &storage.problem))
                storage.problem = QStringLiteral("Error: cannot write the players list:\n")
                                  + storage.players_file_path + u'\n' + storage.problem;
        }
    }
    storage.solutions_file_name = default_player_file_name;
    storage.solutions_file_path = storage.data_dir + default_player_file_name;
    if (!storage.players_file_path.isEmpty()) {
        CopyIfNewer(storage.resources_dir + default_player_file_name, storage.solutions_file_path);
        if (!QFileInfo::exists(storage.solutions_file_path)) {
            QFile empty(storage.solutions_file_path);
            if (!empty.open(QIODevice::WriteOnly) && storage.problem.isEmpty())
                storage.problem = QStringLiteral("Error: cannot create the file of saved solutions:\n")
                                  + storage.solutions_file_path + u'\n' + empty.errorString();
        }
    }
    return storage;
}

} // namespace tessaloop
