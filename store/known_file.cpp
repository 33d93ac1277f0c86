// SPDX-License-Identifier: GPL-3.0-or-later
// A file's identity from the system, and reading a plain file at any place by the calls of a POSIX system.
#include "known_file.h"

#include "files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaloop {

namespace {

FileIdentity IdentityFrom(const struct stat &status)
{
    FileIdentity identity;
    identity.exists = true;
    identity.plain = S_ISREG(status.st_mode);
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified_ns = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    identity.changed_ns = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    return identity;
}

} // namespace

FileIdentity IdentityOf(const QString &path)
{
    struct stat status {};
    if (::stat(EncodeName(path).constData(), &status) != 0)
        return {};
    return IdentityFrom(status);
}

bool Unchanged(const FileIdentity &known, const FileIdentity &now)
{
    return known.plain && known == now;
}

bool MayHaveGrown(const FileIdentity &known, const FileIdentity &now)
{
    return known.plain && now.plain && known.device == now.device && known.inode == now.inode
           && now.size > known.size;
}

PlainFileReader::PlainFileReader(const QString &path)
{
    // Opened without waiting, as a pipe would wait for a writer; what was opened is looked at before it is read.
    handle_ = ::open(EncodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (handle_ >= 0 && (::fstat(handle_, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(handle_);
        handle_ = -1;
    }
}

PlainFileReader::~PlainFileReader()
{
    if (handle_ >= 0)
        ::close(handle_);
}

FileIdentity PlainFileReader::Identity() const
{
    struct stat status {};
    if (handle_ < 0 || ::fstat(handle_, &status) != 0)
        return {};
    return IdentityFrom(status);
}

bool PlainFileReader::ReadAt(qint64 offset, qsizetype length, char *bytes) const
{
    if (handle_ < 0 || offset < 0)
        return false;
    for (qsizetype got = 0; got < length;) {
        const ssize_t read = ::pread(handle_, bytes + got, size_t(length - got), off_t(offset + got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        got += read;
    }
    return true;
}

bool PlainFileReader::ReadEnd(qint64 size, QByteArray *end) const
{
    const qsizetype length = qsizetype(qMin<qint64>(size, known_end_length));
    end->resize(length);
    return ReadAt(size - length, length, end->data());
}

bool PlainFileReader::EndStillThere(qint64 known_size, QByteArrayView known_end) const
{
    if (known_end.size() != qMin<qint64>(known_size, known_end_length))
        return false;
    char end[known_end_length];
    return ReadAt(known_size - known_end.size(), known_end.size(), end)
           && std::memcmp(end, known_end.data(), size_t(known_end.size())) == 0;
}

bool PlainFileReader::ReadOnFrom(qint64 offset, QByteArray *buffer,
                                 const std::function<qsizetype(QByteArrayView text, bool file_end)> &look,
                                 qsizetype part) const
{
    if (handle_ < 0)
        return false;
    buffer->resize(0);
    for (;;) {
        const qsizetype left = buffer->size();
        buffer->resize(left + part);
        ssize_t read;
        do
            read = ::pread(handle_, buffer->data() + left, size_t(part), off_t(offset));
        while (read < 0 && errno == EINTR);
        if (read < 0)
            return false;
        offset += read;
        buffer->resize(left + read);
        const bool file_end = read == 0;
        const qsizetype done = look(*buffer, file_end);
        if (done < 0 || file_end)
            return true;
        buffer->remove(0, done);
    }
}

} // namespace tessaloop
