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

int ScreenX(QMouseEvent *event) { return int(std::floor(event->globalPosition().x())); }
int ScreenY(QMouseEvent *event) { return int(std::floor(event->globalPosition().y())); }

} // namespace

// The nearest place to `view_place` where a piece's whole square lies inside the window's client area.
QPoint TPuzzleGameForm::WhollyInside(QPoint view_place)
{
    return {std::clamp(view_place.x(), 0, client_width - piece_view_size),
            std::clamp(view_place.y(), 0, client_height - piece_view_size)};
}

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
    FinishMotion();  // the piece that was moving comes to rest and is seated first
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
    view->SetHeldByPointer(drag.turning_by_drag);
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

// The landing test: the slot whose place is nearest the view's, among those within reach on both axes; on an
// exact tie the lower number. 0 when none is in reach.
int TPuzzleGameForm::LandingSlot(QPoint view_place)
{
    int nearest = 0;
    double nearest_distance = 0;
    for (int s = 1; s <= slot_count; ++s) {
        const int dx = slot_left(s) - view_place.x(), dy = slot_top(s) - view_place.y();
        if (std::abs(dx) >= half_piece_size || std::abs(dy) >= half_piece_size)
            continue;
        const double distance = std::hypot(double(dx), double(dy));
        if (nearest == 0 || distance < nearest_distance) {
            nearest = s;
            nearest_distance = distance;
        }
    }
    return nearest;
}

void TPuzzleGameForm::PieceMouseUp(int k, QMouseEvent *)
{
    if (PiecesIgnoreThePointer())
        return;
    DrawnView *view = Piece(k);
    view->setCursor(open_hand_);
    view->SetHeldByPointer(false);
    if (AnimationRunning())
        return;
    BoardState &state = board();
    if (!drag.turning_by_drag) {
        state.current_slot = 0;
        ReleasePieceFromSlot(puzzle, *this, state.piece_slot_address[k]);
        state.piece_slot_address[k] = 0;
        if (const int s = LandingSlot(view->pos())) {
            state.current_slot = s;
            if (state.slot_content[s] != 0 && state.slot_content[s] != k)
                MovePieceHome(state.slot_content[s]);
            RedrawCurrentPiece();
            state.slot_content[s] = k;
            state.piece_slot_address[k] = s;
            StartGlide({slot_left(s), slot_top(s)});
        } else if (const QPoint inside = WhollyInside(view->pos()); inside != view->pos()) {
            StartGlide({inside.x(), inside.y()});  // let go past an edge: back to where it can be picked up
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
