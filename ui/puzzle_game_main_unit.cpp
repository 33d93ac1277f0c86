// TPuzzleGameForm: the window and its start-up.
#include "puzzle_game_main_unit.h"

TPuzzleGameForm::TPuzzleGameForm(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tessaloop"));
    setFixedSize(1440, 860);
}
