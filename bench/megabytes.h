// SPDX-License-Identifier: GPL-3.0-or-later
// The memory this process holds, as the system counts it.
#pragma once

#include <QFile>

#include <cstring>

namespace bench {

// "VmHWM" (the peak) or "VmRSS" (now) of this process, in megabytes.
inline double Megabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field)) + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace bench
