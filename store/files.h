// The player's files on the disk: reading, writing and adding to a file, each checked until the bytes are on the
// disk.
#pragma once

#include <QByteArray>
#include <QString>

namespace tessaloop {

// Reads a whole file into *bytes, using their memory when it is large enough; false with the system's text in
// *error when it cannot be read.
bool ReadWholeFile(const QString &path, QByteArray *bytes, QString *error);

// Writes `bytes` as the whole new content of `path`, atomically: a failure leaves the old file whole.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error);

// Adds `bytes` at the end of `path` (making the file when there is none) and waits until they are on the disk. On
// any failure the file is cut back to the size it had, or removed again when it was made, so that it stays whole.
// The caller holds the data folder's lock, so that no other copy of the game writes the file meanwhile.
bool AppendToFile(const QString &path, QByteArrayView bytes, QString *error);

} // namespace tessaloop
