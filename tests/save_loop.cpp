// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the crash-safety test: saves solved boards into one file, one after another. With only the file, it
// saves until it is killed, board k of the solver's list going in as line k + 1, so that every whole version of the
// file is predictable. With a first board, a step and a count, it saves those boards and stops, failing (exit 1)
// when any of them is not reported saved. With a starting file as well, it says "ready" once it could begin and
// begins only when that file is there, so that copies started one after another save at the same time; a board
// another copy has saved first may then be found already saved, and it says at its end how many it saved.
#include "model/solver.h"
#include "store/solutions.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

using namespace tessaloop;

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: save_loop <file> [<first board> <step> <count> [<starting file>]]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::vector<Solution> all = Solver().AllSolutions();
    const bool endless = argc == 2;
    const std::size_t first = endless ? 0 : std::strtoul(argv[2], nullptr, 10);
    const std::size_t step = endless ? 1 : std::strtoul(argv[3], nullptr, 10);
    const long count = endless ? -1 : std::strtol(argv[4], nullptr, 10);
    if (argc == 6) {
        std::printf("ready\n");
        std::fflush(stdout);
        const QString start = QString::fromLocal8Bit(argv[5]);
        const QDeadlineTimer given_up(60000);
        while (!QFileInfo::exists(start))
            if (given_up.hasExpired())
                return 3;
    }
    const bool shared = argc == 6;  // other copies save the same boards
    long saved_here = 0;
    std::size_t k = first % all.size();
    for (long tried = 0; endless || tried < count; ++tried, k = (k + step) % all.size()) {
        const SaveResult result = SaveSolution(all[k], QStringLiteral("2024-03-07   09:05"), path, false);
        const bool fine = result.outcome == SaveResult::Outcome::Saved
                          || (result.outcome == SaveResult::Outcome::AlreadySaved && (endless || shared));
        if (!fine) {
            std::fprintf(stderr, "board %zu: %s\n", k, qPrintable(result.message));
            return 1;
        }
        saved_here += result.outcome == SaveResult::Outcome::Saved;
    }
    if (shared)
        std::printf("saved %ld\n", saved_here);
    return 0;
}
