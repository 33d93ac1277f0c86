// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: listing every solved board, against the floor of checking every listed board once (each piece's corner
// values as it lies, put on the board's corner points: the least any search that finds them pays to know them
// solved): at most 3 times the floor, each run's pair side by side. Then what the window asks of the listed boards
// after a move, on its user-interface thread: how many boards are still possible, and the hint, each for the board
// that costs it most, against listing every board once: at most a quarter of it, so that a move never waits for
// what a search would take.
#include "goal.h"
#include "model/solved_boards.h"
#include "model/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tessaloop;

namespace {

// The floor's work: every listed board's spikes counted at the slots' corners.
int CountSpikes(const std::vector<Solution> &boards)
{
    int spikes = 0;
    for (const Solution &board : boards)
        for (int p = 1; p <= piece_count; ++p) {
            const Corners corners = PlacedSpikes(p, board.piece_angle[p], board.piece_is_flipped[p]);
            for (int k = 1; k <= corner_count; ++k)
                spikes += corners[k] * board.piece_slot_address[p];
        }
    return spikes;
}

// A board with the first `seated` pieces of `solved` in their slots, the last of them turned by `twist`.
BoardState Seated(const Solution &solved, int seated, int twist)
{
    BoardState board;
    for (int p = 1; p <= seated; ++p) {
        board.piece_slot_address[p] = solved.piece_slot_address[p];
        board.slot_content[solved.piece_slot_address[p]] = p;
        board.piece_angle[p] = solved.piece_angle[p] + (p == seated ? twist : 0);
        board.piece_is_flipped[p] = solved.piece_is_flipped[p];
    }
    return board;
}

// The median time of `ask` for the board that takes longest, in microseconds.
template <typename Ask>
double Worst(const std::vector<BoardState> &boards, Ask ask)
{
    using Clock = std::chrono::steady_clock;
    double worst = 0;
    for (const BoardState &board : boards) {
        std::vector<double> times;
        for (int i = 0; i < 101; ++i) {
            const auto t0 = Clock::now();
            ask(board);
            times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        worst = std::max(worst, bench::Median(times));
    }
    return worst;
}

} // namespace

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr int runs = 31;
    bench::Rounds listing;
    std::size_t boards = 0;
    volatile int sink = 0;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        const std::vector<Solution> all = Solver().AllSolutions();
        const auto t1 = Clock::now();
        sink = sink + CountSpikes(all);
        const auto t2 = Clock::now();
        boards = all.size();
        listing.Add(std::chrono::duration<double, std::milli>(t1 - t0).count(),
                    std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    const double l = listing.Job();
    std::printf("solver: %zu boards listed in %.2f ms (median of %d); floor (checking every listed board once) "
                "%.2f ms\n",
                boards, l, runs, listing.Floor());

    // Boards from empty to full, solvable or not: a piece of a solved board turned out of place makes it dead.
    const std::vector<Solution> all = Solver().AllSolutions();
    const SolvedBoards solved(all);
    const Solution some = all[boards / 2];
    std::vector<BoardState> asked;
    for (int seated : {0, 1, 6, 12, 13})
        for (int twist : {0, 60})
            asked.push_back(Seated(some, seated, twist));
    volatile std::size_t answers = 0;
    const double possible =
        Worst(asked, [&](const BoardState &b) { answers = answers + solved.CountContaining(SeatedKey(b)); });
    const double hint = Worst(asked, [&](const BoardState &b) { answers = answers + solved.Hint(b).has_value(); });
    std::printf("still possible: %.0f us at worst, hint: %.0f us at worst\n", possible, hint);
    bench::Goal("solver", listing, "ms", 3);
    bench::Rounds after_a_move;
    after_a_move.Add(std::max(possible, hint) / 1000, l);
    bench::Goal("still possible and hint after a move", after_a_move, "ms", 0.25);
    return 0;
}
