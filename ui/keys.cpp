// SPDX-License-Identifier: GPL-3.0-or-later
// The Flip button and the keyboard: D shows or hides the diagnostics; six keys steer the running slideshow; the
// rest of the keys play (ui/keyboard_play.cpp), ask for a hint or for help.
#include "puzzle_game_main_unit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

using namespace tessaloop;

// Flip mirrors the current piece: in the pointer's hand, where it stays, or where it lies, seated again there.
void TPuzzleGameForm::FlipButtonClick()
{
    if (slideshow_running_ || puzzle_.board.current_piece == 0)
        return;
    if (IsPiece(drag_.held_piece)) {
        FlipInHand();
        return;
    }
    FinishMotion();  // a piece still gliding or turning is seated first; a solve there leaves no piece to flip
    const int piece = puzzle_.board.current_piece;
    if (piece == 0)
        return;
    ErrorCircleImage->hide();
    BeginGesture();
    ApplyMove(puzzle_, *this, Flip{piece});  // mirrored, and seated again where it lies in a slot
    Piece(piece)->Redraw();  // the piece flipped, even when its seating solved the board and left no current piece
    CommitGesture();
}

void TPuzzleGameForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_D) {
        DebugLabel->setVisible(!DebugLabel->isVisible());
        FitDebugLabel();  // its caption is read in full
    }
    // Keys of the game's own beyond those: never while the name box has the focus, and never with Ctrl or Alt.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && !NameBoxHasFocus()) {
        if (key == Qt::Key_F1)
            HelpButtonClick();
        else if (key == Qt::Key_H)
            HintButtonClick();
        else
            PlayKey(key);
    }
    if (!slideshow_running_)
        return;
    switch (key) {
    case Qt::Key_Escape:
        ShowSolutionsTimer->stop();
        break;
    case Qt::Key_Space:
        if (ShowSolutionsTimer->isActive())
            ShowSolutionsTimer->stop();
        else
            ShowSolutionsTimer->start();
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        StepSlideshow(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        StepSlideshow(+1);
        break;
    default:
        break;
    }
}

// Key preview: the window sees every key press in it before the control with the focus does, and never takes
// it away from that control. A press from the window system reaches the window itself first, wherever the focus
// is (even on a box that has since been hidden); a press sent straight to a control is seen at the first
// control of this window that gets it. The deliveries that follow, to the focused control and to its parents,
// are the same press and are not looked at again.
bool TPuzzleGameForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove))
        TakePointerOnPieceBodies();
    if (event->type() == QEvent::KeyRelease) {
        previewed_key_ = nullptr;
    } else if (event->type() == QEvent::KeyPress && event != previewed_key_) {
        const bool ours = watched == windowHandle()
                          || (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this);
        if (ours) {
            previewed_key_ = event;
            FormKeyDown(static_cast<QKeyEvent *>(event)->key(), static_cast<QKeyEvent *>(event)->modifiers());
        }
    }
    return false;
}
