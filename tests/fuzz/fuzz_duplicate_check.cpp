// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the duplicate check of saving: the first line is taken as the record, the rest as the player's file, which
// is also handed in parts, as a long file is read.
#include "store/line_list.h"
#include "store/solutions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype first_break = bytes.indexOf('\n');
    if (first_break < 0)
        return 0;
    const QString record = QString::fromUtf8(bytes.left(first_break));
    const QByteArray file = bytes.mid(first_break + 1);
    const tessaloop::LineIndex lines(file);
    const tessaloop::SavedDuplicate found = tessaloop::FindSavedDuplicate(file, record);
    if (found.number < 0 || found.number > lines.size())
        std::abort();
    if (found.number && !lines.Line(found.number - 1).startsWith(record))
        std::abort();
    // The quick pass over the bytes finds exactly what a look at every decoded line finds.
    for (qsizetype n = 1; n <= lines.size() && !found.number; ++n) {
        const QString line = lines.Line(n - 1);
        const qsizetype quote = line.indexOf(u'"') + 1;
        if (quote - 2 > 0 && line.left(quote - 2) == record)
            std::abort();
    }
    // Handed in parts of any size, the search finds the same line, and the same ending of the file.
    const qsizetype part = 1 + (file.isEmpty() ? 0 : uchar(file.back()) % 70);
    tessaloop::DuplicateSearch search(record);
    QByteArray buffer;
    for (qsizetype at = 0;;) {
        const QByteArrayView piece = QByteArrayView(file).sliced(at, qMin(part, file.size() - at));
        at += piece.size();
        buffer += piece;
        const qsizetype done = search.Look(buffer, piece.isEmpty());
        if (done < 0 || piece.isEmpty())
            break;
        buffer.remove(0, done);
    }
    if (search.found.number != found.number || search.found.stamp != found.stamp)
        std::abort();
    if (!found.number && search.ended_with_break != lines.ended_with_break)
        std::abort();
    return 0;
}
