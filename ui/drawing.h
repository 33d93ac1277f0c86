// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the board's lines, the collision marker and the marks of keyboard play, in the game's units.
#pragma once

#include <QColor>
#include <QImage>

class QPainter;

namespace drawing {

// The slot circles and the board's scalloped rim.
void Board(QPainter &painter);
// The red ring on a corner where two spikes meet.
void CollisionMarker(QImage &picture, qreal scale);
// A ring in `colour` on a dark edge, `size` units across: around the chosen piece, or the chosen slot.
void Ring(QImage &picture, qreal scale, int size, QColor colour);

} // namespace drawing
