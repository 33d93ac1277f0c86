// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: Tab and Shift+Tab choose a piece, the digits choose a slot and Return puts the piece
// there, R and L turn it right and left, F flips it, Home sends it back to the tray. Each is the same move as its
// pointer twin, with its glide or turn, its seating and its step in the history.
#include "puzzle_game_main_unit.h"

using namespace tessaloop;

namespace {

int Next(int piece) { return piece >= piece_count ? 1 : piece + 1; }
int Previous(int piece) { return piece <= 1 ? piece_count : piece - 1; }

} // namespace

void TPuzzleGameForm::PlayKey(int key)
{
    // The digits: 1 to 9, 0 for 10, and 1 followed by 1, 2, 3 (or 0) for 11, 12, 13 (or 10).
    const bool after_one = std::exchange(slot_key_after_one_, false);
    if (!BoardInPlay())
        return;
    const bool turn_or_flip = key == Qt::Key_R || key == Qt::Key_L || key == Qt::Key_F;
    if (turn_or_flip && IsPiece(drag_.held_piece)) {
        // The piece in the pointer's hand is turned or mirrored there, and stays in the hand.
        if (key == Qt::Key_F)
            FlipInHand();
        else
            TurnInHand(key == Qt::Key_R ? +1 : -1);
        return;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        cursor_slot_ = after_one && digit <= 3 ? 10 + digit : digit == 0 ? 10 : digit;
        slot_key_after_one_ = cursor_slot_ == 1;
    } else if (turn_or_flip || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return
               || key == Qt::Key_Enter || key == Qt::Key_Home) {
        BringToRest();  // the keys play from the board at rest, with no piece in the pointer's hand
        const int piece = puzzle_.board.current_piece;
        const BoardState &board = puzzle_.board;
        switch (key) {
        case Qt::Key_Tab:
            ChoosePiece(Next(piece));
            return;
        case Qt::Key_Backtab:
            ChoosePiece(Previous(piece));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (IsPiece(piece) && IsSlot(cursor_slot_)) {
                PlayMove(Drop{piece, cursor_slot_, {slot_left(cursor_slot_), slot_top(cursor_slot_)}});
                cursor_slot_ = 0;  // the ring goes with the move it chose the slot for
            }
            break;
        case Qt::Key_R:
        case Qt::Key_L:
            if (IsPiece(piece))
                PlayMove(Turn{piece, TurnedBySixth(board.piece_angle[piece], key == Qt::Key_R ? +1 : -1,
                                                   board.piece_is_flipped[piece])});
            break;
        case Qt::Key_F:
            FlipButtonClick();
            break;
        case Qt::Key_Home:
            if (IsPiece(piece))
                PlayMove(SendHome{piece});
            break;
        }
    } else {
        return;  // not a key of the game's
    }
    keyboard_mode_ = true;
    UpdateKeyboardMarks();
}

// The piece chosen with the keys becomes the current piece, as a press makes it: on top of the pile, with the
// centre mark, and with the focus mark around it.
void TPuzzleGameForm::ChoosePiece(int piece)
{
    if (!IsPiece(piece))
        return;
    BringToRest();
    puzzle_.board.current_piece = piece;
    puzzle_.board.current_slot = puzzle_.board.piece_slot_address[piece];
    turn_angle_ = puzzle_.board.piece_angle[piece];
    BringToTop(puzzle_.board, piece);
    RestackPieces();
    RefreshAllPieces();
    keyboard_mode_ = true;
    UpdateKeyboardMarks();
}

// The focus mark around the current piece and the ring around the slot the digits chose, while the keys play.
void TPuzzleGameForm::UpdateKeyboardMarks()
{
    const int piece = puzzle_.board.current_piece;
    const bool shown = keyboard_mode_ && BoardInPlay();
    FocusMark->setVisible(shown && IsPiece(piece));
    SlotCursor->setVisible(shown && IsSlot(cursor_slot_));
    if (FocusMark->isVisible()) {
        FollowWithFocusMark(piece);
        BringToFront(FocusMark);
    }
    if (SlotCursor->isVisible()) {
        PlaceAt(SlotCursor, QPointF(slot_centre_x(cursor_slot_) - slot_cursor_size / 2.0,
                                    slot_centre_y(cursor_slot_) - slot_cursor_size / 2.0));
        BringToFront(SlotCursor);
    }
}

void TPuzzleGameForm::FollowWithFocusMark(int piece)
{
    const Point place = ViewPlace(piece);
    const double margin = (focus_mark_size - piece_view_size) / 2.0;
    PlaceAt(FocusMark, QPointF(place.x - margin, place.y - margin));
}
