// SPDX-License-Identifier: GPL-3.0-or-later
// AccessibleBoard: what the board says to a screen reader. The pieces, the board and its slots, the clash ring
// and a note of what each step changed, as accessible objects whose texts come from the board in play, and the
// events that tell a screen reader when they change and which piece or slot the keys have ringed.
#pragma once

#include "drawn_view.h"
#include "knowledge.h"
#include "model/puzzle.h"
#include "play_session.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

// A control that shows nothing: a screen reader's note of what the last step changed, said whenever it changes.
class AnnouncementView : public QWidget {
public:
    AnnouncementView(QWidget *parent, const QString &name);
};

class AccessibleBoard : public QObject {
    Q_OBJECT

public:
    struct Views {
        DrawnView *board;
        std::array<DrawnView *, 13> pieces;
        DrawnView *clash_ring;
        AnnouncementView *announcer;
    };

    AccessibleBoard(const PlaySession &session, const Knowledge &knowledge, const Views &views,
                    QObject *parent = nullptr);
    ~AccessibleBoard() override;

    // The accessible objects of the game's own views: made for them before any is asked for.
    static void InstallFactory();

    // ---- The texts, from the board alone ----
    static QString PieceName(int piece);                                  // "Piece 3"
    // "In slot 7, turned 120 degrees: spikes at top and bottom.", then the clashes of its slot
    static QString PieceDescription(const tessaloop::BoardState &board, int piece);
    static QString BoardDescription(const tessaloop::BoardState &board);  // "9 of 13 slots filled." / "Solved."
    static QString SlotName(int slot);                                    // "Slot 7"
    // "Row 2, column 3. Holds piece 3: spikes at top." / "... Empty.", then what the neighbours show at each corner
    static QString SlotDescription(const tessaloop::BoardState &board, int slot);
    static QString ClashDescription(const tessaloop::BoardState &board);  // every clash, both slots and corners
    static QString CornerName(int corner);                                // "top", "upper right" ... "upper left"

    // The board as a table: three rows of 4, 5 and 4 slots, each slot in the column of its place in its row
    // counted from the left (the middle row's five reach one column further).
    static constexpr int table_rows = 3, table_columns = 5;
    static int SlotRow(int slot);     // 0 to 2
    static int SlotColumn(int slot);  // 0 to 4
    static int SlotAt(int row, int column);  // 0 where the row has no slot

    // The board is the player's to play: what a step changed is announced only then.
    std::function<bool()> in_play = [] { return true; };

    // Seams: whether a screen reader listens, and where the events for it go (QAccessible's own, which drops
    // every event while no reader listens); a test listens with a recorder.
    std::function<bool()> listening = [] { return QAccessible::isActive(); };
    std::function<void(QAccessibleEvent &)> update = [](QAccessibleEvent &event) {
        QAccessible::updateAccessibility(&event);
    };

    // The board shown has changed: once it is at rest, the pieces, slots and board whose texts changed say so,
    // and in play the change is announced.
    void Follow();
    // A player was added or deleted: the player now chosen (the selector's text for them) is said, "Player: Ann.".
    // A choice in the selector is said by the selector itself.
    void FollowPlayer(const QString &name);
    // The rings of keyboard play moved: the piece ringed and the slot ringed, 0 for none.
    void FollowMarks(int piece, int slot);

    const tessaloop::BoardState &board() const { return session_.board(); }
    const QString &announcement() const { return announcement_; }  // the last said
    int ringed_piece() const { return ringed_piece_; }
    int ringed_slot() const { return ringed_slot_; }

private:
    // How a piece lies, as far as a player sees it.
    struct Lie {
        int slot = 0;
        int angle = 0;  // 0 to 300
        bool flipped = false;
        bool home = false;
        tessaloop::Corners spikes;  // as it lies
        bool operator==(const Lie &) const = default;
    };
    using Lies = std::array<Lie, 13>;
    static Lies LiesOf(const tessaloop::BoardState &board);
    static QString Lying(const Lie &lie);  // "in slot 7, turned 60 degrees: spikes at top"
    static QString Solved(const tessaloop::BoardState &board);  // "" while it is not
    QString Announcement(const tessaloop::BoardState &before, const std::vector<int> &moved, int spoken) const;
    QAccessibleInterface *FocusOf(int piece, int slot) const;
    void Announce(const QString &text);
    void Send(QObject *object, QAccessible::Event type);
    void Send(QAccessibleInterface *iface, QAccessible::Event type);
    void SendFocusLost(QAccessibleInterface *iface);

    const PlaySession &session_;
    const Knowledge &knowledge_;
    Views views_;
    Lies lies_;                 // the board as last followed
    tessaloop::BoardState followed_board_;
    std::array<QString, 13> piece_texts_, slot_texts_;  // their descriptions as last followed
    bool focus_waits_ = false;  // the focus goes to a piece or slot that moves: it is sent once it is at rest
    bool followed_ = false;     // a board has been followed: what changed after it can be said
    QString announcement_;
    int ringed_piece_ = 0, ringed_slot_ = 0;
};
