// The glide of a dropped piece into its slot and the turn of a released piece to the nearest multiple of 60;
// both end by seating the piece.
#include "puzzle_game_main_unit.h"

#include <cmath>

using namespace tessaloop;

namespace {
bool IsPiece(int piece) { return piece >= 1 && piece <= piece_count; }
}

void TPuzzleGameForm::StartGlide()
{
    if (MoveToNearestSlotAnimationTimer->isActive())
        return;
    MoveToNearestSlotAnimationTimerStartTimer();
    MoveToNearestSlotAnimationTimer->start();
}

void TPuzzleGameForm::StartTurn()
{
    if (RotateToNearest60angleAnimationTimer->isActive())
        return;
    RotateToNearest60angleAnimationTimerStartTimer();
    RotateToNearest60angleAnimationTimer->start();
}

void TPuzzleGameForm::MoveToNearestSlotAnimationTimerStartTimer()
{
    puzzle.solved_stamp.clear();
    const int c = board().current_piece, s = board().current_slot;
    if (!IsPiece(c) || s < 1)
        return;
    const DrawnView *view = Piece(c);
    animation.glide_step_x = (slot_left(s) - view->x()) / animation.glide_steps;
    animation.glide_step_y = (slot_top(s) - view->y()) / animation.glide_steps;
    animation.glide_x = view->x();
    animation.glide_y = view->y();
}

void TPuzzleGameForm::MoveToNearestSlotAnimationTimerTimer()
{
    const int c = board().current_piece, s = board().current_slot;
    if (!IsPiece(c) || s < 1)
        return;
    DrawnView *view = Piece(c);
    animation.glide_x += animation.glide_step_x;
    animation.glide_y += animation.glide_step_y;
    view->move(round_half_even(animation.glide_x), round_half_even(animation.glide_y));
    if (std::fabs(animation.glide_x - slot_left(s)) < 3.0 && std::fabs(animation.glide_y - slot_top(s)) < 3.0) {
        MoveToNearestSlotAnimationTimer->stop();
        puzzle.solved_stamp.clear();
        view->move(slot_left(s), slot_top(s));
        PutPieceIntoSlot(c, s);
    }
}

void TPuzzleGameForm::RotateToNearest60angleAnimationTimerStartTimer()
{
    animation.turn_step_size = 1;
    puzzle.solved_stamp.clear();
    const int target = animation.turn_target;
    const int d = target - turn_angle;
    const int step = animation.turn_step_size;
    if (target == 0)
        animation.turn_step = d < 30 ? -step : step;
    else if (target == 360)
        animation.turn_step = d < 30 ? step : -step;
    else
        animation.turn_step = d > 0 ? step : -step;
}

void TPuzzleGameForm::RotateToNearest60angleAnimationTimerTimer()
{
    turn_angle += animation.turn_step;
    bool wrapped = false;
    if (turn_angle >= 360) {
        turn_angle -= 360;
        wrapped = true;
    } else if (turn_angle < 0) {
        turn_angle += 360;
        wrapped = true;
    }
    animation.turn_remaining = turn_angle - animation.turn_target;
    if (wrapped || std::abs(animation.turn_remaining) < animation.turn_step_size + 2) {
        RotateToNearest60angleAnimationTimer->stop();
        const int c = board().current_piece;
        if (IsPiece(c)) {
            board().piece_angle[c] = animation.turn_target;
            PutPieceIntoSlot(c, board().current_slot);
        }
        puzzle.solved_stamp.clear();
    }
    turn_angle = animation.turn_target;
    RedrawCurrentPiece();
}
