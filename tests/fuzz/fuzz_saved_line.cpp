// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the field split of a saved line and its reading into a board: the board read is the one its split fields
// give, field by field (a number that is not one, or a missing field, gives 0 and false).
#include "store/solutions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaloop;
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList fields = SplitSavedLine(line);
    if (fields.size() > line.size() + 1)
        std::abort();
    const SavedLine saved = ReadSavedLine(line);
    if (saved.has_stamp != (fields.size() > 39) || (saved.has_stamp && saved.stamp != fields[39]))
        std::abort();
    const auto number = [&](int index) {
        bool ok = false;
        const int value = index < fields.size() ? fields[index].toInt(&ok, 10) : 0;
        return ok ? value : 0;
    };
    const auto flag = [&](int index) {
        if (index >= fields.size())
            return false;
        bool ok = false;
        const qlonglong value = fields[index].toLongLong(&ok, 10);
        return ok ? value != 0 : fields[index].compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    };
    for (int p = 1; p <= piece_count; ++p)
        if (saved.solution.piece_slot_address[p] != number(p - 1) || saved.solution.piece_angle[p] != number(13 + p - 1)
            || saved.solution.piece_is_flipped[p] != flag(26 + p - 1))
            std::abort();
    return 0;
}
