// SPDX-License-Identifier: GPL-3.0-or-later
// BoardPainter: the board's ground and lines once, each piece's turned and mirrored picture once, then placed.
#include "board_picture.h"

#include "drawing.h"

#include <QPainter>

using namespace tessaloop;

namespace {

const QColor board_ground(242, 236, 226);  // the window's light ground, where the board lies

int Sixths(int angle)
{
    return ((angle / 60) % 6 + 6) % 6;
}

} // namespace

QRect BoardArea()
{
    // The slots' views from slot 1 to slot 13, and room for the rim around them.
    constexpr int margin = 8;
    const QRect seats(QPoint(slot_left(5), slot_top(1)),
                      QPoint(slot_left(9) + piece_view_size - 1, slot_top(10) + piece_view_size - 1));
    return seats.adjusted(-margin, -margin, margin, margin);
}

BoardPainter::BoardPainter(std::array<QImage, 12> parts, qreal scale) : parts_(std::move(parts)), scale_(scale)
{
    ground_ = Ground(1.0);
}

QSize BoardPainter::size() const
{
    return (QSizeF(BoardArea().size()) * scale_).toSize();
}

QImage BoardPainter::Ground(qreal lines_opacity) const
{
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(board_ground);
    QPainter painter(&picture);
    painter.setOpacity(lines_opacity);
    painter.scale(scale_, scale_);
    painter.translate(-BoardArea().topLeft());
    drawing::Board(painter);
    return picture;
}

QImage BoardPainter::Empty(qreal opacity)
{
    return Ground(opacity);
}

// A piece's view turned about the point its picture turns about, then mirrored as a whole, as the board shows it.
const QImage &BoardPainter::Piece(int piece, int angle, bool mirrored)
{
    const int key = piece * 12 + Sixths(angle) * 2 + (mirrored ? 1 : 0);
    QImage &picture = pieces_[key];
    if (!picture.isNull())
        return picture;
    const int side = qCeil(piece_view_size * scale_);
    picture = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const double c = piece == 6 ? 0.6 : 0.5;  // piece 6's picture turns about a point a little up and left
    const QPointF centre(piece_view_size * 0.5 - c, piece_view_size * 0.5 - c);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale_, scale_);
    if (mirrored) {
        painter.translate(piece_view_size, 0);
        painter.scale(-1, 1);
    }
    painter.translate(centre);
    painter.rotate(Sixths(angle) * 60);
    painter.translate(-centre);
    painter.drawImage(0, 0, parts_[std::min(piece, 12) - 1]);
    return picture;
}

QImage BoardPainter::Picture(const Solution &solution)
{
    QImage picture = ground_;
    QPainter painter(&picture);
    const QPoint origin = BoardArea().topLeft();
    for (int p = 1; p <= piece_count; ++p) {
        const int slot = solution.piece_slot_address[p];
        if (!IsSlot(slot))
            continue;
        const QPointF place((slot_left(slot) - origin.x()) * scale_, (slot_top(slot) - origin.y()) * scale_);
        painter.drawImage(place, Piece(p, solution.piece_angle[p], solution.piece_is_flipped[p]));
    }
    return picture;
}
