// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the embedded artwork: PNGs, and the plain pixels decoded when the game was built.
#include "artwork.h"

#include <QPixmap>
#include <QResource>

#include <cstring>

namespace artwork {

namespace {

// Every picture of the game is a PNG: saying so spares the toolkit from loading each image plugin to ask whether
// it can read the picture.
QImage LoadPicture(const QString &resource, QImage::Format format)
{
    return QImage(resource, "PNG").convertToFormat(format);
}

// A picture decoded when the game was built (NAME_PIXELS: its width and height, then its premultiplied pixels),
// shown in place from the program's own memory: nothing to decode, nothing copied. A null picture when missing.
QImage EmbeddedPixels(const QString &resource)
{
    const QResource pixels(resource);
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() < 8)
        return {};
    quint32 size[2];
    std::memcpy(size, pixels.data(), sizeof size);
    if (pixels.size() != qint64(sizeof size) + qint64(size[0]) * size[1] * 4)
        return {};
    return QImage(pixels.data() + sizeof size, int(size[0]), int(size[1]), int(size[0]) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

QString AtResolution(const QString &name, int resolution)
{
    return resolution == 1 ? name : name + QStringLiteral("@%1x").arg(resolution);
}

} // namespace

int ResolutionFor(double pixels_per_unit)
{
    return pixels_per_unit <= 1.0 ? 1 : pixels_per_unit <= 2.0 ? 2 : 4;
}

PiecePictures DecodePieces(int resolution)
{
    PiecePictures pictures;
    pictures.resolution = resolution;
    for (int k = 1; k <= 12; ++k) {
        const QString name = QStringLiteral(":/PART%1").arg(k, 2, 10, QLatin1Char('0'));
        QImage picture = resolution == 1 ? EmbeddedPixels(name + QStringLiteral("_PIXELS"))
                                         : LoadPicture(AtResolution(name, resolution), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(resolution);
        pictures.parts[k - 1] = picture;
    }
    return pictures;
}

std::future<PiecePictures> DecodePiecesSoon(double pixels_per_unit)
{
    const int resolution = ResolutionFor(pixels_per_unit);
    return std::async(resolution == 1 ? std::launch::deferred : std::launch::async,
                      [resolution] { return DecodePieces(resolution); });
}

QImage SlideshowPicture(int resolution)
{
    QImage picture = LoadPicture(AtResolution(QStringLiteral(":/SLIDESHOW_IMAGE"), resolution),
                                 QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(resolution);
    return picture;
}

// A cursor from a picture with alpha, drawn at two pixels to a unit where the screen shows more than one: every
// windowing system, Wayland's among them, shows it as it is. The hot spot lies in units, at the hand's middle.
QCursor Cursor(const QString &resource, qreal device_pixel_ratio)
{
    QImage picture = device_pixel_ratio > 1.0
                         ? LoadPicture(AtResolution(resource, 2), QImage::Format_ARGB32_Premultiplied)
                         : EmbeddedPixels(resource + QStringLiteral("_PIXELS"));
    picture.setDevicePixelRatio(device_pixel_ratio > 1.0 ? 2 : 1);
    return QCursor(QPixmap::fromImage(picture), 16, 16);
}

QIcon SmallWindowIcon()
{
    return QIcon(QPixmap::fromImage(EmbeddedPixels(QStringLiteral(":/ICON_48_PIXELS"))));
}

QIcon WindowIcon()
{
    QIcon icon = SmallWindowIcon();
    for (const QString &resource : {QStringLiteral(":/ICON_128"), QStringLiteral(":/ICON")})
        icon.addPixmap(QPixmap::fromImage(LoadPicture(resource, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

} // namespace artwork
