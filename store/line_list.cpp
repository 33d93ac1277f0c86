// SPDX-License-Identifier: GPL-3.0-or-later
// LineList: parsing and writing whole files of lines.
#include "line_list.h"

#include <QStringDecoder>
#include <QtAlgorithms>

#include <utility>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace tessaloop {

namespace {

const QByteArray byte_order_mark("\xEF\xBB\xBF");

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

#ifdef __SSE2__
// The line breaks among the 64 bytes at `text`, as bits from the lowest: with the processor's 16-byte
// instructions, or its 32-byte ones where it has them, which take half the time over a long file.
quint64 BreaksIn64(const char *text)
{
    const __m128i line_feed = _mm_set1_epi8('\n'), carriage_return = _mm_set1_epi8('\r');
    quint64 breaks = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + 16 * part));
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, line_feed),
                                                         _mm_cmpeq_epi8(bytes, carriage_return)));
        breaks |= quint64(uint(found)) << (16 * part);
    }
    return breaks;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TESSALOOP_WIDE_BREAKS
__attribute__((target("avx2"))) quint64 BreaksIn64Wide(const char *text)
{
    const __m256i line_feed = _mm256_set1_epi8('\n'), carriage_return = _mm256_set1_epi8('\r');
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(text));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(text + 32));
    const uint low_breaks = uint(_mm256_movemask_epi8(
        _mm256_or_si256(_mm256_cmpeq_epi8(low, line_feed), _mm256_cmpeq_epi8(low, carriage_return))));
    const uint high_breaks = uint(_mm256_movemask_epi8(
        _mm256_or_si256(_mm256_cmpeq_epi8(high, line_feed), _mm256_cmpeq_epi8(high, carriage_return))));
    return low_breaks | quint64(high_breaks) << 32;
}
#endif

using BreaksFinder = quint64 (*)(const char *);

BreaksFinder FastestBreaksFinder()
{
#ifdef TESSALOOP_WIDE_BREAKS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return BreaksIn64Wide;
#endif
    return BreaksIn64;
}
#endif

} // namespace

LineScanner::LineScanner(QByteArrayView text, bool file_start, bool file_end) : text_(text), file_end_(file_end)
{
    had_byte_order_mark_ = file_start && text.startsWith(byte_order_mark);
    at_ = had_byte_order_mark_ ? byte_order_mark.size() : 0;
    ended_with_break_ = at_ >= text.size() || IsBreak(text.back());
}

bool LineScanner::Next(QByteArrayView *line)
{
    const qsizetype size = text_.size();
    if (at_ >= size)
        return false;
    const char *text = text_.data();
    const qsizetype end = FindBreak(at_);
    if (!file_end_ && end >= size - 1)
        return false;  // the line, or its break, may go on in the next part
    *line = text_.sliced(at_, end - at_);
    at_ = end + 1;
    // A pair of two different break characters is one break.
    if (at_ < size && IsBreak(text[at_]) && text[at_] != text[end])
        ++at_;
    return true;
}

// The first line break at or after `from` (which never goes back), or the text's end. Where the processor can, the
// breaks of 64 bytes are found at once and kept for the lines that follow within them.
qsizetype LineScanner::FindBreak(qsizetype from)
{
    const char *text = text_.data();
    const qsizetype size = text_.size();
#ifdef __SSE2__
    static const BreaksFinder breaks_in_64 = FastestBreaksFinder();
    for (;;) {
        if (block_ >= 0 && from < block_ + 64) {
            const quint64 ahead = breaks_ & (~quint64(0) << (from - block_));
            if (ahead)
                return block_ + qCountTrailingZeroBits(ahead);
            from = block_ + 64;
        }
        if (from + 64 > size)
            break;
        block_ = from;
        breaks_ = breaks_in_64(text + from);
    }
#endif
    while (from < size && !IsBreak(text[from]))
        ++from;
    return from;
}

LineIndex::LineIndex(QByteArray bytes)
{
    Reset(std::move(bytes));
}

bool LineIndex::Reset(QByteArray bytes, qsizetype most_lines)
{
    bytes_ = std::move(bytes);
    spans_.clear();
    LineScanner scanner(bytes_);
    const char *start = bytes_.constData();
    had_byte_order_mark = scanner.had_byte_order_mark();
    ended_with_break = scanner.ended_with_break();
    for (QByteArrayView line; scanner.Next(&line);) {
        if (size() == most_lines)
            return false;
        spans_.emplace_back(line.data() - start, line.size());
    }
    return true;
}

QByteArray LineIndex::TakeBytes()
{
    spans_.clear();
    had_byte_order_mark = false;
    ended_with_break = true;
    return std::exchange(bytes_, QByteArray());
}

QString DecodeLine(QByteArrayView bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decode(bytes);
}

QString LineIndex::Line(qsizetype i) const
{
    return DecodeLine(Bytes(i));
}

void LineList::Parse(const QByteArray &bytes)
{
    const LineIndex index(bytes);
    lines.clear();
    lines.reserve(index.size());
    for (qsizetype i = 0; i < index.size(); ++i)
        lines << DecodeName(index.Bytes(i));  // a name's bytes that are not text are kept, to be written back
    had_byte_order_mark = index.had_byte_order_mark;
    ended_with_break = index.ended_with_break;
}

QByteArray LineList::Serialize() const
{
    QByteArray text = had_byte_order_mark ? byte_order_mark : QByteArray();
    for (const QString &line : lines) {
        text += EncodeName(line);
        text += '\n';
    }
    return text;
}

bool LineList::Load(const QString &path, QString *error)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error, longest_line_list))
        return false;
    Parse(bytes);
    return true;
}

bool LineList::Save(const QString &path, QString *error) const
{
    return WriteWholeFile(path, Serialize(), error);
}

} // namespace tessaloop
