// SPDX-License-Identifier: GPL-3.0-or-later
// PieceMotion: the glide of a dropped piece to its place and the turn of a released piece to its multiple of 60,
// each driven by its timer; at the end of either the piece is seated, its gesture becomes a step of the history,
// and cameToRest says so.
#pragma once

#include "piece_stage.h"
#include "play_session.h"

#include <QObject>
#include <QTimer>

class PieceMotion : public QObject {
    Q_OBJECT

public:
    struct AnimationState {
        double glide_x = 0, glide_y = 0;            // the gliding view's Left and Top, unrounded
        double glide_step_x = 0, glide_step_y = 0;  // per tick
        double glide_steps = 10.0;
        tessaloop::Point glide_target;              // where the glide ends: a slot's place, or inside the window
        int turn_target = 0;                        // the multiple of 60 the turn ends on
        int turn_step = 0;                          // +1 or -1 degree per tick
        int turn_step_size = 0;
        int turn_remaining = 0;
    };

    // The timers are the window's; the motion starts and stops them, and a solve stops them through the session.
    PieceMotion(PlaySession &session, PieceStage &stage, QTimer *glide_timer, QTimer *turn_timer,
                QObject *parent = nullptr);

    const AnimationState &state() const { return state_; }
    bool Running() const { return glide_timer_->isActive() || turn_timer_->isActive(); }

    // Enabling a timer runs its start handler at once; ticks follow every 30 ms. The glide takes the current
    // piece's view to `target`; the turn shows the current piece from `shown_angle` to `target`.
    void StartGlide(tessaloop::Point target);
    void StartTurn(int shown_angle, int target);
    // A motion still running comes to rest at once, exactly as its last tick would bring it there; inside a tick
    // of its own, where it is coming to rest already, this does nothing.
    void Finish();
    // Where the desktop asks for less motion, every glide and turn arrives as it starts: its end runs at once.
    void SetInstant(bool instant) { instant_ = instant; }

    void GlideStart();
    void GlideTick();
    void TurnStart();
    void TurnTick();

signals:
    void cameToRest(int piece);

private:
    void Stop(tessaloop::AnimationTimer timer);
    void GlideArrives();
    void TurnEnds();

    PlaySession &session_;
    PieceStage &stage_;
    QTimer *glide_timer_;
    QTimer *turn_timer_;
    AnimationState state_;
    bool in_tick_ = false;
    bool instant_ = false;
};
