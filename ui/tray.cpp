// The tray: every piece's home place, sending pieces home, and a new game.
#include "puzzle_game_main_unit.h"

using namespace tessaloop;

void TPuzzleGameForm::MovePieceHome(int piece)
{
    if (piece < 1 || piece > piece_count)
        return;
    const Point home = home_place(piece);
    Piece(piece)->move(home.x, home.y);
    const bool was_flipped = board().piece_is_flipped[piece];
    board().piece_is_flipped[piece] = false;
    board().piece_slot_address[piece] = 0;
    if (was_flipped)
        Piece(piece)->Redraw();  // its picture must not go on showing the mirror
}

void TPuzzleGameForm::ReturnAllPiecesHome()
{
    ResetBoardState(board());
    for (int piece = 1; piece <= piece_count; ++piece)
        MovePieceHome(piece);
    // Every turn is back to 0 and no piece keeps the centre mark: each picture is built anew when next shown.
    for (DrawnView *view : piece_views)
        view->Invalidate();
}

void TPuzzleGameForm::NewGameButtonClick()
{
    if (SlideshowTitlePauseTimer->isActive())
        return;  // nothing is handled while the slideshow's title shows
    DebugLabel->clear();
    ErrorCircleImage->hide();
    if (ShowSolutionsTimer->isActive())
        ShowSavedSolutionsButtonClick();
    board().current_piece = 0;
    ReturnAllPiecesHome();
    // The last solve's congratulation goes with its board, rather than lying over the tray.
    OutputLabel->hide();
    DateLabel->hide();
}
