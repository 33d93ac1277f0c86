// SPDX-License-Identifier: GPL-3.0-or-later
// The glide of a dropped piece into its slot and the turn of a released piece to the nearest multiple of 60;
// both end by seating the piece.
#include "puzzle_game_main_unit.h"

#include <cmath>

using namespace tessaloop;

void TPuzzleGameForm::StartGlide(tessaloop::Point target)
{
    if (MoveToNearestSlotAnimationTimer->isActive())
        return;
    animation_.glide_target = target;
    MoveToNearestSlotAnimationTimerStartTimer();
    MoveToNearestSlotAnimationTimer->start();
}

void TPuzzleGameForm::StartTurn(int shown_angle, int target)
{
    if (RotateToNearest60angleAnimationTimer->isActive())
        return;
    turn_angle_ = shown_angle;
    animation_.turn_target = target;
    RotateToNearest60angleAnimationTimerStartTimer();
    RotateToNearest60angleAnimationTimer->start();
}

// A press that meets a glide or a turn brings its piece to rest first, exactly as the motion's last tick would,
// so that the board the fit check judges is always the board shown.
void TPuzzleGameForm::FinishMotion()
{
    if (MoveToNearestSlotAnimationTimer->isActive()) {
        if (IsPiece(puzzle_.board.current_piece))
            GlideArrives();
        MoveToNearestSlotAnimationTimer->stop();
    }
    if (RotateToNearest60angleAnimationTimer->isActive())
        TurnEnds();
}

// The glide goes to `animation_.glide_target`: the place of the current slot, or for a piece let go past an edge
// of the window, a place inside it (with no slot to seat it in).
void TPuzzleGameForm::MoveToNearestSlotAnimationTimerStartTimer()
{
    puzzle_.solved_stamp.clear();
    const int c = puzzle_.board.current_piece;
    if (!IsPiece(c))
        return;
    const Point from = ViewPlace(c);
    animation_.glide_step_x = (animation_.glide_target.x - from.x) / animation_.glide_steps;
    animation_.glide_step_y = (animation_.glide_target.y - from.y) / animation_.glide_steps;
    animation_.glide_x = from.x;
    animation_.glide_y = from.y;
}

void TPuzzleGameForm::MoveToNearestSlotAnimationTimerTimer()
{
    const int c = puzzle_.board.current_piece;
    if (!IsPiece(c))
        return;
    animation_.glide_x += animation_.glide_step_x;
    animation_.glide_y += animation_.glide_step_y;
    PutView(c, {round_half_even(animation_.glide_x), round_half_even(animation_.glide_y)});
    if (std::fabs(animation_.glide_x - animation_.glide_target.x) < 3.0
        && std::fabs(animation_.glide_y - animation_.glide_target.y) < 3.0)
        GlideArrives();
}

// The end of a glide: the view stands exactly on its place and the piece is seated in its slot.
void TPuzzleGameForm::GlideArrives()
{
    const int c = puzzle_.board.current_piece;
    MoveToNearestSlotAnimationTimer->stop();
    puzzle_.solved_stamp.clear();
    PutView(c, animation_.glide_target);
    PutPieceIntoSlot(c, puzzle_.board.current_slot);
    CommitGesture();
}

void TPuzzleGameForm::RotateToNearest60angleAnimationTimerStartTimer()
{
    animation_.turn_step_size = 1;
    puzzle_.solved_stamp.clear();
    const int target = animation_.turn_target;
    const int d = target - turn_angle_;
    const int step = animation_.turn_step_size;
    if (target == 0)
        animation_.turn_step = d < 30 ? -step : step;
    else if (target == 360)
        animation_.turn_step = d < 30 ? step : -step;
    else
        animation_.turn_step = d > 0 ? step : -step;
}

void TPuzzleGameForm::RotateToNearest60angleAnimationTimerTimer()
{
    turn_angle_ += animation_.turn_step;
    bool wrapped = false;
    if (turn_angle_ >= 360) {
        turn_angle_ -= 360;
        wrapped = true;
    } else if (turn_angle_ < 0) {
        turn_angle_ += 360;
        wrapped = true;
    }
    animation_.turn_remaining = turn_angle_ - animation_.turn_target;
    if (wrapped || std::abs(animation_.turn_remaining) < animation_.turn_step_size + 2) {
        TurnEnds();
        return;
    }
    turn_angle_ = animation_.turn_target;
    RedrawCurrentPiece();
}

// The end of a turn: the piece takes its multiple of 60 and is seated, and is drawn so whatever the seating did
// (a solve leaves no current piece).
void TPuzzleGameForm::TurnEnds()
{
    RotateToNearest60angleAnimationTimer->stop();
    const int c = puzzle_.board.current_piece;
    if (IsPiece(c)) {
        puzzle_.board.piece_angle[c] = animation_.turn_target;
        PutPieceIntoSlot(c, puzzle_.board.current_slot);
    }
    puzzle_.solved_stamp.clear();
    turn_angle_ = animation_.turn_target;
    if (IsPiece(c))
        Piece(c)->Redraw();
    CommitGesture();
}
