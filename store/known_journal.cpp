// SPDX-License-Identifier: GPL-3.0-or-later
// The journal as the game last read and added to it: the next solve reads only what was added since.
#include "known_journal.h"

#include "files.h"

#include <algorithm>

namespace tessaloop {

bool KnownJournal::Look(const QString &path, JournalReader *reader, QByteArray *buffer,
                        const std::function<void(const SolveRecord &)> &each_solve_added)
{
    if (path != path_ || !reader_ || !file_.exists)
        return false;
    const PlainFileReader file(path);
    if (!file.is_open())
        return false;
    const FileIdentity now = file.Identity();
    if (Unchanged(file_, now)) {
        *reader = *reader_;
        return true;
    }
    // Only whole lines are known: a last line without its break could go on in what was added. A journal grown past
    // the longest the game reads is refused by the whole read.
    if (now.size > longest_player_file || !MayHaveGrown(file_, now) || !reader_->summary().ends_with_break || !file.EndStillThere(file_.size, end_))
        return false;
    JournalReader grown = *reader_;
    grown.each_solve = each_solve_added;
    const auto look = [&](QByteArrayView text, bool text_end) { return grown.Look(text, text_end); };
    if (!file.ReadOnFrom(file_.size, buffer, look) || !grown.summary().journal || !file.ReadEnd(now.size, &end_)) {
        Forget();
        return false;
    }
    file_ = now;
    reader_ = grown;
    reader_->each_solve = nullptr;
    *reader = std::move(grown);
    return true;
}

void KnownJournal::Read(const QString &path, const FileIdentity &file, const JournalReader &reader)
{
    absent_.clear();
    path_ = path;
    file_ = file;
    reader_ = reader;
    reader_->each_solve = nullptr;
    end_.clear();
    const PlainFileReader opened(path);
    if (file_.exists && !(opened.is_open() && opened.ReadEnd(file_.size, &end_)))
        Forget();
}

void KnownJournal::Appended(const QString &path, QByteArrayView added)
{
    if (path != path_ || !reader_)
        return Forget();
    reader_->Look(added, true);
    const qint64 known_size = file_.exists ? file_.size : 0;
    const PlainFileReader opened(path);
    file_ = opened.is_open() ? opened.Identity() : FileIdentity{};
    // Its last bytes are those known and those added, unless something else came between them.
    if (file_.size == known_size + added.size())
        end_ = (end_ + added.toByteArray()).right(known_end_length);
    else if (!file_.exists || !opened.ReadEnd(file_.size, &end_))
        Forget();
}

void KnownJournal::CutBack(const QString &path)
{
    const FileIdentity now = IdentityOf(path);
    if (path != path_ || !reader_ || !now.plain || now.size != (file_.exists ? file_.size : 0))
        return Forget();
    file_ = now;
}

bool KnownJournal::Absent(const SolveRecord &record) const
{
    return std::find(absent_.begin(), absent_.end(), record) != absent_.end();
}

bool KnownJournal::TakeAhead(const JournalAhead &ahead)
{
    if (!ahead.reader || Knows(ahead.path))
        return false;
    Read(ahead.path, ahead.file, *ahead.reader);
    return Knows(ahead.path);
}

JournalAhead ReadJournalAhead(const QString &path)
{
    JournalAhead ahead{path, {}, {}};
    const FileIdentity before = IdentityOf(path);
    if (!before.plain)
        return ahead;
    JournalReader reader;
    QByteArray buffer;
    QString error;
    const auto look = [&](QByteArrayView text, bool text_end) { return reader.Look(text, text_end); };
    if (ReadInParts(path, &buffer, look, &error, longest_player_file) && reader.summary().journal
        && Unchanged(before, IdentityOf(path))) {
        ahead.file = before;
        ahead.reader = std::move(reader);
    }
    return ahead;
}

void KnownJournal::Forget()
{
    absent_.clear();
    path_.clear();
    reader_.reset();
    end_.clear();
}

} // namespace tessaloop
