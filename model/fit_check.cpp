// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbour table and the test of one pair of coinciding corners.
#include "fit_check.h"

#include <cmath>

namespace tessaloop {

// Rows in the order they are tested; at a three-corner point X, Y, Z the rows are X-Y, X-Z, Y-Z.
const std::array<NeighbourPair, neighbour_pair_count> neighbour_pairs{{
    {1, 2, 2, 6},   {2, 2, 3, 6},   {3, 2, 4, 6},   {1, 5, 5, 1},   {1, 4, 5, 2},   {1, 4, 6, 6},
    {5, 2, 6, 6},   {1, 3, 2, 5},   {1, 3, 6, 1},   {2, 5, 6, 1},   {2, 4, 7, 6},   {2, 4, 6, 2},
    {6, 2, 7, 6},   {2, 3, 3, 5},   {2, 3, 7, 1},   {3, 5, 7, 1},   {4, 3, 9, 1},   {3, 4, 8, 6},
    {3, 4, 7, 2},   {7, 2, 8, 6},   {3, 3, 4, 5},   {3, 3, 8, 1},   {4, 5, 8, 1},   {4, 4, 8, 2},
    {4, 4, 9, 6},   {8, 2, 9, 6},   {5, 4, 10, 6},  {5, 3, 6, 5},   {5, 3, 10, 1},  {6, 5, 10, 1},
    {6, 4, 10, 2},  {6, 4, 11, 6},  {10, 2, 11, 6}, {10, 3, 11, 5}, {11, 3, 12, 5}, {12, 3, 13, 5},
    {13, 2, 9, 4},  {6, 3, 7, 5},   {6, 3, 11, 1},  {7, 5, 11, 1},  {7, 4, 11, 2},  {7, 4, 12, 6},
    {11, 2, 12, 6}, {7, 3, 8, 5},   {7, 3, 12, 1},  {8, 5, 12, 1},  {8, 4, 12, 2},  {8, 4, 13, 6},
    {13, 6, 12, 2}, {8, 3, 9, 5},   {8, 3, 13, 1},  {9, 5, 13, 1},
}};

// Places the marker so that its circle centres on the corner point. For slot 1, corner 1 (straight
// up): x = 88 + 100 + round(0 − 12) − 5 = 171 and y = 30 + 100 + round(−80 − 12) − 5 = 33.
Point ErrorCirclePlace(int slot, int corner)
{
    const double angle = corner_angle(corner);
    // The radius shifts from the circle's centre to its edge, and the half pen allows for the
    // stroke drawn outside that edge.
    return {slot_left(slot) + half_piece_size
                + round_half_even(corner_radius * std::cos(angle) - error_circle_radius) - error_circle_half_pen,
            slot_top(slot) + half_piece_size
                + round_half_even(corner_radius * std::sin(angle) - error_circle_radius) - error_circle_half_pen};
}

// The sum accumulates in puzzle.board.spike_sums and is never cleared here, so results depend on
// the order of calls.
int32_t CheckSpikeCollision(Puzzle &puzzle, Indicators &indicators, int slot_number_1, int spike_number_1,
                            int slot_number_2, int spike_number_2)
{
    // Cleared on every call, so the label reports only the latest call's pair.
    indicators.SetText(View::DebugLabel, "no collisions found");
    // An out-of-range slot returns 0 before any cell is read or changed.
    if (slot_number_1 < 1 || slot_number_2 < 1 || slot_number_1 > slot_count || slot_number_2 > slot_count) {
        indicators.ShowErrorMessage("Error: (slot_number_1 < 1) or (slot_number_2 < 1)");
        return 0;
    }

    SpikeTable &sums = puzzle.board.spike_sums;
    // The sum stays in the first cell, so a later row reading that cell adds to it. At a point X,
    // Y, Z with spikes on Y and Z only, X-Y leaves X at 1, and X-Z then reaches 2. The collision
    // is named at X, though X's own value is 0.
    const int32_t sum = sums.at(slot_number_1, spike_number_1) += sums.at(slot_number_2, spike_number_2);
    if (sum >= 2) {
        puzzle.error_circle_angle = corner_angle(spike_number_1);
        const Point place = ErrorCirclePlace(slot_number_1, spike_number_1);
        indicators.MoveTo(View::ErrorCircleImage, place.x, place.y);
        indicators.BringToFront(View::ErrorCircleImage);
        indicators.SetVisible(View::ErrorCircleImage, true);
        // The row digits in the report come from the slots' own spikes, not the running sums.
        const SpikeTable &spikes = puzzle.board.slot_spikes;
        indicators.SetText(View::DebugLabel,
                           "collision at slot " + std::to_string(slot_number_1) + " spike "
                               + std::to_string(spike_number_1) + "(" + spikes.row(slot_number_1).digits() + ")"
                               + " and slot " + std::to_string(slot_number_2) + " spike "
                               + std::to_string(spike_number_2) + "(" + spikes.row(slot_number_2).digits() + ")");
    }
    return sum;
}

namespace {

// The corner values of every slot as its piece lies now; an empty slot's are all 0.
SpikeTable SpikesAsTheyLie(const BoardState &board)
{
    // Rows of empty slots stay 0, so their corners never add to a sum.
    SpikeTable spikes;
    for (int s = 1; s <= slot_count; ++s)
        if (IsPiece(board.slot_content[s]))
            spikes.set_row(s, PlacedSpikes(board, board.slot_content[s]));
    return spikes;
}

} // namespace

// Each of the 52 rows is checked at both ends. A corner that no row lists, such as one on the
// board's edge, gives an empty list.
std::vector<SlotCorner> TouchingCorners(int slot, int corner)
{
    std::vector<SlotCorner> touching;
    for (const NeighbourPair &pair : neighbour_pairs) {
        if (pair.slot_number_1 == slot && pair.spike_number_1 == corner)
            touching.push_back({pair.slot_number_2, pair.spike_number_2});
        else if (pair.slot_number_2 == slot && pair.spike_number_2 == corner)
            touching.push_back({pair.slot_number_1, pair.spike_number_1});
    }
    return touching;
}

std::optional<NeighbourPair> FirstCollision(const BoardState &board)
{
    // Works on a copy, so it finds the pair that CheckSpikeCollision would mark without touching
    // the puzzle or the indicators.
    SpikeTable sums = SpikesAsTheyLie(board);  // summed in the fit check's order, as it sums them
    for (const NeighbourPair &pair : neighbour_pairs)
        if ((sums.at(pair.slot_number_1, pair.spike_number_1) += sums.at(pair.slot_number_2, pair.spike_number_2))
            >= 2)
            return pair;
    return std::nullopt;
}

std::vector<NeighbourPair> ClashingPairs(const BoardState &board)
{
    // Raw values, with no carried sums: a pair counts only where both of its own corners hold 1,
    // so in the X, Y, Z case above it gives Y-Z.
    const SpikeTable spikes = SpikesAsTheyLie(board);
    std::vector<NeighbourPair> pairs;
    for (const NeighbourPair &pair : neighbour_pairs)
        if (spikes.at(pair.slot_number_1, pair.spike_number_1) == 1
            && spikes.at(pair.slot_number_2, pair.spike_number_2) == 1)
            pairs.push_back(pair);
    return pairs;
}

ByNumber<bool> ClashingPieces(const BoardState &board)
{
    ByNumber<bool> clashing;
    for (const NeighbourPair &pair : ClashingPairs(board)) {
        // Every clashing corner holds 1 and so belongs to a seated piece, which means index 0 is
        // never set.
        clashing[board.slot_content[pair.slot_number_1]] = true;
        clashing[board.slot_content[pair.slot_number_2]] = true;
    }
    return clashing;
}

} // namespace tessaloop
