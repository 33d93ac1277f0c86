// SPDX-License-Identifier: GPL-3.0-or-later
// DrawnView: the picture is built on first paint, on a resize, on Redraw and when a refresh finds its look changed;
// moving the view only composites it. The pointer is tested against the picture, and its moves taken once a frame.
#include "drawn_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

DrawnView::DrawnView(QWidget *parent, const QString &name, QSize units, QColor background, DrawHandler draw)
    : QWidget(parent), units_(units), background_(background), draw_(std::move(draw))
{
    setObjectName(name);
    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    connect(&frame_, &QTimer::timeout, this, [this] {
        if (auto move = std::move(pending_move_))
            TakeMove(move.get());
    });
}

void DrawnView::Redraw()
{
    Build();
    update();
}

void DrawnView::Invalidate()
{
    stale_ = true;
    update();
}

void DrawnView::Refresh()
{
    if (!stale_ && look && look() == built_look_)
        return;
    Invalidate();
}

const QImage &DrawnView::Picture()
{
    if (stale_)
        Build();
    return picture_;
}

void DrawnView::SetTakesPointerOnBodyOnly(bool on)
{
    body_only_ = on;
    setMouseTracking(on);  // to show, over the bare corners of the square, the cursor of what lies below
    setCursor(body_cursor_);
}

void DrawnView::SetBodyCursor(const QCursor &cursor)
{
    body_cursor_ = cursor;
    setCursor(cursor);
}

// ---- The pointer ----

// The picture's pixel under the point of the view shows something.
bool DrawnView::OnBody(QPointF at)
{
    if (!body_only_)
        return true;
    const QImage &picture = Picture();
    const QPoint pixel = (at * picture.width() / std::max(1, width())).toPoint();
    return picture.rect().contains(pixel) && qAlpha(picture.pixel(pixel)) != 0;
}

// The control that would take the pointer at this point of the view if the view were not there.
QWidget *DrawnView::Below(QPointF at)
{
    const QPoint in_window = mapTo(window(), at.toPoint());
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget *below = window()->childAt(in_window);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return below ? below : window();
}

void DrawnView::PassOn(QWidget *to, QMouseEvent *event)
{
    const QPointF at = to->mapFromGlobal(event->globalPosition());
    QMouseEvent passed(event->type(), at, event->scenePosition(), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
    QApplication::sendEvent(to, &passed);
}

void DrawnView::TakePendingMove()
{
    frame_.stop();
    if (auto move = std::move(pending_move_))
        mouse_move(move.get());
}

// A move handled starts a frame; the moves that come within it wait, the latest one, for its end.
void DrawnView::TakeMove(QMouseEvent *event)
{
    mouse_move(event);
    const qreal rate = screen() ? screen()->refreshRate() : 60;
    frame_.start(qMax(1, qFloor(1000 / (rate > 0 ? rate : 60))));
}

void DrawnView::Build()
{
    // As many pixels as the screen shows for the view, so that it stays crisp at any size and on a high-density
    // screen; the draw handler paints in the game's units all the same.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    stale_ = false;
    built_look_ = look ? look() : 0;
    if (finished_picture) {
        QImage finished = finished_picture();
        if (!finished.isNull() && finished.size() == pixels && finished.devicePixelRatio() == ratio) {
            QImage replaced = std::exchange(picture_, std::move(finished));  // shared, not copied
            if (spare_picture && !replaced.isNull() && replaced.isDetached())
                spare_picture(std::move(replaced));
            return;
        }
    }
    // A picture of the same size that the view alone holds is drawn over again: a picture made anew would cost the
    // system's fresh memory for it at every new look of the view. One it shares (the artwork) is left as it is.
    if (!picture_.isDetached() || picture_.size() != pixels)
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(background_);
    if (draw_)
        draw_(picture_, qreal(width()) / units_.width());
}

void DrawnView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (paint_directly) {
        const qreal scale = qreal(width()) / units_.width();
        painter.scale(scale, scale);
        paint_directly(painter);
        return;
    }
    const QImage &picture = Picture();
    const qreal ratio = devicePixelRatioF();
    if (picture.size() != size() * ratio) {
        painter.drawImage(QRectF(rect()), picture, QRectF(picture.rect()));
        return;
    }
    // Pixel for pixel. Where whole screen pixels make each of the view's, the picture is laid one rectangle of
    // the part to repaint at a time: the toolkit lays a picture clipped to a rectangle in one go, and one clipped
    // to a region of several rectangles (the view partly under others that moved) span by span.
    if (ratio != std::floor(ratio) || event->region().rectCount() == 1) {
        painter.drawImage(QPoint(0, 0), picture);
        return;
    }
    for (const QRect &part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(QPoint(0, 0), picture);
    }
}

void DrawnView::resizeEvent(QResizeEvent *)
{
    stale_ = true;
}

void DrawnView::mousePressEvent(QMouseEvent *event)
{
    if (passed_to_ || !OnBody(event->position())) {
        if (!passed_to_)
            passed_to_ = Below(event->position());
        PassOn(passed_to_, event);
        return;
    }
    if (mouse_move)
        TakePendingMove();
    if (mouse_down)
        mouse_down(event);
    else
        QWidget::mousePressEvent(event);
}

void DrawnView::mouseMoveEvent(QMouseEvent *event)
{
    if (passed_to_) {
        PassOn(passed_to_, event);
        return;
    }
    if (event->buttons() == Qt::NoButton) {  // the pointer passing over the view
        if (body_only_) {
            QWidget *below = OnBody(event->position()) ? nullptr : Below(event->position());
            setCursor(below ? below->cursor() : body_cursor_);
        }
        return;
    }
    if (!mouse_move) {
        QWidget::mouseMoveEvent(event);
    } else if (frame_.isActive()) {
        pending_move_.reset(event->clone());
    } else {
        TakeMove(event);
    }
}

void DrawnView::mouseReleaseEvent(QMouseEvent *event)
{
    if (passed_to_) {
        QPointer<QWidget> to = passed_to_;
        if (event->buttons() == Qt::NoButton)
            passed_to_ = nullptr;
        if (to)
            PassOn(to, event);
        return;
    }
    if (mouse_move)
        TakePendingMove();
    if (mouse_up)
        mouse_up(event);
    else
        QWidget::mouseReleaseEvent(event);
}
