// SPDX-License-Identifier: GPL-3.0-or-later
// Counts every solved board of the puzzle, and with --list prints each as a saved-solutions record in the
// canonical form the game stores.
#include "model/solver.h"
#include "store/solutions.h"

#include <chrono>
#include <cstdio>
#include <cstring>

using namespace tessaloop;

int main(int argc, char **argv)
{
    const bool list = argc > 1 && std::strcmp(argv[1], "--list") == 0;
    if (argc > 2 || (argc == 2 && !list)) {
        std::fprintf(stderr, "usage: %s [--list]\n", argv[0]);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const Solver solver;
    const std::vector<Solution> solutions = solver.AllSolutions();
    const auto took = std::chrono::steady_clock::now() - start;
    const SolverCounts counts = CountSolutions(solutions);

    if (list) {
        for (Solution solution : solutions) {
            NormalizeSolution(solution);  // as the game stores a solve
            std::printf("%s\n", qPrintable(SolutionRecord(solution)));
        }
    }
    std::fprintf(list ? stderr : stdout, "%zu solved boards, %zu up to the board's symmetries, found in %.1f ms\n",
                 counts.boards, counts.up_to_symmetry,
                 std::chrono::duration<double, std::milli>(took).count());
    return 0;
}
