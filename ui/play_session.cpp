// SPDX-License-Identifier: GPL-3.0-or-later
// PlaySession: moves, gestures and the history of undo and redo, whole boards put back, and solves saved.
#include "play_session.h"

#include <QUndoCommand>

#include <chrono>
#include <string_view>

using namespace tessaloop;

namespace {

// The model's sentence for the player, as the translators find it.
constexpr const char *congratulation_words = QT_TRANSLATE_NOOP("PlaySession", "Congratulations. You have solved the puzzle.");
static_assert(std::string_view(congratulation_words) == congratulation_text);

// One step of the history: the board before a gesture and after it came to rest, each as it was shown. A board laid
// out (the slideshow's last, one of the collection) holds the counts toward the next solve that it replaced: undone,
// they come back; redone, the counts begin anew.
class BoardChange : public QUndoCommand {
public:
    using Shown = PlaySession::ShownBoard;
    using Counts = PlaySession::Counts;
    BoardChange(PlaySession *session, Shown before, Shown after, std::optional<Counts> laid_over = std::nullopt)
        : session_(session), before_(std::move(before)), after_(std::move(after)), laid_over_(laid_over)
    {
    }
    void undo() override
    {
        if (session_->restoring())
            return;
        session_->ShowBoard(before_);
        if (laid_over_)
            session_->ResumeCounts(*laid_over_);
    }
    void redo() override
    {
        // The first redo is the push: the gesture has already brought the board there.
        if (!std::exchange(pushed_, true) || session_->restoring())
            return;
        session_->ShowBoard(after_);
        if (laid_over_)
            session_->ResumeCounts({});
    }
    const Shown &before() const { return before_; }
    const Shown &after() const { return after_; }

private:
    PlaySession *session_;
    Shown before_, after_;
    std::optional<Counts> laid_over_;
    bool pushed_ = false;
};

} // namespace

PlaySession::PlaySession(QObject *parent)
    : QObject(parent), clock([] { return QDateTime::currentDateTime(); }), steady_clock([] {
          using namespace std::chrono;
          return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
      })
{
    // Undo reaches as far back as the board file keeps: the same after a restart as within one run.
    history_.setUndoLimit(kept_steps);
}

// The history says nothing more as it goes: whoever listened may be gone already.
PlaySession::~PlaySession()
{
    history_.blockSignals(true);
    blockSignals(true);
}

// ---- The current piece ----

void PlaySession::MakeCurrent(int piece)
{
    BoardState &board = puzzle_.board;
    board.current_piece = piece;
    board.current_slot = board.piece_slot_address[piece];
    turn_angle_ = board.piece_angle[piece];
    BringToTop(board, piece);
    emit boardShown(piece);
}

void PlaySession::ClearCurrentPiece()
{
    puzzle_.board.current_piece = 0;
}

void PlaySession::ShowAngle(int angle)
{
    turn_angle_ = angle;
    if (IsPiece(puzzle_.board.current_piece))
        emit pieceLookChanged(puzzle_.board.current_piece);
}

void PlaySession::HideCollisionMarker()
{
    emit viewShown(View::ErrorCircleImage, false);
}

// ---- Moves ----

MoveOutcome PlaySession::Apply(const Move &move)
{
    const MoveOutcome outcome = ApplyMove(puzzle_, *this, move);
    emit boardShown(outcome.piece);
    return outcome;
}

// The current piece has come to rest: seated in the slot it lies in or glided to, if any.
void PlaySession::SeatCurrentPiece()
{
    const int piece = puzzle_.board.current_piece;
    if (IsPiece(piece))
        PutPieceIntoSlot(piece, puzzle_.board.current_slot);
}

void PlaySession::ForgetStamp()
{
    puzzle_.solved_stamp.clear();
}

void PlaySession::PutPieceIntoSlot(int piece, int slot)
{
    tessaloop::PutPieceIntoSlot(puzzle_, *this, piece, slot);
}

void PlaySession::MirrorInHand(int piece)
{
    puzzle_.board.piece_is_flipped[piece] = !puzzle_.board.piece_is_flipped[piece];
    emit pieceLookChanged(piece);
}

void PlaySession::TurnInHand(int piece, int angle)
{
    puzzle_.board.piece_angle[piece] = angle;
    ShowAngle(angle);
}

// ---- Gestures and the history ----

void PlaySession::BeginGesture()
{
    CommitGesture();
    gesture_start_ = ShownBoard{puzzle_.board, puzzle_.shown_stamp};
    gesture_began_ = steady_clock();
    saved_in_gesture_ = false;
    solve_to_time_ = false;
    board_made_fresh_ = false;
    hint_in_gesture_ = false;
    emit restChanged();
}

void PlaySession::CommitGesture()
{
    if (!gesture_start_)
        return;
    ShownBoard before = *std::exchange(gesture_start_, std::nullopt);
    if (!SameBoard(before.board, puzzle_.board)) {
        // Counted before the step is taken, so that the board kept with the step holds its counts.
        std::optional<SolveRecord> solve;
        if (std::exchange(board_made_fresh_, false))
            StopCounting();
        else
            CountMove(before.board, gesture_began_, hint_in_gesture_);
        if (std::exchange(solve_to_time_, false))
            solve = TakeSolve();
        history_.push(new BoardChange(this, std::move(before), ShownBoard{puzzle_.board, puzzle_.shown_stamp},
                                      std::exchange(counts_before_lay_out_, std::nullopt)));
        if (!saved_in_gesture_)
            emit newsExpired();  // the news spoke of a board the player has left
        if (solve && solve->moves > 0)
            emit solveTimed(*solve);
    }
    emit restChanged();
}

void PlaySession::CallOffGesture()
{
    if (gesture_start_)
        ShowBoard(*std::exchange(gesture_start_, std::nullopt));
}

void PlaySession::Undo()
{
    if (history_.canUndo())
        CountMove(puzzle_.board, steady_clock());
    history_.undo();
}

void PlaySession::Redo()
{
    if (history_.canRedo())
        CountMove(puzzle_.board, steady_clock());
    history_.redo();
}

void PlaySession::StartFreshHistory()
{
    gesture_start_.reset();
    StopCounting();
    history_.clear();
    emit restChanged();
}

// ---- Moves and time toward a solve ----

void PlaySession::MarkHint()
{
    hint_in_gesture_ = gesture_start_.has_value();
}

void PlaySession::SetWindowActive(bool active)
{
    play_clock_.SetActive(active, steady_clock());
}

qint64 PlaySession::played_ms() const
{
    return play_clock_.Played(steady_clock());
}

// A step of the history from `before`. The count begins with a move from a board with no piece in a slot, and the
// time with the gesture of that move: a solve is timed only when it was played from the empty board (not when a
// piece is lifted from a solved board and put back).
void PlaySession::CountMove(const BoardState &before, qint64 began, bool hint)
{
    if (moves_ == 0) {
        for (int p = 1; p <= piece_count; ++p)
            if (IsSlot(before.piece_slot_address[p]))
                return;
        play_clock_.Start(0, began);
    }
    moves_ = std::min(moves_ + 1, most_moves);
    if (hint)
        hints_ = std::min(hints_ + 1, moves_);
}

void PlaySession::ResumeCounts(const Counts &counts)
{
    StopCounting();
    moves_ = counts.moves;
    hints_ = counts.hints;
    if (moves_ > 0)
        play_clock_.Start(counts.played_ms, steady_clock());
}

void PlaySession::StopCounting()
{
    moves_ = 0;
    hints_ = 0;
    play_clock_.Stop();
}

SolveRecord PlaySession::TakeSolve()
{
    const SolveRecord record{KeepableStamp(puzzle_.shown_stamp), moves_, std::min(played_ms(), longest_played_ms),
                             hints_};
    StopCounting();
    return record;
}

tessaloop::KeptPlay PlaySession::Kept() const
{
    KeptPlay kept;
    const int steps = history_.count();
    for (int i = 0; i < steps; ++i) {
        const auto *step = static_cast<const BoardChange *>(history_.command(i));
        if (i == 0)
            kept.boards.push_back({step->before().board, KeepableStamp(step->before().stamp)});
        kept.boards.push_back({step->after().board, KeepableStamp(step->after().stamp)});
    }
    kept.at = history_.index();
    kept.pending_saves = pending_saves_;
    kept.moves = moves_;
    kept.played_ms = std::min(played_ms(), longest_played_ms);
    kept.hints = hints_;
    // The board in play as it lies now: the piece last pressed on top, current.
    if (kept.boards.empty())
        kept.boards.push_back({});
    kept.boards[kept.at] = {puzzle_.board, KeepableStamp(puzzle_.shown_stamp)};
    return kept;
}

void PlaySession::Restore(const tessaloop::KeptPlay &kept)
{
    gesture_start_.reset();
    restoring_ = true;
    history_.clear();
    for (std::size_t i = 1; i < kept.boards.size(); ++i)
        history_.push(new BoardChange(this, {kept.boards[i - 1].board, kept.boards[i - 1].stamp},
                                      {kept.boards[i].board, kept.boards[i].stamp}));
    history_.setIndex(kept.at);
    restoring_ = false;
    pending_saves_ = kept.pending_saves;
    ResumeCounts({kept.moves, kept.played_ms, kept.hints});
    ShowBoard({kept.boards[kept.at].board, kept.boards[kept.at].stamp});
}

// ---- Whole boards ----

void PlaySession::ShowBoard(const ShownBoard &shown)
{
    emit motionStopped(AnimationTimer::Glide);
    emit motionStopped(AnimationTimer::Turn);
    if (!SameBoard(shown.board, puzzle_.board))
        emit newsExpired();
    puzzle_.board = shown.board;
    puzzle_.solved_stamp = shown.stamp;
    const int current = puzzle_.board.current_piece;
    turn_angle_ = IsPiece(current) ? puzzle_.board.piece_angle[current] : 0;
    emit boardShown(0);
    CheckBoard(puzzle_, *this);
    emit restChanged();
}

void PlaySession::Flip(int piece)
{
    BeginGesture();
    Apply(tessaloop::Flip{piece});  // mirrored, and seated again where it lies in a slot
    emit pieceLookChanged(piece);   // drawn mirrored, also when its seating solved the board
    CommitGesture();
}

void PlaySession::NewGame()
{
    BeginGesture();
    Apply(tessaloop::NewGame{});  // no current piece, every piece home, no congratulation
    board_made_fresh_ = true;     // its moves count from its first
    CommitGesture();
    StopCounting();
}

void PlaySession::MovePieceHome(int piece)
{
    tessaloop::MovePieceHome(puzzle_.board, piece);
    emit boardShown(0);
}

void PlaySession::ReturnAllPiecesHome()
{
    tessaloop::ReturnAllPiecesHome(puzzle_.board);
    puzzle_.shown_stamp.clear();
    emit newsExpired();
    emit boardShown(0);
}

void PlaySession::LayOutFound(const SavedLine &saved)
{
    BeginGesture();
    counts_before_lay_out_ = counts();
    const bool saving = std::exchange(saving_, false);  // found already: laid out, not saved again
    LayOutSavedSolution(saved);
    saving_ = saving;
    emit boardShown(0);  // the solve took the current piece away: its view loses the centre mark
    emit viewText(View::DateLabel, StampText(puzzle_.solved_stamp));  // the date it was found
    board_made_fresh_ = true;
    CommitGesture();
    StopCounting();
}

void PlaySession::LendBoard()
{
    lent_ = Lent{{puzzle_.board, puzzle_.shown_stamp}, counts()};
    StopCounting();  // the slideshow's time is not the game's
}

void PlaySession::TakeBoardBack()
{
    if (!lent_)
        return;
    Lent lent = *std::exchange(lent_, std::nullopt);
    if (!lent.laid_out || SameBoard(lent.shown.board, puzzle_.board)) {
        ShowBoard(lent.shown);
        ResumeCounts(lent.counts);
        return;
    }
    history_.push(
        new BoardChange(this, std::move(lent.shown), ShownBoard{puzzle_.board, puzzle_.shown_stamp}, lent.counts));
    emit restChanged();
}

void PlaySession::LayOutSavedSolution(const SavedLine &saved)
{
    if (lent_)
        lent_->laid_out = true;
    Apply(LayOut{saved.solution});
    puzzle_.solved_stamp = saved.has_stamp ? saved.stamp.toStdString() : unknown_date.toStdString();
    emit viewShown(View::ErrorCircleImage, false);
    // Seating the pieces one by one hides the results and shows them again with every piece: the views take only
    // the state the board ends in, since each time a view under the pointer is shown or hidden, the window system
    // is asked where the pointer is.
    held_visibility_.emplace();
    for (int p = 1; p <= piece_count; ++p)
        PutPieceIntoSlot(p, puzzle_.board.piece_slot_address[p]);
    const auto held = *std::exchange(held_visibility_, std::nullopt);
    for (const auto &[view, visible] : held)
        emit viewShown(view, visible);
}

// ---- Indicators: the model's reports ----

void PlaySession::SetVisible(View view, bool visible)
{
    if (held_visibility_)
        (*held_visibility_)[view] = visible;
    else
        emit viewShown(view, visible);
}

void PlaySession::SetText(View view, const std::string &text)
{
    // The congratulation is the model's one sentence for the player, a stamp shows as the date label says it, and
    // the diagnostics show as they are.
    emit viewText(view, view == View::OutputLabel ? tr(text.c_str())
                        : view == View::DateLabel ? StampText(text)
                                                  : QString::fromStdString(text));
}

void PlaySession::MoveTo(View view, int left, int top)
{
    emit viewMoved(view, left, top);
}

void PlaySession::BringToFront(View view)
{
    emit viewRaised(view);
}

void PlaySession::StopTimer(AnimationTimer timer)
{
    emit motionStopped(timer);
}

void PlaySession::ShowErrorMessage(const std::string &text)
{
    emit message(MessageKind::Plain, QString::fromStdString(text));
}

void PlaySession::SavePending(const QString &path)
{
    while (!pending_saves_.empty() && saving_) {
        const PendingSave &pending = pending_saves_.front();
        const QString stamp = QString::fromStdString(pending.stamp);
        SavedRecords *known = path == solutions_file_ ? &saved_records_ : nullptr;
        const SaveResult result = tessaloop::SaveSolution(pending.solution, stamp, path, false, known);
        if (result.outcome == SaveResult::Outcome::Failed)
            return;  // still kept: the player was told so, and the next save or keep tries again
        // One already there (saved by another copy of the game meanwhile) is not saved twice, and says nothing.
        if (result.outcome == SaveResult::Outcome::Saved) {
            emit message(MessageKind::Plain, tr("The solve of %1 is saved now in\n%2").arg(stamp, path));
            if (path == solutions_file_)
                emit solutionSaved(result.canonical);
        }
        pending_saves_.erase(pending_saves_.begin());
    }
}

// A solved board is saved for the player, and takes the canonical form the save gives back, which looks the same.
// Solves kept from before, which could not be saved then, go first.
void PlaySession::SaveSolution()
{
    SavePending(solutions_file_);
    const SaveResult result =
        tessaloop::SaveSolution(SolutionOf(puzzle_.board), QString::fromStdString(puzzle_.solved_stamp),
                                solutions_file_, !saving_, &saved_records_);
    if (result.outcome == SaveResult::Outcome::Skipped)
        return;
    // The solve is timed once its gesture has become a step, which is the solve's last move; outside a gesture,
    // once what it says of the save has been said.
    std::optional<SolveRecord> solve;
    if (gesture_start_)
        solve_to_time_ = true;
    else
        solve = TakeSolve();
    emit solveRecognised();
    TakeCanonicalForm(puzzle_.board, result.canonical, result.normalized.exchanged_alike_pieces);
    emit boardShown(0);
    if (result.outcome == SaveResult::Outcome::Saved) {
        saved_in_gesture_ = true;
        emit solutionSaved(result.canonical);
    } else {
        emit newsExpired();
    }
    for (const QString &warning : result.normalized.warnings)
        emit message(MessageKind::Plain, warning);
    switch (result.outcome) {
    case SaveResult::Outcome::Skipped:
        break;
    case SaveResult::Outcome::AlreadySaved:
    case SaveResult::Outcome::Saved:
        emit message(MessageKind::Plain, result.message);
        break;
    case SaveResult::Outcome::Failed:
        if (pending_saves_.size() >= std::size_t(most_pending))
            pending_saves_.erase(pending_saves_.begin());
        pending_saves_.push_back({result.canonical, KeepableStamp(puzzle_.solved_stamp)});
        emit message(MessageKind::GeneralError,
                     tr("The solution could not be saved in\n%1\n%2").arg(solutions_file_, result.message) + u'\n'
                         + tr("It is kept, and will be saved as soon as it can be."));
        break;
    }
    if (solve && solve->moves > 0)
        emit solveTimed(*solve);
}

LocalDateTime PlaySession::Now()
{
    const QDateTime now = clock();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute()};
}
