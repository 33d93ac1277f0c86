// SPDX-License-Identifier: GPL-3.0-or-later
// The longest texts the notes beside the board can show, in the language the test has chosen.
#pragma once

#include "store/journal.h"
#include "store/progress.h"
#include "ui/help.h"

#include <QCoreApplication>
#include <QStringList>

namespace tessaloop {

// The longest each line of the labels can be: the largest counts, the longest times and news.
inline QStringList LongestProgressLines()
{
    const SolveRecord slow{"2026-12-14   10:05", 1204, 7199000}, best{"2026-12-14   09:05", 988, 6599000};
    const SolveRecord helped{"2026-12-14   11:05", 1204, 7199000, 1204};
    return {QCoreApplication::translate("Progress", "Found %1 of %2 solutions (%3 of %4 boards)")
                .arg(1797)
                .arg(1797)
                .arg(7188)
                .arg(7188),
            SolveText(slow, best),
            SolveText(best, slow),
            SolveText(helped, best),
            QCoreApplication::translate("Knowledge", "Just saved: %1").arg(NewsText(News::MirrorImage)),
            QCoreApplication::translate("Knowledge", "Just saved: %1").arg(NewsText(News::BoardHeld)),
            HowToBeginText()};
}

} // namespace tessaloop
