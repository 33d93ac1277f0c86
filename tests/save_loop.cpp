// Helper of the crash-safety test: saves solved boards into one file, one after another, until it is killed.
// Board k of the solver's list goes in as line k + 1, so every whole version of the file is predictable.
#include "model/solver.h"
#include "store/solutions.h"

#include <cstdio>

using namespace tessaloop;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_loop <file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::vector<Solution> all = Solver().AllSolutions();
    for (std::size_t k = 0;; k = (k + 1) % all.size()) {
        const SaveResult result = SaveSolution(all[k], QStringLiteral("2024-03-07   09:05"), path, false);
        if (result.outcome == SaveResult::Outcome::Failed) {
            std::fprintf(stderr, "%s\n", qPrintable(result.message));
            return 1;
        }
    }
}
