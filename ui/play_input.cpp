// SPDX-License-Identifier: GPL-3.0-or-later
// PlayInput: dragging and turning with the pointer, playing with the keys, and the board brought to rest first.
#include "play_input.h"

#include <Qt>

#include <cmath>

using namespace tessaloop;

namespace {

// The pointer is measured from a point 7 units right of and below the picture's centre.
constexpr int pointer_shift = 7;

double DirectionOf(int dx, int dy)
{
    if (dx == 0 && dy > 0)
        return 90;
    if (dx == 0 && dy < 0)
        return -90;
    return std::atan2(double(dy), double(dx)) * 180.0 / M_PI;
}

// An angle the same way round, within (-180, 180]: however far the rim and the keys turn the piece in hand, it
// comes to rest at an angle its board file holds.
double WithinHalfTurn(double angle) { return angle - 360 * std::ceil((angle - 180) / 360); }

int Next(int piece) { return piece >= piece_count ? 1 : piece + 1; }
int Previous(int piece) { return piece <= 1 ? piece_count : piece - 1; }

} // namespace

PlayInput::PlayInput(PlaySession &session, PieceMotion &motion, PieceStage &stage, QObject *parent)
    : QObject(parent), session_(session), motion_(motion), stage_(stage)
{
    // A solved board has no slot left to choose.
    connect(&session_, &PlaySession::solveRecognised, this, [this] {
        chosen_slot_ = 0;
        emit marksChanged();
    });
}

bool PlayInput::APieceMoves() const
{
    return session_.gesture_open() || (motion_.Running() && IsPiece(session_.board().current_piece));
}

bool PlayInput::HistoryAllowed() const
{
    return board_in_play() && !name_box_has_focus();
}

void PlayInput::SetKeyboardMode(bool on)
{
    keyboard_mode_ = on;
    emit marksChanged();
}

// ---- The board at rest ----

// Whatever changes the board or steps through its history waits for no motion and takes no piece out of the
// pointer's hand: the board comes to rest first, so that every step of the history runs from one board at rest
// to the next.
void PlayInput::BringToRest()
{
    CallOffHold();
    motion_.Finish();
}

// The piece in the pointer's hand goes back as it lay when it was picked up, turned and mirrored as it was, and
// the hand lets go of it: the rest of that press moves nothing. Nothing joins the history.
void PlayInput::CallOffHold()
{
    const int held = std::exchange(drag_.held_piece, 0);
    if (!IsPiece(held))
        return;
    stage_.LetGo(held);
    session_.CallOffGesture();
}

// The piece in hand no longer looks as it lay: it has been carried, turned, or mirrored or turned by a key.
bool PlayInput::HoldHasMoved() const
{
    const int held = drag_.held_piece;
    const PlaySession::ShownBoard *start = session_.gesture_start();
    const BoardState &board = session_.board();
    return IsPiece(held) && start
           && (stage_.ViewPlace(held) != board.piece_place[held] || session_.turn_angle() != board.piece_angle[held]
               || !SameBoard(start->board, board));
}

// ---- The pointer: a press near a piece's centre moves it, farther out turns it ----

Point PlayInput::PointerAt(int k, Point in_view) const
{
    const Point view = stage_.ViewPlace(k);
    return {view.x + in_view.x, view.y + in_view.y};
}

void PlayInput::MeasurePointer(int k, Point pointer)
{
    const Point view = stage_.ViewPlace(k);
    drag_.pointer_dx = pointer.x - view.x - half_piece_size - pointer_shift;
    drag_.pointer_dy = pointer.y - view.y - half_piece_size - pointer_shift;
    if (session_.board().piece_is_flipped[k])
        drag_.pointer_dx = -drag_.pointer_dx;
    drag_.pointer_distance = round_half_even(std::hypot(double(drag_.pointer_dx), double(drag_.pointer_dy)));
}

void PlayInput::Press(int k, Point in_view)
{
    if (!board_in_play())
        return;
    BringToRest();  // the piece that was moving comes to rest and is seated first
    session_.BeginGesture();
    drag_.held_piece = k;
    SetKeyboardMode(false);  // the pointer plays now: the keys' marks go
    session_.HideCollisionMarker();
    const Point pointer = PointerAt(k, in_view);  // where the view stands now that the board is at rest
    drag_.grab_offset_x = pointer.x - stage_.ViewPlace(k).x;
    drag_.grab_offset_y = pointer.y - stage_.ViewPlace(k).y;
    session_.MakeCurrent(k);
    const int angle = session_.board().piece_angle[k];
    drag_.drag_turn_angle = angle;
    MeasurePointer(k, pointer);
    drag_.turning_by_drag = drag_.pointer_distance > centre_disc_radius;
    stage_.Hold(k);
    if (drag_.turning_by_drag) {
        drag_.pointer_angle = DirectionOf(drag_.pointer_dx, drag_.pointer_dy);
        drag_.grab_angle_offset = drag_.pointer_angle - angle;
        if (drag_.grab_angle_offset > 180)
            drag_.grab_angle_offset -= 360;
    }
}

void PlayInput::Move(int k, Point in_view, bool primary_alone)
{
    if (!board_in_play() || motion_.Running() || k != drag_.held_piece)
        return;
    drag_.left_button_down = primary_alone;
    if (!drag_.left_button_down)
        return;
    const Point pointer = PointerAt(k, in_view);
    if (!drag_.turning_by_drag) {
        stage_.PutView(k, {pointer.x - drag_.grab_offset_x, pointer.y - drag_.grab_offset_y});
        return;
    }
    MeasurePointer(k, pointer);
    drag_.pointer_angle = DirectionOf(drag_.pointer_dx, drag_.pointer_dy);
    drag_.drag_turn_angle = WithinHalfTurn(drag_.pointer_angle - drag_.grab_angle_offset);
    session_.ShowAngle(round_half_even(drag_.drag_turn_angle));
}

// The release lands a moved piece in the nearest slot in reach, which it then glides into; away from every slot it
// stays where it was let go, or, let go past an edge of the window, glides back to where it can be picked up
// again. A turned piece turns on to the nearest multiple of 60.
void PlayInput::Release(int k)
{
    if (!board_in_play())
        return;
    stage_.LetGo(k);
    if (std::exchange(drag_.held_piece, 0) != k)
        return;  // the hand let go of it before: a key took the hold back
    if (!drag_.turning_by_drag) {
        const Point let_go = stage_.ViewPlace(k);
        const int slot = LandingSlot(let_go);
        const Point place = slot ? Point{slot_left(slot), slot_top(slot)} : ReturnPlace(let_go);
        session_.Apply(Drop{k, slot, place});
        if (slot || !(place == let_go))
            motion_.StartGlide(place);
        else
            session_.CommitGesture();
    } else {
        session_.ShowAngle(round_half_even(drag_.drag_turn_angle));
        const int target = SnapToSixty(drag_.drag_turn_angle);
        session_.Apply(Turn{k, target});
        motion_.StartTurn(session_.turn_angle(), target);
    }
}

// ---- Keys that act on the piece in hand ----

// F mirrors the piece in hand, which stays in the hand: it is seated where it comes to rest, and the carry, the
// turn and the mirror are one step of the history.
void PlayInput::FlipInHand()
{
    const int k = drag_.held_piece;
    session_.MirrorInHand(k);
    if (drag_.turning_by_drag) {
        // The pointer is measured mirrored with its piece: the turn goes on from the angle the piece shows.
        drag_.pointer_dx = -drag_.pointer_dx;
        drag_.pointer_angle = DirectionOf(drag_.pointer_dx, drag_.pointer_dy);
        drag_.grab_angle_offset = drag_.pointer_angle - drag_.drag_turn_angle;
    }
}

// R and L turn the piece in hand a sixth to the right or the left, as it looks on the screen; the pointer that
// turns it by its rim goes on turning it from there.
void PlayInput::TurnInHand(int direction)
{
    const int k = drag_.held_piece;
    const BoardState &board = session_.board();
    if (drag_.turning_by_drag) {
        const int degrees = TurnedBySixth(0, direction, board.piece_is_flipped[k]);
        const int by = degrees > 180 ? degrees - 360 : degrees;
        drag_.grab_angle_offset -= by;
        drag_.drag_turn_angle = WithinHalfTurn(drag_.drag_turn_angle + by);
        session_.ShowAngle(round_half_even(drag_.drag_turn_angle));
    } else {
        session_.TurnInHand(k, TurnedBySixth(board.piece_angle[k], direction, board.piece_is_flipped[k]));
    }
}

// ---- Moves, buttons and the history ----

void PlayInput::PlayMove(const tessaloop::Move &move)
{
    Play(move, false);
}

void PlayInput::PlayHint(const tessaloop::Move &move)
{
    Play(move, true);
}

void PlayInput::Play(const tessaloop::Move &move, bool hint)
{
    BringToRest();
    session_.BeginGesture();
    if (hint)
        session_.MarkHint();
    const BoardState before = session_.gesture_start()->board;
    const MoveOutcome outcome = session_.Apply(move);
    const int piece = outcome.piece;
    if (!piece) {
        session_.CommitGesture();
        return;
    }
    // The angle the piece is shown at as it starts to move: where a turn left it.
    const BoardState &board = session_.board();
    const int shown_angle = before.current_piece == piece ? session_.turn_angle() : before.piece_angle[piece];
    const bool turn = std::holds_alternative<Turn>(move);
    session_.ShowAngle(turn ? shown_angle : board.piece_angle[piece]);
    const Point place = board.piece_place[piece];
    if (turn)
        motion_.StartTurn(shown_angle, board.piece_angle[piece]);
    else if (outcome.seat_slot || !(place == stage_.ViewPlace(piece)))
        motion_.StartGlide(place);
    else
        session_.CommitGesture();
}

// Flip mirrors the current piece: in the pointer's hand, where it stays, or where it lies, seated again there.
void PlayInput::Flip()
{
    if (slideshow_running() || session_.board().current_piece == 0)
        return;
    if (IsPiece(drag_.held_piece)) {
        FlipInHand();
        return;
    }
    motion_.Finish();  // a piece still gliding or turning is seated first; a solve there leaves no piece to flip
    const int piece = session_.board().current_piece;
    if (piece == 0)
        return;
    session_.HideCollisionMarker();
    session_.Flip(piece);
}

// Undo takes back the last thing the player did: a piece in hand that has been carried, turned or mirrored goes
// back as it lay; a glide or turn still running ends and is the step taken back.
void PlayInput::Undo()
{
    if (!HistoryAllowed())
        return;
    const bool hold_taken_back = HoldHasMoved();
    if (Holding() && !hold_taken_back && !session_.history()->canUndo())
        return;  // nothing to take back: the hand keeps its piece
    BringToRest();
    if (!hold_taken_back)
        session_.Undo();
}

void PlayInput::Redo()
{
    if (!HistoryAllowed() || (Holding() && !session_.history()->canRedo()))
        return;  // nothing to make again: the hand keeps its piece
    BringToRest();
    session_.Redo();
}

void PlayInput::NewGame()
{
    BringToRest();
    session_.NewGame();
    chosen_slot_ = 0;  // the slot the keys chose was chosen for the board that went
    emit marksChanged();
}

// ---- Playing with the keys ----

// Tab and Shift+Tab choose a piece, the digits choose a slot and Return puts the piece there, R and L turn it right
// and left, F flips it, Home sends it back to the tray. Each is the same move as its pointer twin, with its glide or
// turn, its seating and its step in the history.
void PlayInput::PlayKey(int key)
{
    // The digits: 1 to 9, 0 for 10, and 1 followed by 1, 2, 3 (or 0) for 11, 12, 13 (or 10).
    const bool after_one = std::exchange(slot_key_after_one_, false);
    if (!board_in_play())
        return;
    const bool turn_or_flip = key == Qt::Key_R || key == Qt::Key_L || key == Qt::Key_F;
    const bool to_chosen_slot = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (Holding() && (key == Qt::Key_Tab || key == Qt::Key_Backtab || (to_chosen_slot && !IsSlot(chosen_slot_))))
        return;  // nothing to change: the hand keeps its piece (a key held down repeats, and must not drop it)
    if (turn_or_flip && Holding()) {
        // The piece in the pointer's hand is turned or mirrored there, and stays in the hand.
        if (key == Qt::Key_F)
            FlipInHand();
        else
            TurnInHand(key == Qt::Key_R ? +1 : -1);
        return;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        chosen_slot_ = after_one && digit <= 3 ? 10 + digit : digit == 0 ? 10 : digit;
        slot_key_after_one_ = chosen_slot_ == 1;
    } else if (turn_or_flip || key == Qt::Key_Tab || key == Qt::Key_Backtab || to_chosen_slot || key == Qt::Key_Home) {
        const int held = drag_.held_piece;  // Return and Home play the piece in hand, from where it lay
        BringToRest();  // the keys play from the board at rest, with no piece in the pointer's hand
        const BoardState &board = session_.board();
        const int piece = IsPiece(held) ? held : board.current_piece;
        switch (key) {
        case Qt::Key_Tab:
            ChoosePiece(Next(piece));
            return;
        case Qt::Key_Backtab:
            ChoosePiece(Previous(piece));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (IsPiece(piece) && IsSlot(chosen_slot_)) {
                PlayMove(Drop{piece, chosen_slot_, {slot_left(chosen_slot_), slot_top(chosen_slot_)}});
                chosen_slot_ = 0;  // the ring goes with the move it chose the slot for
            }
            break;
        case Qt::Key_R:
        case Qt::Key_L:
            if (IsPiece(piece))
                PlayMove(Turn{piece, TurnedBySixth(board.piece_angle[piece], key == Qt::Key_R ? +1 : -1,
                                                   board.piece_is_flipped[piece])});
            break;
        case Qt::Key_F:
            Flip();
            break;
        case Qt::Key_Home:
            if (IsPiece(piece))
                PlayMove(SendHome{piece});
            break;
        }
    } else {
        return;  // not a key of the game's
    }
    SetKeyboardMode(true);
}

// The piece chosen with the keys becomes the current piece, as a press makes it: on top of the pile, with the
// centre mark, and with the focus mark around it.
void PlayInput::ChoosePiece(int piece)
{
    if (!IsPiece(piece))
        return;
    BringToRest();
    session_.MakeCurrent(piece);
    SetKeyboardMode(true);
}
