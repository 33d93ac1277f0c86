// SPDX-License-Identifier: GPL-3.0-or-later
// A custom-drawn view: owns a picture of its own size, built by a draw handler and otherwise just composited. The
// handler draws in the game's own units, the view's size on the board, whatever the view's size on the screen.
#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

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
    // The view's own picture that a finished one has just replaced, handed back for drawing the next into.
    std::function<void(QImage &&spare)> spare_picture;

    // A view may paint straight onto the screen instead of showing its picture, which is then built only when
    // asked for: `painter` is in the game's units.
    std::function<void(QPainter &painter)> paint_directly;

    // Pointer handlers; a view without them lets the press pass. Moves of the pointer that come faster than the
    // screen shows frames reach `mouse_move` once a frame, the latest of them; a press, a release or a key takes
    // a move still waiting first (TakePendingMove), so that every handler sees the pointer where it last was.
    std::function<void(QMouseEvent *)> mouse_down, mouse_move, mouse_up;
    void TakePendingMove();

    // A view that takes the pointer only where its picture shows something: elsewhere a press, and the moves and
    // release that follow it, go to whatever lies below, and the pointer shows that control's cursor. The view
    // holds the pointer from the press to the release wherever it goes; `cursor` is shown over its body.
    void SetTakesPointerOnBodyOnly(bool on);
    void SetBodyCursor(const QCursor &cursor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Build();
    bool OnBody(QPointF at);
    QWidget *Below(QPointF at);
    void PassOn(QWidget *to, QMouseEvent *event);
    void TakeMove(QMouseEvent *event);


    QSize units_;        // the view's size in the game's units, in which the handler draws
    QColor background_;  // filled in before the handler draws; its alpha is the view's background opacity
    DrawHandler draw_;
    QImage picture_;
    bool stale_ = true;  // the picture must be built before it is next shown
    qint64 built_look_ = 0;  // the look the picture was built with
    bool body_only_ = false;   // the pointer is taken only where the picture is not transparent
    QCursor body_cursor_;
    QPointer<QWidget> passed_to_;  // what a press that missed the body went to, until its release
    QTimer frame_;                 // runs for one frame after a move was handled
    std::unique_ptr<QMouseEvent> pending_move_;  // the latest move that came within that frame
};
