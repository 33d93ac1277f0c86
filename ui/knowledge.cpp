// SPDX-License-Identifier: GPL-3.0-or-later
// Knowledge: the solved boards, the hint, still possible, and the player's progress.
#include "knowledge.h"

#include "model/built_solved_boards.h"
#include "store/files.h"
#include "store/line_list.h"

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
    auto *watcher = new QFutureWatcher<Progress>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, count] {
        if (count == count_) {
            progress_ = watcher->result();
            emit progressChanged();
        }
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([path = solutions_file_path, solved = solved_boards_] {
        QByteArray bytes;
        QString ignored;
        ReadWholeFile(path, &bytes, &ignored);  // a file that cannot be read holds no solution found
        return CountProgress(LineIndex(bytes), *solved);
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
