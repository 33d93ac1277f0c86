// Fuzzes the duplicate check of saving: the first line is taken as the record, the rest as the player's file.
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
    return 0;
}
