// SPDX-License-Identifier: GPL-3.0-or-later
// Starts as the game starts, in the system's language, and prints the language chosen and a few of its texts.
#include "ui/languages.h"
#include "ui/puzzle_game_main_unit.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const GameLanguage language;
    QTextStream(stdout) << language.name() << '\n'
                        << TPuzzleGameForm::tr("New game") << '\n'
                        << QLocale().toString(7188) << '\n';
    return 0;
}
