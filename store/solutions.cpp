// SPDX-License-Identifier: GPL-3.0-or-later
// Saved solutions: canonical form, record text, the duplicate rule and appending, and reading lines back.
#include "solutions.h"

#include <QCoreApplication>

#include "folder_lock.h"
#include "saved_records.h"
#include "slideshow.h"

#include <QStringDecoder>

#include <map>
#include <optional>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct SolutionsWords {
    Q_DECLARE_TR_FUNCTIONS(Solutions)
};
} // namespace

QString SolutionRecord(const Solution &solution)
{
    QStringList fields;
    for (int p = 1; p <= piece_count; ++p)
        fields << QString::number(solution.piece_slot_address[p]);
    for (int p = 1; p <= piece_count; ++p)
        fields << QString::number(solution.piece_angle[p]);
    for (int p = 1; p <= piece_count; ++p)
        fields << (solution.piece_is_flipped[p] ? QStringLiteral("-1") : QStringLiteral("0"));
    return fields.join(u';');
}

// ---- The canonical form ----

namespace {

using AngleMap = std::map<int, int>;

// Where the piece's angle is listed, it takes the mapped angle; a mirrored piece that changes so is unmirrored.
void MapMirrored(Solution &s, int p, const AngleMap &map)
{
    if (!s.piece_is_flipped[p])
        return;
    const auto found = map.find(s.piece_angle[p]);
    if (found == map.end())
        return;
    s.piece_angle[p] = found->second;
    s.piece_is_flipped[p] = false;
}

bool IsZeroOrHalfTurn(int angle) { return angle == 0 || angle == 180; }

} // namespace

Normalized NormalizeSolution(Solution &s)
{
    for (int p = 1; p <= piece_count; ++p) {
        if (s.piece_angle[p] == 360)
            s.piece_angle[p] = 0;
        if (s.piece_angle[p] < 0)
            s.piece_angle[p] += 360;
    }

    s.piece_angle[1] = 0;
    s.piece_is_flipped[1] = false;

    if (IsZeroOrHalfTurn(s.piece_angle[2]))
        s.piece_is_flipped[2] = false;

    MapMirrored(s, 3, {{60, 0}, {0, 60}, {300, 120}, {240, 180}, {180, 240}, {120, 300}});

    if (IsZeroOrHalfTurn(s.piece_angle[4])) {
        s.piece_is_flipped[4] = false;
        s.piece_angle[4] = 0;
    }
    if (s.piece_angle[4] > 180)
        s.piece_angle[4] -= 180;
    MapMirrored(s, 4, {{180, 0}, {120, 60}, {60, 120}});

    for (int p : {5, 6}) {
        if (IsZeroOrHalfTurn(s.piece_angle[p]))
            s.piece_is_flipped[p] = false;
        MapMirrored(s, p, {{300, 60}, {240, 120}, {120, 240}, {60, 300}});
    }

    if (s.piece_angle[7] == 0 || s.piece_angle[7] == 120 || s.piece_angle[7] == 240)
        s.piece_angle[7] = 0;
    else if (s.piece_angle[7] == 60 || s.piece_angle[7] == 180 || s.piece_angle[7] == 300)
        s.piece_angle[7] = 60;
    s.piece_is_flipped[7] = false;

    MapMirrored(s, 9, {{240, 240}, {300, 180}, {0, 120}, {60, 60}, {120, 0}, {180, 300}});
    MapMirrored(s, 10, {{180, 0}, {120, 60}, {60, 120}, {0, 180}, {300, 240}, {240, 300}});

    if (s.piece_angle[11] > 180)
        s.piece_angle[11] -= 180;
    if (IsZeroOrHalfTurn(s.piece_angle[11])) {
        s.piece_is_flipped[11] = false;
        s.piece_angle[11] = 0;
    }
    for (int p : {12, 13})
        if (IsZeroOrHalfTurn(s.piece_angle[p]))
            s.piece_is_flipped[p] = false;

    for (int p : {11, 12, 13})
        MapMirrored(s, p, {{60, 300}, {120, 240}, {240, 120}, {300, 60}});
    if (s.piece_angle[11] > 180)
        s.piece_angle[11] -= 180;

    Normalized result;
    if (s.piece_slot_address[13] < s.piece_slot_address[12]) {
        std::swap(s.piece_slot_address[12], s.piece_slot_address[13]);
        std::swap(s.piece_angle[12], s.piece_angle[13]);
        std::swap(s.piece_is_flipped[12], s.piece_is_flipped[13]);
        result.exchanged_alike_pieces = true;
    }
    for (int p = 10; p <= 13; ++p)
        if (s.piece_is_flipped[p])
            result.warnings << QStringLiteral("piece_is_flipped[%1] = true").arg(p - 1);
    return result;
}

// ---- Saving ----

DuplicateSearch::DuplicateSearch(const QString &record)
    : record_(record), record_bytes_(record.toUtf8()), ascii_(record_bytes_.size() == record.size())
{
}

void DuplicateSearch::GoOnFrom(qint64 offset, int lines, bool file_start)
{
    offset_ = offset;
    lines_ = lines;
    file_start_ = file_start;
}

bool DuplicateSearch::Holds(QByteArrayView bytes, QString *stamp) const
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString line = decode(bytes);
    const qsizetype quote = line.indexOf(u'"') + 1;  // position from 1, 0 when there is none
    const QString key = quote - 2 > 0 ? line.left(quote - 2) : QString();
    if (key != record_)
        return false;
    *stamp = line.mid(quote, line.size() - quote - 1);
    return true;
}

qsizetype DuplicateSearch::Look(QByteArrayView text, bool file_end)
{
    // A record of plain ASCII can only be found in a line whose bytes begin with it: most lines are passed over
    // without being decoded.
    LineScanner scanner(text, file_start_, file_end);
    for (QByteArrayView bytes; scanner.Next(&bytes);) {
        ++lines_;
        if (records_) {
            // The file's last line may still change when bytes are added: it has no break, or one that an added
            // byte would pair with. A pair of breaks is whole.
            const qsizetype next = scanner.at();
            const qsizetype line_end = bytes.data() + bytes.size() - text.data();
            const bool settled = next < text.size() || (next == text.size() && next - line_end == 2);
            records_->Note(bytes, offset_ + (bytes.data() - text.data()), offset_ + next, lines_, settled);
        }
        if (ascii_ && !bytes.startsWith(record_bytes_))
            continue;
        QString stamp;
        if (Holds(bytes, &stamp)) {
            found = {lines_, stamp};
            return -1;
        }
    }
    // Until a line has been looked through, the text still begins at the file's start, where a mark may be.
    file_start_ = file_start_ && scanner.at() == 0;
    if (file_end) {
        ended_with_break = scanner.ended_with_break();
        looked_to_ = offset_ + text.size();
    }
    offset_ += qMin(scanner.at(), text.size());
    return scanner.at();
}

SavedDuplicate FindSavedDuplicate(QByteArrayView text, const QString &record)
{
    DuplicateSearch search(record);
    search.Look(text, true);
    return search.found;
}

namespace {

// Memory for reading the player's file, kept from one save to the next, so that a long file is not read into fresh
// memory every time; what a line longer than any collection of solutions took is given back after the save.
class SaveBuffer {
public:
    SaveBuffer() : text(std::move(kept_)) {}
    ~SaveBuffer()
    {
        if (text.capacity() <= longest_kept)
            kept_ = std::move(text);
    }
    SaveBuffer(const SaveBuffer &) = delete;
    SaveBuffer &operator=(const SaveBuffer &) = delete;
    QByteArray text;

private:
    static constexpr qsizetype longest_kept = 4 * read_part;
    static inline thread_local QByteArray kept_;
};

} // namespace

SaveResult SaveSolution(Solution solution, const QString &solved_stamp, const QString &solutions_file_path,
                        bool slideshow_running, SavedRecords *known)
{
    SaveResult result;
    result.canonical = solution;
    if (slideshow_running)
        return result;
    result.normalized = NormalizeSolution(result.canonical);
    const QString record = SolutionRecord(result.canonical);

    // Another copy of the game may be saving into the same file: the file is read, checked and added to while
    // holding the data folder's lock, so that no copy adds a line that another copy's save has added meanwhile.
    const FolderLock lock(solutions_file_path.left(solutions_file_path.lastIndexOf(u'/')));
    if (!lock.held()) {
        result.outcome = SaveResult::Outcome::Failed;
        result.message = lock.problem();
        return result;
    }
    // A file far longer than any the game writes is not looked through at all: the save is refused, and says why.
    if (const FileFacts facts = FactsAbout(solutions_file_path); facts.plain && facts.size > longest_player_file) {
        if (known)
            known->Forget();
        result.outcome = SaveResult::Outcome::Failed;
        result.message = TooLongText(longest_player_file);
        return result;
    }
    // The file is looked through a part at a time, in memory kept from one save to the next: a long file is not
    // read into fresh memory every time, and no copy of it stays once the save is over. What the caller's earlier
    // saves learnt of the file spares reading what has not changed since.
    SaveBuffer buffer;
    std::optional<SavedRecords::Answer> answer;
    if (known)
        answer = known->Look(solutions_file_path, record, &buffer.text);
    if (!answer) {
        DuplicateSearch search(record);
        if (known)
            known->StartReading(solutions_file_path, search);
        if (FileExists(solutions_file_path)) {
            const auto look = [&](QByteArrayView text, bool file_end) { return search.Look(text, file_end); };
            if (!ReadInParts(solutions_file_path, &buffer.text, look, &result.message, longest_player_file)) {
                if (known)
                    known->Forget();
                result.outcome = SaveResult::Outcome::Failed;
                return result;
            }
        }
        if (known)
            known->EndReading(solutions_file_path, search);
        answer = SavedRecords::Answer{search.found, search.ended_with_break};
    }
    if (answer->found.number) {
        result.outcome = SaveResult::Outcome::AlreadySaved;
        result.message = SolutionsWords::tr("This solution already exists in saved file as #%1 solution\nwhich was saved %2")
                             .arg(QString::number(answer->found.number),
                                  StampText(answer->found.stamp.toStdString()));
        return result;
    }

    // The player's lines stay byte for byte as they were: the new line is added at the end, after a line break.
    const bool break_first = !answer->ended_with_break;
    QByteArray line = break_first ? QByteArray("\n") : QByteArray();
    line += (record + QStringLiteral(";\"") + solved_stamp + u'"').toUtf8() + '\n';
    QString error;
    if (!AppendToFile(solutions_file_path, line, &error)) {
        if (known)
            known->Forget();
        result.outcome = SaveResult::Outcome::Failed;
        result.message = error;
        return result;
    }
    if (known)
        known->Appended(solutions_file_path, line, break_first);
    result.outcome = SaveResult::Outcome::Saved;
    result.message = SolutionsWords::tr("Solution saved.");
    return result;
}

// ---- Reading a saved line ----

namespace {

// Walks the fields of a saved line by the reading rule, giving each to `each` with its number until it answers
// false. A field is a view of the line, but for a quoted one holding a doubled quote, which is made in `made`.
template <typename Each>
void WalkSavedFields(QStringView line, Each each)
{
    const qsizetype end = [&] {
        const qsizetype nul = line.indexOf(QChar(0));
        return nul < 0 ? line.size() : nul;
    }();
    auto blank = [&](qsizetype i) { return i < end && line[i].unicode() <= 32; };
    QString made;
    int index = 0;
    qsizetype i = 0;
    while (blank(i))
        ++i;
    while (i < end) {
        QStringView field;
        if (line[i] == u'"') {
            const qsizetype start = ++i;
            bool doubled = false;
            while (i < end && !(line[i] == u'"' && !(i + 1 < end && line[i + 1] == u'"'))) {
                if (line[i] == u'"') {
                    if (!doubled)
                        made = line.sliced(start, i - start).toString();
                    doubled = true;
                    made += u'"';
                    i += 2;
                    continue;
                }
                if (doubled)
                    made += line[i];
                ++i;
            }
            field = doubled ? QStringView(made) : line.sliced(start, i - start);
            if (i < end)
                ++i;  // the closing quote
        } else {
            const qsizetype start = i;
            while (i < end && line[i].unicode() > 32 && line[i] != u';')
                ++i;
            field = line.sliced(start, i - start);
        }
        if (!each(index++, field))
            return;
        while (blank(i))
            ++i;
        if (i < end && line[i] == u';') {
            if (i + 1 >= end && !each(index++, QStringView()))
                return;  // a ";" at the very end leaves an empty last field
            do
                ++i;
            while (blank(i));
        }
    }
}

int32_t ReadNumber(QStringView field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

bool ReadFlag(QStringView field)
{
    bool ok = false;
    const qlonglong value = field.toLongLong(&ok, 10);
    if (ok)
        return value != 0;
    return field.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList SplitSavedLine(const QString &line)
{
    QStringList fields;
    WalkSavedFields(line, [&](int, QStringView field) {
        fields << field.toString();
        return true;
    });
    return fields;
}

// Read without making a text of each field: a long file is read a line at a time.
SavedLine ReadSavedLine(const QString &line)
{
    SavedLine saved;
    WalkSavedFields(line, [&](int index, QStringView field) {
        if (index < 13)
            saved.solution.piece_slot_address[index + 1] = ReadNumber(field);
        else if (index < 26)
            saved.solution.piece_angle[index - 13 + 1] = ReadNumber(field);
        else if (index < 39)
            saved.solution.piece_is_flipped[index - 26 + 1] = ReadFlag(field);
        else {
            saved.has_stamp = true;  // field 39; those after it are ignored
            saved.stamp = field.toString();
            return false;
        }
        return true;
    });
    return saved;
}

} // namespace tessaloop
