// SPDX-License-Identifier: GPL-3.0-or-later
// What the game knows of its puzzle, shown in the window: every solved board, found once; the hint that takes the
// board one step toward the nearest of them; how many boards the board in play can still become; and how many of
// the puzzle's solutions the player has found.
#include "puzzle_game_main_unit.h"

#include "store/solutions.h"

#include <QFutureWatcher>
#include <QtConcurrent>

using namespace tessaloop;

namespace {

using SharedBoards = std::shared_ptr<const SolvedBoards>;

// The solved boards are the puzzle's, the same for every window: they are searched for once, beside the window.
QFuture<SharedBoards> FindSolvedBoards()
{
    static const QFuture<SharedBoards> finding =
        QtConcurrent::run([] { return std::make_shared<const SolvedBoards>(SolvedBoards::Find()); });
    return finding;
}

} // namespace

void TPuzzleGameForm::StartFindingSolvedBoards()
{
    auto *watcher = new QFutureWatcher<SharedBoards>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        solved_boards_ = watcher->result();
        watcher->deleteLater();
        RecountProgress();
        UpdateStillPossible();
        UpdateGameButtons();
    });
    watcher->setFuture(FindSolvedBoards());
}

// ---- The hint ----

void TPuzzleGameForm::HintButtonClick()
{
    if (!solved_boards_ || !HistoryAllowed() || APieceMoves())
        return;
    if (const std::optional<Move> hint = solved_boards_->Hint(puzzle_.board))
        PlayMove(*hint);
}

// ---- Still possible ----

void TPuzzleGameForm::UpdateStillPossible()
{
    PossibleLabel->setText(solved_boards_ && !slideshow_running_
                               ? StillPossibleText(solved_boards_->CountContaining(SeatedKey(puzzle_.board)))
                               : QString());
}

// ---- The player's progress ----

// Counts the current player's saved solutions beside the window; an answer for a player no longer chosen, or
// overtaken by a later count, is dropped.
void TPuzzleGameForm::RecountProgress()
{
    progress_.reset();
    progress_news_.clear();
    ShowProgress();
    if (!solved_boards_)
        return;
    const int count = ++progress_count_;
    auto *watcher = new QFutureWatcher<Progress>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, count] {
        if (count == progress_count_) {
            progress_ = watcher->result();
            ShowProgress();
        }
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([path = storage_.solutions_file_path, solved = solved_boards_] {
        QByteArray bytes;
        QString ignored;
        ReadWholeFile(path, &bytes, &ignored);  // a file that cannot be read holds no solution found
        return CountProgress(LineIndex(bytes), *solved);
    }));
}

void TPuzzleGameForm::ForgetProgressNews()
{
    if (progress_news_.isEmpty())
        return;
    progress_news_.clear();
    ShowProgress();
}

void TPuzzleGameForm::ShowProgress()
{
    if (!progress_ || !solved_boards_) {
        ProgressLabel->clear();
        return;
    }
    QString text = ProgressText(*progress_, *solved_boards_);
    if (!progress_news_.isEmpty())
        text += QStringLiteral("\nJust saved: ") + progress_news_;
    ProgressLabel->setText(text);
}
