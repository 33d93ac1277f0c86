// SPDX-License-Identifier: GPL-3.0-or-later
// Seating a piece that came to rest, releasing a piece from its slot, and recognising a solved board.
#pragma once

#include "fit_check.h"

namespace tessaloop {

inline constexpr const char *congratulation_text = "Congratulations. You have solved the puzzle.";

// Brings the slot's corner values up to date, runs the fit check, and on a full fitting board shows the
// congratulation and hands the board over for saving. The caller has already registered piece in slot;
// slot 0 means the piece is not on the board and does nothing.
void PutPieceIntoSlot(Puzzle &puzzle, Indicators &indicators, int piece, int slot);

// The whole board judged as it lies, as seating a piece judges it: the labels and the marker are hidden, every
// occupied slot's corner values are brought up to date and the fit check runs; a full fitting board is shown
// solved, but nothing is handed over for saving. Used when a board is put back (undo, redo): the caller sets
// `solved_stamp` to the stamp the board was shown with, so that a solved board shows it again rather than the
// time of the undo.
void CheckBoard(Puzzle &puzzle, Indicators &indicators);

// The current piece is let go after a drag: hides the result labels and empties the slot it came from.
void ReleasePieceFromSlot(Puzzle &puzzle, Indicators &indicators, int slot);

// "2024-03-07   09:05": the date and time of a solve.
std::string MakeStamp(const LocalDateTime &when);

} // namespace tessaloop
