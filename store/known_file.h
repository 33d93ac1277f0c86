// SPDX-License-Identifier: GPL-3.0-or-later
// What the game knows of a file it has read or added to, to tell at the next look whether the file is still as it
// was, has only grown at its end, or has changed otherwise; and reading a plain file at any place.
#pragma once

#include "files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace tessaloop {

// Which file a path names and what it was: its file system and its number there (a file put in the place of another,
// as an editor's save or a whole write does, has a number of its own), its size, and the times of its last write
// and of its last change of any kind, to the nanosecond. The system stamps a change with a clock that may tick
// coarsely (every few milliseconds on older kernels), but Linux gives a file written just after its times were
// looked at a time of its own; the change time cannot be set back, as the modification time can.
struct FileIdentity {
    bool exists = false;
    bool plain = false;  // a regular file
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified_ns = 0;
    qint64 changed_ns = 0;
    bool operator==(const FileIdentity &) const = default;
};
FileIdentity IdentityOf(const QString &path);  // after links; nothing exists where the path cannot be looked at

// The same plain file as when it was known, with the same size and times: no byte of it can have changed.
bool Unchanged(const FileIdentity &known, const FileIdentity &now);
// The same plain file, longer: it may only have grown at its end, which its last bytes then tell (EndStillThere).
bool MayHaveGrown(const FileIdentity &known, const FileIdentity &now);

// The last bytes of a file, kept to see that a longer file still holds them where its end was: another copy of the
// game, or any program adding lines, leaves them as they were; an editor that rewrites the file in place moves them.
inline constexpr qsizetype known_end_length = 64;

// A plain file opened for reading at any place. A pipe, a device or anything else in the path's place is refused,
// and never waited on.
class PlainFileReader {
public:
    explicit PlainFileReader(const QString &path);
    ~PlainFileReader();
    PlainFileReader(const PlainFileReader &) = delete;
    PlainFileReader &operator=(const PlainFileReader &) = delete;

    bool is_open() const { return handle_ >= 0; }
    FileIdentity Identity() const;  // of the open file, now
    // Exactly `length` bytes from `offset` into `bytes`; false when the file cannot be read there or ends before.
    bool ReadAt(qint64 offset, qsizetype length, char *bytes) const;
    // The last known_end_length bytes (or all, when it is shorter) before `size`.
    bool ReadEnd(qint64 size, QByteArray *end) const;
    bool EndStillThere(qint64 known_size, QByteArrayView known_end) const;
    // Reads from `offset` to the file's end a part of `part` bytes at a time, as ReadInParts reads from the start:
    // `look` is given what the last look left and the part just read, and answers how many bytes at its front it
    // is done with, or -1 to read no further.
    bool ReadOnFrom(qint64 offset, QByteArray *buffer,
                    const std::function<qsizetype(QByteArrayView text, bool file_end)> &look,
                    qsizetype part = read_part) const;

private:
    int handle_ = -1;
};

} // namespace tessaloop
