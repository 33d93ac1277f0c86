// SPDX-License-Identifier: GPL-3.0-or-later
// Every solved board, found by the solver when the game was built and embedded in it with the tables looked up in
// them: the game knows them from its first moment without searching.
#pragma once

#include "solved_boards.h"

#include <optional>

namespace tessaloop {

// The embedded boards and tables, as SolvedBoards(Solver().AllSolutions()) makes them.
SolvedBoards BuiltSolvedBoards();

// How a board's piece is embedded: its slot (1..13) times 16, plus its turn in sixths (0..5) times 2, plus 1
// when it is mirrored; none for a piece outside a slot or turned otherwise.
inline std::optional<unsigned char> PieceByte(const Solution &board, int piece)
{
    const int slot = board.piece_slot_address[piece], angle = board.piece_angle[piece];
    if (!IsSlot(slot) || angle < 0 || angle >= 360 || angle % 60 != 0)
        return std::nullopt;
    return static_cast<unsigned char>(slot * 16 + angle / 60 * 2 + (board.piece_is_flipped[piece] ? 1 : 0));
}

} // namespace tessaloop
