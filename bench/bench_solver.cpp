// Benchmark: listing every solved board (goal: at most 10 ms on one core), against the floor of checking every
// listed board once: each piece's corner values as it lies, put on the board's corner points. Ends with the
// goal's line.
#include "median.h"
#include "model/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tessaloop;

namespace {

constexpr double goal_ms = 10;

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

} // namespace

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr int runs = 31;
    std::vector<double> listing, floor;
    std::size_t boards = 0;
    volatile int sink = 0;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        const std::vector<Solution> all = Solver().AllSolutions();
        const auto t1 = Clock::now();
        sink = sink + CountSpikes(all);
        const auto t2 = Clock::now();
        boards = all.size();
        listing.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        floor.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    const double l = bench::Median(listing), f = bench::Median(floor);
    std::printf("solver: %zu boards listed in %.2f ms (median of %d); floor (checking every listed board once) "
                "%.2f ms; ratio %.1f\n",
                boards, l, runs, f, l / f);
    std::printf("goal solver: %.2f ms against %g ms: %s\n", l, goal_ms, l <= goal_ms ? "met" : "not met");
    return 0;
}
