// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files on the disk: what a path holds, and reading, writing and adding to a file, each only for a
// plain file and each checked until the bytes are on the disk.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <limits>

namespace tessaloop {

inline constexpr int longest_file_name = 255;  // bytes, as the file systems the game runs on allow

// ---- Names ----

// A name read from a file of the game's keeps each byte that is not part of UTF-8 text as a character of its own,
// U+DC80 to U+DCFF (half of a surrogate pair, which text never holds alone), so that the name is written back in
// the same bytes and names its file by them. Qt itself reads such bytes as U+FFFD, so that no Qt file class can
// name that file: every path the store opens goes to the system through EncodeName.
QString DecodeName(QByteArrayView bytes);
QByteArray EncodeName(QStringView name);  // the bytes of a name or path: its UTF-8, each kept byte as it was
QString DisplayName(QString name);        // the name shown: each kept byte as U+FFFD, the replacement character

// ---- What a path holds ----

struct FileFacts {
    bool exists = false;
    bool plain = false;      // a regular file (or a link to one), not a folder, pipe, socket or device
    bool read_only = false;  // no one may write it, by its permissions
    qint64 size = 0;
    QDateTime modified;
    quint64 device = 0;  // the file system, and the file's number in it: a file put in the place of another has
    quint64 inode = 0;   // another number, whatever its size and time
    uint mode = 0;       // its type and permission bits, as the system gives them
    qint64 modified_ns = 0;  // its contents' time and its own (contents, name, permissions) last changed, to the
    qint64 changed_ns = 0;   // nanosecond
};
// What the path holds, after links; nothing exists where it cannot be looked at.
FileFacts FactsAbout(const QString &path);
FileFacts FactsAboutOpen(int handle);  // of a file the system has open
bool FileExists(const QString &path);

// Makes a new, empty plain file; false, with the reason, when there is one already, it cannot be made or it would
// land outside the data folder. And takes
// away a file the game has just made.
bool MakeEmptyFile(const QString &path, QString *error);
void RemoveMadeFile(const QString &path);

// What a path holds that is not a plain file, for a message: "It is a pipe, not a plain file: ...".
QString NotPlainFile(const FileFacts &facts);

// ---- The data folder ----

// The folder the game writes in: a path named inside it is written, made, renamed or removed only where it lands
// inside it once every link on the way is followed, so that a link the game did not make never leads a change out
// of it (a link to a file inside is followed). Reading follows links wherever they lead. Set by the storage
// start-up; a path named outside it is not looked at.
void KeepWritesIn(const QString &data_dir);
// Empty when `path` lands inside the data folder, the links at its own name followed when `follow` is true (a
// write into the file it names) and not when false (a rename or removal of the name itself); otherwise the
// message, naming the file and where it leads.
QString LeadsOutside(const QString &path, bool follow = true);

// ---- Reading ----

inline constexpr qint64 any_length = std::numeric_limits<qint64>::max();

// The longest of a player's files that grow with play (their saved solutions, their journal of solves) that the game
// reads. A file of saved solutions the game writes holds at most 11,188 different lines (every record a save can
// add once), under 1.5 MB; the benchmarks' hand-made file of a million lines is about 125 MB. A longer file is junk
// or a mistake: every reader refuses it at once, reads none of it and leaves it as it is.
inline constexpr qint64 longest_player_file = qint64(1) << 28;  // bytes: 256 MiB

// "It is longer than the game reads (… bytes at most): …", the reason a reader gives for such a file.
QString TooLongText(qint64 longest);

// Reads a whole plain file into *bytes, using their memory when it is large enough; false with the reason in *error
// when it cannot be read, is not a plain file, or holds more than `longest` bytes (none of which are then read). A
// pipe is never waited on.
bool ReadWholeFile(const QString &path, QByteArray *bytes, QString *error, qint64 longest = any_length);

// Reads a plain file from its start a part at a time, into *buffer (whose memory is used again): `look` is given
// what the buffer holds (what the last look left, then the part just read) and whether the file ends there, and
// answers how many bytes at its front it is done with, or -1 to read no further. A long file so takes no more
// memory than a part of it and its longest line. False, with the reason in *error, as for ReadWholeFile (a file
// found longer than `longest` while it is read included).
inline constexpr qsizetype read_part = 1 << 18;  // bytes: a part is looked through while the caches hold it
bool ReadInParts(const QString &path, QByteArray *buffer,
                 const std::function<qsizetype(QByteArrayView text, bool file_end)> &look, QString *error,
                 qint64 longest = any_length);
// The same look through whatever `read` gives: up to the count of bytes asked for, 0 at the end, -1 on failure
// (then false).
bool LookThroughParts(QByteArray *buffer, qsizetype part, const std::function<qint64(char *bytes, qsizetype count)> &read,
                      const std::function<qsizetype(QByteArrayView text, bool file_end)> &look);

// ---- Writing ----

// Writes `bytes` as the whole new content of `path`, atomically: they go to a temporary of the game's own naming
// beside the file (TemporaryNameFor), which is synced to the disk and only then renamed over the file, keeping its
// permissions. A failure leaves the old file whole, and a read-only file is never replaced. A link is followed, and
// the file it names is replaced, where it lands inside the data folder (LeadsOutside).
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error);

// Adds `bytes` at the end of a plain file (making the file when there is none) and waits until they are on the
// disk, where the file lands inside the data folder. On any failure the file is cut back to the size it had, or removed again when it was made, so that it
// stays whole. The caller holds the data folder's lock, so that no other copy of the game writes the file
// meanwhile.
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

// Writes all of `bytes` at the handle's place; false, with errno set, when the system stops it.
bool WriteAll(int handle, QByteArrayView bytes);

// The system's text for an error number, as messages show it: "No space left on device".
QString SystemReason(int error_number);

} // namespace tessaloop
