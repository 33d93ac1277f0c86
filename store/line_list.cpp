// LineList: parsing and writing whole files of lines.
#include "line_list.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace tessaloop {

namespace {
const QByteArray byte_order_mark("\xEF\xBB\xBF");
}

void LineList::Parse(const QByteArray &bytes)
{
    lines.clear();
    had_byte_order_mark = bytes.startsWith(byte_order_mark);
    // Our own check has dealt with the file's mark: a mark-like character that follows is text and kept.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decode(QByteArrayView(bytes).sliced(had_byte_order_mark ? byte_order_mark.size() : 0));
    qsizetype line_start = 0;
    ended_with_break = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines << text.mid(line_start, i - line_start);
        // A pair of two different break characters is one break.
        if (i + 1 < text.size() && (text[i + 1] == u'\n' || text[i + 1] == u'\r') && text[i + 1] != c)
            ++i;
        line_start = i + 1;
    }
    if (line_start < text.size()) {
        lines << text.mid(line_start);
        ended_with_break = false;
    }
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    Parse(text);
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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tessaloop
