// SPDX-License-Identifier: GPL-3.0-or-later
// BoardKeeper: each player's board in play and its history kept in a file of the player's own, written whenever
// the board comes to rest with a new step (a move, an undo, a redo) and brought back when that player is chosen;
// and each of their solves recorded in their journal.
#pragma once

#include "board_writer.h"
#include "play_session.h"
#include "store/folders.h"
#include "store/known_journal.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>

class BoardKeeper : public QObject {
    Q_OBJECT

public:
    explicit BoardKeeper(PlaySession &session, QObject *parent = nullptr);

    // Whether the board shown is the player's own to keep: never the slideshow's.
    std::function<bool()> keeping = [] { return true; };

    // The chosen player changed: the board of the player before is kept, and the new player's comes back, or a
    // fresh board where they have none. Chosen while the slideshow shows, it comes back when the slideshow ends.
    // Their journal is read ahead off the window's thread, so that their first solve reads only what was added.
    void FollowPlayer(const tessaloop::Storage &storage);
    // The board is at rest with a new step, or the slideshow ended: the board in play is kept.
    void Rest();
    // Writes the board in play, on the writer's thread; a failure is said once, when it is known.
    void Keep();
    // Waits until the boards queued are written, and says what failed: before a board file is read, moved or left.
    void Settle();
    // A player deleted: the solves of theirs that wait to be written go with them.
    void ForgetPlayer(const QString &solutions_file_name);
    // A solve of the player's: added to their journal, and said with their best before it. One that cannot be
    // added is kept with the board, and added once, as soon as a write succeeds: at the next solve, the next keep,
    // or when the board is brought back (the next start).
    void Record(const tessaloop::SolveRecord &record);

signals:
    void message(const QString &text);
    void solveRecorded(const QString &text);  // "Solved in 3 min 12 s, 41 moves — your best: 1 min 50 s"

private:
    void Bring(bool first);
    void ReadJournalAhead();  // the chosen player's journal read on another thread, for their first solve
    void WritePending();  // the solves kept since a write failed, saved and added to the journal where they can be
    void KeepUnkept();
    void TakeWritten();  // what the writer has written: known to be on the disk, or said to have failed

    PlaySession &session_;
    tessaloop::Storage storage_;  // the chosen player's folder and files
    QString board_file_;          // the chosen player's board file; empty while none is chosen
    bool failure_said_ = false;
    bool bring_at_rest_ = false;  // a player chosen during the slideshow: their board comes back after it
    std::optional<tessaloop::KeptPlay> on_disk_;  // what the file holds, as last read or written
    std::optional<tessaloop::KeptPlay> queued_;   // what it will hold once the writes queued are done
    std::vector<tessaloop::SolveRecord> pending_records_;  // solves the journal lacks yet, oldest first
    // Solves pending of players chosen before whose board file could not hold them: theirs again when chosen again.
    struct Unkept {
        std::vector<tessaloop::PendingSave> saves;
        std::vector<tessaloop::SolveRecord> records;
    };
    std::map<QString, Unkept> unkept_;  // by board file
    tessaloop::KnownJournal known_journal_;  // what the solves read of the journal: the next reads only what was added
    BoardWriter writer_;  // last: the writes still queued are done before the rest goes
};
