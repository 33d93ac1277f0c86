// SPDX-License-Identifier: GPL-3.0-or-later
// PlayInput: the pointer's gestures on the pieces and the keys of play, in the game's units, turned into moves of
// the session with their motion. It owns the interface state of playing: the piece in the pointer's hand and how
// it is held, and keyboard play's chosen slot. One rule lives here: whatever changes the board or its history
// first brings the board to rest (BringToRest).
#pragma once

#include "piece_motion.h"
#include "piece_stage.h"
#include "play_session.h"

#include <QObject>

#include <functional>

class PlayInput : public QObject {
    Q_OBJECT

public:
    // One gesture at a time, from a press on a piece to its release.
    struct DragState {
        int held_piece = 0;                        // the piece in the pointer's hand, from its press to its
                                                   // release; 0 when the hand holds none
        int grab_offset_x = 0, grab_offset_y = 0;  // pointer minus the view's Left and Top at the press
        int pointer_dx = 0, pointer_dy = 0;        // pointer from the piece's centre; x negated when mirrored
        int pointer_distance = 0;
        bool turning_by_drag = false;              // the press turns the piece rather than moving it
        double pointer_angle = 0;                  // degrees, clockwise on screen
        double grab_angle_offset = 0;              // pointer_angle at the press minus the piece's angle
        double drag_turn_angle = 0;                // where the pointer has turned the piece to
        bool left_button_down = false;             // the last move had exactly the primary button held
    };

    PlayInput(PlaySession &session, PieceMotion &motion, PieceStage &stage, QObject *parent = nullptr);

    // What the window says of its modes: the board is the player's (no slideshow, no player being added or
    // deleted); the slideshow runs; the name box has the keys.
    std::function<bool()> board_in_play = [] { return true; };
    std::function<bool()> slideshow_running = [] { return false; };
    std::function<bool()> name_box_has_focus = [] { return false; };

    const DragState &drag() const { return drag_; }
    bool keyboard_mode() const { return keyboard_mode_; }  // the keys play: their marks show
    int chosen_slot() const { return chosen_slot_; }       // the slot the digits chose, 0 for none
    bool APieceMoves() const;                              // a piece is in hand or on its way to rest
    bool Holding() const { return tessaloop::IsPiece(drag_.held_piece); }  // a piece is in the pointer's hand
    bool HistoryAllowed() const;

    // ---- The pointer ----
    // A press, move or release on piece k's view, `in_view` units from its corner; a move says whether exactly
    // the primary button, and no modifier key, is held.
    void Press(int k, tessaloop::Point in_view);
    void Move(int k, tessaloop::Point in_view, bool primary_alone);
    void Release(int k);

    // ---- The keys and the buttons ----
    void PlayKey(int key);
    void ChoosePiece(int piece);
    void Flip();
    void Undo();
    void Redo();
    void NewGame();
    // A move played as a player plays it, with its glide or turn: the keys' moves; and the hint's, counted as one.
    void PlayMove(const tessaloop::Move &move);
    void PlayHint(const tessaloop::Move &move);

    // ---- The board at rest ----
    void BringToRest();
    void CallOffHold();

signals:
    void marksChanged();  // keyboard play began or ended, or its chosen slot changed

private:
    void Play(const tessaloop::Move &move, bool hint);
    void MeasurePointer(int k, tessaloop::Point pointer);
    tessaloop::Point PointerAt(int k, tessaloop::Point in_view) const;
    bool HoldHasMoved() const;
    void FlipInHand();
    void TurnInHand(int direction);
    void SetKeyboardMode(bool on);

    PlaySession &session_;
    PieceMotion &motion_;
    PieceStage &stage_;
    DragState drag_;
    bool keyboard_mode_ = false;
    int chosen_slot_ = 0;
    bool slot_key_after_one_ = false;  // the last key was the 1 that chose slot 1 (1 then 1..3 is 11..13)
};
