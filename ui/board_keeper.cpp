// SPDX-License-Identifier: GPL-3.0-or-later
// BoardKeeper: the board in play written at rest and brought back per player.
#include "board_keeper.h"

#include "store/files.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>

using namespace tessaloop;

BoardKeeper::BoardKeeper(PlaySession &session, QObject *parent)
    : QObject(parent), session_(session),
      writer_([this] { QMetaObject::invokeMethod(this, &BoardKeeper::TakeWritten, Qt::QueuedConnection); })
{
    // Every step of the history ends at rest: a move come to rest, an undo, a redo, a fresh history.
    connect(session_.history(), &QUndoStack::indexChanged, this, &BoardKeeper::Rest);
    connect(&session_, &PlaySession::solveTimed, this, &BoardKeeper::Record);
}

void BoardKeeper::FollowPlayer(const Storage &storage)
{
    const QString board_file = BoardFilePath(storage.data_dir, storage.solutions_file_name);
    if (storage.data_dir.isEmpty() || board_file == board_file_)
        return;
    Keep();
    Settle();
    KeepUnkept();
    const bool first = board_file_.isEmpty();
    board_file_ = board_file;
    storage_ = storage;
    failure_said_ = false;
    on_disk_.reset();
    queued_.reset();
    pending_records_.clear();
    bring_at_rest_ = !keeping();
    ReadJournalAhead();
    if (!bring_at_rest_)
        Bring(first);
}

void BoardKeeper::Rest()
{
    if (session_.restoring() || !keeping())
        return;
    if (std::exchange(bring_at_rest_, false)) {
        Settle();
        Bring(false);
    } else {
        Keep();
    }
}

void BoardKeeper::Settle()
{
    writer_.Wait();
    TakeWritten();
}

void BoardKeeper::TakeWritten()
{
    for (BoardWriter::Written &written : writer_.Take()) {
        const bool players = written.path == board_file_;
        if (written.ok && players) {
            on_disk_ = std::move(written.play);
        } else if (!written.ok) {
            if (players)
                queued_ = on_disk_;  // the next rest writes it again
            if (!std::exchange(failure_said_, true))  // said once: the game goes on, and the next rest tries again
                emit message(written.error);  // the store's sentence names the file and the reason
        }
    }
}

void BoardKeeper::ForgetPlayer(const QString &solutions_file_name)
{
    unkept_.erase(BoardFilePath(storage_.data_dir, solutions_file_name));
}

// What the player's board file could not take of their solves pending stays with the keeper until they are chosen
// again.
void BoardKeeper::KeepUnkept()
{
    Unkept unkept{session_.Kept().pending_saves, pending_records_};
    const bool on_disk =
        on_disk_ && on_disk_->pending_saves == unkept.saves && on_disk_->pending_records == unkept.records;
    if (board_file_.isEmpty() || on_disk || (unkept.saves.empty() && unkept.records.empty()))
        unkept_.erase(board_file_);
    else
        unkept_[board_file_] = std::move(unkept);
}

// The first player of a start with no board kept plays on the board the window starts with.
void BoardKeeper::Bring(bool first)
{
    BoardFileRead read = ReadBoardFile(board_file_);
    if (read.outcome == BoardFileRead::Outcome::Damaged)
        emit message(read.message);
    else if (read.outcome == BoardFileRead::Outcome::Missing && first)
        return;
    // The solves pending that the file could not take join those it holds.
    if (const auto unkept = unkept_.find(board_file_); unkept != unkept_.end()) {
        const auto join = [](auto &into, const auto &more) {
            for (const auto &item : more)
                if (std::find(into.begin(), into.end(), item) == into.end())
                    into.push_back(item);
        };
        join(read.play.pending_saves, unkept->second.saves);
        join(read.play.pending_records, unkept->second.records);
        unkept_.erase(unkept);
    }
    session_.Restore(read.play);
    pending_records_ = read.play.pending_records;
    if (read.outcome == BoardFileRead::Outcome::Read)
        on_disk_ = queued_ = read.play;
    if (!read.play.pending_saves.empty() || !pending_records_.empty())
        Keep();  // the solves pending are written now, where they can be
}

// Taken only where the same player is still chosen and no solve of theirs has read the journal meanwhile; a solve
// made before it arrives reads the journal itself.
void BoardKeeper::ReadJournalAhead()
{
    const QString path = JournalPath(storage_.data_dir, storage_.solutions_file_name);
    if (known_journal_.Knows(path))
        return;
    auto *watcher = new QFutureWatcher<JournalAhead>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const JournalAhead ahead = watcher->result();
        if (ahead.path == JournalPath(storage_.data_dir, storage_.solutions_file_name))
            known_journal_.TakeAhead(ahead);
    });
    watcher->setFuture(QtConcurrent::run([path] { return tessaloop::ReadJournalAhead(path); }));
}

void BoardKeeper::Keep()
{
    if (board_file_.isEmpty() || !keeping() || !FactsAbout(storage_.solutions_file_path).plain)
        return;
    WritePending();
    // A board the file holds already, or will once the writes queued are done, is not written again: starting and
    // closing the game change no file.
    KeptPlay play = session_.Kept();
    play.pending_records = pending_records_;
    if (queued_ == play)
        return;
    queued_ = play;
    writer_.Write(board_file_, std::move(play));
}

void BoardKeeper::WritePending()
{
    session_.SavePending(storage_.solutions_file_path);
    while (!pending_records_.empty()) {
        const SolveRecord &pending = pending_records_.front();
        const JournalEntry entry =
            RecordSolve(storage_.data_dir, storage_.solutions_file_name, pending, true, &known_journal_);
        if (!entry.recorded)
            return;  // still kept: the player was told so
        emit message(tr("The solve of %1 is recorded in your journal now.").arg(QString::fromStdString(pending.stamp)));
        pending_records_.erase(pending_records_.begin());
    }
}

// As with the board, a player whose file is gone (deleted meanwhile, or never made) keeps no journal.
void BoardKeeper::Record(const SolveRecord &record)
{
    if (board_file_.isEmpty() || !keeping() || !FactsAbout(storage_.solutions_file_path).plain)
        return;
    WritePending();
    const JournalEntry entry =
        RecordSolve(storage_.data_dir, storage_.solutions_file_name, record, false, &known_journal_);
    emit solveRecorded(SolveText(record, entry.best_before));
    if (!entry.recorded) {
        if (pending_records_.size() >= std::size_t(most_pending))
            pending_records_.erase(pending_records_.begin());
        pending_records_.push_back(record);
        // Said at every solve that cannot be added: each is kept, and the player knows which wait.
        emit message(entry.message + u'\n' + tr("It is kept, and will be added as soon as it can be."));
        Keep();  // with the board, where the board can be written
        return;
    }
    // A journal put aside is said each time it is.
    if (!entry.message.isEmpty())
        emit message(entry.message);
}
