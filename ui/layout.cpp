// Laying the window out from the board state: where each piece view stands, how the views lie on each other, and
// which pictures must be built anew.
#include "puzzle_game_main_unit.h"

#include <algorithm>

using namespace tessaloop;

Point TPuzzleGameForm::ViewPlace(int piece) const
{
    const QPoint at = Piece(piece)->pos();
    return {at.x(), at.y()};
}

void TPuzzleGameForm::PutView(int piece, Point place)
{
    Piece(piece)->move(place.x, place.y);
}

// Every piece view from the board state: at its place (but for a piece on its way there, which its motion takes
// there), in the pile's order, and with its picture built anew when next shown.
void TPuzzleGameForm::LayOutPieces(int moving_piece)
{
    for (int p = 1; p <= piece_count; ++p) {
        if (p != moving_piece)
            PutView(p, puzzle_.board.piece_place[p]);
        Piece(p)->Invalidate();
    }
    RestackPieces();
}

// The pile: the pieces never picked up lie in order under the labels and buttons; those picked up lie over them,
// the last one on top. Only the selector and the name box lie over every piece.
void TPuzzleGameForm::RestackPieces()
{
    const std::pair<Stacking, int> wanted{puzzle_.board.stacking, puzzle_.board.raised};
    if (laid_stacking_ == wanted)
        return;
    const Stacking &pile = wanted.first;
    const int under = piece_count - wanted.second;
    // One piece picked up and put on top of the pile as it lay: only that view moves.
    bool one_to_top = false;
    if (laid_stacking_ && pile[piece_count - 1] != laid_stacking_->first[piece_count - 1]) {
        Stacking moved = laid_stacking_->first;
        const auto top = std::find(moved.begin(), moved.end(), pile[piece_count - 1]);
        std::rotate(top, top + 1, moved.end());
        one_to_top = moved == pile;
    }
    if (one_to_top) {
        Piece(pile[piece_count - 1])->raise();
    } else {
        for (int i = 0; i < under; ++i)
            Piece(pile[i])->stackUnder(OutputImage);
        for (int i = under; i < piece_count; ++i)
            Piece(pile[i])->raise();
    }
    PlayerSelectComboBox->raise();
    PlayerNameEdit->raise();
    laid_stacking_ = wanted;
}
