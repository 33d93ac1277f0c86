// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the application's title, the toolkit, the player's language, the window, the desktop's wish for
// less motion and the event loop (the window sets the icon).
#include "desktop_motion.h"
#include "languages.h"
#include "puzzle_game_main_unit.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("Tessaloop"));
    // The desktop entry's id, which Wayland docks and task switchers match to the entry's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.fenwarra.Tessaloop"));
    QApplication app(argc, argv);
    const GameLanguage language;
    TPuzzleGameForm window;
    DesktopMotion motion;
    QObject::connect(&motion, &DesktopMotion::lessMotion, &window, &TPuzzleGameForm::SetInstantMotion);
    motion.Ask();
    window.show();
    return app.exec();
}
