// SPDX-License-Identifier: GPL-3.0-or-later
// The solved boards and their tables embedded at build time, read back.
#include "built_solved_boards.h"

#include <cstddef>
#include <cstdint>

namespace tessaloop {

// Written by make_solved_boards: the boards, a byte a piece (PieceByte); their keys in the boards' order; the
// order of the sorted keys, as indices into the keys; the solutions' class keys.
extern const std::size_t built_board_count, built_class_count;
extern const unsigned char built_board_bytes[];
extern const uint16_t built_keys[], built_sorted_order[], built_classes[];

namespace {

std::vector<BoardKey> Keys(const uint16_t *values, std::size_t count)
{
    std::vector<BoardKey> keys(count);
    for (BoardKey &key : keys)
        for (uint16_t &value : key)
            value = *values++;
    return keys;
}

} // namespace

SolvedBoards BuiltSolvedBoards()
{
    SolvedBoards::Tables tables;
    tables.boards.resize(built_board_count);
    const unsigned char *byte = built_board_bytes;
    for (Solution &board : tables.boards) {
        for (int p = 1; p <= piece_count; ++p, ++byte) {
            board.piece_slot_address[p] = *byte / 16;
            board.piece_angle[p] = *byte % 16 / 2 * 60;
            board.piece_is_flipped[p] = *byte % 2 == 1;
        }
    }
    tables.keys = Keys(built_keys, built_board_count);
    tables.sorted_keys.reserve(built_board_count);
    for (std::size_t i = 0; i < built_board_count; ++i)
        tables.sorted_keys.push_back(tables.keys[built_sorted_order[i]]);
    tables.classes = Keys(built_classes, built_class_count);
    return SolvedBoards(std::move(tables));
}

} // namespace tessaloop
