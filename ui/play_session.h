// SPDX-License-Identifier: GPL-3.0-or-later
// PlaySession: the board in play and its history. It is the only writer of the board: moves are applied, pieces
// seated when they come to rest, gestures recorded as steps of the history, whole boards put back (undo, redo, the
// slideshow), and solved boards saved for the player. What the model reports meanwhile, it says by its signals.
#pragma once

#include "messages.h"
#include "model/moves.h"
#include "model/play_clock.h"
#include "store/board_file.h"
#include "store/journal.h"
#include "store/saved_records.h"
#include "store/slideshow.h"
#include "store/solutions.h"

#include <QDateTime>
#include <QObject>
#include <QUndoStack>

#include <functional>
#include <map>
#include <optional>
#include <string>

class PlaySession : public QObject, private tessaloop::Indicators {
    Q_OBJECT

public:
    // The board as the player saw it: its state, and the stamp shown with its congratulation ("" when unsolved).
    struct ShownBoard {
        tessaloop::BoardState board;
        std::string stamp;
    };

    explicit PlaySession(QObject *parent = nullptr);
    ~PlaySession() override;

    const tessaloop::Puzzle &puzzle() const { return puzzle_; }
    const tessaloop::BoardState &board() const { return puzzle_.board; }
    int turn_angle() const { return turn_angle_; }  // the angle the current piece is shown at
    QUndoStack *history() { return &history_; }

    // Where solves are saved, and whether they are: never while the slideshow shows the player's own.
    void SetSolutionsFile(const QString &path) { solutions_file_ = path; }
    void SetSaving(bool saving) { saving_ = saving; }
    std::function<QDateTime()> clock;  // stamps solves
    std::function<qint64()> steady_clock;  // milliseconds, never set back: times the play toward a solve

    // ---- Moves and time toward a solve ----
    // From a board's first move to its solve, every step of the history counts as a move (an undo and a redo too),
    // and the time counts while the window is active. The count begins with a move from a board with no piece in a
    // slot. At the solve they are said (solveTimed; a solve not counted from an empty board says nothing) and the
    // count waits for the next move from an empty board; New game, a fresh history, a board laid out and a board
    // brought back begin them anew. A step the hint played is counted as a hint too, and stays counted when it is
    // taken back: its answer was seen.
    void SetWindowActive(bool active);
    void MarkHint();  // the gesture in progress is the hint's step
    int moves() const { return moves_; }
    qint64 played_ms() const;
    // The counts as they stand, and counts put back (running again when there are moves), as undo of a board laid
    // out puts back those before it.
    struct Counts {
        int moves = 0;
        qint64 played_ms = 0;
        int hints = 0;
    };
    Counts counts() const { return {moves_, played_ms(), hints_}; }
    void ResumeCounts(const Counts &counts);

    // ---- The current piece ----
    // The piece pressed or chosen becomes current: on top of the pile, with the centre mark, shown at its angle.
    void MakeCurrent(int piece);
    void ClearCurrentPiece();
    void ShowAngle(int angle);  // the current piece shown turned so, while it turns
    void HideCollisionMarker();

    // ---- Moves ----
    // Applies a move's change of the board; the views follow, but for the moved piece's place, which its motion
    // takes it to. Seating it when it comes to rest is SeatCurrentPiece, at the end of that motion.
    tessaloop::MoveOutcome Apply(const tessaloop::Move &move);
    void SeatCurrentPiece();
    void ForgetStamp();  // a glide or turn starts or ends: a solve after it makes a new stamp
    void PutPieceIntoSlot(int piece, int slot);
    // The piece in the pointer's hand mirrored or turned there, to be seated where it comes to rest.
    void MirrorInHand(int piece);
    void TurnInHand(int piece, int angle);

    // ---- Gestures and the history ----
    // A gesture begins with the board as it is, and becomes one step of the history when its piece has come to
    // rest, if it changed the board. Called off, it puts back the board it began with and records nothing.
    void BeginGesture();
    void CommitGesture();
    void CallOffGesture();
    bool gesture_open() const { return gesture_start_.has_value(); }
    const ShownBoard *gesture_start() const { return gesture_start_ ? &*gesture_start_ : nullptr; }
    void Undo();
    void Redo();
    void StartFreshHistory();  // the board in play is where the history starts
    // The board in play and its history as plain boards, to be kept; and a kept one put back, the history with
    // it, the board judged as undo judges it (a solved board shows its stamp and is not saved again).
    tessaloop::KeptPlay Kept() const;
    void Restore(const tessaloop::KeptPlay &kept);

    // ---- Solves not yet saved ----
    // A solve that could not be saved (a full disk, a read-only folder) is kept with its stamp, with the board
    // (Kept) when it can be, and saved once, as soon as a save succeeds: before the next solve's save, and whenever
    // the keeper writes the board. `path` is the saved-solutions file of the player whose solves they are.
    void SavePending(const QString &path);
    bool saves_pending() const { return !pending_saves_.empty(); }
    bool restoring() const { return restoring_; }

    // ---- Whole boards ----
    // Puts the board in play back to `shown` and lays every view out from it, judging the board as seating would,
    // without saving anything: what undo and redo do. A solved board shows its stamp, or a new one when it has none.
    void ShowBoard(const ShownBoard &shown);
    void Flip(int piece);  // mirrored where it lies, and seated again there; one step
    void NewGame();        // every piece home; one step
    void MovePieceHome(int piece);
    void ReturnAllPiecesHome();
    // A saved board laid out at once, as the slideshow shows it: seated piece by piece and judged, never saved.
    void LayOutSavedSolution(const tessaloop::SavedLine &saved);
    // The same as one step of the history, a board of the player's collection: a fresh board, whose moves toward
    // the next solve count from the next; undone, the counts of the board before it come back.
    void LayOutFound(const tessaloop::SavedLine &saved);

    // ---- The slideshow ----
    // The slideshow borrows the board: the board in play is put aside as it lies, with its counts, which stop. Given
    // back, the last board the slideshow laid out stays, as one step of the history from the board put aside (a
    // laid-out board, as LayOutFound's); where it laid out none, or only the board in play, the board put aside
    // comes back as it was, with its counts and no step.
    void LendBoard();
    void TakeBoardBack();

signals:
    // What the model shows, hides, labels, moves and raises, in the order it does so.
    void viewShown(tessaloop::View view, bool shown);
    void viewText(tessaloop::View view, const QString &text);
    void viewMoved(tessaloop::View view, int left, int top);
    void viewRaised(tessaloop::View view);
    void motionStopped(tessaloop::AnimationTimer timer);  // a solve stops the glide and the turn
    void message(MessageKind kind, const QString &text);

    void boardShown(int moving_piece);  // every view to lay out from the board, but for the moving piece's place
    void pieceLookChanged(int piece);   // the piece's picture no longer shows it
    void restChanged();                 // a gesture began or ended, or a board was put back
    void solveRecognised();             // a solved board was handed over for saving
    void solutionSaved(const tessaloop::Solution &canonical);
    void newsExpired();                 // the board changed but by a new save, or a solve saved nothing new
    void solveTimed(const tessaloop::SolveRecord &record);  // a solve's stamp, moves and time, after its step

private:
    // Indicators: how the model reports.
    void SetVisible(tessaloop::View view, bool visible) override;
    void SetText(tessaloop::View view, const std::string &text) override;
    void MoveTo(tessaloop::View view, int left, int top) override;
    void BringToFront(tessaloop::View view) override;
    void StopTimer(tessaloop::AnimationTimer timer) override;
    void ShowErrorMessage(const std::string &text) override;
    void SaveSolution() override;
    tessaloop::LocalDateTime Now() override;

    tessaloop::Puzzle puzzle_;
    int turn_angle_ = 0;
    std::optional<ShownBoard> gesture_start_;  // the board when the gesture in progress began
    bool saved_in_gesture_ = false;            // the gesture in progress solved the board and saved it
    QString solutions_file_;
    tessaloop::SavedRecords saved_records_;  // what the saves learnt of the file, so the next reads only what changed
    std::vector<tessaloop::PendingSave> pending_saves_;  // the player's solves not saved yet, oldest first
    bool saving_ = true;
    // While set, the views' visibility is noted here instead of said, and said once when it is let go.
    std::optional<std::map<tessaloop::View, bool>> held_visibility_;
    bool restoring_ = false;  // the history is being rebuilt: its steps put back no board

    void CountMove(const tessaloop::BoardState &before, qint64 began, bool hint = false);
    void StopCounting();
    tessaloop::SolveRecord TakeSolve();  // the solve's record, and the counts begun anew
    int moves_ = 0;                  // toward the next solve
    int hints_ = 0;                  // of those moves, the hint's steps
    bool hint_in_gesture_ = false;   // the gesture in progress is the hint's step
    tessaloop::PlayClock play_clock_;
    qint64 gesture_began_ = 0;       // when the gesture in progress began, by the steady clock
    bool solve_to_time_ = false;     // the gesture in progress solved the board: timed once it is a step
    bool board_made_fresh_ = false;  // the gesture in progress is New game: its step begins the counts anew
    std::optional<Counts> counts_before_lay_out_;  // the gesture in progress lays a board out: the counts it replaced
    // The board in play while the slideshow borrows it, its counts, and whether the slideshow has laid one out.
    struct Lent {
        ShownBoard shown;
        Counts counts;
        bool laid_out = false;
    };
    std::optional<Lent> lent_;
    QUndoStack history_;
};
