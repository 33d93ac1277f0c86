// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the application's title, the toolkit, the window and the event loop (the window sets the icon).
#include "puzzle_game_main_unit.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("Tessaloop"));
    QApplication app(argc, argv);
    TPuzzleGameForm window;
    window.show();
    return app.exec();
}
