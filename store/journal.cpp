// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of solves: its lines written and read, a solve added under the data folder's lock, and its texts.
#include "journal.h"

#include <QCoreApplication>

#include "board_file.h"
#include "files.h"
#include "folder_lock.h"
#include "folders.h"
#include "game_text.h"
#include "known_journal.h"

#include <QLocale>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct JournalWords {
    Q_DECLARE_TR_FUNCTIONS(Journal)
};
} // namespace

namespace {

// The first line of every journal. Look counts any other first line, or this one without its line
// feed, as not a journal.
const QByteArray journal_mark = QByteArrayLiteral("Tessaloop journal 1");
constexpr qsizetype longest_journal_line = 128;  // bytes: a solve's line is under 100

// Less time wins, and at equal time fewer moves. A tie in both is not faster, so an earlier best
// stays.
bool Faster(const SolveRecord &a, const SolveRecord &b)
{
    return a.played_ms < b.played_ms || (a.played_ms == b.played_ms && a.moves < b.moves);
}

} // namespace

// The journal lies beside the player's kept board: the board file's path loses its last six
// characters, the length of ".board", and gains ".journal".
QString JournalPath(const QString &data_dir, const QString &solutions_file_name)
{
    QString path = BoardFilePath(data_dir, solutions_file_name);
    path.chop(QStringLiteral(".board").size());
    return path + QStringLiteral(".journal");
}

// A solve of stamp abc, 41 moves, 192000 ms and no hints gives: solve "abc" 41 moves 192000 ms,
// then a line feed; 4 hints add " 4 hints". The stamp goes in unchecked, since RecordSolve checks
// it first.
QByteArray JournalLine(const SolveRecord &record)
{
    QByteArray text = "solve \"";
    text.append(record.stamp.data(), qsizetype(record.stamp.size()));
    LineWriter line;
    line << "\" " << record.moves << " moves " << static_cast<long long>(record.played_ms) << " ms";
    if (record.helped())
        line << " " << record.hints << " hints";
    line.EndIn(text);
    return text;
}

std::optional<SolveRecord> ParseJournalLine(QByteArrayView line)
{
    SolveRecord record;
    long long played = 0;
    LineReader reader(line);
    if (!reader.Take("solve ") || !reader.Stamp(&record.stamp) || !reader.Take(" ")
        || !reader.Number(0, most_moves, &record.moves) || !reader.Take(" moves ")
        || !reader.Number(0LL, longest_played_ms, &played) || !reader.Take(" ms"))
        return std::nullopt;
    // The hints part is optional but, when present, must be 1 to the line's own moves, so " 0
    // hints" is refused and each record has one spelling.
    if (!reader.AtEnd()
        && (!reader.Take(" ") || !reader.Number(1, record.moves, &record.hints) || !reader.Take(" hints")))
        return std::nullopt;
    if (!reader.AtEnd())
        return std::nullopt;
    record.played_ms = played;
    return record;
}

// ---- Reading ----

void JournalReader::Line(QByteArrayView line)
{
    if (std::exchange(first_line_, false)) {
        summary_.journal = line == journal_mark;
        return;
    }
    if (const std::optional<SolveRecord> record = ParseJournalLine(line)) {
        ++summary_.solves;
        summary_.helped += record->helped();
        if (each_solve)
            each_solve(*record);
        if (!record->helped() && (!summary_.best || Faster(*record, *summary_.best)))
            summary_.best = record;
    }
}

qsizetype JournalReader::Look(QByteArrayView text, bool text_end)
{
    qsizetype done = 0;
    while (summary_.journal) {
        const qsizetype end = text.indexOf('\n', done);
        if (end < 0)
            break;
        // A line feed that ends a line already passed over as too long ends only that line, which
        // is not read.
        if (!std::exchange(in_long_line_, false))
            Line(text.sliced(done, end - done));
        done = end + 1;
    }
    if (!summary_.journal)
        return -1;  // not a journal: nothing further to read
    const QByteArrayView rest = text.sliced(done);
    if (text_end) {
        // On the last piece, this records whether nothing follows the last line feed and no long
        // line is open; RecordSolve needs to know before it appends.
        summary_.ends_with_break = rest.isEmpty() && !in_long_line_;
        if (!summary_.ends_with_break && first_line_)
            summary_.journal = false;  // a mark cut short
        return text.size();
    }
    // An unfinished line over 128 bytes is dropped by answering that the whole text is done;
    // in_long_line_ then skips its tail up to the next line feed.
    if (rest.size() > longest_journal_line) {  // no journal line is so long: passed over, up to its end
        if (first_line_)
            summary_.journal = false;
        in_long_line_ = true;
        return text.size();
    }
    // The unfinished line stays with the caller, to be handed back together with the bytes that
    // follow it.
    return done;
}

JournalSummary ReadJournalText(QByteArrayView bytes)
{
    JournalReader reader;
    reader.Look(bytes, true);
    return reader.summary();
}

// Maps each stamp to the first solve read with it. The map is empty when the file is not plain,
// cannot be read, or is not a journal.
std::map<std::string, SolveRecord> ReadJournalSolves(const QString &path)
{
    std::map<std::string, SolveRecord> solves;
    JournalReader reader;
    reader.each_solve = [&](const SolveRecord &record) { solves.try_emplace(record.stamp, record); };
    QByteArray buffer;
    QString ignored;
    const auto look = [&](QByteArrayView text, bool text_end) {
        // Answers -1, as Look does for a text that is not a journal, once most_journal_stamps
        // stamps are held.
        return solves.size() >= std::size_t(most_journal_stamps) ? -1 : reader.Look(text, text_end);
    };
    if (!FactsAbout(path).plain || !ReadInParts(path, &buffer, look, &ignored, longest_player_file)
        || !reader.summary().journal)
        return {};
    return solves;
}

// ---- Adding a solve ----

JournalEntry RecordSolve(const QString &data_dir, const QString &solutions_file_name, const SolveRecord &record,
                         bool once, KnownJournal *known)
{
    JournalEntry entry;
    const QString path = JournalPath(data_dir, solutions_file_name);
    const auto not_recorded = [&](const QString &reason) {
        entry.message = JournalWords::tr("The solve could not be recorded in your journal %1: %2").arg(path, reason);
        return entry;
    };
    // These checks mirror the bounds ParseJournalLine reads back.
    if (!IsKeptStamp(record.stamp) || record.moves < 0 || record.moves > most_moves || record.played_ms < 0
        || record.played_ms > longest_played_ms || record.hints < 0 || record.hints > record.moves)
        //: The end of "The solve could not be recorded in your journal <file>: "
        return not_recorded(JournalWords::tr("its stamp or counts are not ones the game makes."));

    // The lock is held until return, over both the read and the append; without it the solve is
    // not recorded.
    const FolderLock lock(data_dir);
    if (!lock.held())
        return not_recorded(lock.problem());
    if (const QString problem = MakeFolderOf(path); !problem.isEmpty())
        return not_recorded(problem);

    JournalSummary summary;
    QString damage;
    bool there = false;
    JournalReader reader;  // what the journal holds, up to its end
    const FileFacts facts = FactsAbout(path);
    if (facts.exists) {
        // A solve written once looks through every line for itself, but for those known not to hold it; any other
        // only through what is not known.
        const auto look_for_it = [&](const SolveRecord &read) { there = there || read == record; };
        if (once)
            reader.each_solve = look_for_it;
        QByteArray buffer;
        QString reason;
        const auto look = [&](QByteArrayView text, bool text_end) { return reader.Look(text, text_end); };
        // The cached part may be used when there is a KnownJournal, and for a solve written once
        // only when the cache notes that it does not hold this record. Otherwise the file is read
        // in parts.
        const bool known_part = known && (!once || known->Absent(record));
        if (!facts.plain) {
            damage = JournalWords::tr("is not a plain file");
        } else if (!known_part || !known->Look(path, &reader, &buffer, reader.each_solve)) {
            // The identity is taken before reading, so the cache is tied to the file as it was
            // when read.
            const FileIdentity before = IdentityOf(path);
            if (!ReadInParts(path, &buffer, look, &reason, longest_player_file)) {  // a longer one is left as it is
                if (known)
                    known->Forget();
                return not_recorded(reason);
            }
            if (known && reader.summary().journal)
                known->Read(path, before, reader);
        }
        // A search that found nothing is noted, so the next solve written once can lean on the
        // cache.
        if (known && once && !there && !known->Absent(record))
            known->NoteAbsent(record);
        if (damage.isEmpty() && !reader.summary().journal)
            damage = JournalWords::tr("is not a journal this version of the game can read");
        else if (damage.isEmpty())
            summary = reader.summary();
    }
    // A solve written once that is already there is reported as recorded, with nothing appended.
    if (there) {
        entry.recorded = true;
        entry.best_before = summary.best;
        return entry;
    }
    if (!damage.isEmpty()) {
        // A damaged journal is renamed aside and a new one is begun. When it cannot be moved,
        // nothing is written over it.
        const QString kept = KeepAside(path);
        if (kept.isEmpty())
            return not_recorded(JournalWords::tr("it %1, and could not be put aside.").arg(damage));
        entry.message =
            JournalWords::tr("Your journal of solves %1; it is kept as %2, and a new one is begun.").arg(damage, kept);
    }
    if (known && (!damage.isEmpty() || !facts.exists))
        known->Read(path, FileIdentity{}, JournalReader{});  // a journal begun

    QByteArray text;
    // Size 0 means a new or empty file, which gets the mark first. Otherwise a missing final line
    // feed is supplied before the solve.
    if (FactsAbout(path).size == 0)
        text = journal_mark + '\n';
    else if (!summary.ends_with_break)
        text = "\n";  // the line a kill cut short stays, and is passed over
    text += JournalLine(record);
    QString reason;
    if (!AppendToFile(path, text, &reason)) {
        if (known)
            known->CutBack(path);
        return not_recorded(reason);
    }
    if (known)
        known->Appended(path, text);
    entry.recorded = true;
    // The best from before this solve, which SolveText measures the new one against.
    entry.best_before = summary.best;
    return entry;
}

// ---- Texts ----

QString PlayedText(qint64 played_ms)
{
    // Only whole seconds count: 3723456 ms gives 3723 s, 62 min and 1 h, shown as "1 h 2 min 3 s".
    // Zero parts are left out, and a time under a second shows "0 s".
    const qint64 seconds = played_ms / 1000, minutes = seconds / 60, hours = minutes / 60;
    QStringList parts;
    if (hours > 0)
        parts << JournalWords::tr("%1 h", "hours").arg(hours);
    if (minutes % 60 > 0)
        parts << JournalWords::tr("%1 min", "minutes").arg(minutes % 60);
    if (seconds % 60 > 0 || parts.isEmpty())
        parts << JournalWords::tr("%1 s", "seconds").arg(seconds % 60);
    return parts.join(u' ');
}

QString SolveCountsText(const SolveRecord &record)
{
    // One move is a sentence of its own; other counts use the translation's plural form and the
    // text locale's digits.
    const QString moves = record.moves == 1 ? JournalWords::tr("1 move")
                                            : JournalWords::tr("%1 moves", nullptr, record.moves)
                                                  .arg(TextLocale().toString(record.moves));
    if (!record.helped())
        //: The time a solve took, and its moves: "3 min 12 s, 41 moves"
        return JournalWords::tr("%1, %2").arg(PlayedText(record.played_ms), moves);
    const QString hints = record.hints == 1 ? JournalWords::tr("1 hint")
                                            : JournalWords::tr("%1 hints", nullptr, record.hints)
                                                  .arg(TextLocale().toString(record.hints));
    //: The time a solve took, its moves, and how many of them the hint played: "1 min 5 s, 21 moves, 4 hints"
    return JournalWords::tr("%1, %2, %3").arg(PlayedText(record.played_ms), moves, hints);
}

QString SolveText(const SolveRecord &record, const std::optional<SolveRecord> &best_before)
{
    if (record.helped())  // never measured against the best: it is not the player's own
        return JournalWords::tr("Solved in %1").arg(SolveCountsText(record));
    // A solve is a new best only when it is Faster than the previous unhelped best; with no best
    // before, no comparison is shown.
    if (best_before && Faster(record, *best_before))
        return JournalWords::tr("Solved in %1 — a new best").arg(SolveCountsText(record));
    if (best_before)
        return JournalWords::tr("Solved in %1 — your best: %2").arg(SolveCountsText(record), PlayedText(best_before->played_ms));
    return JournalWords::tr("Solved in %1").arg(SolveCountsText(record));
}

} // namespace tessaloop
