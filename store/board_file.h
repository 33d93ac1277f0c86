// SPDX-License-Identifier: GPL-3.0-or-later
// The kept board: the board in play and its history, in a small file that brings them back after a restart.
#pragma once

#include "game_text.h"
#include "journal.h"
#include "model/puzzle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tessaloop {

// ---- The board file ----
//
// A text file of lines, each ended by a line feed (no carriage return, no byte-order mark, no blank line, one
// space between words, numbers in plain decimal without a sign or leading zeros, an angle alone may be negative):
//
//   Tessaloop board 3                       the game's mark and the format's version
//   at 1 of 3                               the board in play (counted from 0) and how many boards follow
//   played 41 moves 192345 ms 4 hints       the moves, the active time and the hints since the board's first move
//   board "" current 0 slot 0 raised 0 pile 1 2 3 4 5 6 7 8 9 10 11 12 13
//   1 0 0 0 0 460                           13 piece lines, pieces 1 to 13 in order:
//   2 5 120 1 20 150                          piece, slot (0 = loose), angle, mirrored (0 or 1), place x y
//   ...
//   13 0 0 0 1200 660
//   board "2024-03-07   09:05" current 7 slot 12 raised 3 pile 2 4 ... 7
//   ...
//
// The moves, the time (in milliseconds while the window was active) and the hints (how many of the moves the hint
// played, 1 to the moves) are those counted toward the next solve, 0 before a board's first move. A play without
// hints is written as version 2, whose "played" line ends at "ms", so that a game that reads only versions 1 and 2
// still brings it back. A file of version 1 has no "played" line, and is read with all three at 0.
//
// Solves that could not be written yet (a full disk, a read-only folder) follow the "played" line in a file of
// version 4, which is written only while there are some (version 3 or 2 otherwise; its "played" line ends with the
// hints where there are some):
//
//   pending 1 saves 1 journal               how many solved boards the saved solutions lack, and the journal
//   save "2026-12-15   21:13" 1 5 ... 0     a solved board: its stamp, then the slots, angles and mirror flags (0
//                                             or 1) of pieces 1 to 13, in canonical form
//   solve "2026-12-15   21:13" 41 moves 192345 ms      a journal line, exactly as the journal is to get it
//
// Each board is a header line and its 13 piece lines, oldest first. The header gives the stamp shown with the
// board's congratulation (in quotes, "" while the board is not shown solved), the current piece and its slot (0 =
// none), how many pieces at the top of the pile are raised over the controls, and the pile from bottom to top.
//
// Only a board the game can show is read: pieces 1 to 13 once each, in order; a slot 1 to 13 holds at most one
// piece; an angle is a multiple of 60 from -360 to 360; a loose piece lies inside the window's client area (x from 0
// to client_width - piece_view_size, y from 0 to client_height - piece_view_size), and a seated piece's place is
// its slot's place exactly; the pile holds every piece once; raised, current piece and current slot are 0 to 13;
// the stamp is printable ASCII without a quote, at most 40 characters; moves are at most 999,999,999 and the time
// at most 15 digits; 1 to 201 boards, the board in play among
// them. Anything else, a single byte out of place included, is not a board file. What the file does not hold is
// rebuilt: the slots' contents from the pieces' slots, the seated pieces' spikes from their turn and mirror.

// One board as the player saw it: the board state and the stamp shown with its congratulation ("" unsolved).
// Two kept boards are the same when every part of the board is, but the fit check's scratch (spike_sums), which
// is neither written nor compared.
struct KeptBoard {
    BoardState board;
    std::string stamp;
    friend bool operator==(const KeptBoard &a, const KeptBoard &b);
};

// A solved board the player's saved solutions do not hold yet: written, once, as soon as a write can succeed.
struct PendingSave {
    Solution solution;  // in canonical form: every piece in a slot 1 to 13 (each slot once), at 0 to 300 degrees
    std::string stamp;  // the one its congratulation showed
    bool operator==(const PendingSave &) const = default;
};
inline constexpr int most_pending = 1000;  // of each kind: the file stays far below longest_board_file

// The board in play and its history: the boards one after another, oldest first; boards[at] is the board in
// play, the boards after it are what redo brings back. Never empty. And the solves not yet written, oldest first.
struct KeptPlay {
    std::vector<KeptBoard> boards;
    int at = 0;
    int moves = 0;           // toward the next solve: the moves since the board's first move
    qint64 played_ms = 0;    // and the time the window was active since then
    int hints = 0;           // and of those moves, the steps the hint played
    std::vector<PendingSave> pending_saves = {};    // solved boards the saved-solutions file lacks
    std::vector<SolveRecord> pending_records = {};  // solves the journal lacks
    bool operator==(const KeptPlay &) const = default;
};
inline constexpr int kept_steps = 200;  // the history kept: the last 200 steps (201 boards), redo included
inline constexpr int kept_boards = kept_steps + 1;
inline constexpr int most_moves = 999'999'999;
inline constexpr qint64 longest_played_ms = 999'999'999'999'999;
inline constexpr qint64 longest_board_file = 1 << 20;  // bytes; a kept history of 201 boards is under 100 KB

// A fresh board: every piece at home in the tray, none current, nothing raised. And a play of that board alone.
BoardState FreshBoard();
KeptPlay FreshPlay();

// <data folder>/.boards/<solutions file name without .txt>.board: a hidden folder, so that no player's name (names
// map to "<name>.txt" in the data folder) and no reserved-name rule can reach it. The data folder may end in "/".
QString BoardFilePath(const QString &data_dir, const QString &solutions_file_name);

// The file's text. A longer history is trimmed to the last kept_steps steps around `at`: the oldest boards go
// first, then the redo boards furthest from it, and `at` stays on the same board. A seated piece is written at its
// slot's place. Of the solves pending, the newest most_pending of each kind are written.
QByteArray BoardFileText(const KeptPlay &play);

// The play a file's bytes hold; nothing for anything that is not exactly a board file of version 3, 2 or 1.
std::optional<KeptPlay> ParseBoardFile(QByteArrayView bytes);

struct BoardFileRead {
    // Missing: there is no file, and a fresh board is shown without a message. Read: `play` is the file's.
    // Damaged: whatever is in the file's place is not a board file of this version (or cannot be read, or is not a
    // plain file, or is longer than longest_board_file): it is kept aside under "<file>.damaged-<yyyyMMdd-HHmmss>"
    // beside itself, never deleted (where even that fails, it stays where it is), a fresh board is shown, and
    // `message` says so, and where the file is.
    enum class Outcome { Missing, Read, Damaged };
    Outcome outcome = Outcome::Missing;
    KeptPlay play = FreshPlay();
    QString message;
};
// Never waits on a pipe; takes no lock.
BoardFileRead ReadBoardFile(const QString &path);

// Writes the play as the file's whole new content through WriteWholeFile (a temporary of the game's own, synced to
// the disk, then renamed over the file), so that a kill or a full disk leaves the old file or the new one, and
// makes the hidden folder when it is missing. No folder lock: of two copies of the game, the last to write wins.
// A play the file could not bring back (a board the game cannot show, or no board at all) is not written. False,
// with a message naming the file and the system's reason, when it is not written; the old file is then as it was.
// `written`, when given, is a play the file was written with (or read from) before: its boards were readable then,
// and the same boards are not checked again (at the same place, or one place on, where a step at the history's
// limit let the oldest go), so that a write checks only the boards that changed.
bool WriteBoardFile(const QString &path, const KeptPlay &play, QString *error, const KeptPlay *written = nullptr);

} // namespace tessaloop
