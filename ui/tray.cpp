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
    LayOutPieces();
}

void TPuzzleGameForm::NewGameButtonClick()
{
    if (SlideshowTitlePauseTimer->isActive())
        return;  // nothing is handled while the slideshow's title shows
    DebugLabel->clear();
    ErrorCircleImage->hide();
    if (ShowSolutionsTimer->isActive())
        ShowSavedSolutionsButtonClick();
    BeginGesture();
    ApplyMove(puzzle_, *this, NewGame{});  // no current piece, every piece home
    LayOutPieces();
    // The last solve's congratulation goes with its board, rather than lying over the tray.
    OutputLabel->hide();
    DateLabel->hide();
    CommitGesture();
}
