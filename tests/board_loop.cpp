// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the crash-safety test: keeps the board in one board file over and over until it is killed, the known
// plays of kept_plays.h (LoopPlays) one after the other, so that every whole version of the file is one of them.
// It says "ready" once the first is written, and fails (exit 1) when a write is not reported done.
#include "kept_plays.h"

#include <cstdio>

using namespace tessaloop;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_loop <board file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::vector<KeptPlay> plays = kept::LoopPlays();
    for (std::size_t k = 0;; ++k) {
        QString error;
        if (!WriteBoardFile(path, plays[k % plays.size()], &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (k == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
