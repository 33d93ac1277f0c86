// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the journal's reader with any bytes, whole and a part at a time. Every line it reads writes back as the
// same line, within the counts' bounds (a helped solve's hints among its moves), the best is one of the solves it
// counted and never a helped one, and reading the text in parts of any size (as the game reads a long journal)
// gives the same answer as reading it whole.
#include "fuzz_parts.h"
#include "store/board_file.h"
#include "store/journal.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaloop;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Each line on its own: read only as the game writes it.
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        if (const std::optional<SolveRecord> record = ParseJournalLine(line)) {
            if (JournalLine(*record) != line.toByteArray() + '\n' || record->moves < 0 || record->moves > most_moves
                || record->played_ms < 0 || record->played_ms > longest_played_ms || record->hints < 0
                || record->hints > record->moves)
                std::abort();
        }
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    }

    const JournalSummary whole = ReadJournalText(bytes);
    if (whole.journal
        && (whole.helped < 0 || whole.helped > whole.solves || (whole.solves > whole.helped) != whole.best.has_value()
            || (whole.best && whole.best->helped())))
        std::abort();

    // The same text in parts, as ReadInParts hands them over.
    JournalReader reader;
    fuzz::LookInParts(bytes, fuzz::PartSize(data, size),
                      [&](QByteArrayView buffer, bool end) { return reader.Look(buffer, end); });
    const JournalSummary parts = reader.summary();
    if (parts.journal != whole.journal)
        std::abort();
    if (whole.journal) {
        // A line longer than the longest journal line may be passed over in parts where it is whole; it never reads.
        if (parts.solves != whole.solves || parts.helped != whole.helped || parts.best != whole.best
            || parts.ends_with_break != whole.ends_with_break)
            std::abort();
    }
    return 0;
}
