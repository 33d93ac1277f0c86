// Setting a board up for a test: pieces put straight into slots of a board state, and the window laid out from
// the changed state as undo would lay it out.
#pragma once

#include "model/puzzle.h"
#include "ui/puzzle_game_main_unit.h"

// Puts the piece into the slot of a board state, its view's place and all.
inline void Seat(tessaloop::BoardState &board, int piece, int slot)
{
    board.slot_content[slot] = piece;
    board.piece_slot_address[piece] = slot;
    board.piece_place[piece] = {tessaloop::slot_left(slot), tessaloop::slot_top(slot)};
}

// The window's board changed as `edit` says, and every view laid out from it.
template <typename Edit>
void ChangeBoard(TPuzzleGameForm &form, Edit edit)
{
    tessaloop::BoardState board = form.board();
    edit(board);
    form.ShowBoard(board);
}
