// SPDX-License-Identifier: GPL-3.0-or-later
// make_solved_boards: run at build time, writes every solved board as the solver finds them into a C++ source
// file that the game embeds (built_solved_boards.h), one byte a piece: its slot, its turn in sixths, its mirror.
#include "model/built_solved_boards.h"
#include "model/solver.h"

#include <cstdio>

using namespace tessaloop;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_solved_boards <source file to write>\n");
        return 2;
    }
    const std::vector<Solution> boards = Solver().AllSolutions();
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Written by make_solved_boards at build time: every solved board, as the solver finds them.\n"
                      "#include <cstddef>\n\n"
                      "namespace tessaloop {\n\n"
                      "extern const std::size_t built_solved_board_count = %zu;\n"
                      "extern const unsigned char built_solved_board_bytes[] = {\n",
                 boards.size());
    for (const Solution &board : boards) {
        for (int p = 1; p <= piece_count; ++p) {
            const auto byte = PieceByte(board, p);
            if (!byte)
                return 1;  // a look the byte cannot hold: the build stops here
            std::fprintf(out, "%d,", *byte);
        }
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "};\n\n} // namespace tessaloop\n");
    const bool closed = std::fclose(out) == 0;
    return closed ? 0 : 1;
}
