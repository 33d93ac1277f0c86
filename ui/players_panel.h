// SPDX-License-Identifier: GPL-3.0-or-later
// PlayersPanel: the players and their files, without a widget: the storage start-up, the players list as last
// read, and choosing, adding and deleting players. The window binds it to the selector and the name box.
#pragma once

#include "messages.h"
#include "store/folders.h"
#include "store/players.h"

#include <QObject>

class PlayersPanel : public QObject {
    Q_OBJECT

public:
    explicit PlayersPanel(QObject *parent = nullptr);

    const tessaloop::Storage &storage() const { return storage_; }
    const tessaloop::LineList &players_lines() const { return players_lines_; }
    QString solutions_file_path() const { return storage_.solutions_file_path; }

    // The data folder, the shipped files copied in and the players list; a problem is said once the window shows.
    void Start(const QString &executable_path, const QString &home);
    // The selector's entries from the players list, with the stored player selected (FillPlayerSelector).
    tessaloop::PlayerSelector Fill();
    // The player of selector entry `entry` is chosen: remembered in the list, and their file used.
    void Choose(int entry);
    // Uses the file of the player of selector entry `entry`, and says so when it is not there.
    void UseFileOf(int entry);
    // Adds or deletes a player by name; what does not go through is said. True when it went through.
    bool Add(const QString &name);
    bool Delete(const QString &name, QString *done_message);

signals:
    void message(MessageKind kind, const QString &text);
    void centredMessage(const QString &text, MessageKind kind);  // ShowCenteredMessage
    void playerChanged(const QString &solutions_file_path);

private:
    bool Report(const tessaloop::PlayerEdit &edit);
    void SayWhenFileIsMissing();

    tessaloop::Storage storage_;
    tessaloop::LineList players_lines_;
};
