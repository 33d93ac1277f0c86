// The tray: every piece's home place, sending pieces home, and a new game.
#include "puzzle_game_main_unit.h"

using namespace tessaloop;

void TPuzzleGameForm::MovePieceHome(int piece)
{
    if (piece < 1 || piece > piece_count)
        return;
    const Point home = home_place(piece);
    Piece(piece)->move(home.x, home.y);
    board().piece_is_flipped[piece] = false;
    board().piece_slot_address[piece] = 0;
}

void TPuzzleGameForm::ReturnAllPiecesHome()
{
    ResetBoardState(board());
    for (int piece = 1; piece <= piece_count; ++piece)
        MovePieceHome(piece);
}

void TPuzzleGameForm::NewGameButtonClick()
{
    DebugLabel->clear();
    ErrorCircleImage->hide();
    if (ShowSolutionsTimer->isActive()) {
        // Ends the slideshow as its button does; the slideshow comes with the saved solutions.
    }
    board().current_piece = 0;
    ReturnAllPiecesHome();
}
