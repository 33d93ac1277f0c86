// SPDX-License-Identifier: GPL-3.0-or-later
// The solved boards embedded at build time, read back into boards.
#include "built_solved_boards.h"

#include <cstddef>

namespace tessaloop {

extern const std::size_t built_solved_board_count;
extern const unsigned char built_solved_board_bytes[];

namespace {

std::vector<Solution> DecodedBoards()
{
    std::vector<Solution> boards(built_solved_board_count);
    const unsigned char *byte = built_solved_board_bytes;
    for (Solution &board : boards) {
        for (int p = 1; p <= piece_count; ++p, ++byte) {
            board.piece_slot_address[p] = *byte / 16;
            board.piece_angle[p] = *byte % 16 / 2 * 60;
            board.piece_is_flipped[p] = *byte % 2 == 1;
        }
    }
    return boards;
}

} // namespace

const std::vector<Solution> &BuiltSolvedBoards()
{
    static const std::vector<Solution> boards = DecodedBoards();
    return boards;
}

} // namespace tessaloop
