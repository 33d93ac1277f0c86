// SPDX-License-Identifier: GPL-3.0-or-later
// An exact search over every solved board, and the count of the completions of a partly filled board.
#pragma once

#include "puzzle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tessaloop {

// How a board looks, slot by slot: the piece kind (12 stands for 12 and 13) and the six corner values.
// Two solutions with the same key are the same board.
using BoardKey = std::array<uint16_t, 13>;
BoardKey KeyOf(const Solution &solution);

// A piece's kind, 0..11: pieces 12 and 13 are alike and are kind 11. And the kind a slot's look in a key shows.
constexpr int KindOfPiece(int piece) { return (piece < 12 ? piece : 12) - 1; }
constexpr int KindOfLook(uint16_t look) { return look / 64 - 1; }

// The board's own symmetries.
enum class BoardSymmetry { LeftRight, TopBottom, HalfTurn };
BoardKey Transformed(const BoardKey &key, BoardSymmetry symmetry);

// A board and its images under the board's symmetries (its mirrors and its half turn) are one solution; this is
// the one key that stands for all four.
BoardKey SolutionClassOf(const BoardKey &key);

struct SolverCounts {
    std::size_t boards = 0;          // distinct solved boards
    std::size_t up_to_symmetry = 0;  // classes of boards under the mirrors and the half turn
};

class Solver {
public:
    Solver();

    // Calls `found` for every board that completes `partial` (pieces with a slot are fixed there, turned and
    // mirrored as given); pieces 12 and 13 are alike, so a free pair takes its two slots lower slot first.
    // Returns the number of completions. A partial board that breaks the fit rule has none.
    std::size_t Enumerate(const Solution &partial, const std::function<void(const Solution &)> &found) const;

    // Every solved board, each once: the same solutions as Enumerate lists for the empty board, in another order.
    std::vector<Solution> AllSolutions() const;
    std::size_t CountCompletions(const Solution &partial) const;
    std::optional<Solution> FirstCompletion(const Solution &partial) const;

private:
    struct Look {
        int kind;    // 0..11; kind 11 is pieces 12 and 13
        int angle;
        bool flipped;
        int corners; // bit k - 1 set when corner k carries a spike
    };
    std::vector<Look> looks_;                        // every distinct look of every kind, at most 64
    std::array<uint64_t, 6> spike_looks_{};          // looks with a spike on corner k (index k - 1)
    std::array<uint64_t, 12> kind_looks_{};          // looks of each kind
    std::array<std::array<int, 6>, 13> point_of_{};  // corner point 0..39 of each slot corner
    std::array<std::vector<std::pair<int, int>>, 40> corners_at_;  // (slot, corner) pairs at each point
    struct Meeting {        // the slot corners at one point, counted from 0; unused places name no slot (13)
        int8_t count = 0;
        int8_t slot[3] = {13, 13, 13};
        int8_t corner[3] = {};
    };
    std::array<Meeting, 40> meetings_{};
    std::array<uint64_t, 13> slot_points_{};  // the six points of each slot
    std::array<std::array<int8_t, 64>, 3> look_image_{};  // each look under each symmetry, as BoardSymmetry orders them

    using LooksBySlot = std::array<int8_t, 13>;  // the look the search placed in each slot, -1 for none
    Solution Assemble(const Solution &partial, const LooksBySlot &looks) const;
    uint64_t EveryLook() const;

    struct Search;
    friend struct Search;
};

SolverCounts CountSolutions(const std::vector<Solution> &solutions);

} // namespace tessaloop
