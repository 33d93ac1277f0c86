// LineList: parsing and writing whole files of lines.
#include "line_list.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>

namespace tessaloop {

namespace {

const QByteArray byte_order_mark("\xEF\xBB\xBF");

// Waits until the file's bytes are on the disk; false when the system says they cannot be.
bool SyncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    int result;
    do
        result = ::fsync(handle);
    while (result != 0 && errno == EINTR);
    return result == 0;
#endif
}

} // namespace

LineIndex::LineIndex(QByteArray bytes) : bytes_(std::move(bytes))
{
    had_byte_order_mark = bytes_.startsWith(byte_order_mark);
    const char *text = bytes_.constData();
    const qsizetype size = bytes_.size();
    qsizetype line_start = had_byte_order_mark ? byte_order_mark.size() : 0;
    for (qsizetype i = line_start; i < size; ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        spans_.emplace_back(line_start, i - line_start);
        // A pair of two different break characters is one break.
        if (i + 1 < size && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c)
            ++i;
        line_start = i + 1;
    }
    ended_with_break = line_start >= size;
    if (!ended_with_break)
        spans_.emplace_back(line_start, size - line_start);
}

QString LineIndex::Line(qsizetype i) const
{
    // The file's own mark has been dealt with: a mark-like character that begins a line is text and kept.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decode(Bytes(i));
}

void LineList::Parse(const QByteArray &bytes)
{
    const LineIndex index(bytes);
    lines.clear();
    lines.reserve(index.size());
    for (qsizetype i = 0; i < index.size(); ++i)
        lines << index.Line(i);
    had_byte_order_mark = index.had_byte_order_mark;
    ended_with_break = index.ended_with_break;
}

QByteArray LineList::Serialize() const
{
    QByteArray text = had_byte_order_mark ? byte_order_mark : QByteArray();
    for (const QString &line : lines) {
        text += line.toUtf8();
        text += '\n';
    }
    return text;
}

bool LineList::Load(const QString &path, QString *error)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error))
        return false;
    Parse(bytes);
    return true;
}

bool ReadWholeFile(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool LineList::Save(const QString &path, QString *error) const
{
    return WriteWholeFile(path, Serialize(), error);
}

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // A file marked read-only is the player's to keep, even where the folder would let us replace it.
    const QFileInfo existing(path);
    constexpr auto write_bits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (existing.exists() && !(existing.permissions() & write_bits)) {
        *error = QStringLiteral("The file %1 is read-only.").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The new content replaces the file only once every byte is known to be on the disk: a full disk shows at the
    // write, at the flush of the toolkit's buffer, or at the sync, and each is checked before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!SyncToDisk(file.handle())) {
        *error = qt_error_string(errno);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tessaloop
