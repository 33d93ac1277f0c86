// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a kept board file as the game does at start: exits 0 when it is whole (or not there yet), 1 otherwise.
#include "store/board_file.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_check <board file>\n");
        return 2;
    }
    const tessaloop::BoardFileRead read = tessaloop::ReadBoardFile(QString::fromLocal8Bit(argv[1]));
    switch (read.outcome) {
    case tessaloop::BoardFileRead::Outcome::Missing:
        std::printf("no board kept yet\n");
        return 0;
    case tessaloop::BoardFileRead::Outcome::Read:
        std::printf("a whole board, step %d of %zu\n", read.play.at, read.play.boards.size() - 1);
        return 0;
    case tessaloop::BoardFileRead::Outcome::Damaged:
        break;
    }
    std::printf("damaged: %s\n", qPrintable(read.message));
    return 1;
}
