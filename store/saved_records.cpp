// SPDX-License-Identifier: GPL-3.0-or-later
// The index of saved records, and what a save learns of the file from it and from what was added since.
#include "saved_records.h"

#include "line_list.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <span>

namespace tessaloop {

// ---- The records of lines ----

namespace {

// The longest and shortest text of 39 numbers joined by ";", each a whole number of at most 11 characters.
constexpr qsizetype shortest_record = 39 + 38;
constexpr qsizetype longest_record = 39 * 11 + 38;

bool IsPlain(char c) { return uchar(c) < 0x80; }

} // namespace

bool CouldBeRecord(QByteArrayView text)
{
    // The first field is a number, the last a mirror flag: "0" or "-1".
    return text.size() >= shortest_record && text.size() <= longest_record
           && ((text.front() >= '0' && text.front() <= '9') || text.front() == '-')
           && (text.back() == '0' || text.back() == '1');
}

std::optional<QByteArrayView> RecordInLine(QByteArrayView line)
{
    // The rule compares the decoded text before the character that precedes the first quote with the record, which
    // is plain ASCII. A plain byte before the quote is that character; otherwise the character is made of the bytes
    // of a longer one (or of bytes that are not text), which run back to the last plain byte, and what comes before
    // them is what could equal the record. Either way a line that holds the record gives exactly its bytes here.
    const qsizetype quote = line.indexOf('"');
    if (quote < 1)
        return std::nullopt;
    qsizetype end = quote - 1;
    if (!IsPlain(line[end]))
        while (end > 0 && !IsPlain(line[end - 1]))
            --end;
    const QByteArrayView record = line.first(end);
    if (!CouldBeRecord(record))
        return std::nullopt;
    return record;
}

quint64 RecordHash(QByteArrayView record)
{
    // Any seed but 0 lets Qt use the processor's AES instructions where it has them.
    return quint64(qHashBits(record.data(), size_t(record.size()), size_t(0x9E3779B97F4A7C15u)));
}

// ---- The index ----

namespace {

constexpr quint64 number_mask = (quint64(1) << RecordIndex::number_bits) - 1;
constexpr int lately_added = 1024;  // lines looked through one by one before they are grouped
constexpr qsizetype line_part = 1 << 13;  // bytes read at a time to find one line

} // namespace

void RecordIndex::Reserve(qint64 file_size)
{
    // A line that can hold a record has the record's numbers and separators, a character and a quote after them.
    recent_.reserve(std::size_t(file_size / (shortest_record + 3)) + 1);
}

void RecordIndex::Add(quint64 hash, int number)
{
    recent_.push_back((hash & ~number_mask) | quint64(number));
}

int RecordIndex::First(quint64 hash) const
{
    // Every entry of the hash bears the same high bits, so the least entry is the least line.
    const quint64 key = hash >> number_bits;
    quint64 first = ~quint64(0);
    if (!groups_.empty()) {
        const std::size_t group = std::size_t(hash >> (64 - group_bits_));
        for (quint32 i = groups_[group]; i < groups_[group + 1]; ++i)
            if (grouped_[i] >> number_bits == key)
                first = std::min(first, grouped_[i]);
    }
    for (const quint64 entry : recent_)
        if (entry >> number_bits == key)
            first = std::min(first, entry);
    return first == ~quint64(0) ? 0 : int(first & number_mask);
}

void RecordIndex::Settle()
{
    if (recent_.size() > std::size_t(lately_added))
        Group();
    else if (recent_.capacity() > std::size_t(2 * lately_added))
        recent_.shrink_to_fit();
}

// A counting sort by the hash's first bits, about four lines to a group: a look goes through one group.
void RecordIndex::Group()
{
    const std::size_t count = grouped_count_ + recent_.size();
    group_bits_ = std::max(1, int(std::bit_width(count)) - 2);
    const int shift = 64 - group_bits_;
    const auto group_of = [&](quint64 entry) { return std::size_t(entry >> shift); };
    const std::span<const quint64> old_grouped(grouped_.get(), grouped_count_);
    std::vector<quint32> groups((std::size_t(1) << group_bits_) + 1, 0);
    for (const std::span<const quint64> entries : {old_grouped, std::span<const quint64>(recent_)})
        for (const quint64 entry : entries)
            ++groups[group_of(entry)];
    quint32 begins = 0;
    for (quint32 &group : groups)
        begins += std::exchange(group, begins);
    // Every place is written, so the memory is not cleared first.
    std::unique_ptr<quint64[]> grouped(new quint64[count]);
    for (const std::span<const quint64> entries : {old_grouped, std::span<const quint64>(recent_)})
        for (const quint64 entry : entries)
            grouped[groups[group_of(entry)]++] = entry;
    // Each group's count has moved its beginning to its end, which is where the next group begins.
    std::move_backward(groups.begin(), groups.end() - 1, groups.end());
    groups[0] = 0;
    grouped_ = std::move(grouped);
    grouped_count_ = count;
    groups_ = std::move(groups);
    recent_ = std::vector<quint64>();
}

// ---- What a save learns ----

void SavedRecords::Forget()
{
    *this = SavedRecords();
}

void SavedRecords::Note(QByteArrayView line, qint64 offset, qint64 next, int number, bool settled)
{
    if (number > RecordIndex::most_lines) {
        too_many_lines_ = true;
        return;
    }
    if ((number - 1) % start_every == 0)
        starts_.push_back(offset);
    const std::optional<QByteArrayView> record = RecordInLine(line);
    const quint64 hash = record ? RecordHash(*record) : 0;
    if (settled) {
        if (record)
            index_.Add(hash, number);
        settled_lines_ = number;
        settled_end_ = next;
    } else {
        last_ = {true, record.has_value(), hash};
    }
}

int SavedRecords::FirstLine(quint64 hash) const
{
    if (const int number = index_.First(hash))
        return number;
    return last_.exists && last_.indexed && last_.hash == hash ? settled_lines_ + 1 : 0;
}

// The stamp of line `number` when it holds the record: the line is found from the nearest kept start before it.
std::optional<QString> SavedRecords::StampOfLine(const PlainFileReader &reader, int number, const QString &record,
                                                 QByteArray *buffer) const
{
    const bool last = number > settled_lines_;
    const qint64 from = last ? settled_end_ : starts_[std::size_t((number - 1) / start_every)];
    int line = last ? settled_lines_ : number - 1 - (number - 1) % start_every;
    const DuplicateSearch rule(record);
    std::optional<QString> stamp;
    const auto look = [&](QByteArrayView text, bool file_end) -> qsizetype {
        LineScanner scanner(text, false, file_end);
        for (QByteArrayView bytes; scanner.Next(&bytes);) {
            if (++line == number) {
                QString found;
                if (rule.Holds(bytes, &found))
                    stamp = found;
                return -1;
            }
        }
        return scanner.at();
    };
    // The 64 lines from the kept start fit in a small part, unless they are long.
    if (!reader.ReadOnFrom(from, buffer, look, line_part))
        return std::nullopt;
    return stamp;
}

std::optional<SavedRecords::Answer> SavedRecords::Found(const PlainFileReader &reader, int number,
                                                        const QString &record, QByteArray *buffer)
{
    // A line whose record only shares the hash sends the save to the whole file.
    const std::optional<QString> stamp = StampOfLine(reader, number, record, buffer);
    if (!stamp)
        return std::nullopt;
    return Answer{{number, *stamp}, ended_with_break_};
}

std::optional<SavedRecords::Answer> SavedRecords::Look(const QString &path, const QString &record, QByteArray *buffer)
{
    const QByteArray record_bytes = record.toUtf8();
    if (path != path_ || !file_.plain || !CouldBeRecord(record_bytes))
        return std::nullopt;
    const quint64 hash = RecordHash(record_bytes);

    // The file as the game left it: the index tells, and only a line it points to is read.
    const FileIdentity now = IdentityOf(path);
    if (whole_ && Unchanged(file_, now)) {
        const int number = FirstLine(hash);
        if (number == 0)
            return Answer{{}, ended_with_break_};
        const PlainFileReader reader(path);
        if (!Unchanged(file_, reader.Identity()))
            return std::nullopt;
        return Found(reader, number, record, buffer);
    }

    // The file as it was, but not all of it looked through; or longer, and still ending where it ended with the
    // bytes it ended with then: the lines known stay as they were.
    if (!Unchanged(file_, now) && !MayHaveGrown(file_, now))
        return std::nullopt;
    const PlainFileReader reader(path);
    const FileIdentity opened = reader.Identity();
    if (!Unchanged(file_, opened) && !(MayHaveGrown(file_, opened) && reader.EndStillThere(file_.size, end_)))
        return std::nullopt;
    if (const int number = index_.First(hash))
        return Found(reader, number, record, buffer);

    // The rest is looked through from the last line known, which what was added after it may have changed (a line
    // without its break, or a break that pairs with the first byte added), and joins what is known.
    starts_.resize(std::size_t((settled_lines_ + start_every - 1) / start_every));
    last_ = {};
    whole_ = false;
    DuplicateSearch search(record);
    search.GoOnFrom(settled_end_, settled_lines_, settled_end_ == 0);
    search.TellLinesTo(this);
    const auto look = [&](QByteArrayView text, bool file_end) { return search.Look(text, file_end); };
    const bool read = reader.ReadOnFrom(settled_end_, buffer, look);
    // A file that changed while it was read is read whole.
    if (!read || too_many_lines_ || !(reader.Identity() == opened)
        || (!search.found.number && search.looked_to() != opened.size) || !reader.ReadEnd(opened.size, &end_)) {
        Forget();
        return std::nullopt;
    }
    file_ = opened;
    whole_ = !search.found.number;
    ended_with_break_ = search.ended_with_break;
    index_.Settle();
    return Answer{search.found, search.ended_with_break};
}

void SavedRecords::StartReading(const QString &path, DuplicateSearch &search)
{
    Forget();
    path_ = path;
    file_ = IdentityOf(path);  // taken before the read: a change made meanwhile shows at its end
    index_.Reserve(file_.size);
    search.TellLinesTo(this);
}

void SavedRecords::EndReading(const QString &path, const DuplicateSearch &search)
{
    if (path != path_ || too_many_lines_) {
        Forget();
        return;
    }
    if (!file_.exists) {
        // No file: the save makes one.
        if (IdentityOf(path).exists)
            Forget();
        else
            whole_ = true;
        return;
    }
    const PlainFileReader reader(path);
    if (!(reader.Identity() == file_) || (!search.found.number && search.looked_to() != file_.size)
        || !reader.ReadEnd(file_.size, &end_)) {
        Forget();
        return;
    }
    whole_ = !search.found.number;
    ended_with_break_ = search.ended_with_break;
    index_.Settle();
}

void SavedRecords::Appended(const QString &path, QByteArrayView added, bool break_added)
{
    const FileIdentity now = IdentityOf(path);
    const qint64 old_size = file_.exists ? file_.size : 0;
    const bool same_file = !file_.exists || (now.device == file_.device && now.inode == file_.inode);
    if (path != path_ || !whole_ || !now.plain || !same_file || now.size != old_size + added.size()
        || settled_lines_ + 2 > RecordIndex::most_lines) {
        Forget();
        return;
    }
    // The last line is followed by the new one: it is settled.
    if (last_.exists) {
        ++settled_lines_;
        if (last_.indexed)
            index_.Add(last_.hash, settled_lines_);
    }
    settled_end_ = old_size + (break_added ? 1 : 0);
    last_ = {};
    Note(added.sliced(settled_end_ - old_size).chopped(1), settled_end_, now.size, settled_lines_ + 1, false);
    file_ = now;
    end_ = (end_ + added.toByteArray()).right(known_end_length);
    ended_with_break_ = true;
    index_.Settle();
}

} // namespace tessaloop
