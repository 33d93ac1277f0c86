// SPDX-License-Identifier: GPL-3.0-or-later
// The tray: every piece's home place, sending pieces home, and a new game.
#include "puzzle_game_main_unit.h"

using namespace tessaloop;

void TPuzzleGameForm::MovePieceHome(int piece)
{
    tessaloop::MovePieceHome(puzzle_.board, piece);
    LayOutPieces();
}

void TPuzzleGameForm::ReturnAllPiecesHome()
{
    tessaloop::ReturnAllPiecesHome(puzzle_.board);
    puzzle_.shown_stamp.clear();
    ForgetProgressNews();
    LayOutPieces();
}

void TPuzzleGameForm::NewGameButtonClick()
{
    if (SlideshowTitlePauseTimer->isActive())
        return;  // nothing is handled while the slideshow's title shows
    BringToRest();  // a glide or turn running is seated first, and is a step of its own
    DebugLabel->clear();
    ErrorCircleImage->hide();
    if (ShowSolutionsTimer->isActive())
        ShowSavedSolutionsButtonClick();
    BeginGesture();
    ApplyMove(puzzle_, *this, NewGame{});  // no current piece, every piece home, no congratulation
    LayOutPieces();
    cursor_slot_ = 0;  // the slot the keys chose was chosen for the board that went
    CommitGesture();
}
