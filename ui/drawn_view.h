// SPDX-License-Identifier: GPL-3.0-or-later
// A custom-drawn view: owns a picture of its own size, built by a draw handler and otherwise just composited. The
// handler draws in the game's own units, the view's size on the board, whatever the view's size on the screen.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

class DrawnView : public QWidget {
public:
    // The handler draws into the picture in the game's units: `scale` is the picture's logical pixels to one unit,
    // by which the handler scales its painter.
    using DrawHandler = std::function<void(QImage &picture, qreal scale)>;

    DrawnView(QWidget *parent, const QString &name, QSize units, QColor background, DrawHandler draw);

    // Rebuilds the picture now (background fill, then the draw handler) and schedules a repaint.
    void Redraw();

    // The picture no longer shows the state: it is rebuilt when it is next needed.
    void Invalidate();

    // What the picture shows, as a number that changes whenever the picture would. A view that has one is
    // refreshed cheaply: its picture is rebuilt only when its look has changed since it was built.
    std::function<qint64()> look;
    void Refresh();

    // The picture as last built; building it first when it never was.
    const QImage &Picture();

    // A finished picture the view may show as it is instead of building one, when building would only copy it
    // onto the blank background. A null picture, or one of another size, means: build it.
    std::function<QImage()> finished_picture;

    // A view may paint straight onto the screen instead of showing its picture, which is then built only when
    // asked for: `painter` is in the game's units.
    std::function<void(QPainter &painter)> paint_directly;

    // Pointer handlers; a view without them lets the press pass.
    std::function<void(QMouseEvent *)> mouse_down, mouse_move, mouse_up;

    // A view that takes the pointer only where its picture shows something: elsewhere a press goes to whatever
    // lies below. While the picture changes with every move of the pointer (a piece being turned), the view holds
    // its whole square instead, since the pointer is its own until the release anyway.
    void SetTakesPointerOnBodyOnly(bool on);
    void SetHeldByPointer(bool held);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Build();
    void FollowBody();

    QSize units_;        // the view's size in the game's units, in which the handler draws
    QColor background_;  // filled in before the handler draws; its alpha is the view's background opacity
    DrawHandler draw_;
    QImage picture_;
    bool stale_ = true;  // the picture must be built before it is next shown
    qint64 built_look_ = 0;  // the look the picture was built with
    bool body_only_ = false;   // the pointer is taken only where the picture is not transparent
    bool held_ = false;        // ... except while the pointer holds the view
    qint64 body_of_ = 0;       // the cache key of the picture the mask was taken from
};
