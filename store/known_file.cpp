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

FileIdentity IdentityFrom(const FileFacts &facts)
{
    if (!facts.exists)
        return {};
    return {true, facts.plain, facts.device, facts.inode, facts.size, facts.modified_ns, facts.changed_ns};
}

} // namespace

FileIdentity IdentityOf(const QString &path)
{
    return IdentityFrom(FactsAbout(path));
}

bool Unchanged(const FileIdentity &known, const FileIdentity &now)
{
    // Only a plain file can be unchanged: two identities of paths that do not exist are equal, yet
    // the comparison fails because plain is false.
    return known.plain && known == now;
}

bool MayHaveGrown(const FileIdentity &known, const FileIdentity &now)
{
    // Times are not compared, since any growth moves them; the same device and inode with a
    // strictly larger size is required, and whether the old bytes stayed is left to EndStillThere.
    return known.plain && now.plain && known.device == now.device && known.inode == now.inode
           && now.size > known.size;
}

PlainFileReader::PlainFileReader(const QString &path)
{
    // Opened without waiting, as a pipe would wait for a writer; what was opened is looked at before it is read.
    handle_ = ::open(EncodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    // When the open succeeds but fstat fails or finds no regular file, the handle is closed so
    // that is_open is false and every read refuses.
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
    return IdentityFrom(FactsAboutOpen(handle_));
}

bool PlainFileReader::ReadAt(qint64 offset, qsizetype length, char *bytes) const
{
    if (handle_ < 0 || offset < 0)
        return false;
    // A pread may return fewer bytes than asked, so the loop goes on from where it stopped; an
    // interruption is retried, while a zero (the file ended first) or an error fails.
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
    // For example, a size of 500 reads the 64 bytes from offset 436; a size of 30 reads all 30
    // from offset 0.
    const qsizetype length = qsizetype(qMin<qint64>(size, known_end_length));
    end->resize(length);
    return ReadAt(size - length, length, end->data());
}

bool PlainFileReader::EndStillThere(qint64 known_size, QByteArrayView known_end) const
{
    // A kept end of the wrong length for known_size, such as 64 bytes for a 30-byte file, is
    // refused without reading.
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
    const auto read = [&](char *bytes, qsizetype count) -> qint64 {
        ssize_t got;
        do
            got = ::pread(handle_, bytes, size_t(count), off_t(offset));
        while (got < 0 && errno == EINTR);
        // The offset moves on only by bytes actually got, so each call reads after the last one,
        // and a failure leaves it unmoved.
        offset += std::max<ssize_t>(got, 0);
        return got;
    };
    return LookThroughParts(buffer, part, read, look);
}

} // namespace tessaloop
