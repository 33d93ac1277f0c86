// SPDX-License-Identifier: GPL-3.0-or-later
// Playing moves on the window: a move's motion, its seating when it comes to rest, and the history of undo and
// redo that every gesture at rest adds to.
#include "puzzle_game_main_unit.h"

#include <QUndoCommand>

using namespace tessaloop;

namespace {

// One step of the history: the board before a gesture and after it came to rest, each with the stamp it was
// shown with.
class BoardChange : public QUndoCommand {
public:
    using Shown = TPuzzleGameForm::ShownBoard;
    BoardChange(TPuzzleGameForm *form, Shown before, Shown after)
        : form_(form), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { form_->ShowBoard(before_.board, before_.stamp); }
    void redo() override
    {
        // The first redo is the push: the gesture has already brought the board there.
        if (!std::exchange(pushed_, true))
            return;
        form_->ShowBoard(after_.board, after_.stamp);
    }

private:
    TPuzzleGameForm *form_;
    Shown before_, after_;
    bool pushed_ = false;
};

} // namespace

// ---- Gestures ----

void TPuzzleGameForm::BeginGesture()
{
    CommitGesture();
    gesture_start_ = ShownBoard{puzzle_.board, puzzle_.shown_stamp};
    saved_in_gesture_ = false;
    UpdateGameButtons();
}

void TPuzzleGameForm::CommitGesture()
{
    if (!gesture_start_)
        return;
    ShownBoard before = *std::exchange(gesture_start_, std::nullopt);
    if (!SameBoard(before.board, puzzle_.board)) {
        History->push(new BoardChange(this, std::move(before), ShownBoard{puzzle_.board, puzzle_.shown_stamp}));
        if (!saved_in_gesture_)
            ForgetProgressNews();  // it spoke of a board the player has left
    }
    UpdateStillPossible();
    UpdateGameButtons();
}

// A piece is being handled or is on its way to rest.
bool TPuzzleGameForm::APieceMoves() const
{
    return gesture_start_.has_value() || (AnimationRunning() && IsPiece(puzzle_.board.current_piece));
}

// ---- The board at rest ----

// Whatever changes the board or steps through its history waits for no motion and takes no piece out of the
// pointer's hand: the board comes to rest first, so that every step of the history runs from one board at rest
// to the next.
void TPuzzleGameForm::BringToRest()
{
    CallOffHold();
    FinishMotion();
}

// The piece in the pointer's hand goes back as it lay when it was picked up, turned and mirrored as it was, and
// the hand lets go of it: the rest of that press moves nothing. Nothing joins the history.
void TPuzzleGameForm::CallOffHold()
{
    const int held = std::exchange(drag_.held_piece, 0);
    if (!IsPiece(held))
        return;
    Piece(held)->setCursor(open_hand_);
    Piece(held)->SetHeldByPointer(false);
    const ShownBoard before = *std::exchange(gesture_start_, std::nullopt);
    ShowBoard(before.board, before.stamp);
}

// The piece in hand no longer looks as it lay: it has been carried, turned, or mirrored or turned by a key.
bool TPuzzleGameForm::HoldHasMoved() const
{
    const int held = drag_.held_piece;
    return IsPiece(held) && gesture_start_
           && (ViewPlace(held) != puzzle_.board.piece_place[held] || turn_angle_ != puzzle_.board.piece_angle[held]
               || !SameBoard(gesture_start_->board, puzzle_.board));
}

// A move played as a player plays it: its piece glides or turns to rest and is seated there, and the move joins
// the history when it is at rest.
void TPuzzleGameForm::PlayMove(const Move &move)
{
    BringToRest();
    BeginGesture();
    const BoardState &before = gesture_start_->board;
    const MoveOutcome outcome = ApplyMove(puzzle_, *this, move);
    const int piece = outcome.piece;
    LayOutPieces(piece);
    if (!piece) {
        CommitGesture();
        return;
    }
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

void TPuzzleGameForm::ShowBoard(const BoardState &state, const std::string &stamp)
{
    MoveToNearestSlotAnimationTimer->stop();
    RotateToNearest60angleAnimationTimer->stop();
    if (!SameBoard(state, puzzle_.board))
        ForgetProgressNews();
    puzzle_.board = state;
    puzzle_.solved_stamp = stamp;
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

// Undo takes back the last thing the player did: a piece in hand that has been carried, turned or mirrored goes
// back as it lay; a glide or turn still running ends and is the step taken back.
void TPuzzleGameForm::Undo()
{
    if (!HistoryAllowed())
        return;
    const bool hold_taken_back = HoldHasMoved();
    BringToRest();
    if (!hold_taken_back)
        History->undo();
    UpdateGameButtons();
}

void TPuzzleGameForm::Redo()
{
    if (!HistoryAllowed())
        return;
    BringToRest();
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
