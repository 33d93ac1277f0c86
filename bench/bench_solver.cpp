// Benchmark: the median time of listing every solved board, against the floor of building the solver's tables.
#include "model/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tessaloop;

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr int runs = 31;
    std::vector<double> listing, setup;
    std::size_t boards = 0;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        const Solver solver;
        const auto t1 = Clock::now();
        boards = solver.AllSolutions().size();
        const auto t2 = Clock::now();
        setup.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        listing.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    std::printf("solver: %zu boards; listing all: median %.2f ms over %d runs (goal: at most 20 ms); "
                "building the tables: median %.2f ms\n",
                boards, median(listing), runs, median(setup));
    return 0;
}
