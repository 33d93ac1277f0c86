// SPDX-License-Identifier: GPL-3.0-or-later
// make_solved_boards: run at build time, writes every solved board as the solver finds them, and the tables the game
// looks them up in, into a C++ source file that the game embeds (built_solved_boards.h).
#include "model/built_solved_boards.h"
#include "model/solver.h"

#include <algorithm>
#include <cstdio>

using namespace tessaloop;

namespace {

void WriteKeys(std::FILE *out, const char *name, const std::vector<BoardKey> &keys)
{
    std::fprintf(out, "extern const uint16_t %s[] = {\n", name);
    for (const BoardKey &key : keys) {
        for (const uint16_t value : key)
            std::fprintf(out, "%u,", unsigned(value));
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "};\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_solved_boards <source file to write>\n");
        return 2;
    }
    const SolvedBoards::Tables tables = SolvedBoards(Solver().AllSolutions()).tables();
    if (tables.boards.size() > 65536)
        return 1;  // the sorted order is written as 16-bit indices
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Written by make_solved_boards at build time: every solved board, as the solver finds them.\n"
                      "#include <cstddef>\n#include <cstdint>\n\n"
                      "namespace tessaloop {\n\n"
                      "extern const std::size_t built_board_count = %zu, built_class_count = %zu;\n"
                      "extern const unsigned char built_board_bytes[] = {\n",
                 tables.boards.size(), tables.classes.size());
    for (const Solution &board : tables.boards) {
        for (int p = 1; p <= piece_count; ++p) {
            const auto byte = PieceByte(board, p);
            if (!byte)
                return 1;  // a look the byte cannot hold: the build stops here
            std::fprintf(out, "%d,", *byte);
        }
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "};\n");
    WriteKeys(out, "built_keys", tables.keys);
    // The sorted keys as indices into the keys: the first of equal keys first (every key is distinct).
    std::vector<uint16_t> order(tables.keys.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = uint16_t(std::lower_bound(tables.sorted_keys.begin(), tables.sorted_keys.end(), tables.keys[i])
                            - tables.sorted_keys.begin());
    std::vector<uint16_t> sorted_order(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        sorted_order[order[i]] = uint16_t(i);
    std::fprintf(out, "extern const uint16_t built_sorted_order[] = {\n");
    for (std::size_t i = 0; i < sorted_order.size(); ++i)
        std::fprintf(out, "%u,%s", unsigned(sorted_order[i]), i % 16 == 15 ? "\n" : "");
    std::fprintf(out, "};\n");
    WriteKeys(out, "built_classes", tables.classes);
    std::fprintf(out, "\n} // namespace tessaloop\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
