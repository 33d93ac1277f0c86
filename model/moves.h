// SPDX-License-Identifier: GPL-3.0-or-later
// Every change a player makes to the board, as a small value, and the plain functions that apply it.
//
// A move happens in two steps, as a piece does on the screen. Applying it changes the board at once: a dropped
// piece leaves its old slot and is registered in its new one (sending the occupant home), a turned piece takes
// its new angle. The piece then moves to rest (the window's glide or turn shows it) and is seated there:
// `PutPieceIntoSlot` with the piece and slot that the move's outcome names brings the slot's corner values up
// to date and runs the fit check. Flip seats at once; New game and a whole board laid out need no seating.
#pragma once

#include "seating.h"

#include <variant>

namespace tessaloop {

// The piece is let go: into `slot`, or with slot 0, lying loose with its view's Left and Top at `place`.
struct Drop {
    int piece;
    int slot;
    Point place;
};
// The piece turns to `angle`, a multiple of 60.
struct Turn {
    int piece;
    int angle;
};
// The piece is mirrored, or mirrored back.
struct Flip {
    int piece;
};
// The piece goes back to its home in the tray, out of any slot.
struct SendHome {
    int piece;
};
// The piece goes into `slot` turned to `angle` and mirrored as `flipped` says: one step of a hint.
struct Place {
    int piece;
    int slot;
    int angle;
    bool flipped;
};
// Every piece back home, every slot empty; the congratulation of a solve goes with its board.
struct NewGame {};
// A whole board at once, as a saved solution describes it: pieces with no slot go home.
struct LayOut {
    Solution board;
};

using Move = std::variant<Drop, Turn, Flip, SendHome, Place, NewGame, LayOut>;

// What a move changed, and what is left to do when its piece comes to rest.
struct MoveOutcome {
    int piece = 0;      // the piece the move acted on, 0 for a whole-board move
    int left_slot = 0;  // the slot the piece left, 0 when it was in none
    int seat_slot = 0;  // PutPieceIntoSlot(piece, seat_slot) when it comes to rest; 0 when nothing is left to seat
};

// Applies the move's change of the board; the seating that its motion ends with is the caller's (above). Every
// move makes its piece the current piece.
MoveOutcome ApplyMove(Puzzle &puzzle, Indicators &indicators, const Move &move);

// What a move's piece does when it has come to rest: it is seated in the slot the outcome names, if any.
void SeatAtRest(Puzzle &puzzle, Indicators &indicators, const MoveOutcome &outcome);

// ---- Where a let-go piece goes ----

// The landing test: the slot whose place is nearest the piece view's place (its Left and Top), among those
// within reach (under `half_piece_size` on both axes); on an exact tie the lower number. 0 when none is in reach.
int LandingSlot(Point view_place);
// Where a piece let go away from every slot comes to rest: where it was let go, when its whole view lies inside
// the window's client area; otherwise the nearest place where it does and keeps clear of the controls beside the
// board, so that it can be picked up again and hides no control.
Point ReturnPlace(Point let_go);
// The multiple of 60 a piece turned to `angle` degrees comes to rest at; halves go to the even multiple.
int SnapToSixty(double angle);
// The angle, a multiple of 60 from 0 to 300, of a piece at `angle` turned a sixth to the right (+1) or the left
// (-1) as it looks on the screen: a mirrored piece is drawn turned the other way, so its angle goes the other way.
int TurnedBySixth(int angle, int direction, bool flipped);

// ---- The steps moves are made of ----

// The tray: the piece's place is its home, it is unmirrored and in no slot. Its turn is kept, and its old slot
// is the caller's to empty or to give to another piece.
void MovePieceHome(BoardState &board, int piece);
// A new game's board: every slot and both spike tables empty, every turn 0, every piece home.
void ReturnAllPiecesHome(BoardState &board);
// The piece comes to lie on top of every other.
void BringToTop(BoardState &board, int piece);
// A saved board laid out: an emptied board, every piece in the slot the board names or home when it names none,
// then every turn and mirror flag as given. Seating the pieces is left to the caller.
void LayOutSavedBoard(BoardState &board, const Solution &saved);

} // namespace tessaloop
