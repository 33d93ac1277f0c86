// SPDX-License-Identifier: GPL-3.0-or-later
// The game's embedded artwork: the pieces' pictures at one, two and four pixels to a unit, the slideshow's
// picture, the hand cursors and the window's icon.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

#include <array>
#include <future>

namespace artwork {

// The smallest of the pictures' resolutions (pixels to a unit) at least as large as the screen shows them.
int ResolutionFor(double pixels_per_unit);

// PART01 ... PART12 at one resolution; a picture that could not be loaded is null.
struct PiecePictures {
    std::array<QImage, 12> parts;
    int resolution = 1;  // pixels to a unit
};
// At one pixel to a unit the pieces are the plain pixels decoded when the game was built; larger, their PNGs.
PiecePictures DecodePieces(int resolution);
// The same, begun at once on another thread where there are PNGs to decode, so that a window shown larger than one
// pixel to a unit has them by the time its controls are made.
std::future<PiecePictures> DecodePiecesSoon(double pixels_per_unit);

// The slideshow's round picture at a resolution.
QImage SlideshowPicture(int resolution);

// HAND_GRABBER and HAND_GRABBER_FIST: the open hand over a piece, the closed hand while it is held; drawn at two
// pixels to a unit for a screen of more than one device pixel to a pixel.
QCursor Cursor(const QString &resource, qreal device_pixel_ratio);

// The window's icon at the size window managers show in title bars and task bars (48 pixels), from plain pixels:
// nothing to decode.
QIcon SmallWindowIcon();
// The same with the sizes a task switcher shows (128 and 256 pixels), decoded from their PNGs.
QIcon WindowIcon();

} // namespace artwork
