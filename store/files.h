// The player's files on the disk: reading, writing and adding to a file, each checked until the bytes are on the
// disk.
#pragma once

#include <QByteArray>
#include <QString>

namespace tessaloop {

inline constexpr int longest_file_name = 255;  // bytes, as the file systems the game runs on allow

// Reads a whole file into *bytes, using their memory when it is large enough; false with the system's text in
// *error when it cannot be read.
bool ReadWholeFile(const QString &path, QByteArray *bytes, QString *error);

// Writes `bytes` as the whole new content of `path`, atomically: they go to a temporary of the game's own naming
// beside the file (TemporaryNameFor), which is synced to the disk and only then renamed over the file, keeping its
// permissions. A failure leaves the old file whole, and a read-only file is never replaced. A link is followed, and
// the file it names is replaced.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error);

// Adds `bytes` at the end of `path` (making the file when there is none) and waits until they are on the disk. On
// any failure the file is cut back to the size it had, or removed again when it was made, so that it stays whole.
// The caller holds the data folder's lock, so that no other copy of the game writes the file meanwhile.
bool AppendToFile(const QString &path, QByteArrayView bytes, QString *error);

// The temporaries of WriteWholeFile: a dot, the file's name, ".tessaloop-" and six letters or digits. Hidden, and
// named so that no player's own file plausibly is: IsGamesTemporary tells them from every other name.
inline const QString temporary_mark = QStringLiteral(".tessaloop-");
QString TemporaryNameFor(const QString &file_name);  // with "XXXXXX" where the six letters go; a long name shortened
bool IsGamesTemporary(const QString &file_name);

// The call that waits until a file's bytes are on the disk (all of it, or only what reading the bytes back needs);
// false, with errno set, when the system says they cannot be. A test puts a failing one in its place, as a disk
// that fills up at that moment would be.
using SyncCall = bool (*)(int handle, bool data_only);
bool SyncToDisk(int handle, bool data_only);
extern SyncCall sync_to_disk;

// The system's text for an error number, as messages show it: "No space left on device".
QString SystemReason(int error_number);

} // namespace tessaloop
