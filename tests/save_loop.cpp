// Helper of the crash-safety test: saves solved boards into one file, one after another. With only the file, it
// saves until it is killed, board k of the solver's list going in as line k + 1, so that every whole version of the
// file is predictable. With a first board, a step and a count, it saves those boards and stops, failing (exit 1)
// when any of them is not reported saved.
#include "model/solver.h"
#include "store/solutions.h"

#include <cstdio>
#include <cstdlib>

using namespace tessaloop;

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 5) {
        std::fprintf(stderr, "usage: save_loop <file> [<first board> <step> <count>]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::vector<Solution> all = Solver().AllSolutions();
    const bool endless = argc == 2;
    const std::size_t first = endless ? 0 : std::strtoul(argv[2], nullptr, 10);
    const std::size_t step = endless ? 1 : std::strtoul(argv[3], nullptr, 10);
    const long count = endless ? -1 : std::strtol(argv[4], nullptr, 10);
    std::size_t k = first % all.size();
    for (long saved = 0; endless || saved < count; ++saved, k = (k + step) % all.size()) {
        const SaveResult result = SaveSolution(all[k], QStringLiteral("2024-03-07   09:05"), path, false);
        if (result.outcome == SaveResult::Outcome::Failed || (!endless && result.outcome != SaveResult::Outcome::Saved)) {
            std::fprintf(stderr, "board %zu: %s\n", k, qPrintable(result.message));
            return 1;
        }
    }
    return 0;
}
