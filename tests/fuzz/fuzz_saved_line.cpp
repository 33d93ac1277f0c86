// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the field split of a saved line and its reading into a board.
#include "store/solutions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList fields = tessaloop::SplitSavedLine(line);
    if (fields.size() > line.size() + 1)
        std::abort();
    const tessaloop::SavedLine saved = tessaloop::ReadSavedLine(line);
    if (saved.has_stamp != (fields.size() > 39))
        std::abort();
    return 0;
}
