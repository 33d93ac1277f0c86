// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle's logical state: the pieces' spikes, which piece lies in which slot, and how each is turned and mirrored.
#pragma once

#include "geometry.h"
#include "indicators.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace tessaloop {

// An array addressed by piece or slot number 1..13, so that no caller writes n - 1.
template <typename T>
class ByNumber {
public:
    T &operator[](int n) { assert(n >= 1 && n <= 13); return values_[n - 1]; }
    const T &operator[](int n) const { assert(n >= 1 && n <= 13); return values_[n - 1]; }
    void fill(const T &value) { values_.fill(value); }
    bool operator==(const ByNumber &) const = default;

private:
    std::array<T, 13> values_{};
};

// Six corner values of one piece or slot, addressed by corner 1..6; 1 = spike, 0 = blunt.
class Corners {
public:
    Corners() = default;
    Corners(int c1, int c2, int c3, int c4, int c5, int c6) : values_{c1, c2, c3, c4, c5, c6} {}
    int32_t &operator[](int k) { assert(k >= 1 && k <= 6); return values_[k - 1]; }
    int32_t operator[](int k) const { assert(k >= 1 && k <= 6); return values_[k - 1]; }
    bool operator==(const Corners &) const = default;
    std::string digits() const;  // "101110": the six values one after another

private:
    std::array<int32_t, 6> values_{};
};

// A 13 x 6 table stored as 78 integers, cell (n, k) at index (n - 1) * 6 + (k - 1).
class SpikeTable {
public:
    static constexpr int index(int n, int k) { return (n - 1) * corner_count + (k - 1); }
    int32_t &at(int n, int k) { assert(n >= 1 && n <= 13 && k >= 1 && k <= 6); return cells_[index(n, k)]; }
    int32_t at(int n, int k) const { assert(n >= 1 && n <= 13 && k >= 1 && k <= 6); return cells_[index(n, k)]; }
    Corners row(int n) const;
    void set_row(int n, const Corners &values);
    void clear() { cells_.fill(0); }
    bool operator==(const SpikeTable &) const = default;

private:
    std::array<int32_t, 78> cells_{};
};

// The spikes of each piece in its base orientation (turn 0, not mirrored).
const Corners &piece_spikes(int piece);
inline constexpr int total_spikes = 40;

// The order in which the pieces lie on each other, from the bottom of the pile to the top.
using Stacking = std::array<int8_t, 13>;
inline constexpr Stacking initial_stacking{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The board in play: everything a player would expect undo to bring back.
// Invariant (kept by the callers): slot_content[s] == p exactly when piece_slot_address[p] == s, for p, s >= 1.
// An occupied slot's row of slot_spikes holds PlacedSpikes of its piece as it last came to rest; an empty slot's is all 0.
// A seated piece's place is its slot's place.
struct BoardState {
    ByNumber<int32_t> piece_angle;         // whole degrees clockwise; a multiple of 60 at rest, any sign, 360 allowed
    ByNumber<bool> piece_is_flipped;       // mirrored left to right
    ByNumber<int32_t> piece_slot_address;  // slot the piece is seated in, 0 = not seated
    ByNumber<int32_t> slot_content;        // piece seated in the slot, 0 = empty
    SpikeTable slot_spikes;                // corner values of the seated pieces as they lie
    SpikeTable spike_sums;                 // scratch copy of slot_spikes filled with sums by the fit check
    int32_t current_piece = 0;             // the piece last pressed; Flip and the animations act on it
    int32_t current_slot = 0;              // the slot the current piece sits in or glides to
    ByNumber<Point> piece_place;           // where the piece comes to rest, as its view's Left and Top on the board
    Stacking stacking = initial_stacking;  // which piece lies over which
    int32_t raised = 0;                    // the top `raised` of the pile have been picked up: they lie over the
                                           // window's buttons and labels, the rest under them
};

// The board in play and what the seating and the fit check keep beside it.
struct Puzzle {
    BoardState board;
    std::string solved_stamp;         // date and time of the last solve, "" = none made yet
    std::string shown_stamp;          // the stamp shown with the congratulation on the board in play; "" while
                                      // the board is not shown solved
    LocalDateTime solved_at;          // when that stamp was made
    double error_circle_angle = 0.0;  // direction (radians) of the corner last reported as a collision
};

// The same board to a player: every piece in the same slot or place, at the same turn and mirror.
bool SameBoard(const BoardState &a, const BoardState &b);

// Corner values of a piece as it lies: turned first (angle / 60, truncated toward zero), then mirrored.
Corners PlacedSpikes(int piece, int angle, bool flipped);
Corners PlacedSpikes(const BoardState &board, int piece);

// Empties every slot, both spike tables and every turn; pieces keep their slot addresses and mirror flags.
void ResetBoardState(BoardState &board);

} // namespace tessaloop

namespace tessaloop {

// A whole board described per piece, as a saved solution stores it.
struct Solution {
    ByNumber<int32_t> piece_slot_address;  // 1..13, or 0 for a piece left out (a partial board)
    ByNumber<int32_t> piece_angle;
    ByNumber<bool> piece_is_flipped;
    bool operator==(const Solution &) const = default;
};

// The board in play as a solution (every piece's slot, turn and mirror), and a solution put onto the board's
// pieces (their slots, turns and mirrors only: the slots' contents are the caller's).
Solution SolutionOf(const BoardState &board);
void ApplySolution(BoardState &board, const Solution &solution);

// A solved board takes the canonical form its save gave back, which looks the same: turns and mirrors take their
// canonical values, and pieces 12 and 13 exchange their slots and places where the form exchanged them.
void TakeCanonicalForm(BoardState &board, const Solution &canonical, bool exchanged_alike_pieces);

} // namespace tessaloop
