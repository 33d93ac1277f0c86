// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout in the game's own units: every control's place, and the one transform that shows the whole
// layout in any window, keeping its proportions.
#pragma once

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QWidget;

class UnitsLayout {
public:
    // The layout's scale: window pixels to one unit; and where its top-left corner lies in the window.
    double scale() const { return scale_; }
    QPointF origin() const { return origin_; }

    // Where a place in units shows in the window.
    QRect WindowRect(QRectF units) const;

    // A control's place and size in units: set whole, its corner alone, or its size alone.
    void Place(QWidget *control, QRectF units);
    void PlaceAt(QWidget *control, QPointF top_left);
    void SizeInUnits(QWidget *control, QSizeF size);
    QRectF Units(const QWidget *control) const { return units_of_.value(const_cast<QWidget *>(control)); }
    // A plain control whose text follows the scale: its font as it is now is its font at scale 1.
    void ScaleFont(QWidget *control);

    // The largest scale at which the whole layout fits `window`, centred on the window's ground; every control
    // placed in units takes its place and draws at it, and every scaled font takes its size.
    void Fit(QSize window);

private:
    QHash<QWidget *, QRectF> units_of_;  // every control's place and size in the game's units
    QHash<QWidget *, QFont> font_at_one_;  // the plain controls' fonts at scale 1
    double scale_ = 1.0;
    QPointF origin_;
};
