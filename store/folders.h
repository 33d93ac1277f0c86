// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files: the resource folder beside the executable, the data folder under the home
// folder, copying shipped files in, and the file name of each player's saved solutions.
#pragma once

#include "line_list.h"

#include <QDateTime>
#include <QString>

namespace tessaloop {

inline const QString players_file_name = QStringLiteral("puzzle_game_players.txt");
inline const QString default_player_file_name = QStringLiteral("Player.txt");
inline const QString lock_file_name = QStringLiteral(".puzzle_game.lock");  // not ".txt": no player's file
inline const QString board_folder_name = QStringLiteral(".boards");  // the kept boards (board_file.h), in a folder
                                                                     // no player's name reaches
inline constexpr int stale_temporary_seconds = 60;  // a save's temporary this old belongs to no running copy

// The executable's folder's parent, then "Resources/".
QString ResourcesDirFor(const QString &executable_path);
// HOME with a "/" appended when missing, or the system's temporary folder when HOME is empty.
QString HomeFolderFor(const QString &home);
// The home folder, then "Library/Application Support/Fenwarra/Tessaloop/".
QString DataDirFor(const QString &home_folder);

// The file name of a player's saved solutions: the name followed by ".txt", and no two names share a file.
// A name that could lead out of the data folder (it holds "/" or a NUL character) has those characters and "%"
// written as %2F, %00 and %25, so its file stays inside the folder; a name whose file would be one of the game's
// own ("Player", "puzzle_game_players") has its first letter written so too (%50layer.txt), and so has a name that
// reads as such an escaped name. Every other name is used exactly as stored.
QString SolutionsFileNameFor(const QString &player_name);

// The most bytes a named player's file name holds before its ".txt": every file the game makes for the player fits
// a file name's room, the longest being their journal once kept aside or put away beside itself, which adds
// ".journal" and ".damaged-yyyyMMdd-HHmmss" and a number up to "-100" (or ".deleted-…" as long).
inline constexpr int longest_file_ending = 8 + 24 + 4;
inline constexpr int longest_name_bytes = longest_file_name - longest_file_ending;  // 219

// The players list and the default player's file: no named player's file may be one of them.
bool IsGamesOwnFileName(const QString &file_name);

// The day-then-time comparison of two modification times; within one millisecond counts as equal.
enum class Age { Older, Equal, Newer };
Age CompareModificationTimes(const QDateTime &source, const QDateTime &target);

// Copies a shipped file over the player's when the player has none or the shipped one is newer. The copy
// gets the time of copying. A missing or unreadable source, one longer than longest_player_file, or a failed copy,
// changes nothing.
void CopyIfNewer(const QString &source, const QString &target);

// Removes what killed saves left in the data folder and in its folder of kept boards: the temporaries of the game's
// own writes (".Player.txt.tessaloop-" and six letters or digits), once they are older than a minute, so that a
// running copy's stays. Nothing else is ever removed.
void RemoveStaleTemporaries(const QString &data_dir);

// Everything the storage start-up decides, for the rest of the run.
struct Storage {
    QString resources_dir;
    QString data_dir;
    QString players_file_path;    // empty when the data folder could not be made
    QString solutions_file_name;  // follows the selected player
    QString solutions_file_path;
    QString problem;              // what went wrong at start-up, for one clear message; empty when all is well
};

// Folders, removal of stale temporaries, copying of shipped files, creation of a missing players list ("0") and
// of an empty "Player.txt", under the data folder's lock. An empty players list is repaired to "0"; one that cannot
// be read (a pipe in its place, or far longer than a players list) is left as it is, and `problem` says why.
Storage StartStorage(const QString &executable_path, const QString &home, LineList &players_lines);

} // namespace tessaloop
