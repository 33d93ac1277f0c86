// Playing moves on the window: a move's motion, its seating when it comes to rest, and the history of undo and
// redo that every gesture at rest adds to.
#include "puzzle_game_main_unit.h"

#include <QUndoCommand>

using namespace tessaloop;

namespace {

// One step of the history: the board before a gesture and after it came to rest.
class BoardChange : public QUndoCommand {
public:
    BoardChange(TPuzzleGameForm *form, BoardState before, BoardState after)
        : form_(form), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { form_->ShowBoard(before_); }
    void redo() override
    {
        // The first redo is the push: the gesture has already brought the board there.
        if (!std::exchange(pushed_, true))
            return;
        form_->ShowBoard(after_);
    }

private:
    TPuzzleGameForm *form_;
    BoardState before_, after_;
    bool pushed_ = false;
};

} // namespace

// ---- Gestures ----

void TPuzzleGameForm::BeginGesture()
{
    CommitGesture();
    gesture_start_ = puzzle_.board;
    UpdateGameButtons();
}

void TPuzzleGameForm::CommitGesture()
{
    if (!gesture_start_)
        return;
    BoardState before = *std::exchange(gesture_start_, std::nullopt);
    if (!SameBoard(before, puzzle_.board))
        History->push(new BoardChange(this, std::move(before), puzzle_.board));
    UpdateStillPossible();
    UpdateGameButtons();
}

// A piece is being handled or is on its way to rest.
bool TPuzzleGameForm::APieceMoves() const
{
    return gesture_start_.has_value() || (AnimationRunning() && IsPiece(puzzle_.board.current_piece));
}

// A move played as a player plays it: its piece glides or turns to rest and is seated there, and the move joins
// the history when it is at rest.
void TPuzzleGameForm::PlayMove(const Move &move)
{
    FinishMotion();
    BeginGesture();
    const BoardState &before = *gesture_start_;
    const MoveOutcome outcome = ApplyMove(puzzle_, *this, move);
    const int piece = outcome.piece;
    LayOutPieces(piece);
    if (!piece) {
        CommitGesture();
        return;
    }
    // The angle the piece is shown at as it starts to move: where the pointer left it if it was being handled.
    const int shown_angle = before.current_piece == piece ? turn_angle_ : before.piece_angle[piece];
    turn_angle_ = std::holds_alternative<Turn>(move) ? shown_angle : puzzle_.board.piece_angle[piece];
    RefreshAllPieces();  // the centre mark goes to the piece played
    const Point place = puzzle_.board.piece_place[piece];
    if (std::holds_alternative<Turn>(move))
        StartTurn(shown_angle, puzzle_.board.piece_angle[piece]);
    else if (outcome.seat_slot || QPoint(place.x, place.y) != Piece(piece)->pos())
        StartGlide(place);
    else
        CommitGesture();
}

// ---- Undo and redo ----

void TPuzzleGameForm::ShowBoard(const BoardState &state)
{
    MoveToNearestSlotAnimationTimer->stop();
    RotateToNearest60angleAnimationTimer->stop();
    puzzle_.board = state;
    const int current = puzzle_.board.current_piece;
    turn_angle_ = IsPiece(current) ? puzzle_.board.piece_angle[current] : 0;
    LayOutPieces();
    CheckBoard(puzzle_, *this);
    UpdateStillPossible();
    UpdateGameButtons();
}

// The board is the player's to play: no slideshow runs or shows its title, and no player is being added or deleted.
bool TPuzzleGameForm::BoardInPlay() const
{
    return !slideshow_running_ && !SlideshowTitlePauseTimer->isActive() && PlayerSelectComboBox->currentIndex() >= 2;
}

bool TPuzzleGameForm::HistoryAllowed() const
{
    return BoardInPlay() && !NameBoxHasFocus();
}

void TPuzzleGameForm::Undo()
{
    if (!HistoryAllowed())
        return;
    FinishMotion();  // a gesture still moving comes to rest and is the step undone
    History->undo();
    UpdateGameButtons();
}

void TPuzzleGameForm::Redo()
{
    if (!HistoryAllowed())
        return;
    FinishMotion();
    History->redo();
    UpdateGameButtons();
}

void TPuzzleGameForm::UpdateGameButtons()
{
    const bool allowed = BoardInPlay();
    UndoButton->setEnabled(allowed && History->canUndo());
    RedoButton->setEnabled(allowed && History->canRedo());
    HintButton->setEnabled(allowed && solved_boards_ && !APieceMoves() && solved_boards_->Hint(puzzle_.board));
    UpdateKeyboardMarks();  // the modes that hide them are the modes that turn these buttons off
}
