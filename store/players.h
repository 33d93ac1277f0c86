// SPDX-License-Identifier: GPL-3.0-or-later
// The players list: which entries the player selector shows and which player's file is in use.
#pragma once

#include "folders.h"

#include <QStringList>

namespace tessaloop {

// The built-in player's name: a name, the same in every language.
inline const QString default_player_entry = QStringLiteral("Player");
inline constexpr int first_player_entry = 2;  // the default player; named players follow in file order

// The selector's three fixed entries: adding a player, deleting one, and the default player, in the player's
// language.
QStringList FixedEntries();

struct PlayerSelector {
    QStringList entries = FixedEntries();
    int selected = first_player_entry;
    bool solutions_file_missing = false;  // the selected player's file is not in the data folder
};

// The selector's entries for a players list: the three fixed ones, then the named players in file order, as
// DisplayName shows them.
QStringList SelectorEntries(const LineList &players_lines);

// Reloads players_lines from the players list file, copies each named player's shipped file in when newer,
// selects the stored player and applies the solutions-file rule. A list that cannot be read, or holds no line,
// leaves the three fixed entries with the default player selected. A selection number that names no player
// selects the default player.
PlayerSelector FillPlayerSelector(Storage &storage, LineList &players_lines);

// The solutions-file rule: entry 2 or below is the default player's "Player.txt", entry e above it the
// player named on line e - 2 of the list.
void ApplySolutionsFileRule(Storage &storage, const LineList &players_lines, int entry);

// Adding, deleting and choosing a player each change the players list as the file holds it at that moment, under
// the data folder's lock, so that a change made meanwhile by another copy of the game is kept. A list that is
// there but cannot be read is never written. After an add or a delete, players_lines is that list.

// Adding a player: the name is appended to the list and selected, and gets an empty file unless one is there.
// Empty names and names holding "/", a line break or NUL are ignored; an exact (case-sensitive) duplicate, a
// name whose file would be one of the game's own, a name longer than longest_name_bytes (whose files could not all
// be made), and a name whose file cannot be made (refused by the file system, or a link leading out of the data
// folder) are refused, and nothing is written.
struct PlayerEdit {
    enum class Outcome { Ignored, Refused, Done, Failed };
    Outcome outcome = Outcome::Ignored;
    QString message;  // the message to show: refusal, "Player Bob deleted.", or what could not be written
};
PlayerEdit AddPlayer(Storage &storage, LineList &players_lines, const QString &name);

// Deleting the first player of that exact name: the line goes, the default player is selected, and the
// player's file, kept board (board_file.h) and journal (journal.h), where there are, go to the trash (PutFileAway);
// the message says where each went when not there. A board or journal that cannot be put away fails nothing. A
// failed write of the list changes nothing.
PlayerEdit DeletePlayer(Storage &storage, LineList &players_lines, const QString &name);

// Remembers the chosen entry on the selection line of the list as it is now, where the chosen player is found by
// name; a player deleted meanwhile by another copy leaves the file as it is. players_lines keeps its names (the
// selector's entries); on a failed read or write the file stays as it was.
bool RememberSelection(Storage &storage, LineList &players_lines, int entry, QString *error);

} // namespace tessaloop
