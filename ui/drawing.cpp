// SPDX-License-Identifier: GPL-3.0-or-later
// The board's lines, the collision marker and the rings of keyboard play. Painting only reads.
#include "drawing.h"

#include "model/geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

using namespace tessaloop;

namespace drawing {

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

void Board(QPainter &painter)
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

void CollisionMarker(QImage &picture, qreal scale)
{
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(clash_red, error_circle_pen));
    const double middle = error_circle_radius + error_circle_half_pen;
    painter.drawEllipse(QPointF(middle, middle), error_circle_radius, error_circle_radius);
}

namespace {

// A ring `size` units across of about `dash` units of white, then as much of the dark edge, as many times as fit
// its round whole, so that the dashes meet evenly where the ring closes: it reads on the board, on the window's
// ground and on a blue piece.
void DashedRing(QImage &picture, qreal scale, int size, qreal dash)
{
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF middle(size / 2.0, size / 2.0);
    const qreal radius = size / 2.0 - 6, width = 4;
    painter.setPen(QPen(ring_edge, 8));
    painter.drawEllipse(middle, radius, radius);
    const int dashes = std::max(4, qRound(2 * M_PI * radius / (2 * dash)));
    const qreal length = 2 * M_PI * radius / (2 * dashes) / width;  // in pen widths, as a dash pattern counts
    QPen white(ring_dash_white, width, Qt::CustomDashLine, Qt::FlatCap);
    white.setDashPattern({length, length});
    painter.setPen(white);
    painter.drawEllipse(middle, radius, radius);
}

} // namespace

void FocusRing(QImage &picture, qreal scale)
{
    DashedRing(picture, scale, focus_mark_size, 14);
}

void SlotRing(QImage &picture, qreal scale)
{
    DashedRing(picture, scale, slot_cursor_size, 6);
}

} // namespace drawing
