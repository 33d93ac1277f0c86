// SPDX-License-Identifier: GPL-3.0-or-later
// The players list: filling the selector, the solutions-file rule, and adding, deleting and choosing players, each
// change made to the list as the file holds it at that moment.
#include "players.h"

#include <QCoreApplication>

#include "board_file.h"
#include "folder_lock.h"
#include "game_text.h"
#include "journal.h"
#include "trash.h"

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct PlayersWords {
    Q_DECLARE_TR_FUNCTIONS(Players)
};
} // namespace

void ApplySolutionsFileRule(Storage &storage, const LineList &players_lines, int entry)
{
    const int line = entry - first_player_entry;
    storage.solutions_file_name = line >= 1 && line < players_lines.lines.size()
                                      ? SolutionsFileNameFor(players_lines.lines[line])
                                      : default_player_file_name;
    storage.solutions_file_path = storage.data_dir + storage.solutions_file_name;
}

QStringList FixedEntries()
{
    return {PlayersWords::tr("Add new player"), PlayersWords::tr("Delete player"), default_player_entry};
}

QStringList SelectorEntries(const LineList &players_lines)
{
    QStringList entries = FixedEntries();
    for (qsizetype k = 1; k < players_lines.lines.size(); ++k)
        entries << DisplayName(players_lines.lines[k]);
    return entries;
}

PlayerSelector FillPlayerSelector(Storage &storage, LineList &players_lines)
{
    PlayerSelector selector;
    QString error;
    if (storage.players_file_path.isEmpty() || !players_lines.Load(storage.players_file_path, &error)
        || players_lines.lines.isEmpty())
        return selector;

    selector.entries = SelectorEntries(players_lines);
    {
        const FolderLock lock(storage.data_dir);  // without it, no shipped file is copied in this time
        for (qsizetype k = 1; k < players_lines.lines.size() && lock.held(); ++k) {
            const QString file_name = SolutionsFileNameFor(players_lines.lines[k]);
            CopyIfNewer(storage.resources_dir + file_name, storage.data_dir + file_name);
        }
    }
    bool number = false;
    const int selection = players_lines.lines[0].trimmed().toInt(&number);
    const int entry = (number ? selection : 0) + first_player_entry;
    selector.selected = entry < selector.entries.size() && entry >= first_player_entry ? entry : first_player_entry;
    ApplySolutionsFileRule(storage, players_lines, selector.selected);
    selector.solutions_file_missing = !FileExists(storage.solutions_file_path);
    return selector;
}

namespace {

// A change of the players list: while it lives the data folder is locked, and `list` holds the list as the file
// has it now (a missing file is an empty list). When ready() is false, nothing may be written and error() says why.
class ListChange {
public:
    explicit ListChange(const Storage &storage) : storage_(storage), lock_(storage.data_dir)
    {
        if (storage.players_file_path.isEmpty())
            NotSaved(PlayersWords::tr("The folder for players and saved solutions is not available."));
        else if (!lock_.held())
            NotSaved(lock_.problem());
        else if (FileExists(storage.players_file_path) && !list.Load(storage.players_file_path, &reason_))
            error_ = PlayersWords::tr("The players list could not be read:\n%1\n%2").arg(storage.players_file_path, reason_);
    }
    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // Writes `list` back; false, with the reason in error(), when it could not be.
    bool Write()
    {
        if (list.Save(storage_.players_file_path, &reason_))
            return true;
        NotSaved(reason_);
        return false;
    }

    LineList list;

private:
    void NotSaved(const QString &reason)
    {
        error_ = PlayersWords::tr("The players list could not be saved:\n%1\n%2").arg(storage_.players_file_path, reason);
    }
    const Storage &storage_;
    FolderLock lock_;
    QString reason_, error_;
};

// A new player's file: an existing file is taken over as it is, a missing one is made empty. False, with the
// reason, when neither can be.
bool MakePlayersFile(const QString &path, bool *created, QString *reason)
{
    *reason = LeadsOutside(path);  // a link to a file elsewhere would never take a save
    if (!reason->isEmpty())
        return false;
    const FileFacts existing = FactsAbout(path);
    if (existing.plain)
        return true;
    if (existing.exists) {
        *reason = PlayersWords::tr("Something other than a file is in its place.");
        return false;
    }
    *created = MakeEmptyFile(path, reason);
    return *created;
}

PlayerEdit Refusal(const QString &message)
{
    return {PlayerEdit::Outcome::Refused, message};
}

PlayerEdit Failure(const QString &message)
{
    return {PlayerEdit::Outcome::Failed, message};
}

} // namespace

PlayerEdit AddPlayer(Storage &storage, LineList &players_lines, const QString &name)
{
    // A name must make one line of the list and a file name inside the data folder.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\n') || name.contains(u'\r') || name.contains(QChar(0)))
        return {};
    if (IsGamesOwnFileName(name + QStringLiteral(".txt")))
        return Refusal(PlayersWords::tr("Player name %1 is reserved by the game.\nPlease choose another name.").arg(name));
    const QString file_name = SolutionsFileNameFor(name);
    if (EncodeName(file_name).size() - QStringLiteral(".txt").size() > longest_name_bytes)
        return Refusal(PlayersWords::tr("Player name %1 is too long.\nA name may be up to %2 plain letters, digits or "
                                        "spaces long; other characters count as two to four.\nPlease choose a shorter "
                                        "name.")
                           .arg(name, TextLocale().toString(longest_name_bytes)));

    ListChange change(storage);
    if (!change.ready())
        return Failure(change.error());
    LineList &list = change.list;
    if (list.lines.mid(1).contains(name))
        return Refusal(PlayersWords::tr("Player with %1 name already exists.\nPlease choose another name or delete old %1 player.")
                           .arg(name));
    const QString file_path = storage.data_dir + file_name;
    bool created = false;
    QString reason;
    if (!MakePlayersFile(file_path, &created, &reason))
        return Refusal(PlayersWords::tr("The file for player %1 cannot be made:\n%2\n%3").arg(name, file_path, reason));
    if (list.lines.isEmpty())
        list.lines << QStringLiteral("0");  // a list without a selection line gets one
    list.lines << name;
    list.lines[0] = QString::number(list.lines.size() - 1);
    if (!change.Write()) {
        if (created)
            RemoveMadeFile(file_path);
        return Failure(change.error());
    }
    players_lines = list;
    ApplySolutionsFileRule(storage, players_lines, first_player_entry + int(players_lines.lines.size()) - 1);
    return {PlayerEdit::Outcome::Done, QString()};
}

PlayerEdit DeletePlayer(Storage &storage, LineList &players_lines, const QString &name)
{
    const PlayerEdit not_found = Refusal(PlayersWords::tr("Unable to delete player with name %1.\n%1 was not found.\n"
                                                        "Hint: please write the name case-sensitive.")
                                             .arg(name));
    if (storage.players_file_path.isEmpty())
        return not_found;  // no folder, so no players
    ListChange change(storage);
    if (!change.ready())
        return Failure(change.error());
    LineList &list = change.list;
    const qsizetype line = list.lines.indexOf(name, 1);
    if (line < 1)
        return not_found;
    list.lines.removeAt(line);
    list.lines[0] = QStringLiteral("0");
    if (!change.Write())
        return Failure(change.error());
    players_lines = list;

    storage.solutions_file_name = SolutionsFileNameFor(name);
    storage.solutions_file_path = storage.data_dir + storage.solutions_file_name;
    const PutAway away = PutFileAway(storage.solutions_file_path);
    // The board the player left in play and their journal of solves go the same way; where they cannot, the delete
    // is done all the same.
    const PutAway board_away = PutFileAway(BoardFilePath(storage.data_dir, storage.solutions_file_name));
    const PutAway journal_away = PutFileAway(JournalPath(storage.data_dir, storage.solutions_file_name));
    PlayerEdit edit{PlayerEdit::Outcome::Done, PlayersWords::tr("Player %1 deleted.").arg(name)};
    // Where a file is not in the trash, the message says where it is.
    const auto say = [&](const PutAway &put, const QString &kept_in, const QString &stays_in) {
        if (put.place == PutAway::Place::DataFolder)
            edit.message += u'\n' + kept_in.arg(put.path);
        else if (put.place == PutAway::Place::Unmoved)
            edit.message += u'\n' + stays_in.arg(put.path);
    };
    say(away, PlayersWords::tr("The player's saved solutions are kept in %1"),
        PlayersWords::tr("The player's saved solutions stay in %1"));
    say(board_away, PlayersWords::tr("The player's board in play is kept in %1"),
        PlayersWords::tr("The player's board in play stays in %1"));
    say(journal_away, PlayersWords::tr("The player's journal of solves is kept in %1"),
        PlayersWords::tr("The player's journal of solves stays in %1"));
    return edit;
}

bool RememberSelection(Storage &storage, LineList &players_lines, int entry, QString *error)
{
    const int line = entry - first_player_entry;
    const bool named = line >= 1 && line < players_lines.lines.size();
    ListChange change(storage);
    if (!change.ready()) {
        *error = change.error();
        return false;
    }
    // The chosen player is looked for by name in the list as it is now: another copy of the game may have added
    // or deleted players since this one read it. A player deleted meanwhile has nothing to remember.
    LineList &list = change.list;
    qsizetype number = 0;
    if (named) {
        const QString &name = players_lines.lines[line];
        number = line < list.lines.size() && list.lines[line] == name ? line : list.lines.indexOf(name, 1);
        if (number < 1)
            return true;
    }
    if (list.lines.isEmpty())
        list.lines << QString();
    if (list.lines[0] == QString::number(number))
        return true;
    list.lines[0] = QString::number(number);
    if (!change.Write()) {
        *error = change.error();
        return false;
    }
    return true;
}

} // namespace tessaloop
