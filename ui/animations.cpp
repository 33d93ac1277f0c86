// The glide of a dropped piece into its slot and the turn of a released piece to the nearest multiple of 60;
// both end by seating the piece.
#include "puzzle_game_main_unit.h"

#include <cmath>

using namespace tessaloop;

namespace {
bool IsPiece(int piece) { return piece >= 1 && piece <= piece_count; }
}

void TPuzzleGameForm::StartGlide(tessaloop::Point target)
{
    if (MoveToNearestSlotAnimationTimer->isActive())
        return;
    animation.glide_target = target;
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

// A press that meets a glide or a turn brings its piece to rest first, exactly as the motion's last tick would,
// so that the board the fit check judges is always the board shown.
void TPuzzleGameForm::FinishMotion()
{
    if (MoveToNearestSlotAnimationTimer->isActive()) {
        if (IsPiece(board().current_piece))
            GlideArrives();
        MoveToNearestSlotAnimationTimer->stop();
    }
    if (RotateToNearest60angleAnimationTimer->isActive())
        TurnEnds();
}

// The glide goes to `animation.glide_target`: the place of the current slot, or for a piece let go past an edge
// of the window, a place inside it (with no slot to seat it in).
void TPuzzleGameForm::MoveToNearestSlotAnimationTimerStartTimer()
{
    puzzle.solved_stamp.clear();
    const int c = board().current_piece;
    if (!IsPiece(c))
        return;
    const DrawnView *view = Piece(c);
    animation.glide_step_x = (animation.glide_target.x - view->x()) / animation.glide_steps;
    animation.glide_step_y = (animation.glide_target.y - view->y()) / animation.glide_steps;
    animation.glide_x = view->x();
    animation.glide_y = view->y();
}

void TPuzzleGameForm::MoveToNearestSlotAnimationTimerTimer()
{
    const int c = board().current_piece;
    if (!IsPiece(c))
        return;
    animation.glide_x += animation.glide_step_x;
    animation.glide_y += animation.glide_step_y;
    Piece(c)->move(round_half_even(animation.glide_x), round_half_even(animation.glide_y));
    if (std::fabs(animation.glide_x - animation.glide_target.x) < 3.0
        && std::fabs(animation.glide_y - animation.glide_target.y) < 3.0)
        GlideArrives();
}

// The end of a glide: the view stands exactly on its place and the piece is seated in its slot.
void TPuzzleGameForm::GlideArrives()
{
    const int c = board().current_piece;
    MoveToNearestSlotAnimationTimer->stop();
    puzzle.solved_stamp.clear();
    Piece(c)->move(animation.glide_target.x, animation.glide_target.y);
    PutPieceIntoSlot(c, board().current_slot);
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
        TurnEnds();
        return;
    }
    turn_angle = animation.turn_target;
    RedrawCurrentPiece();
}

// The end of a turn: the piece takes its multiple of 60 and is seated, and is drawn so whatever the seating did
// (a solve leaves no current piece).
void TPuzzleGameForm::TurnEnds()
{
    RotateToNearest60angleAnimationTimer->stop();
    const int c = board().current_piece;
    if (IsPiece(c)) {
        board().piece_angle[c] = animation.turn_target;
        PutPieceIntoSlot(c, board().current_slot);
    }
    puzzle.solved_stamp.clear();
    turn_angle = animation.turn_target;
    if (IsPiece(c))
        Piece(c)->Redraw();
}
