// SPDX-License-Identifier: GPL-3.0-or-later
// BoardKeeper: the board in play written at rest and brought back per player.
#include "board_keeper.h"

#include "store/files.h"

using namespace tessaloop;

BoardKeeper::BoardKeeper(PlaySession &session, QObject *parent) : QObject(parent), session_(session)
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
    const bool first = board_file_.isEmpty();
    board_file_ = board_file;
    storage_ = storage;
    failure_said_ = false;
    journal_failure_said_ = false;
    on_disk_.reset();
    bring_at_rest_ = !keeping();
    if (!bring_at_rest_)
        Bring(first);
}

void BoardKeeper::Rest()
{
    if (session_.restoring() || !keeping())
        return;
    if (std::exchange(bring_at_rest_, false))
        Bring(false);
    else
        Keep();
}

// The first player of a start with no board kept plays on the board the window starts with.
void BoardKeeper::Bring(bool first)
{
    const BoardFileRead read = ReadBoardFile(board_file_);
    if (read.outcome == BoardFileRead::Outcome::Read) {
        session_.Restore(read.play);
        on_disk_ = read.play;
        return;
    }
    if (read.outcome == BoardFileRead::Outcome::Damaged)
        emit message(read.message);
    else if (first)
        return;
    session_.Restore(FreshPlay());
}

void BoardKeeper::Keep()
{
    if (board_file_.isEmpty() || !keeping() || !FactsAbout(storage_.solutions_file_path).plain)
        return;
    // A board the file holds already is not written again: starting and closing the game change no file.
    KeptPlay play = session_.Kept();
    if (on_disk_ == play)
        return;
    QString error;
    if (WriteBoardFile(board_file_, play, &error, on_disk_ ? &*on_disk_ : nullptr)) {  // checks what changed
        on_disk_ = std::move(play);
        return;
    }
    if (!std::exchange(failure_said_, true))  // said once: the game goes on, and the next rest tries again
        emit message(error);  // the store's sentence names the file and the reason
}

// As with the board, a player whose file is gone (deleted meanwhile, or never made) keeps no journal.
void BoardKeeper::Record(const SolveRecord &record)
{
    if (board_file_.isEmpty() || !keeping() || !FactsAbout(storage_.solutions_file_path).plain)
        return;
    const JournalEntry entry = RecordSolve(storage_.data_dir, storage_.solutions_file_name, record);
    emit solveRecorded(SolveText(record, entry.best_before));
    // A journal put aside is said each time; a journal that cannot be written, once: the game goes on.
    if (!entry.message.isEmpty() && (entry.recorded || !std::exchange(journal_failure_said_, true)))
        emit message(entry.message);
}
