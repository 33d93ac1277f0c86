// SPDX-License-Identifier: GPL-3.0-or-later
// A solved board as one picture, in the game's own artwork: the collection's cells, and the picture a player copies
// or saves.
#pragma once

#include "model/puzzle.h"

#include <QImage>
#include <QRect>

#include <array>
#include <map>

// The part of the game's units that the board's rim and slots take up: a board picture shows this much.
QRect BoardArea();

// Draws boards at one scale. Each piece's picture at each turn and mirror is drawn once, when first needed, and
// then only placed, so that a small picture of a board costs thirteen copies of small pictures.
class BoardPainter {
public:
    // The twelve pictures PART01 … PART12 at one pixel to a unit (piece 13 shows PART12), and the scale drawn at.
    BoardPainter(std::array<QImage, 12> parts, qreal scale);

    QSize size() const;  // of every picture it draws: BoardArea() at its scale
    // The board's ground and lines, with every seated piece of `solution` in its slot, turned and mirrored as it is.
    QImage Picture(const tessaloop::Solution &solution);
    // The ground and lines alone, faint: a board not yet found.
    QImage Empty(qreal opacity);

private:
    const QImage &Piece(int piece, int angle, bool mirrored);
    QImage Ground(qreal lines_opacity) const;

    std::array<QImage, 12> parts_;
    qreal scale_;
    QImage ground_;
    std::map<int, QImage> pieces_;  // by piece, turn in sixths and mirror
};
