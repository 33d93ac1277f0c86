// Program entry: the application's title, the toolkit, the window and the event loop.
#include "puzzle_game_main_unit.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("Tessaloop"));
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/ICON"), "PNG")));
    TPuzzleGameForm window;
    window.show();
    return app.exec();
}
