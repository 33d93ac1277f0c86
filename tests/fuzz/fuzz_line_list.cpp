// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the line-list loader: any bytes parse, the lines are those that reading the rules byte by byte finds, and
// the lines written back read as the same lines, in the same bytes, whether or not they are UTF-8.
#include "store/line_list.h"

#include <cstdlib>

namespace {

// The line-break rules read one byte at a time: LF, CR, CR LF and LF CR each end one line; a break at the very end
// adds no empty line; a byte-order mark at the start is skipped.
QList<QByteArray> LinesByteByByte(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        lines << bytes.mid(start, i - start);
        if (i + 1 < bytes.size() && (bytes[i + 1] == '\n' || bytes[i + 1] == '\r') && bytes[i + 1] != c)
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const tessaloop::LineIndex index(bytes);
    const QList<QByteArray> expected = LinesByteByByte(bytes);
    if (index.size() != expected.size())
        std::abort();
    for (qsizetype i = 0; i < index.size(); ++i)
        if (index.Bytes(i) != expected[i])
            std::abort();

    tessaloop::LineList list;
    list.Parse(bytes);
    const QByteArray written = list.Serialize();
    tessaloop::LineList again;
    again.Parse(written);
    if (again.lines != list.lines || again.had_byte_order_mark != list.had_byte_order_mark)
        std::abort();
    const tessaloop::LineIndex written_lines(written);
    if (written_lines.size() != index.size())
        std::abort();
    for (qsizetype i = 0; i < index.size(); ++i)
        if (written_lines.Bytes(i) != index.Bytes(i))
            std::abort();
    if (tessaloop::EncodeName(tessaloop::DecodeName(bytes)) != bytes)
        std::abort();
    return 0;
}
