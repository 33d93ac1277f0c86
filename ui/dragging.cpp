// Dragging pieces: a press near a piece's centre moves it, farther out turns it; the release lands it in a slot
// (which then glides it home) or starts the turn to the nearest multiple of 60.
#include "puzzle_game_main_unit.h"

#include <QMouseEvent>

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

int ScreenX(QMouseEvent *event) { return int(std::floor(event->globalPosition().x())); }
int ScreenY(QMouseEvent *event) { return int(std::floor(event->globalPosition().y())); }

} // namespace

// Pieces ignore the pointer while the slideshow runs or shows its title, and while the selector shows a command
// entry.
bool TPuzzleGameForm::PiecesIgnoreThePointer() const
{
    return slideshow_running || SlideshowTitlePauseTimer->isActive() || PlayerSelectComboBox->currentIndex() < 2;
}

bool TPuzzleGameForm::AnimationRunning() const
{
    return MoveToNearestSlotAnimationTimer->isActive() || RotateToNearest60angleAnimationTimer->isActive();
}

void TPuzzleGameForm::MeasurePointer(int k, QPointF position_in_view)
{
    drag.pointer_dx = int(std::floor(position_in_view.x())) - half_piece_size - pointer_shift;
    drag.pointer_dy = int(std::floor(position_in_view.y())) - half_piece_size - pointer_shift;
    if (board().piece_is_flipped[k])
        drag.pointer_dx = -drag.pointer_dx;
    drag.pointer_distance = round_half_even(std::hypot(double(drag.pointer_dx), double(drag.pointer_dy)));
}

void TPuzzleGameForm::PieceMouseDown(int k, QMouseEvent *event)
{
    if (PiecesIgnoreThePointer())
        return;
    MoveToNearestSlotAnimationTimer->stop();
    RotateToNearest60angleAnimationTimer->stop();
    ErrorCircleImage->hide();
    board().current_piece = k;
    board().current_slot = board().piece_slot_address[k];
    DrawnView *view = Piece(k);
    drag.grab_offset_x = ScreenX(event) - view->x();
    drag.grab_offset_y = ScreenY(event) - view->y();
    view->setCursor(closed_hand_);
    BringToFront(view);
    turn_angle = board().piece_angle[k];
    drag.drag_turn_angle = board().piece_angle[k];
    MeasurePointer(k, event->position());
    drag.turning_by_drag = drag.pointer_distance > centre_disc_radius;
    if (drag.turning_by_drag) {
        drag.pointer_angle = DirectionOf(drag.pointer_dx, drag.pointer_dy);
        drag.grab_angle_offset = drag.pointer_angle - board().piece_angle[k];
        if (drag.grab_angle_offset > 180)
            drag.grab_angle_offset -= 360;
    }
    RedrawAllPieces();
}

void TPuzzleGameForm::PieceMouseMove(int k, QMouseEvent *event)
{
    if (PiecesIgnoreThePointer() || AnimationRunning())
        return;
    drag.left_button_down = event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    if (!drag.left_button_down)
        return;
    DrawnView *view = Piece(k);
    if (!drag.turning_by_drag) {
        view->move(ScreenX(event) - drag.grab_offset_x, ScreenY(event) - drag.grab_offset_y);
        return;
    }
    MeasurePointer(k, event->position());
    drag.pointer_angle = DirectionOf(drag.pointer_dx, drag.pointer_dy);
    drag.drag_turn_angle = drag.pointer_angle - drag.grab_angle_offset;
    if (drag.drag_turn_angle > 180)
        drag.drag_turn_angle -= 360;
    turn_angle = round_half_even(drag.drag_turn_angle);
    RedrawCurrentPiece();
}

void TPuzzleGameForm::PieceMouseUp(int k, QMouseEvent *)
{
    if (PiecesIgnoreThePointer())
        return;
    DrawnView *view = Piece(k);
    view->setCursor(open_hand_);
    if (AnimationRunning())
        return;
    BoardState &state = board();
    if (!drag.turning_by_drag) {
        state.current_slot = 0;
        ReleasePieceFromSlot(puzzle, *this, state.piece_slot_address[k]);
        state.piece_slot_address[k] = 0;
        for (int s = 1; s <= slot_count; ++s) {
            if (std::abs(slot_left(s) - view->x()) < half_piece_size && std::abs(slot_top(s) - view->y()) < half_piece_size) {
                state.current_slot = s;
                if (state.slot_content[s] != 0 && state.slot_content[s] != k)
                    MovePieceHome(state.slot_content[s]);
                RedrawCurrentPiece();
                state.slot_content[s] = k;
                state.piece_slot_address[k] = s;
                StartGlide();
                break;
            }
        }
    } else {
        turn_angle = round_half_even(drag.drag_turn_angle);
        animation.angle_in_sixties = drag.drag_turn_angle / 60;
        animation.turn_target = 60 * round_half_even(animation.angle_in_sixties);
        state.piece_angle[k] = animation.turn_target;
        StartTurn();
    }
    RedrawCurrentPiece();
}

void TPuzzleGameForm::Piece10Click()
{
}

// Piece 11 behaves like every other piece.
void TPuzzleGameForm::Piece11Click()
{
}
