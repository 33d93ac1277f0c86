// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the board, the pieces and the collision marker; the redraw requests. Painting only reads state.
#include "puzzle_game_main_unit.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace tessaloop;

namespace {

// The board's rim: arcs around the rim centres, angles as multiples of pi, counter-clockwise on screen.
struct RimArc {
    int rim_centre;
    double start, end;
};
constexpr RimArc rim_arcs[] = {
    {1, -0.68, 0},   {2, -1, 0},     {3, -1, 0},       {4, -1, 0},     {5, -1, -0.35},  {6, -0.35, 0.35},
    {7, 0.68, 1},    {7, -1, -0.68}, {8, -0.68, 0.35}, {9, -0.35, 0.68}, {10, 0.68, 1}, {10, -1, -0.35},
    {11, 0.35, 1},   {11, -1, -0.68}, {12, 0, 0.68},   {13, 0, 1},     {14, 0, 1},      {15, 0, 1},
    {16, 0.35, 1},
};

} // namespace

void TPuzzleGameForm::BoardRedraw(QImage &picture, qreal scale) const
{
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    PaintBoard(painter);
}

// The board's lines. For the first frame they are drawn straight onto the window, only where it is repainted: the
// board's picture is a large one, nearly all of it empty, built once the window is on the screen.
void TPuzzleGameForm::PaintBoard(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.0));
    for (int s = 1; s <= slot_count; ++s)
        painter.drawEllipse(QPointF(slot_centre_x(s), slot_centre_y(s)), centre_disc_radius, centre_disc_radius);

    painter.setPen(QPen(QColor(rim_colour_red, rim_colour_green, rim_colour_blue), rim_width, Qt::SolidLine, Qt::FlatCap));
    for (const RimArc &arc : rim_arcs) {
        const Point centre = rim_centre(arc.rim_centre);
        const float start = float(M_PI * arc.start), end = float(M_PI * arc.end);
        const QRectF circle(centre.x - rim_radius, centre.y - rim_radius, 2 * rim_radius, 2 * rim_radius);
        QPainterPath path;
        path.arcMoveTo(circle, qRadiansToDegrees(start));
        path.arcTo(circle, qRadiansToDegrees(start), qRadiansToDegrees(end - start));
        painter.drawPath(path);
    }
}

void TPuzzleGameForm::PieceRedraw(int piece, QImage &picture, qreal scale) const
{
    const bool current = piece == puzzle_.board.current_piece;
    const int angle = current ? turn_angle_ : puzzle_.board.piece_angle[piece];
    const double c = piece == 6 ? 0.6 : 0.5;  // piece 6's picture turns about a point a little up and left
    const QPointF centre(piece_view_size * 0.5 - c, piece_view_size * 0.5 - c);
    {
        QPainter painter(&picture);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(centre);
        painter.rotate(angle);
        painter.translate(-centre);
        painter.drawImage(0, 0, piece_pictures_[piece - 1]);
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
    if (puzzle_.board.piece_is_flipped[piece])
        picture = picture.mirrored(true, false);
}

// Everything a piece's picture shows: its angle (the turn in progress for the current piece), its mirror, and
// whether it is the current piece, which bears the centre mark.
qint64 TPuzzleGameForm::PieceLook(int piece) const
{
    const BoardState &state = puzzle_.board;
    const bool current = piece == state.current_piece;
    const qint64 angle = current ? turn_angle_ : state.piece_angle[piece];
    return angle * 4 + (current ? 2 : 0) + (state.piece_is_flipped[piece] ? 1 : 0);
}

// A piece that is neither turned, nor mirrored, nor being handled looks exactly like its artwork: its view shows
// the decoded picture itself, which spares building thirteen pictures at start-up and on every new game.
QImage TPuzzleGameForm::PieceAtRest(int piece) const
{
    const BoardState &state = puzzle_.board;
    if (piece == state.current_piece || state.piece_angle[piece] != 0 || state.piece_is_flipped[piece])
        return {};
    return piece_pictures_[piece - 1];
}

void TPuzzleGameForm::ErrorCircleImageRedraw(QImage &picture, qreal scale) const
{
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 0, 0), error_circle_pen));
    const double middle = error_circle_radius + error_circle_half_pen;
    painter.drawEllipse(QPointF(middle, middle), error_circle_radius, error_circle_radius);
}

// The marks of playing with the keys: a ring in amber on a dark edge around the chosen piece, and one in green
// around the chosen slot, so that both read on the board and on the window's ground.
namespace {

void DrawRing(QImage &picture, qreal scale, int size, qreal radius, QColor colour)
{
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF middle(size / 2.0, size / 2.0);
    painter.setPen(QPen(QColor(40, 30, 20, 200), 8));
    painter.drawEllipse(middle, radius, radius);
    painter.setPen(QPen(colour, 4));
    painter.drawEllipse(middle, radius, radius);
}

} // namespace

void TPuzzleGameForm::FocusMarkRedraw(QImage &picture, qreal scale) const
{
    DrawRing(picture, scale, focus_mark_size, focus_mark_size / 2.0 - 6, QColor(255, 176, 0));
}

void TPuzzleGameForm::SlotCursorRedraw(QImage &picture, qreal scale) const
{
    DrawRing(picture, scale, slot_cursor_size, slot_cursor_size / 2.0 - 6, QColor(64, 200, 96));
}

void TPuzzleGameForm::RedrawCurrentPiece()
{
    const int piece = puzzle_.board.current_piece;
    if (IsPiece(piece))
        Piece(piece)->Redraw();
}

void TPuzzleGameForm::RefreshAllPieces()
{
    for (DrawnView *view : piece_views)
        view->Refresh();
}

void TPuzzleGameForm::ErrorCircleImageMouseDown()
{
    ErrorCircleImage->hide();
}
