// DrawnView: the picture is built on first paint, on a resize and on Redraw; moving the view only composites it.
#include "drawn_view.h"

#include <QMouseEvent>
#include <QPainter>

DrawnView::DrawnView(QWidget *parent, const QString &name, QColor background, DrawHandler draw)
    : QWidget(parent), background_(background), draw_(std::move(draw))
{
    setObjectName(name);
}

void DrawnView::Redraw()
{
    Build();
    update();
}

const QImage &DrawnView::Picture()
{
    if (stale_)
        Build();
    return picture_;
}

void DrawnView::Build()
{
    // As many pixels as the screen shows for the view, so that it stays crisp on a high-density screen; the draw
    // handler paints in the view's own coordinates all the same.
    const qreal ratio = devicePixelRatioF();
    stale_ = false;
    if (finished_picture) {
        QImage finished = finished_picture();
        if (!finished.isNull() && finished.size() == size() * ratio && finished.devicePixelRatio() == ratio) {
            picture_ = std::move(finished);  // shared, not copied
            return;
        }
    }
    picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(background_);
    if (draw_)
        draw_(picture_);
}

void DrawnView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

void DrawnView::resizeEvent(QResizeEvent *)
{
    stale_ = true;
}

void DrawnView::mousePressEvent(QMouseEvent *event)
{
    if (mouse_down)
        mouse_down(event);
    else
        QWidget::mousePressEvent(event);
}

void DrawnView::mouseMoveEvent(QMouseEvent *event)
{
    if (mouse_move)
        mouse_move(event);
    else
        QWidget::mouseMoveEvent(event);
}

void DrawnView::mouseReleaseEvent(QMouseEvent *event)
{
    if (mouse_up)
        mouse_up(event);
    else
        QWidget::mouseReleaseEvent(event);
}
