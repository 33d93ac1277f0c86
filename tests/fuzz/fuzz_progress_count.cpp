// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the progress count's reader with any bytes as a player's file of saved solutions: read a part at a time (as
// the game counts a file off the window's thread), it counts the same boards and solutions as the whole file read at
// once, every one of them a solved board, each solution the class of a board counted.
#include "fuzz_parts.h"
#include "store/progress.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaloop;
    const SolvedBoards &solved = fuzz::Solved();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const Progress whole = CountProgress(LineIndex(bytes), solved);
    Progress parts;
    SavedLinesReader reader([&](qsizetype, QByteArrayView line) { CountSavedLine(parts, line, solved); });
    fuzz::LookInParts(bytes, fuzz::PartSize(data, size), [&](QByteArrayView text, bool end) { return reader.Look(text, end); });

    if (parts.boards != whole.boards || parts.solutions != whole.solutions)
        std::abort();
    std::set<BoardKey> classes;
    for (const BoardKey &board : whole.boards) {
        if (!solved.Contains(board))
            std::abort();
        classes.insert(SolutionClassOf(board));
    }
    if (classes != whole.solutions || whole.solutions.size() > whole.boards.size())
        std::abort();
    return 0;
}
