// SPDX-License-Identifier: GPL-3.0-or-later
// The fit test of coinciding corners and the fixed table of the 52 neighbouring corner pairs.
#pragma once

#include "indicators.h"
#include "puzzle.h"

#include <array>
#include <optional>
#include <vector>

namespace tessaloop {

// One call of CheckSpikeCollision; the argument order decides where the sum is kept and what the report names.
struct NeighbourPair {
    int slot_number_1, spike_number_1, slot_number_2, spike_number_2;
};

inline constexpr int neighbour_pair_count = 52;
extern const std::array<NeighbourPair, neighbour_pair_count> neighbour_pairs;

// A corner of a slot.
struct SlotCorner {
    int slot, corner;
};
// The corners of other slots that touch corner `corner` of slot `slot`, in the table's order.
std::vector<SlotCorner> TouchingCorners(int slot, int corner);

// Adds cell (B, b) of spike_sums into cell (A, a) and returns the new value; 2 or more is a collision,
// which is reported in DebugLabel and marked with ErrorCircleImage on corner a of slot A.
int32_t CheckSpikeCollision(Puzzle &puzzle, Indicators &indicators, int slot_number_1, int spike_number_1,
                            int slot_number_2, int spike_number_2);

// Left and Top of the collision marker on corner `corner` of slot `slot`.
Point ErrorCirclePlace(int slot, int corner);

// The board as it lies judged without changing it, each seated piece as it lies: the pair of neighbouring
// corners the fit check reports first (where the marker shows; none on a board whose spikes all fit), and every
// piece with a spike on a corner point where another piece's spike lies too.
std::optional<NeighbourPair> FirstCollision(const BoardState &board);
ByNumber<bool> ClashingPieces(const BoardState &board);
// Every pair of neighbouring corners where two spikes meet as the pieces lie, in the table's order.
std::vector<NeighbourPair> ClashingPairs(const BoardState &board);

} // namespace tessaloop
