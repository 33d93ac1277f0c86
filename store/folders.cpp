// SPDX-License-Identifier: GPL-3.0-or-later
// The data and resource folders, CopyIfNewer and the storage start-up.
#include "folders.h"

#include <QCoreApplication>

#include "folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct FoldersWords {
    Q_DECLARE_TR_FUNCTIONS(Folders)
};
} // namespace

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

namespace {

// A name whose plain file would leave the data folder or be one of the game's own files.
bool UnsafeAsFileName(const QString &name)
{
    return name.contains(u'/') || name.contains(QChar(0)) || IsGamesOwnFileName(name + QStringLiteral(".txt"));
}

int UpperHexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Undoes the escaping of a file name once; false when a "%" does not begin two upper-case hexadecimal digits.
bool Unescape(QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            plain += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? UpperHexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? UpperHexDigit(text[i + 2]) : -1;
        if (low < 0)
            return false;
        plain += QChar(high * 16 + low);
        i += 2;
    }
    text = plain;
    return true;
}

// An unsafe name is escaped; so is a name that reads as the escaped form of an escaped name, so that the two
// cannot meet in one file. A name longer than any file name can be has no file either way and is not unescaped.
bool NeedsEscaping(QString name)
{
    for (;;) {
        if (UnsafeAsFileName(name))
            return true;
        if (!name.contains(u'%') || name.size() > longest_file_name || !Unescape(name))
            return false;
    }
}

} // namespace

bool IsGamesOwnFileName(const QString &file_name)
{
    return file_name == players_file_name || file_name == default_player_file_name;
}

QString SolutionsFileNameFor(const QString &player_name)
{
    if (!NeedsEscaping(player_name))
        return player_name + QStringLiteral(".txt");
    const bool games_own = IsGamesOwnFileName(player_name + QStringLiteral(".txt"));
    QString safe;
    for (qsizetype i = 0; i < player_name.size(); ++i) {
        const QChar c = player_name[i];
        if (c == u'%' || c == u'/' || c == QChar(0) || (games_own && i == 0))
            safe += u'%' + QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper();
        else
            safe += c;
    }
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
    // Only a plain file is copied, and only over a plain file: a pipe in either place is never waited on.
    const FileFacts from = FactsAbout(source), to = FactsAbout(target);
    if (!from.plain || (to.exists && !to.plain))
        return;
    if (to.exists && CompareModificationTimes(from.modified, to.modified) != Age::Newer)
        return;
    QByteArray bytes;
    QString ignored;
    if (!ReadWholeFile(source, &bytes, &ignored, longest_player_file))
        return;
    WriteWholeFile(target, bytes, &ignored);  // a new file, so it carries the time of copying
}

void RemoveStaleTemporaries(const QString &data_dir)
{
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-stale_temporary_seconds);
    for (const QString &folder : {data_dir, QDir(data_dir).filePath(board_folder_name)}) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo &file : files)
            if (IsGamesTemporary(file.fileName()) && file.lastModified() < stale
                && LeadsOutside(file.filePath(), false).isEmpty())  // a folder of boards elsewhere is left alone
                QFile::remove(file.filePath());
    }
}

Storage StartStorage(const QString &executable_path, const QString &home, LineList &players_lines)
{
    Storage storage;
    storage.resources_dir = ResourcesDirFor(executable_path);
    storage.data_dir = DataDirFor(HomeFolderFor(home));
    storage.solutions_file_name = default_player_file_name;
    storage.solutions_file_path = storage.data_dir + default_player_file_name;
    QDir().mkpath(storage.data_dir);
    if (!QFileInfo(storage.data_dir).isDir()) {
        storage.problem =
            FoldersWords::tr("Error: cannot create the folder for players and saved solutions:\n%1\nSolutions will not be saved.")
                .arg(storage.data_dir);
        return storage;
    }
    storage.players_file_path = storage.data_dir + players_file_name;
    KeepWritesIn(storage.data_dir);

    // Another copy of the game may be starting or saving too: the files are made and copied under the lock.
    const FolderLock lock(storage.data_dir);
    if (!lock.held()) {
        storage.problem =
            FoldersWords::tr("Error: the players list and the saved solutions cannot be changed now:\n%1").arg(lock.problem());
        return storage;
    }
    RemoveStaleTemporaries(storage.data_dir);
    CopyIfNewer(storage.resources_dir + players_file_name, storage.players_file_path);
    const FileFacts players_file = FactsAbout(storage.players_file_path);
    // A missing list is created holding "0"; so is a list that holds no line at all.
    if (!players_file.exists || (players_file.plain && players_file.size == 0)) {
        players_lines.lines = {QStringLiteral("0")};
        if (!players_lines.Save(storage.players_file_path, &storage.problem))
            storage.problem = FoldersWords::tr("Error: cannot write the players list:\n%1\n%2")
                                  .arg(storage.players_file_path, storage.problem);
    }
    // A list the game cannot read (a pipe, or megabytes of something else) is left as it is, and said so.
    QString reason;
    if (FileExists(storage.players_file_path) && !players_lines.Load(storage.players_file_path, &reason)
        && storage.problem.isEmpty())
        storage.problem =
            FoldersWords::tr("Error: the players list cannot be read:\n%1\n%2\nOnly the default player can play now.")
                .arg(storage.players_file_path, reason);
    CopyIfNewer(storage.resources_dir + default_player_file_name, storage.solutions_file_path);
    QString reason_not_made;
    if (!FileExists(storage.solutions_file_path) && !MakeEmptyFile(storage.solutions_file_path, &reason_not_made)
        && storage.problem.isEmpty())
        storage.problem = FoldersWords::tr("Error: cannot create the file of saved solutions:\n%1\n%2")
                              .arg(storage.solutions_file_path, reason_not_made);
    return storage;
}

} // namespace tessaloop
