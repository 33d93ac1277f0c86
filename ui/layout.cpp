// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the window out from the board state: where each piece view stands, how the views lie on each other, and
// which pictures must be built anew.
#include "puzzle_game_main_unit.h"

#include <algorithm>

using namespace tessaloop;

// ---- The scale ----

QRect TPuzzleGameForm::WindowRect(QRectF units) const
{
    const QPointF corner = origin_ + units.topLeft() * scale_;
    return QRect(qRound(corner.x()), qRound(corner.y()), qRound(units.width() * scale_), qRound(units.height() * scale_));
}

QPointF TPuzzleGameForm::UnitsAt(QPointF window_point) const
{
    return (window_point - origin_) / scale_;
}

void TPuzzleGameForm::Place(QWidget *control, QRectF units)
{
    units_of_[control] = units;
    control->setGeometry(WindowRect(units));
}

void TPuzzleGameForm::PlaceAt(QWidget *control, QPointF top_left)
{
    QRectF &units = units_of_[control];
    units.moveTopLeft(top_left);
    control->move(WindowRect(units).topLeft());
}

void TPuzzleGameForm::SizeInUnits(QWidget *control, QSizeF size)
{
    QRectF &units = units_of_[control];
    units.setSize(size);
    control->setGeometry(WindowRect(units));
}

// The layout's scale follows the window's size: the largest at which the whole layout fits, centred on the
// window's ground. Every control, its text and every picture follow it.
void TPuzzleGameForm::ScaleLayout()
{
    scale_ = std::min(width() / double(client_width), height() / double(client_height));
    origin_ = QPointF((width() - client_width * scale_) / 2, (height() - client_height * scale_) / 2);
    for (auto placed = units_of_.cbegin(); placed != units_of_.cend(); ++placed)
        placed.key()->setGeometry(WindowRect(placed.value()));
    for (QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (auto *scaled = dynamic_cast<Scaled *>(control)) {
            scaled->SetScale(scale_);
            control->update();
        }
    for (auto [control, font] : {std::pair<QWidget *, QFont>{PlayerNameEdit, name_font_}, {DebugLabel, debug_font_}}) {
        font.setPointSizeF(font.pointSizeF() * scale_);
        if (control)
            control->setFont(font);
    }
    // Pictures drawn for as many pixels as the screen now shows them (those decoded at start-up are taken when
    // the window's start-up is done).
    const int resolution = ArtworkResolutionFor(scale_ * devicePixelRatioF());
    if (resolution > artwork_resolution_ && !decoded_pictures_.valid())
        TakeArtwork(DecodeArtwork(resolution));
}

// The diagnostics label grows to its caption, so that it is read in full.
void TPuzzleGameForm::FitDebugLabel()
{
    const QSize shown = DebugLabel->sizeHint().expandedTo(DebugLabel->size());
    SizeInUnits(DebugLabel, QSizeF(shown) / scale_);
}

// ---- The pieces ----

Point TPuzzleGameForm::ViewPlace(int piece) const
{
    const QPointF at = units_of_.value(Piece(piece)).topLeft();
    return {qRound(at.x()), qRound(at.y())};
}

void TPuzzleGameForm::PutView(int piece, Point place)
{
    PlaceAt(Piece(piece), QPointF(place.x, place.y));
    if (FocusMark->isVisible() && piece == puzzle_.board.current_piece)
        FollowWithFocusMark(piece);
}

// Every piece view from the board state: at its place (but for a piece on its way there, which its motion takes
// there), in the pile's order, and with its picture built anew when it no longer shows the piece.
void TPuzzleGameForm::LayOutPieces(int moving_piece)
{
    for (int p = 1; p <= piece_count; ++p) {
        if (p != moving_piece)
            PutView(p, puzzle_.board.piece_place[p]);
        Piece(p)->Refresh();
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
    if (PlayerNameEdit)
        PlayerNameEdit->raise();
    laid_stacking_ = wanted;
}
