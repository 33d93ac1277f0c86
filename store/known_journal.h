// SPDX-License-Identifier: GPL-3.0-or-later
// What the game knows of a player's journal from one solve to the next, so that a solve reads only what was added.
#pragma once

#include "journal.h"
#include "known_file.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessaloop {

// The journal as the last read and the last line added by this copy of the game left it: which file it was, its
// last bytes, and what reading it up to its end found (the best among them). A solve asks it first: when the
// journal is as the game left it, nothing is read; when it has only grown at its end (another copy of the game
// added lines), only the new part is; anything else (a file put in its place, cut short or edited, another path,
// a last line without its break) is read whole, and what that read finds becomes what is known. The owner is
// whoever records one player's solves over time: the board keeper.
struct JournalAhead;

class KnownJournal {
public:
    // The reader as it would be after reading the whole journal at `path`, from what is known and what was added
    // since (read into *buffer), which become what is known; false when the journal is to be read whole.
    bool Look(const QString &path, JournalReader *reader, QByteArray *buffer,
              const std::function<void(const SolveRecord &)> &each_solve_added = {});
    // The journal at `path`, which was `file` when a whole read began, was read so; a missing journal is known
    // too, with a fresh reader.
    void Read(const QString &path, const FileIdentity &file, const JournalReader &reader);
    // `added` was added at the journal's end.
    void Appended(const QString &path, QByteArrayView added);
    // An addition failed, and the journal was cut back to its size: it holds what it held.
    void CutBack(const QString &path);
    void Forget();
    // What a read ahead found becomes what is known, unless something of that journal is known already (a solve
    // made meanwhile read it, or added to it); false when it is not taken.
    bool TakeAhead(const JournalAhead &ahead);
    bool Knows(const QString &path) const { return reader_ && path == path_; }

    // A solve looked for in the whole of what is known, and not found there: only what is added needs looking at.
    void NoteAbsent(const SolveRecord &record) { absent_.push_back(record); }
    bool Absent(const SolveRecord &record) const;

private:
    QString path_;  // empty when nothing is known
    FileIdentity file_;
    QByteArray end_;  // the journal's last bytes
    std::optional<JournalReader> reader_;
    std::vector<SolveRecord> absent_;
};

// A whole read of the journal at `path`, made ahead of a solve on another thread and without the data folder's lock
// (a journal is only ever added to), bounded by longest_player_file. It holds no reader where the journal is
// missing, is not one, cannot be read, or changed while it was read: the solve then reads as it would anyway.
struct JournalAhead {
    QString path;
    FileIdentity file;
    std::optional<JournalReader> reader;
};
JournalAhead ReadJournalAhead(const QString &path);

} // namespace tessaloop
