// SPDX-License-Identifier: GPL-3.0-or-later
// Knowledge: the solved boards, the hint, still possible, and the player's progress.
#include "knowledge.h"

#include "help.h"
#include "model/built_solved_boards.h"
#include "store/files.h"

#include <QFutureWatcher>
#include <QtConcurrent>

using namespace tessaloop;

namespace {

using SharedBoards = std::shared_ptr<const SolvedBoards>;

// The solved boards are the puzzle's, the same for every window: found by the solver when the game was built.
SharedBoards BuiltBoards()
{
    static const SharedBoards boards = std::make_shared<const SolvedBoards>(BuiltSolvedBoards());
    return boards;
}

} // namespace

Knowledge::Knowledge(QObject *parent) : QObject(parent), solved_boards_(BuiltBoards()) {}

void Knowledge::StartFinding()
{
    emit found();
}

// The window's first frame shows the progress: the count under way is waited for, and its answer taken now.
void Knowledge::TakeCountNow()
{
    for (QFutureWatcherBase *watcher : findChildren<QFutureWatcherBase *>()) {
        watcher->waitForFinished();
        QCoreApplication::sendPostedEvents(watcher);
    }
}

std::optional<Move> Knowledge::Hint(const BoardState &board) const
{
    return solved_boards_ ? solved_boards_->Hint(board) : std::nullopt;
}

QString Knowledge::StillPossible(const BoardState &board) const
{
    return solved_boards_ ? StillPossibleText(solved_boards_->CountContaining(SeatedKey(board))) : QString();
}

// ---- The player's progress ----

void Knowledge::Recount(const QString &solutions_file_path)
{
    solutions_file_path_ = solutions_file_path;
    progress_.reset();
    news_.clear();
    solve_.clear();
    emit progressChanged();
    if (!solved_boards_)
        return;
    const int count = ++count_;
    struct Count {
        Progress progress;
        QString problem;  // why a plain file could not be counted
    };
    auto *watcher = new QFutureWatcher<Count>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, count, path = solutions_file_path] {
        watcher->deleteLater();
        if (count != count_ || path != solutions_file_path_)
            return;  // another player's, or overtaken
        Count counted = watcher->result();
        if (!counted.problem.isEmpty()) {
            if (!told_.contains(path)) {
                told_.insert(path);
                emit message(tr("Your progress cannot be counted from\n%1\n%2").arg(path, counted.problem));
            }
            return;
        }
        progress_ = std::move(counted.progress);
        emit progressChanged();
    });
    // Read a part at a time, so that a long file never stays in memory whole; a missing file, or a pipe or a folder
    // in its place, holds no solution found and is passed over.
    watcher->setFuture(QtConcurrent::run([path = solutions_file_path, solved = solved_boards_] {
        Count counted;
        QString error;
        if (!CountProgressIn(path, *solved, &counted.progress, &error) && FactsAbout(path).plain)
            counted.problem = error;
        return counted;
    }));
}

QString Knowledge::ProgressLine() const
{
    QStringList lines;
    if (progress_ && solved_boards_)
        lines << ProgressText(*progress_, *solved_boards_);
    if (!solve_.isEmpty())
        lines << solve_;
    if (!news_.isEmpty() && !lines.isEmpty())
        lines << tr("Just saved: %1").arg(news_);
    return lines.join(u'\n');
}

QString Knowledge::HowToBegin(const BoardState &board) const
{
    bool board_empty = true;
    for (int slot = 1; slot <= slot_count; ++slot)
        board_empty = board_empty && board.slot_content[slot] == 0;
    return progress_ && progress_->solutions.empty() && solve_.isEmpty() && board_empty ? HowToBeginText() : QString();
}

// The second line speaks of this solve only: what it added to the player's progress.
void Knowledge::SolutionSaved(const Solution &canonical)
{
    if (progress_ && solved_boards_) {
        news_ = NewsText(AddToProgress(*progress_, canonical, *solved_boards_));
        emit progressChanged();
    } else {
        Recount(solutions_file_path_);
    }
}

void Knowledge::SolveTimed(const QString &text)
{
    solve_ = text;
    emit progressChanged();
}

void Knowledge::ForgetNews()
{
    if (news_.isEmpty() && solve_.isEmpty())
        return;
    news_.clear();
    solve_.clear();
    emit progressChanged();
}
