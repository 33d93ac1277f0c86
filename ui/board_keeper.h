// SPDX-License-Identifier: GPL-3.0-or-later
// BoardKeeper: each player's board in play and its history kept in a file of the player's own, written whenever
// the board comes to rest with a new step (a move, an undo, a redo) and brought back when that player is chosen.
#pragma once

#include "play_session.h"
#include "store/folders.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class BoardKeeper : public QObject {
    Q_OBJECT

public:
    explicit BoardKeeper(PlaySession &session, QObject *parent = nullptr);

    // Whether the board shown is the player's own to keep: never the slideshow's.
    std::function<bool()> keeping = [] { return true; };

    // The chosen player changed: the board of the player before is kept, and the new player's comes back, or a
    // fresh board where they have none. Chosen while the slideshow shows, it comes back when the slideshow ends.
    void FollowPlayer(const tessaloop::Storage &storage);
    // The board is at rest with a new step, or the slideshow ended: the board in play is kept.
    void Rest();
    // Writes the board in play now (the window closes); a failure is said once.
    void Keep();

signals:
    void message(const QString &text);

private:
    void Bring(bool first);

    PlaySession &session_;
    QString board_file_;      // the chosen player's board file; empty while none is chosen
    QString solutions_file_;  // their solutions file: a player deleted meanwhile keeps no board
    bool failure_said_ = false;
    bool bring_at_rest_ = false;
    std::optional<tessaloop::KeptPlay> on_disk_;  // what the file holds, as last read or written  // a player chosen during the slideshow: their board comes back after it
};
