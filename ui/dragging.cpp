// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging pieces: a press near a piece's centre moves it, farther out turns it; the release lands it in a slot
// (which then glides it home) or starts the turn to the nearest multiple of 60.
#include "puzzle_game_main_unit.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

using namespace tessaloop;

namespace {

// The pointer is measured from a point 7 pixels right of and below the picture's centre.
constexpr int pointer_shift = 7;

double DirectionOf(int dx, int dy)
{
    if (dx == 0 && dy > 0)
        return 90;
    if (dx == 0 && dy < 0)
        return -90;
    return std::atan2(double(dy), double(dx)) * 180.0 / M_PI;
}

} // namespace

// The pointer over piece k's view, in the game's units: turned into units once, here, so that every rule of
// dragging and turning plays the same at every scale.
Point TPuzzleGameForm::PointerOver(int k, QMouseEvent *event) const
{
    const Point view = ViewPlace(k);
    return {view.x + int(std::floor(event->position().x() / scale_)), view.y + int(std::floor(event->position().y() / scale_))};
}

// Pieces ignore the pointer while the board is not in play.
bool TPuzzleGameForm::PiecesIgnoreThePointer() const
{
    return !BoardInPlay();
}

bool TPuzzleGameForm::AnimationRunning() const
{
    return MoveToNearestSlotAnimationTimer->isActive() || RotateToNearest60angleAnimationTimer->isActive();
}

void TPuzzleGameForm::MeasurePointer(int k, Point pointer)
{
    const Point view = ViewPlace(k);
    drag_.pointer_dx = pointer.x - view.x - half_piece_size - pointer_shift;
    drag_.pointer_dy = pointer.y - view.y - half_piece_size - pointer_shift;
    if (puzzle_.board.piece_is_flipped[k])
        drag_.pointer_dx = -drag_.pointer_dx;
    drag_.pointer_distance = round_half_even(std::hypot(double(drag_.pointer_dx), double(drag_.pointer_dy)));
}

void TPuzzleGameForm::PieceMouseDown(int k, QMouseEvent *event)
{
    if (PiecesIgnoreThePointer())
        return;
    BringToRest();  // the piece that was moving comes to rest and is seated first
    BeginGesture();
    drag_.held_piece = k;
    keyboard_mode_ = false;  // the pointer plays now: the keys' marks go
    UpdateKeyboardMarks();
    ErrorCircleImage->hide();
    puzzle_.board.current_piece = k;
    puzzle_.board.current_slot = puzzle_.board.piece_slot_address[k];
    DrawnView *view = Piece(k);
    const Point pointer = PointerOver(k, event);
    drag_.grab_offset_x = pointer.x - ViewPlace(k).x;
    drag_.grab_offset_y = pointer.y - ViewPlace(k).y;
    view->setCursor(closed_hand_);
    BringToTop(puzzle_.board, k);
    RestackPieces();
    turn_angle_ = puzzle_.board.piece_angle[k];
    drag_.drag_turn_angle = puzzle_.board.piece_angle[k];
    MeasurePointer(k, pointer);
    drag_.turning_by_drag = drag_.pointer_distance > centre_disc_radius;
    view->SetHeldByPointer(drag_.turning_by_drag);
    if (drag_.turning_by_drag) {
        drag_.pointer_angle = DirectionOf(drag_.pointer_dx, drag_.pointer_dy);
        drag_.grab_angle_offset = drag_.pointer_angle - puzzle_.board.piece_angle[k];
        if (drag_.grab_angle_offset > 180)
            drag_.grab_angle_offset -= 360;
    }
    RefreshAllPieces();
}

void TPuzzleGameForm::PieceMouseMove(int k, QMouseEvent *event)
{
    if (PiecesIgnoreThePointer() || AnimationRunning() || k != drag_.held_piece)
        return;
    drag_.left_button_down = event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    if (!drag_.left_button_down)
        return;
    const Point pointer = PointerOver(k, event);
    if (!drag_.turning_by_drag) {
        PutView(k, {pointer.x - drag_.grab_offset_x, pointer.y - drag_.grab_offset_y});
        return;
    }
    MeasurePointer(k, pointer);
    drag_.pointer_angle = DirectionOf(drag_.pointer_dx, drag_.pointer_dy);
    drag_.drag_turn_angle = drag_.pointer_angle - drag_.grab_angle_offset;
    if (drag_.drag_turn_angle > 180)
        drag_.drag_turn_angle -= 360;
    turn_angle_ = round_half_even(drag_.drag_turn_angle);
    Piece(k)->Refresh();  // shown at whole degrees: a smaller move of the pointer leaves the picture as it is
}

void TPuzzleGameForm::PieceMouseUp(int k, QMouseEvent *)
{
    if (PiecesIgnoreThePointer())
        return;
    DrawnView *view = Piece(k);
    view->setCursor(open_hand_);
    view->SetHeldByPointer(false);
    if (std::exchange(drag_.held_piece, 0) != k)
        return;  // the hand let go of it before: a key took the hold back
    if (!drag_.turning_by_drag) {
        // Into the nearest slot in reach; away from every slot, where it was let go, or for a piece let go past
        // an edge of the window, back to where it can be picked up again.
        const Point let_go = ViewPlace(k);
        const int slot = LandingSlot(let_go);
        const Point place = slot ? Point{slot_left(slot), slot_top(slot)} : ReturnPlace(let_go);
        ApplyMove(puzzle_, *this, Drop{k, slot, place});
        LayOutPieces(k);  // a piece pushed out of the slot is home now
        RedrawCurrentPiece();
        if (slot || !(place == let_go))
            StartGlide(place);
        else
            CommitGesture();
    } else {
        turn_angle_ = round_half_even(drag_.drag_turn_angle);
        animation_.angle_in_sixties = drag_.drag_turn_angle / 60;
        const int target = SnapToSixty(drag_.drag_turn_angle);
        ApplyMove(puzzle_, *this, Turn{k, target});
        StartTurn(turn_angle_, target);
    }
    RedrawCurrentPiece();
}

// ---- Keys that act on the piece in hand ----

// F mirrors the piece in hand, which stays in the hand: it is seated where it comes to rest, and the carry, the
// turn and the mirror are one step of the history.
void TPuzzleGameForm::FlipInHand()
{
    const int k = drag_.held_piece;
    puzzle_.board.piece_is_flipped[k] = !puzzle_.board.piece_is_flipped[k];
    if (drag_.turning_by_drag) {
        // The pointer is measured mirrored with its piece: the turn goes on from the angle the piece shows.
        drag_.pointer_dx = -drag_.pointer_dx;
        drag_.pointer_angle = DirectionOf(drag_.pointer_dx, drag_.pointer_dy);
        drag_.grab_angle_offset = drag_.pointer_angle - drag_.drag_turn_angle;
    }
    Piece(k)->Redraw();
}

// R and L turn the piece in hand a sixth to the right or the left, as it looks on the screen; the pointer that
// turns it by its rim goes on turning it from there.
void TPuzzleGameForm::TurnInHand(int direction)
{
    const int k = drag_.held_piece;
    BoardState &board = puzzle_.board;
    if (drag_.turning_by_drag) {
        const int degrees = TurnedBySixth(0, direction, board.piece_is_flipped[k]);
        const int by = degrees > 180 ? degrees - 360 : degrees;
        drag_.grab_angle_offset -= by;
        drag_.drag_turn_angle += by;
        if (drag_.drag_turn_angle > 180)
            drag_.drag_turn_angle -= 360;
        turn_angle_ = round_half_even(drag_.drag_turn_angle);
    } else {
        board.piece_angle[k] = TurnedBySixth(board.piece_angle[k], direction, board.piece_is_flipped[k]);
        turn_angle_ = board.piece_angle[k];
    }
    Piece(k)->Refresh();
}

void TPuzzleGameForm::Piece10Click()
{
}

// Piece 11 behaves like every other piece.
void TPuzzleGameForm::Piece11Click()
{
}
