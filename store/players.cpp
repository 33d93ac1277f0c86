// The players list: filling the selector and the solutions-file rule.
#include "players.h"

#include "trash.h"

#include <QFile>
#include <QFileInfo>

namespace tessaloop {

void ApplySolutionsFileRule(Storage &storage, const LineList &players_lines, int entry)
{
    const int line = entry - first_player_entry;
    storage.solutions_file_name = line >= 1 && line < players_lines.lines.size()
                                      ? SolutionsFileNameFor(players_lines.lines[line])
                                      : default_player_file_name;
    storage.solutions_file_path = storage.data_dir + storage.solutions_file_name;
}

PlayerSelector FillPlayerSelector(Storage &storage, LineList &players_lines)
{
    PlayerSelector selector;
    QString error;
    if (storage.players_file_path.isEmpty() || !players_lines.Load(storage.players_file_path, &error)
        || players_lines.lines.isEmpty())
        return selector;

    for (qsizetype k = 1; k < players_lines.lines.size(); ++k) {
        const QString &name = players_lines.lines[k];
        selector.entries << name;
        const QString file_name = SolutionsFileNameFor(name);
        CopyIfNewer(storage.resources_dir + file_name, storage.data_dir + file_name);
    }
    bool number = false;
    const int selection = players_lines.lines[0].trimmed().toInt(&number);
    const int entry = (number ? selection : 0) + first_player_entry;
    selector.selected = entry < selector.entries.size() && entry >= first_player_entry ? entry : first_player_entry;
    ApplySolutionsFileRule(storage, players_lines, selector.selected);
    selector.solutions_file_missing = !QFileInfo::exists(storage.solutions_file_path);
    return selector;
}

namespace {

// Saves the list; on failure puts back what it held before and says why.
bool SaveOrRestore(const Storage &storage, LineList &players_lines, const LineList &before, QString *error)
{
    QString reason;
    if (storage.players_file_path.isEmpty())
        reason = QStringLiteral("The folder for players and saved solutions is not available.");
    else if (players_lines.Save(storage.players_file_path, &reason))
        return true;
    players_lines = before;
    *error = QStringLiteral("The players list could not be saved:\n%1\n%2").arg(storage.players_file_path, reason);
    return false;
}

// A new player's file: an existing file is taken over as it is, a missing one is made empty. False, with the
// reason, when neither can be.
bool MakePlayersFile(const QString &path, bool *created, QString *reason)
{
    const QFileInfo existing(path);
    if (existing.isFile())
        return true;
    if (existing.exists()) {
        *reason = QStringLiteral("Something other than a file is in its place.");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *reason = file.errorString();
        return false;
    }
    *created = true;
    return true;
}

} // namespace

PlayerEdit AddPlayer(Storage &storage, LineList &players_lines, const QString &name)
{
    PlayerEdit edit;
    // A name must make one line of the list and a file name inside the data folder.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\n') || name.contains(u'\r') || name.contains(QChar(0)))
        return edit;
    if (IsGamesOwnFileName(name + QStringLiteral(".txt"))) {
        edit.outcome = PlayerEdit::Outcome::Refused;
        edit.message = QStringLiteral("Player name %1 is reserved by the game.\nPlease choose another name.").arg(name);
        return edit;
    }
    if (players_lines.lines.mid(1).contains(name)) {
        edit.outcome = PlayerEdit::Outcome::Refused;
        edit.message = QStringLiteral("Player with %1 name already exists.\nPlease choose another name or delete old %1 player.")
                           .arg(name);
        return edit;
    }
    const QString file_name = SolutionsFileNameFor(name);
    if (QFile::encodeName(file_name).size() > longest_file_name) {
        edit.outcome = PlayerEdit::Outcome::Refused;
        edit.message = QStringLiteral("Player name %1 is too long.\nPlease choose a shorter name.").arg(name);
        return edit;
    }
    const QString file_path = storage.data_dir + file_name;
    bool created = false;
    QString reason;
    if (!storage.players_file_path.isEmpty() && !MakePlayersFile(file_path, &created, &reason)) {
        edit.outcome = PlayerEdit::Outcome::Refused;
        edit.message = QStringLiteral("The file for player %1 cannot be made:\n%2\n%3").arg(name, file_path, reason);
        return edit;
    }
    const LineList before = players_lines;
    if (players_lines.lines.isEmpty())
        players_lines.lines << QStringLiteral("0");  // a list without a selection line gets one
    players_lines.lines << name;
    players_lines.lines[0] = QString::number(players_lines.lines.size() - 1);
    if (!SaveOrRestore(storage, players_lines, before, &edit.message)) {
        if (created)
            QFile::remove(file_path);
        edit.outcome = PlayerEdit::Outcome::Failed;
        return edit;
    }
    ApplySolutionsFileRule(storage, players_lines, first_player_entry + int(players_lines.lines.size()) - 1);
    edit.outcome = PlayerEdit::Outcome::Done;
    return edit;
}

PlayerEdit DeletePlayer(Storage &storage, LineList &players_lines, const QString &name)
{
    PlayerEdit edit;
    const qsizetype line = players_lines.lines.indexOf(name, 1);
    if (line < 1) {
        edit.outcome = PlayerEdit::Outcome::Refused;
        edit.message = QStringLiteral("Unable to delete player with name %1.\n%1 was not found.\n"
                                      "Hint: please write the name case-sensitive.")
                           .arg(name);
        return edit;
    }
    const LineList before = players_lines;
    players_lines.lines.removeAt(line);
    players_lines.lines[0] = QStringLiteral("0");
    if (!SaveOrRestore(storage, players_lines, before, &edit.message)) {
        edit.outcome = PlayerEdit::Outcome::Failed;
        return edit;
    }
    storage.solutions_file_name = SolutionsFileNameFor(name);
    storage.solutions_file_path = storage.data_dir + storage.solutions_file_name;
    const PutAway away = PutFileAway(storage.solutions_file_path);
    edit.outcome = PlayerEdit::Outcome::Done;
    edit.message = QStringLiteral("Player %1 deleted.").arg(name);
    if (away.place == PutAway::Place::DataFolder)
        edit.message += QStringLiteral("\nThe player's saved solutions are kept in ") + away.path;
    else if (away.place == PutAway::Place::Unmoved)
        edit.message += QStringLiteral("\nThe player's saved solutions stay in ") + away.path;
    return edit;
}

bool RememberSelection(Storage &storage, LineList &players_lines, int entry, QString *error)
{
    const LineList before = players_lines;
    if (players_lines.lines.isEmpty())
        players_lines.lines << QString();
    players_lines.lines[0] = QString::number(entry - first_player_entry);
    return SaveOrRestore(storage, players_lines, before, error);
}

} // namespace tessaloop
