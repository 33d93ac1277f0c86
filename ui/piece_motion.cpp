// SPDX-License-Identifier: GPL-3.0-or-later
// PieceMotion: the glide and the turn, tick by tick, and what their ends do.
#include "piece_motion.h"

#include <cmath>

using namespace tessaloop;

PieceMotion::PieceMotion(PlaySession &session, PieceStage &stage, QTimer *glide_timer, QTimer *turn_timer,
                         QObject *parent)
    : QObject(parent), session_(session), stage_(stage), glide_timer_(glide_timer), turn_timer_(turn_timer)
{
    connect(&session_, &PlaySession::motionStopped, this, &PieceMotion::Stop);
}

void PieceMotion::Stop(AnimationTimer timer)
{
    (timer == AnimationTimer::Glide ? glide_timer_ : turn_timer_)->stop();
}

void PieceMotion::StartGlide(Point target)
{
    if (glide_timer_->isActive())
        return;
    state_.glide_target = target;
    GlideStart();
    glide_timer_->start();
    if (instant_)
        Finish();
}

void PieceMotion::StartTurn(int shown_angle, int target)
{
    if (turn_timer_->isActive())
        return;
    session_.ShowAngle(shown_angle);
    state_.turn_target = target;
    TurnStart();
    turn_timer_->start();
    if (instant_)
        Finish();
}

void PieceMotion::Finish()
{
    if (in_tick_)
        return;
    if (glide_timer_->isActive()) {
        if (IsPiece(session_.board().current_piece))
            GlideArrives();
        glide_timer_->stop();
    }
    if (turn_timer_->isActive())
        TurnEnds();
}

// ---- The glide ----

// The glide goes to `glide_target`: the place of the current slot, or for a piece let go past an edge of the
// window, a place inside it (with no slot to seat it in).
void PieceMotion::GlideStart()
{
    session_.ForgetStamp();
    const int c = session_.board().current_piece;
    if (!IsPiece(c))
        return;
    const Point from = stage_.ViewPlace(c);
    state_.glide_step_x = (state_.glide_target.x - from.x) / state_.glide_steps;
    state_.glide_step_y = (state_.glide_target.y - from.y) / state_.glide_steps;
    state_.glide_x = from.x;
    state_.glide_y = from.y;
}

void PieceMotion::GlideTick()
{
    const int c = session_.board().current_piece;
    if (!IsPiece(c))
        return;
    in_tick_ = true;
    state_.glide_x += state_.glide_step_x;
    state_.glide_y += state_.glide_step_y;
    stage_.PutView(c, {round_half_even(state_.glide_x), round_half_even(state_.glide_y)});
    if (std::fabs(state_.glide_x - state_.glide_target.x) < 3.0 && std::fabs(state_.glide_y - state_.glide_target.y) < 3.0)
        GlideArrives();
    in_tick_ = false;
}

// The end of a glide: the view stands exactly on its place and the piece is seated in its slot.
void PieceMotion::GlideArrives()
{
    const int c = session_.board().current_piece;
    glide_timer_->stop();
    session_.ForgetStamp();
    stage_.PutView(c, state_.glide_target);
    session_.SeatCurrentPiece();
    session_.CommitGesture();
    emit cameToRest(c);
}

// ---- The turn ----

void PieceMotion::TurnStart()
{
    state_.turn_step_size = 1;
    session_.ForgetStamp();
    const int target = state_.turn_target;
    const int d = target - session_.turn_angle();
    const int step = state_.turn_step_size;
    if (target == 0)
        state_.turn_step = d < 30 ? -step : step;
    else if (target == 360)
        state_.turn_step = d < 30 ? step : -step;
    else
        state_.turn_step = d > 0 ? step : -step;
}

void PieceMotion::TurnTick()
{
    int angle = session_.turn_angle() + state_.turn_step;
    bool wrapped = false;
    if (angle >= 360) {
        angle -= 360;
        wrapped = true;
    } else if (angle < 0) {
        angle += 360;
        wrapped = true;
    }
    state_.turn_remaining = angle - state_.turn_target;
    if (wrapped || std::abs(state_.turn_remaining) < state_.turn_step_size + 2) {
        in_tick_ = true;
        TurnEnds();
        in_tick_ = false;
        return;
    }
    session_.ShowAngle(state_.turn_target);
}

// The end of a turn: the piece, which took its multiple of 60 when it was let go, is seated, and is drawn so
// whatever the seating did (a solve leaves no current piece).
void PieceMotion::TurnEnds()
{
    turn_timer_->stop();
    const int c = session_.board().current_piece;
    session_.SeatCurrentPiece();
    session_.ForgetStamp();
    session_.ShowAngle(state_.turn_target);
    if (IsPiece(c))
        stage_.Refresh(c);
    session_.CommitGesture();
    emit cameToRest(c);
}
