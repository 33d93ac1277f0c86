// SPDX-License-Identifier: GPL-3.0-or-later
// PieceViews: drawing the pieces, laying their views out from the board, the pile, and the artwork.
#include "piece_views.h"

#include <QPainter>

#include <algorithm>

using namespace tessaloop;

PieceViews::PieceViews(const PlaySession &session, UnitsLayout &layout, const std::array<DrawnView *, 13> &views,
                       QWidget *floor, std::function<void()> keep_on_top,
                       std::future<artwork::PiecePictures> decoding)
    : session_(session), layout_(layout), views_(views), floor_(floor), keep_on_top_(std::move(keep_on_top)),
      decoding_(std::move(decoding)), open_hand_(artwork::Cursor(QStringLiteral(":/HAND_GRABBER"), floor->devicePixelRatioF())),
      closed_hand_(artwork::Cursor(QStringLiteral(":/HAND_GRABBER_FIST"), floor->devicePixelRatioF()))
{
    for (int k = 1; k <= piece_count; ++k) {
        DrawnView *view = View(k);
        layout_.SizeInUnits(view, {piece_view_size, piece_view_size});
        view->SetBodyCursor(open_hand_);
        view->finished_picture = [this, k] { return Finished(k); };
        // The picture a piece drawn ahead replaces is where its next look is drawn ahead: the slideshow draws
        // into the same memory from step to step.
        view->spare_picture = [this, k](QImage &&spare) {
            if (ahead_[k - 1].picture.isNull())
                ahead_[k - 1].picture = std::move(spare);
        };
        view->look = [this, k] { return Look(k); };
    }
}

// ---- Drawing ----

void PieceViews::Draw(int piece, QImage &picture, qreal scale) const
{
    const BoardState &board = session_.board();
    const bool current = piece == board.current_piece;
    const int angle = current ? session_.turn_angle() : board.piece_angle[piece];
    DrawLook(piece, angle, board.piece_is_flipped[piece], current, picture, scale);
}

void PieceViews::DrawLook(int piece, int angle, bool flipped, bool current, QImage &picture, qreal scale) const
{
    const double c = piece == 6 ? 0.6 : 0.5;  // piece 6's picture turns about a point a little up and left
    const QPointF centre(piece_view_size * 0.5 - c, piece_view_size * 0.5 - c);
    {
        QPainter painter(&picture);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(centre);
        painter.rotate(angle);
        painter.translate(-centre);
        painter.drawImage(0, 0, pictures_[piece - 1]);
        if (current) {
            painter.resetTransform();
            painter.scale(scale, scale);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            painter.drawEllipse(QRect(centre_mark_rect.left, centre_mark_rect.top,
                                      centre_mark_rect.right - centre_mark_rect.left,
                                      centre_mark_rect.bottom - centre_mark_rect.top));
        }
    }
    if (flipped)
        picture.mirror(true, false);
}

// Everything a piece's picture shows: its angle (the turn in progress for the current piece), its mirror, and
// whether it is the current piece, which bears the centre mark.
qint64 PieceViews::Look(int piece) const
{
    const BoardState &board = session_.board();
    const bool current = piece == board.current_piece;
    return LookOf(current ? session_.turn_angle() : board.piece_angle[piece], board.piece_is_flipped[piece], current);
}

qint64 PieceViews::LookOf(int angle, bool flipped, bool current)
{
    return qint64(angle) * 4 + (current ? 2 : 0) + (flipped ? 1 : 0);
}

// A piece at rest shows its decoded artwork itself, which spares building thirteen pictures at start-up and on
// every new game. A picture drawn ahead is handed over whole: the view draws its next look over it.
QImage PieceViews::Finished(int piece)
{
    if (QImage artwork = AtRest(piece); !artwork.isNull())
        return artwork;
    Ahead &ahead = ahead_[piece - 1];
    if (ahead.look != Look(piece))
        return {};
    ahead.look = -1;
    return std::exchange(ahead.picture, QImage());
}

QImage PieceViews::AtRest(int piece) const
{
    const BoardState &board = session_.board();
    if (piece == board.current_piece || board.piece_angle[piece] != 0 || board.piece_is_flipped[piece])
        return {};
    return pictures_[piece - 1];
}

// The slideshow shows a new board each second: the pieces it turns or mirrors anew are drawn in the second before,
// so that the step itself only shows them. A picture drawn ahead stays only until the next board is drawn ahead.
void PieceViews::DrawAhead(const tessaloop::Solution &board)
{
    for (int k = 1; k <= piece_count; ++k) {
        Ahead &ahead = ahead_[k - 1];
        const int angle = board.piece_angle[k];
        const bool flipped = board.piece_is_flipped[k];
        const qint64 look = LookOf(angle, flipped, false);
        DrawnView *view = View(k);
        if ((angle == 0 && !flipped) || look == Look(k) || !view->isVisible()) {
            ahead = {};
            continue;
        }
        const qreal ratio = view->devicePixelRatioF();
        const QSize pixels(qRound(view->width() * ratio), qRound(view->height() * ratio));
        if (ahead.picture.size() != pixels || !ahead.picture.isDetached())
            ahead.picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        ahead.picture.setDevicePixelRatio(ratio);
        ahead.picture.fill(Qt::transparent);
        DrawLook(k, angle, flipped, false, ahead.picture, qreal(view->width()) / piece_view_size);
        ahead.look = look;
    }
}

// ---- Laying out ----

void PieceViews::LayOut(int moving_piece)
{
    for (int p = 1; p <= piece_count; ++p) {
        if (p != moving_piece)
            PutView(p, session_.board().piece_place[p]);
        View(p)->Refresh();
    }
    Restack();
}

void PieceViews::RefreshAll()
{
    for (DrawnView *view : views_)
        view->Refresh();
}

// The pile: the pieces never picked up lie in order under the labels and buttons; those picked up lie over them,
// the last one on top. Only the selector and the name box lie over every piece.
void PieceViews::Restack()
{
    const std::pair<Stacking, int> wanted{session_.board().stacking, session_.board().raised};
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
        View(pile[piece_count - 1])->raise();
    } else {
        for (int i = 0; i < under; ++i)
            View(pile[i])->stackUnder(floor_);
        for (int i = under; i < piece_count; ++i)
            View(pile[i])->raise();
    }
    keep_on_top_();
    laid_stacking_ = wanted;
}

// ---- PieceStage ----

Point PieceViews::ViewPlace(int piece) const
{
    const QPointF at = layout_.Units(View(piece)).topLeft();
    return {qRound(at.x()), qRound(at.y())};
}

void PieceViews::PutView(int piece, Point place)
{
    layout_.PlaceAt(View(piece), QPointF(place.x, place.y));
    emit viewMoved(piece);
}

void PieceViews::Refresh(int piece)
{
    View(piece)->Refresh();  // shown at whole degrees: a smaller move of the pointer leaves the picture as it is
}

void PieceViews::Hold(int piece)
{
    View(piece)->SetBodyCursor(closed_hand_);
}

void PieceViews::LetGo(int piece)
{
    View(piece)->SetBodyCursor(open_hand_);
}

void PieceViews::TakePointerOnBodies()
{
    if (std::exchange(bodies_taken_, true))
        return;
    for (DrawnView *view : views_)
        view->SetTakesPointerOnBodyOnly(true);
}

// ---- Artwork ----

void PieceViews::TakeDecoded()
{
    TakeArtwork(decoding_.get());
}

// The pictures drawn for as many pixels as the screen now shows them; those decoded at start-up are taken when
// the window's start-up is done.
void PieceViews::FollowScale(double pixels_per_unit)
{
    const int resolution = artwork::ResolutionFor(pixels_per_unit);
    if (resolution > resolution_ && !decoding_.valid())
        TakeArtwork(artwork::DecodePieces(resolution));
}

void PieceViews::TakeArtwork(const artwork::PiecePictures &pictures)
{
    resolution_ = pictures.resolution;
    for (int k = 1; k <= 12; ++k) {
        pictures_[k - 1] = pictures.parts[k - 1];
        if (pictures.parts[k - 1].isNull())
            emit message(MessageKind::GeneralError,
                         tr("The picture PART%1 of the game could not be loaded: its piece cannot be shown.")
                             .arg(k, 2, 10, QLatin1Char('0')));
    }
    pictures_[12] = pictures_[11];  // piece 13: its own handle on PART12, which no one ever changes
    ForgetAhead();
    for (DrawnView *view : views_)
        view->Invalidate();
}
