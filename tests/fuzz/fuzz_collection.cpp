// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the collection's reader with any bytes as a player's file of saved solutions: read a part at a time (as the
// collection reads it), each solution is found on the same line, with the same board and stamp, as when the whole
// file is read at once; each found board is a solved board of that solution's number, first found on that line; and
// the collection finds as many solutions as the progress line counts.
#include "fuzz_parts.h"
#include "store/collection.h"
#include "store/progress.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaloop;
    const SolvedBoards &solved = fuzz::Solved();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const LineIndex lines(bytes);
    const Collection whole = ReadCollection(lines, solved);
    Collection parts = EmptyCollection(solved);
    SavedLinesReader reader([&](qsizetype number, QByteArrayView line) { ReadCollectionLine(parts, number, line, solved); });
    fuzz::LookInParts(bytes, fuzz::PartSize(data, size), [&](QByteArrayView text, bool end) { return reader.Look(text, end); });

    if (parts.found != whole.found || parts.solutions.size() != whole.solutions.size()
        || std::size_t(whole.found) != CountProgress(lines, solved).solutions.size())
        std::abort();
    int found = 0;
    for (std::size_t n = 0; n < whole.solutions.size(); ++n) {
        const FoundSolution &a = whole.solutions[n], &b = parts.solutions[n];
        if (a.line != b.line || a.saved.stamp != b.saved.stamp || a.saved.has_stamp != b.saved.has_stamp
            || !(a.saved.solution == b.saved.solution))
            std::abort();
        if (!a.found())
            continue;
        ++found;
        const std::optional<BoardKey> key = SolvedKey(a.saved.solution, solved);
        if (a.line >= lines.size() || !key || solved.SolutionNumber(*key) != int(n + 1))
            std::abort();
        // No line before it holds a board of the same solution.
        for (qsizetype i = 0; i < a.line; ++i) {
            const std::optional<BoardKey> earlier = SolvedKey(ReadSavedLine(lines.Line(i)).solution, solved);
            if (!lines.Bytes(i).isEmpty() && earlier && solved.SolutionNumber(*earlier) == int(n + 1))
                std::abort();
        }
    }
    if (found != whole.found)
        std::abort();
    return 0;
}
