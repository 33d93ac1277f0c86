// SPDX-License-Identifier: GPL-3.0-or-later
// UnitsLayout: the controls' places in units and the transform onto the window.
#include "units_layout.h"

#include "model/geometry.h"
#include "styles.h"

#include <QWidget>

#include <algorithm>

using namespace tessaloop;

// Maps units to window pixels by scaling from the layout's origin, rounding the corner and the
// size each on its own, so a 10-unit width at scale 1.5 becomes 15 pixels.
QRect UnitsLayout::WindowRect(QRectF units) const
{
    const QPointF corner = origin_ + units.topLeft() * scale_;
    return QRect(qRound(corner.x()), qRound(corner.y()), qRound(units.width() * scale_), qRound(units.height() * scale_));
}

void UnitsLayout::Place(QWidget *control, QRectF units)
{
    // Records the place so that Fit can set the control again at each later scale.
    units_of_[control] = units;
    control->setGeometry(WindowRect(units));
}

void UnitsLayout::PlaceAt(QWidget *control, QPointF top_left)
{
    // For a control not yet placed this inserts an empty rect, so its size stays zero until Place
    // or SizeInUnits sets one.
    QRectF &units = units_of_[control];
    units.moveTopLeft(top_left);
    control->move(WindowRect(units).topLeft());
}

void UnitsLayout::SizeInUnits(QWidget *control, QSizeF size)
{
    QRectF &units = units_of_[control];
    units.setSize(size);
    control->setGeometry(WindowRect(units));
}

void UnitsLayout::ScaleFont(QWidget *control)
{
    // Stores the current font as the scale-1 base that Fit rescales from, then applies the present
    // scale.
    const QFont at_one = font_at_one_[control] = control->font();
    QFont font = at_one;
    font.setPointSizeF(at_one.pointSizeF() * scale_);
    control->setFont(font);
}

void UnitsLayout::Fit(QSize window)
{
    // The smaller ratio wins so the whole layout fits: a 400 by 300 unit layout in an 800 by 450
    // window gives min(2, 1.5) = 1.5.
    scale_ = std::min(window.width() / double(client_width), window.height() / double(client_height));
    // Centres the spare band: in that example (800 − 600) / 2 leaves a 100-pixel margin each side,
    // so the origin is (100, 0).
    origin_ = QPointF((window.width() - client_width * scale_) / 2, (window.height() - client_height * scale_) / 2);
    for (auto placed = units_of_.cbegin(); placed != units_of_.cend(); ++placed) {
        QWidget *control = placed.key();
        control->setGeometry(WindowRect(placed.value()));
        // Controls that draw themselves are also given the scale, and update has them repaint at
        // it.
        if (auto *scaled = dynamic_cast<Scaled *>(control)) {
            scaled->SetScale(scale_);
            control->update();
        }
    }
    for (auto scaled = font_at_one_.cbegin(); scaled != font_at_one_.cend(); ++scaled) {
        QFont font = scaled.value();
        font.setPointSizeF(font.pointSizeF() * scale_);
        scaled.key()->setFont(font);
    }
}
