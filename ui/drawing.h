// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the board's lines, the collision marker and the marks of keyboard play, in the game's units.
#pragma once

#include <QColor>
#include <QImage>

class QPainter;

namespace drawing {

// The slot circles and the board's scalloped rim.
void Board(QPainter &painter);
// The marks' inks: the clash ring's solid red, and the keyboard rings' white dashes on a dark edge, which no
// colour vision takes for the red (red turns olive without the red or the green cones; white and the dark edge
// stay as they are in every one).
inline const QColor clash_red{255, 0, 0};
inline const QColor ring_dash_white{255, 255, 255};
inline const QColor ring_edge{40, 30, 20, 230};

// The red ring on a corner where two spikes meet.
void CollisionMarker(QImage &picture, qreal scale);
// The ring around the piece the keys chose, `focus_mark_size` units across, in long white dashes on a dark edge.
void FocusRing(QImage &picture, qreal scale);
// The ring around the slot the digits chose, `slot_cursor_size` units across, in short white dashes on a dark edge.
void SlotRing(QImage &picture, qreal scale);

} // namespace drawing
