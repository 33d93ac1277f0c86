// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces' spike table and the pure operations on the board state.
#include "puzzle.h"

namespace tessaloop {

std::string Corners::digits() const
{
    // Each value is appended in decimal, so corner values of 0 and 1 give exactly six characters.
    std::string text;
    for (int32_t value : values_)
        text += std::to_string(value);
    return text;
}

Corners SpikeTable::row(int n) const
{
    Corners values;
    for (int k = 1; k <= corner_count; ++k)
        values[k] = at(n, k);
    return values;
}

void SpikeTable::set_row(int n, const Corners &values)
{
    for (int k = 1; k <= corner_count; ++k)
        at(n, k) = values[k];
}

const Corners &piece_spikes(int piece)
{
    // The rows hold 40 spikes in all, matching total_spikes. Pieces 12 and 13 have the same row,
    // the alike pair that TakeCanonicalForm may exchange.
    static const std::array<Corners, 13> table{{
        {1, 1, 1, 1, 1, 1},
        {1, 1, 1, 0, 1, 1},
        {1, 1, 0, 0, 1, 1},
        {0, 1, 1, 0, 1, 1},
        {1, 0, 1, 1, 1, 0},
        {0, 0, 1, 1, 1, 0},
        {1, 0, 1, 0, 1, 0},
        {1, 0, 0, 1, 1, 0},
        {1, 0, 0, 0, 1, 0},
        {0, 0, 0, 0, 1, 1},
        {1, 0, 0, 1, 0, 0},
        {1, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0},
    }};
    assert(piece >= 1 && piece <= piece_count);
    return table[piece - 1];
}

Corners PlacedSpikes(int piece, int angle, bool flipped)
{
    const Corners &base = piece_spikes(piece);
    const int n = angle / 60;  // C++ division truncates toward zero
    Corners placed;
    for (int k = 1; k <= corner_count; ++k) {
        // A turn of n sixths clockwise moves base corner k - n to corner k, wrapped into 1..6.
        // Piece 12, {1,0,0,0,0,0}, at 60 becomes {0,1,0,0,0,0}. An angle of 90 truncates to one
        // sixth, and -60 reads base corner k + 1.
        const int from = (((k - 1 - n) % 6) + 6) % 6 + 1;
        placed[k] = base[from];
    }
    // Mirroring keeps corners 1 and 4 and swaps the pairs across them, after the turn. The turned
    // piece 12 above becomes {0,0,0,0,0,1}.
    if (flipped) {
        std::swap(placed[2], placed[6]);
        std::swap(placed[3], placed[5]);
    }
    return placed;
}

Corners PlacedSpikes(const BoardState &board, int piece)
{
    return PlacedSpikes(piece, board.piece_angle[piece], board.piece_is_flipped[piece]);
}

bool SameBoard(const BoardState &a, const BoardState &b)
{
    // Slot contents, spike tables, the pile and the current piece are not compared. Angles are
    // compared as stored, so 0 and 360 differ.
    return a.piece_slot_address == b.piece_slot_address && a.piece_angle == b.piece_angle
           && a.piece_is_flipped == b.piece_is_flipped && a.piece_place == b.piece_place;
}

void ResetBoardState(BoardState &board)
{
    // Slot addresses, mirror flags, places and the pile are left untouched.
    board.slot_content.fill(0);
    board.slot_spikes.clear();
    board.spike_sums.clear();
    board.piece_angle.fill(0);
}

Solution SolutionOf(const BoardState &board)
{
    // Places and slot contents are not part of a solution.
    Solution solution;
    solution.piece_slot_address = board.piece_slot_address;
    solution.piece_angle = board.piece_angle;
    solution.piece_is_flipped = board.piece_is_flipped;
    return solution;
}

void ApplySolution(BoardState &board, const Solution &solution)
{
    board.piece_slot_address = solution.piece_slot_address;
    board.piece_angle = solution.piece_angle;
    board.piece_is_flipped = solution.piece_is_flipped;
}

void TakeCanonicalForm(BoardState &board, const Solution &canonical, bool exchanged_alike_pieces)
{
    ApplySolution(board, canonical);
    if (!exchanged_alike_pieces)
        return;
    // Example: piece 12 in slot 4 and piece 13 in slot 9, whose canonical form exchanges them.
    // Addresses now read 9 and 4, and swapping slot_content[9] and slot_content[4] makes the
    // contents agree. The places are swapped even when a piece is loose.
    const int slot12 = board.piece_slot_address[12], slot13 = board.piece_slot_address[13];
    if (slot12 && slot13)
        std::swap(board.slot_content[slot12], board.slot_content[slot13]);
    std::swap(board.piece_place[12], board.piece_place[13]);
}

} // namespace tessaloop
