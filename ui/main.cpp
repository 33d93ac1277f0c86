// Program entry: the application's title, the toolkit, the window and the event loop.
#include "puzzle_game_main_unit.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("Tessaloop"));
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ICON")));
    TPuzzleGameForm window;
    window.show();
    return app.exec();
}
