// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: decodes the game's pictures, as the game would draw them, into plain pixels that the game then
// shows without decoding anything at start-up: decode_artwork <picture.png> <pixels file>. The pixels file holds
// the width and the height (two 32-bit numbers) and then the picture's rows, premultiplied ARGB32 in the order of
// this machine.
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: decode_artwork <picture.png> <pixels file>\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1]), "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    const uint32_t size[2] = {uint32_t(picture.width()), uint32_t(picture.height())};
    out.write(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < picture.height(); ++y)
        out.write(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width() * 4);
    return out.flush() ? 0 : 1;
}
