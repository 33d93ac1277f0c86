// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files on the disk, by the calls of a POSIX system where Qt's own cannot meet the game's rules: a pipe
// is opened without waiting, a write that stops part of the way keeps its reason, and a temporary has the game's
// own name.
#include "files.h"

#include <QCoreApplication>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct FilesWords {
    Q_DECLARE_TR_FUNCTIONS(Files)
};
} // namespace

// ---- The system's answers ----

QString SystemReason(int error_number)
{
    return qt_error_string(error_number);
}

bool SyncToDisk(int handle, bool data_only)
{
    int result;
    do {
#ifdef Q_OS_LINUX
        result = data_only ? ::fdatasync(handle) : ::fsync(handle);
#else
        Q_UNUSED(data_only);
        result = ::fsync(handle);
#endif
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

SyncCall sync_to_disk = SyncToDisk;

// ---- Names ----

namespace {

bool IsKeptByte(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// The length of the UTF-8 sequence for one character at the start of `bytes`, or 0 when they do not begin one: a
// sequence cut short, a byte that cannot lead, a longer form than needed, half of a surrogate pair, or beyond U+10FFFF.
qsizetype SequenceLength(QByteArrayView bytes)
{
    const uchar lead = uchar(bytes[0]);
    if (lead < 0x80)
        return 1;
    qsizetype length;
    char32_t code, least;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, least = 0x10000;
    else
        return 0;
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((uchar(bytes[i]) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (uchar(bytes[i]) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString DecodeName(QByteArrayView bytes)
{
    // A mark-like character at the start is text here: the file's own mark has been dealt with.
    QStringDecoder text(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    if (bytes.isValidUtf8())
        return text(bytes);
    QString name;
    qsizetype text_start = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = SequenceLength(bytes.sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        name += text(bytes.sliced(text_start, i - text_start));
        name += QChar(char16_t(0xDC00 + uchar(bytes[i])));
        text_start = ++i;
    }
    return name + text(bytes.sliced(text_start));
}

QByteArray EncodeName(QStringView name)
{
    QByteArray bytes;
    qsizetype text_start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;  // a pair, the text of one character
            continue;
        }
        if (!IsKeptByte(name[i].unicode()))
            continue;
        bytes += name.sliced(text_start, i - text_start).toUtf8();
        bytes += char(name[i].unicode() - 0xDC00);
        text_start = i + 1;
    }
    return text_start == 0 ? name.toUtf8() : bytes + name.sliced(text_start).toUtf8();
}

QString DisplayName(QString name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (name[i].isSurrogate())
            name[i] = QChar::ReplacementCharacter;
    }
    return name;
}

// ---- What a path holds ----

namespace {

FileFacts FactsOf(const struct stat &status)
{
    FileFacts facts;
    facts.exists = true;
    facts.plain = S_ISREG(status.st_mode);
    facts.read_only = (status.st_mode & 0222) == 0;
    facts.size = status.st_size;
    facts.modified =
        QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000);
    facts.device = status.st_dev;
    facts.inode = status.st_ino;
    facts.mode = status.st_mode;
    facts.modified_ns = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    facts.changed_ns = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    return facts;
}

} // namespace

FileFacts FactsAbout(const QString &path)
{
    struct stat status {};
    if (::stat(EncodeName(path).constData(), &status) != 0)
        return {};
    return FactsOf(status);
}

FileFacts FactsAboutOpen(int handle)
{
    struct stat status {};
    if (handle < 0 || ::fstat(handle, &status) != 0)
        return {};
    return FactsOf(status);
}

bool FileExists(const QString &path)
{
    return FactsAbout(path).exists;
}

// ---- The data folder ----

namespace {

std::mutex data_folder_mutex;
QByteArray data_folder;  // its bytes, without a final "/"; empty until the start-up sets it

// The real place of a folder, every link in it followed; empty when it is not there.
QByteArray RealPlace(const QByteArray &folder)
{
    char *real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return {};
    const QByteArray place(real);
    ::free(real);
    return place;
}

// The name a link holds; false when `name` is not a link.
bool LinkTarget(const QByteArray &name, QByteArray *target)
{
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return false;
    target->resize(qMax<qsizetype>(status.st_size, 255) + 1);
    const ssize_t length = ::readlink(name.constData(), target->data(), size_t(target->size()));
    if (length < 0 || length >= target->size())
        return false;
    target->truncate(length);
    return true;
}

// Where a change at `name` lands: in the real place of its folder, and with `follow` where the links at its own
// name lead (a link naming nothing leads to where the file it names would be made). Empty when a folder on the way
// is not there, where no change can land at all.
QByteArray Landing(QByteArray name, bool follow)
{
    for (int depth = 0; depth < 40; ++depth) {  // the system's own bound on links in a row
        const qsizetype slash = name.lastIndexOf('/');
        const QByteArray own = name.mid(slash + 1);
        if (own == "." || own == "..")
            return RealPlace(name);
        const QByteArray folder = RealPlace(slash < 0 ? "." : slash == 0 ? "/" : name.left(slash));
        if (folder.isEmpty())
            return {};
        name = folder + (folder.endsWith('/') ? "" : "/") + own;
        QByteArray target;
        if (!follow || !LinkTarget(name, &target))
            return name;
        name = target.startsWith('/') ? target : folder + '/' + target;
    }
    return name;
}

} // namespace

void KeepWritesIn(const QString &data_dir)
{
    QByteArray folder = EncodeName(data_dir);
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    const std::lock_guard lock(data_folder_mutex);
    data_folder = folder;
}

QString LeadsOutside(const QString &path, bool follow)
{
    QByteArray folder;
    {
        const std::lock_guard lock(data_folder_mutex);
        folder = data_folder;
    }
    const QByteArray name = EncodeName(path);
    if (folder.isEmpty() || !name.startsWith(folder + '/'))
        return {};
    const QByteArray inside = RealPlace(folder), landing = Landing(name, follow);
    if (inside.isEmpty() || inside == "/" || landing.isEmpty() || landing == inside || landing.startsWith(inside + '/'))
        return {};
    return FilesWords::tr("%1 leads out of the folder of players and saved solutions, through a link, to %2: the game "
                          "writes nothing there, and leaves the link as it is.")
        .arg(path, DecodeName(landing));
}

bool MakeEmptyFile(const QString &path, QString *error)
{
    if (const QString outside = LeadsOutside(path); !outside.isEmpty()) {
        *error = outside;
        return false;
    }
    const int handle = ::open(EncodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0) {
        *error = SystemReason(errno);
        return false;
    }
    ::close(handle);
    return true;
}

void RemoveMadeFile(const QString &path)
{
    ::unlink(EncodeName(path).constData());
}

QString NotPlainFile(const FileFacts &facts)
{
    const uint type = facts.mode;
    return S_ISFIFO(type) ? FilesWords::tr("It is a pipe, not a plain file: the game does not read it, and leaves it as it is.")
           : S_ISDIR(type) ? FilesWords::tr("It is a folder, not a plain file: the game does not read it, and leaves it as it is.")
           : S_ISCHR(type) || S_ISBLK(type)
               ? FilesWords::tr("It is a device, not a plain file: the game does not read it, and leaves it as it is.")
           : S_ISSOCK(type)
               ? FilesWords::tr("It is a socket, not a plain file: the game does not read it, and leaves it as it is.")
               : FilesWords::tr("It is something else, not a plain file: the game does not read it, and leaves it as it is.");
}

// ---- Reading ----

namespace {

// Opens a plain file by its name into `file`, for reading, or for reading and writing when `made` is given (then
// making the file when there is none, and saying so). A pipe would wait for a writer in the opening itself, so the
// opening never waits, and the open file is looked at again, in case another took the name's place meanwhile.
// False, with the reason in *error, when the file cannot be opened or is not a plain file.
bool OpenPlainFile(const QString &path, QFile &file, QString *error, bool *made = nullptr)
{
    const QByteArray name = EncodeName(path);
    const FileFacts named = FactsAbout(path);
    if (named.exists && !named.plain) {
        *error = NotPlainFile(named);
        return false;
    }
    const int access = made ? O_RDWR : O_RDONLY;
    int handle = -1;
    if (made) {
        // Made here when there is none, so that a failure can take away exactly what it made.
        handle = ::open(name.constData(), access | O_NONBLOCK | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
        *made = handle >= 0;
    }
    if (handle < 0 && (!made || errno == EEXIST))
        handle = ::open(name.constData(), access | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        *error = SystemReason(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = NotPlainFile(FactsOf(status));
        ::close(handle);
        return false;
    }
    const QIODevice::OpenMode mode = made ? QIODevice::ReadWrite : QIODevice::ReadOnly;
    if (!file.open(handle, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(handle);
        return false;
    }
    return true;
}

} // namespace

QString TooLongText(qint64 longest)
{
    return FilesWords::tr("It is longer than the game reads (%1 bytes at most): the game reads none of it, and "
                          "leaves it as it is.").arg(longest);
}

bool ReadWholeFile(const QString &path, QByteArray *bytes, QString *error, qint64 longest)
{
    QFile file;
    if (!OpenPlainFile(path, file, error))
        return false;
    const auto too_long = [&] {
        *error = TooLongText(longest);
        return false;
    };
    if (file.size() > longest)
        return too_long();
    // Straight into the caller's memory; a file that grows while it is read is read to its new end. One byte more
    // than the file holds finds its end without making room for more.
    bytes->resize(file.size() + 1);
    qsizetype got = 0;
    for (;;) {
        if (got > longest)
            return too_long();
        if (got == bytes->size())
            bytes->resize(got + qMax<qsizetype>(4096, got / 2));
        const qint64 read = file.read(bytes->data() + got, bytes->size() - got);
        if (read < 0) {
            *error = file.errorString();
            return false;
        }
        if (read == 0)
            break;
        got += read;
    }
    bytes->resize(got);
    return true;
}

bool ReadInParts(const QString &path, QByteArray *buffer,
                 const std::function<qsizetype(QByteArrayView text, bool file_end)> &look, QString *error,
                 qint64 longest)
{
    QFile file;
    if (!OpenPlainFile(path, file, error))
        return false;
    if (file.size() > longest) {
        *error = TooLongText(longest);
        return false;
    }
    // A file that grows while it is read is read no further than the bound.
    qint64 total = 0;
    bool too_long = false;
    const auto read = [&](char *bytes, qsizetype count) -> qint64 {
        const qint64 got = file.read(bytes, count);
        if (got > 0 && (total += got) > longest) {
            too_long = true;
            return -1;
        }
        return got;
    };
    if (LookThroughParts(buffer, read_part, read, look))
        return true;
    *error = too_long ? TooLongText(longest) : file.errorString();
    return false;
}

bool LookThroughParts(QByteArray *buffer, qsizetype part, const std::function<qint64(char *bytes, qsizetype count)> &read,
                      const std::function<qsizetype(QByteArrayView text, bool file_end)> &look)
{
    buffer->resize(0);
    for (;;) {
        const qsizetype left = buffer->size();
        buffer->resize(left + part);
        const qint64 got = read(buffer->data() + left, part);
        if (got < 0)
            return false;
        buffer->resize(left + got);
        const bool file_end = got == 0;
        const qsizetype done = look(*buffer, file_end);
        if (done < 0 || file_end)
            return true;
        buffer->remove(0, done);
    }
}

// ---- Writing ----

// Qt's own write, when it stops part of the way (a full disk after some of the bytes), reports no error at all, so
// the game writes to the handle itself and keeps the system's reason.
bool WriteAll(int handle, QByteArrayView bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t wrote = ::write(handle, bytes.data() + written, size_t(bytes.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        written += wrote;
    }
    return true;
}

namespace {

// A file the data folder names that lands outside it is never written.
bool IsOutside(const QString &path, QString *error)
{
    *error = LeadsOutside(path);
    return !error->isEmpty();
}

// A file marked read-only is the player's to keep, even where the folder would let us replace it.
bool IsReadOnly(const QString &path, QString *error)
{
    const FileFacts existing = FactsAbout(path);
    if (!existing.exists || !existing.read_only)
        return false;
    *error = FilesWords::tr("The file %1 is read-only.").arg(path);
    return true;
}

// The permissions of a file the game makes: what the process's file-creation mask leaves of read and write for all,
// as for any new file. Reading the mask sets it for a moment, so it is read while the program loads, before any
// thread runs that could make a file meanwhile.
const mode_t new_file_mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}();

} // namespace

QString TemporaryNameFor(const QString &file_name)
{
    // A long name is shortened, so that the temporary's name fits where the file's does.
    const QString ending = temporary_mark + QStringLiteral("XXXXXX");
    QString stem = DisplayName(file_name);
    while (!stem.isEmpty() && EncodeName(u'.' + stem + ending).size() > longest_file_name)
        stem.chop(1);
    return u'.' + stem + ending;
}

bool IsGamesTemporary(const QString &file_name)
{
    static const QRegularExpression temporary(QStringLiteral("^\\..+") + QRegularExpression::escape(temporary_mark)
                                              + QStringLiteral("[A-Za-z0-9]{6}$"));
    return temporary.match(file_name).hasMatch();
}

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (IsOutside(path, error) || IsReadOnly(path, error))
        return false;
    // QSaveFile names its temporary "<file>.XXXXXX", which a player's own "Player.txt.backup" matches too, so that
    // no start could tell a killed save's temporary from a player's file. The game's own temporary is hidden and
    // marked as the game's; it is made, synced and renamed over the file as QSaveFile does.
    // Links are followed, as a link the player made is theirs to keep, and the file it names is the one to replace.
    const QByteArray target = Landing(EncodeName(path), true);
    if (target.isEmpty()) {  // a folder on the way is missing
        *error = SystemReason(ENOENT);
        return false;
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QString folder = slash < 0 ? QStringLiteral(".") : DecodeName(target.left(qMax<qsizetype>(slash, 1)));
    const QString name = DecodeName(target.mid(slash + 1));
    const FileFacts old = FactsAbout(DecodeName(target));
    QTemporaryFile file(folder + u'/' + TemporaryNameFor(name));
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    // The new content replaces the file only once every byte is known to be on the disk: a full disk shows at the
    // write or at the sync, and each is checked before the rename. Until then the temporary is removed on any
    // failure, and the file is as it was.
    if (::fchmod(file.handle(), old.exists ? old.mode & 07777 : new_file_mode) != 0) {
        *error = SystemReason(errno);
        return false;
    }
    if (!WriteAll(file.handle(), bytes) || !sync_to_disk(file.handle(), false)) {
        *error = SystemReason(errno);
        return false;
    }
    if (::rename(QFile::encodeName(file.fileName()).constData(), target.constData()) != 0) {
        *error = SystemReason(errno);
        return false;
    }
    file.setAutoRemove(false);  // it is the file now
    return true;
}

bool AppendToFile(const QString &path, QByteArrayView bytes, QString *error)
{
    if (IsOutside(path, error) || IsReadOnly(path, error))
        return false;
    bool made = false;
    QFile file;
    if (!OpenPlainFile(path, file, error, &made))
        return false;
    // A full disk shows at the write (perhaps after part of the bytes) or at the sync; either way the file goes
    // back to its old end, so that no part of a line is left in it.
    const qint64 old_size = file.size();
    if (file.seek(old_size) && WriteAll(file.handle(), bytes) && sync_to_disk(file.handle(), true))
        return true;
    *error = SystemReason(errno);
    file.resize(old_size);
    sync_to_disk(file.handle(), false);
    file.close();
    if (made)
        RemoveMadeFile(path);
    return false;
}

} // namespace tessaloop
