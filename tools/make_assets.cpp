// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's artwork into assets/: the twelve piece pictures and the slideshow picture (each also at twice
// and four times the size, for large windows and high-density screens), the two hand cursors (also at twice the
// size) and the application icon. Run it by hand after changing the artwork: make_assets <assets folder>.
#include "model/puzzle.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

using namespace tessaloop;

namespace {

constexpr double picture_centre = 99.5;  // the point the game turns a piece picture about

QPointF Polar(double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return {picture_centre + radius * std::cos(a), picture_centre + radius * std::sin(a)};
}

// The outline of a piece: a round body of radius `body` with a thorn rising to `tip` at every spiked corner.
// Within `half_width` degrees of a spiked corner the radius climbs as the square of the nearness to the corner,
// so both flanks curve inwards and meet in a sharp point.
QPainterPath PieceOutline(const Corners &spikes, double body, double tip, double half_width)
{
    QPolygonF outline;
    for (int step = 0; step < 360 * 8; ++step) {
        const double degrees = step / 8.0 - 90.0;
        double radius = body;
        for (int k = 1; k <= 6; ++k) {
            double off = std::fmod(std::fabs(degrees - ((k - 1) * 60.0 - 90.0)), 360.0);
            off = std::min(off, 360.0 - off);
            if (spikes[k] && off < half_width) {
                const double nearness = 1.0 - off / half_width;
                radius = body + (tip - body) * nearness * nearness;
            }
        }
        outline << Polar(radius, degrees);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Piece n at turn 0, unmirrored; `scale` 2 or 4 draws the same piece with two or four pixels to a unit.
QImage PiecePicture(int piece, int scale = 1)
{
    QImage picture(200 * scale, 200 * scale, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    const Corners &spikes = piece_spikes(piece);
    painter.setBrush(Qt::black);
    painter.drawPath(PieceOutline(spikes, 66.0, 99.0, 24.0));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawPath(PieceOutline(spikes, 56.0, 84.0, 22.0));
    return picture;
}

// Transparent, with a small black bracket in each corner, like the mounts of a photograph.
QImage SlideshowPicture(int scale = 1)
{
    QImage picture(300 * scale, 300 * scale, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int corner = 0; corner < 4; ++corner) {
        painter.save();
        painter.translate(150, 150);
        painter.rotate(90.0 * corner);
        QPainterPath mount;
        mount.moveTo(-150, -150);
        mount.lineTo(-110, -150);
        mount.quadTo(-140, -140, -150, -110);
        mount.closeSubpath();
        painter.drawPath(mount);
        painter.restore();
    }
    return picture;
}

// A hand seen from its back, 32 x 32 units with its hot spot at (16, 16), white with a black outline; `closed`
// folds the fingers into a fist. At one pixel to a unit every pixel is transparent, black or white, crisp at the
// cursor's small size; at `scale` 2 the same hand is drawn smooth, for high-density screens.
QImage HandCursor(bool closed, int scale = 1)
{
    QImage picture(32 * scale, 32 * scale, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, scale > 1);
    painter.scale(scale, scale);
    QPainterPath hand;
    if (closed) {
        hand.addRoundedRect(QRectF(8, 11, 17, 14), 4, 4);              // the fist
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(9 + 4 * i, 8, 4, 6), 2, 2);     // knuckles
        hand.addRoundedRect(QRectF(5, 14, 6, 7), 3, 3);                // thumb folded in
    } else {
        hand.addRoundedRect(QRectF(9, 13, 15, 13), 4, 4);              // palm
        const int lengths[] = {9, 11, 10, 8};
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(9 + 4 * i, 14 - lengths[i], 3.5, lengths[i] + 2), 1.75, 1.75);
        QPainterPath thumb;
        thumb.moveTo(10, 22);
        thumb.lineTo(4, 16);
        thumb.lineTo(6, 14);
        thumb.lineTo(11, 18);
        thumb.closeSubpath();
        hand.addPath(thumb);
    }
    hand.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(hand.simplified());
    painter.end();
    if (scale > 1)
        return picture;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 128)
                picture.setPixelColor(x, y, Qt::transparent);
            else
                picture.setPixelColor(x, y, qGray(c.rgb()) < 128 ? Qt::black : Qt::white);
        }
    }
    return picture;
}

// The application icon: piece 2 on a round board-coloured ground.
QImage Icon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(238, 228, 214));
    painter.drawEllipse(QRectF(0, 0, size, size).adjusted(size * 0.03, size * 0.03, -size * 0.03, -size * 0.03));
    painter.drawImage(QRectF(0, 0, size, size), PiecePicture(2));
    return icon;
}

bool Save(const QImage &image, const QString &path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <assets folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int piece = 1; piece <= 12; ++piece) {
        const QString name = QStringLiteral("part%1").arg(piece, 2, 10, QLatin1Char('0'));
        ok &= Save(PiecePicture(piece), out.filePath(name + QStringLiteral(".png")));
        for (int scale : {2, 4})
            ok &= Save(PiecePicture(piece, scale), out.filePath(name + QStringLiteral("@%1x.png").arg(scale)));
    }
    ok &= Save(SlideshowPicture(), out.filePath(QStringLiteral("slideshow_image.png")));
    for (int scale : {2, 4})
        ok &= Save(SlideshowPicture(scale), out.filePath(QStringLiteral("slideshow_image@%1x.png").arg(scale)));
    ok &= Save(HandCursor(false), out.filePath(QStringLiteral("hand_grabber.png")));
    ok &= Save(HandCursor(true), out.filePath(QStringLiteral("hand_grabber_fist.png")));
    ok &= Save(HandCursor(false, 2), out.filePath(QStringLiteral("hand_grabber@2x.png")));
    ok &= Save(HandCursor(true, 2), out.filePath(QStringLiteral("hand_grabber_fist@2x.png")));
    for (int size : {48, 128, 256})
        ok &= Save(Icon(size), out.filePath(QStringLiteral("icon-%1.png").arg(size)));
    return ok ? 0 : 1;
}
