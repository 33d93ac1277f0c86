// SPDX-License-Identifier: GPL-3.0-or-later
// The moves: how each changes the board, step by step and in the order the game takes them.
#include "moves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaloop {

namespace {

Point SlotPlace(int slot) { return {slot_left(slot), slot_top(slot)}; }

// The piece, made current, leaves its slot (if it has one) as a piece let go after a drag does.
int LeaveSlot(Puzzle &puzzle, Indicators &indicators, int piece)
{
    // LeaveSlot returns the slot the piece left, or 0 when it lay loose. The caller reports this
    // value as the move's left_slot.
    BoardState &board = puzzle.board;
    const int slot = board.piece_slot_address[piece];
    // ReleasePieceFromSlot clears the slot address of the current piece, so the piece must be made
    // current first. With slot 0, the release only hides the result labels and clears the shown
    // stamp.
    board.current_piece = piece;
    board.current_slot = 0;
    ReleasePieceFromSlot(puzzle, indicators, slot);
    board.piece_slot_address[piece] = 0;
    return slot;
}

// The piece is registered in the slot, and the piece lying there is sent home.
void EnterSlot(BoardState &board, int piece, int slot)
{
    // An occupant other than the piece itself is sent home, which clears its slot address.
    // Overwriting slot_content then keeps the invariant between slots and pieces, with no entry
    // left pointing at the occupant.
    board.current_slot = slot;
    const int occupant = board.slot_content[slot];
    if (occupant != 0 && occupant != piece)
        MovePieceHome(board, occupant);
    board.slot_content[slot] = piece;
    board.piece_slot_address[piece] = slot;
    board.piece_place[piece] = SlotPlace(slot);
}

// board is initialised from puzzle. This works only because puzzle is declared above it, since
// members are initialised in declaration order.
struct Apply {
    Puzzle &puzzle;
    Indicators &indicators;
    BoardState &board = puzzle.board;

    MoveOutcome operator()(const Drop &drop)
    {
        // Example: piece 5 dragged from slot 3 and let go over slot 7 gives left_slot 3 and
        // seat_slot 7. Slot 7's corner values change only when SeatAtRest runs at rest. A loose
        // drop keeps seat_slot 0, so nothing is seated.
        MoveOutcome outcome{drop.piece};
        outcome.left_slot = LeaveSlot(puzzle, indicators, drop.piece);
        BringToTop(board, drop.piece);
        if (IsSlot(drop.slot)) {
            EnterSlot(board, drop.piece, drop.slot);
            outcome.seat_slot = drop.slot;
        } else {
            board.piece_place[drop.piece] = drop.place;
        }
        return outcome;
    }

    MoveOutcome operator()(const Place &place)
    {
        // Turn and mirror are set before the drop, so the later seating reads them through
        // PlacedSpikes.
        board.piece_angle[place.piece] = place.angle;
        board.piece_is_flipped[place.piece] = place.flipped;
        return (*this)(Drop{place.piece, place.slot, SlotPlace(place.slot)});
    }

    MoveOutcome operator()(const Turn &turn)
    {
        // The piece keeps its slot. seat_slot is that slot, so at rest the slot's corner values
        // are recomputed at the new angle. A loose piece gives seat_slot 0.
        board.current_piece = turn.piece;
        board.current_slot = board.piece_slot_address[turn.piece];
        board.piece_angle[turn.piece] = turn.angle;
        BringToTop(board, turn.piece);
        return {turn.piece, 0, board.current_slot};
    }

    MoveOutcome operator()(const Flip &flip)
    {
        // Flip is seated at once and returns seat_slot 0, so SeatAtRest does nothing for it. For a
        // loose piece, slot 0 makes PutPieceIntoSlot return at once.
        board.current_piece = flip.piece;
        board.current_slot = board.piece_slot_address[flip.piece];
        board.piece_is_flipped[flip.piece] = !board.piece_is_flipped[flip.piece];
        PutPieceIntoSlot(puzzle, indicators, flip.piece, board.current_slot);
        return {flip.piece};
    }

    MoveOutcome operator()(const SendHome &home)
    {
        // The piece keeps its angle but loses its mirror. The whole board is judged again only
        // when a slot was emptied.
        MoveOutcome outcome{home.piece};
        outcome.left_slot = LeaveSlot(puzzle, indicators, home.piece);
        MovePieceHome(board, home.piece);
        if (outcome.left_slot)
            CheckBoard(puzzle, indicators);  // what the piece collided with, it no longer does
        return outcome;
    }

    MoveOutcome operator()(const NewGame &)
    {
        // ReturnAllPiecesHome leaves the pile order and the raised count as they were.
        board.current_piece = 0;
        ReturnAllPiecesHome(board);
        // The last solve's congratulation goes with its board, rather than lying over the tray.
        indicators.SetVisible(View::OutputLabel, false);
        indicators.SetVisible(View::DateLabel, false);
        puzzle.shown_stamp.clear();
        return {};
    }

    MoveOutcome operator()(const LayOut &layout)
    {
        // The slots' corner values stay as ResetBoardState zeroed them, since the empty outcome
        // seats nothing.
        LayOutSavedBoard(board, layout.board);
        return {};
    }
};

} // namespace

MoveOutcome ApplyMove(Puzzle &puzzle, Indicators &indicators, const Move &move)
{
    // A fresh Apply is built for each call, and std::visit runs the overload for the alternative
    // the move holds.
    return std::visit(Apply{puzzle, indicators}, move);
}

void SeatAtRest(Puzzle &puzzle, Indicators &indicators, const MoveOutcome &outcome)
{
    if (outcome.seat_slot)
        PutPieceIntoSlot(puzzle, indicators, outcome.piece, outcome.seat_slot);
}

int LandingSlot(Point view_place)
{
    // Slots are tried in ascending order and only a strictly smaller distance replaces the
    // nearest. So on a tie the lower number wins: with both in reach, a view at (100,100) against
    // slot 2 at (110,100) and slot 5 at (94,108) measures 10 to each and keeps slot 2.
    int nearest = 0;
    double nearest_distance = 0;
    for (int s = 1; s <= slot_count; ++s) {
        const int dx = slot_left(s) - view_place.x, dy = slot_top(s) - view_place.y;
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

Point ReturnPlace(Point let_go)
{
    // Clamping keeps the view's whole square inside the client area. A piece let go wholly inside
    // stays where it is, even over the controls; only a piece pulled back inside is also kept off
    // them.
    const Point inside{std::clamp(let_go.x, 0, client_width - piece_view_size),
                       std::clamp(let_go.y, 0, client_height - piece_view_size)};
    if (inside == let_go || inside.x + piece_view_size <= controls_left || inside.y >= controls_bottom)
        return inside;
    // Over the controls: to their left or below them, whichever is nearer.
    const int left = controls_left - piece_view_size;
    // The shift left to just beside the controls is compared with the shift down to their bottom.
    // For example, 30 to the left against 50 down goes left, and a tie also goes left.
    return inside.x - left <= controls_bottom - inside.y ? Point{left, inside.y} : Point{inside.x, controls_bottom};
}

int SnapToSixty(double angle)
{
    // 150 gives 2.5, which rounds to 2, so 120. 90 gives 1.5, which also rounds to 2, so 120.
    return 60 * round_half_even(angle / 60);
}

int TurnedBySixth(int angle, int direction, bool flipped)
{
    // Truncating division and the double modulo bring any sign into 0..5. -60 gives 5 and 360
    // gives 0, so a mirrored piece at -60 turned right ends at (5 - 1 + 6) % 6 * 60 = 240.
    const int sixths = ((angle / 60) % 6 + 6) % 6;
    const int step = flipped ? -direction : direction;
    return (sixths + step + 6) % 6 * 60;
}

void MovePieceHome(BoardState &board, int piece)
{
    // Numbers outside the pieces, such as an empty slot's 0, are ignored. slot_content is left to
    // the caller.
    if (!IsPiece(piece))
        return;
    board.piece_place[piece] = home_place(piece);
    board.piece_is_flipped[piece] = false;
    board.piece_slot_address[piece] = 0;
}

void ReturnAllPiecesHome(BoardState &board)
{
    // The reset comes first, so that every piece is then homed onto empty slots and zero turns.
    ResetBoardState(board);
    for (int piece = 1; piece <= piece_count; ++piece)
        MovePieceHome(board, piece);
}

void BringToTop(BoardState &board, int piece)
{
    // The pile runs from bottom to top, so rotating moves the piece to the end and shifts the
    // pieces above it down one. raised grows only for a piece not already among the top raised.
    // For example, in ...,7,4,9 with raised 2, piece 9 changes nothing, while piece 7 lies 3 from
    // the end, so raised becomes 3 and the pile becomes ...,4,9,7.
    const auto found = std::find(board.stacking.begin(), board.stacking.end(), piece);
    if (found == board.stacking.end())
        return;
    if (board.stacking.end() - found > board.raised)
        board.raised = std::min(board.raised + 1, piece_count);
    std::rotate(found, found + 1, board.stacking.end());
}

void LayOutSavedBoard(BoardState &board, const Solution &saved)
{
    ResetBoardState(board);
    for (int p = 1; p <= piece_count; ++p) {
        const int s = saved.piece_slot_address[p];
        if (IsSlot(s)) {
            board.piece_slot_address[p] = s;
            board.piece_place[p] = SlotPlace(s);
            board.slot_content[s] = p;
        } else {
            MovePieceHome(board, p);
        }
    }
    // Turns are copied after the reset zeroed them. Mirror flags are copied after MovePieceHome
    // cleared them, so home pieces keep their saved mirror too.
    for (int p = 1; p <= piece_count; ++p)
        board.piece_angle[p] = saved.piece_angle[p];
    for (int p = 1; p <= piece_count; ++p)
        board.piece_is_flipped[p] = saved.piece_is_flipped[p];
}

} // namespace tessaloop
