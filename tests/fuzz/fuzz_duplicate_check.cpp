// Fuzzes the duplicate check of saving: the first line is taken as the record, the rest as the player's file.
#include "store/line_list.h"
#include "store/solutions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tessaloop::LineList list;
    list.Parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (list.lines.isEmpty())
        return 0;
    const QString record = list.lines.takeFirst();
    const tessaloop::SavedDuplicate found = tessaloop::FindSavedDuplicate(list.lines, record);
    if (found.number < 0 || found.number > list.lines.size())
        std::abort();
    if (found.number && !list.lines[found.number - 1].startsWith(record))
        std::abort();
    return 0;
}
