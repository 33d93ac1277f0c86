// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window as the benchmarks that measure it start it: on a display or else offscreen, messages going
// nowhere, shown and waited for until its start-up is done.
#pragma once

#include "ui/puzzle_game_main_unit.h"

#include <QCoreApplication>

namespace bench {

// Without a display, Qt's offscreen platform; otherwise the platform the caller chose, or the display in use.
inline void UseOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void ShowReady(TPuzzleGameForm &form)
{
    form.show_message = [](MessageKind, const QString &) {};
    form.show();
    while (!form.ready())
        QCoreApplication::processEvents();
}

} // namespace bench
