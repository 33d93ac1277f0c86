// SPDX-License-Identifier: GPL-3.0-or-later
// DrawnView: the picture is built on first paint, on a resize, on Redraw and when a refresh finds its look changed;
// moving the view only composites it.
#include "drawn_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

// Where a picture shows something, in the view's own pixels (`ratio` picture pixels to one): a pixel of the view
// belongs to the body when any pixel of the picture under it is not fully transparent.
QRegion BodyOf(const QImage &picture, qreal ratio)
{
    const int width = int(std::ceil(picture.width() / ratio)), height = int(std::ceil(picture.height() / ratio));
    std::vector<QRect> spans;
    std::vector<char> shown(width);
    for (int y = 0; y < height; ++y) {
        std::fill(shown.begin(), shown.end(), 0);
        const int last_row = std::min(picture.height(), int(std::ceil((y + 1) * ratio)));
        for (int row = int(y * ratio); row < last_row; ++row) {
            const QRgb *pixels = reinterpret_cast<const QRgb *>(picture.constScanLine(row));
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(pixels[x]))
                    shown[std::min(width - 1, int(x / ratio))] = 1;
        }
        for (int x = 0; x < width;) {
            while (x < width && !shown[x])
                ++x;
            const int start = x;
            while (x < width && shown[x])
                ++x;
            if (x > start)
                spans.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion body;
    body.setRects(spans.data(), int(spans.size()));
    return body;
}

} // namespace

DrawnView::DrawnView(QWidget *parent, const QString &name, QSize units, QColor background, DrawHandler draw)
    : QWidget(parent), units_(units), background_(background), draw_(std::move(draw))
{
    setObjectName(name);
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
    FollowBody();
}

void DrawnView::SetHeldByPointer(bool held)
{
    held_ = held;
    FollowBody();
}

// The mask follows the picture's body; a mask is taken anew only when the picture itself has changed.
void DrawnView::FollowBody()
{
    if (!body_only_ || held_ || picture_.isNull()) {
        if (!mask().isEmpty())
            clearMask();
        body_of_ = 0;
        return;
    }
    if (picture_.cacheKey() == body_of_)
        return;
    body_of_ = picture_.cacheKey();
    setMask(BodyOf(picture_, devicePixelRatioF()));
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
            picture_ = std::move(finished);  // shared, not copied
            FollowBody();
            return;
        }
    }
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(background_);
    if (draw_)
        draw_(picture_, qreal(width()) / units_.width());
    FollowBody();
}

void DrawnView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (paint_directly) {
        const qreal scale = qreal(width()) / units_.width();
        painter.scale(scale, scale);
        paint_directly(painter);
        return;
    }
    const QImage &picture = Picture();
    if (picture.size() == size() * devicePixelRatioF())
        painter.drawImage(QPoint(0, 0), picture);  // pixel for pixel
    else
        painter.drawImage(QRectF(rect()), picture, QRectF(picture.rect()));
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
