// The Flip button and the keyboard: D shows or hides the diagnostics; six keys steer the running slideshow.
#include "puzzle_game_main_unit.h"

#include <QApplication>
#include <QKeyEvent>

using namespace tessaloop;

void TPuzzleGameForm::FlipButtonClick()
{
    const int piece = board().current_piece;
    if (slideshow_running || piece == 0)
        return;
    ErrorCircleImage->hide();
    board().piece_is_flipped[piece] = !board().piece_is_flipped[piece];
    PutPieceIntoSlot(piece, board().current_slot);
    RedrawCurrentPiece();
}

void TPuzzleGameForm::FormKeyDown(int key)
{
    if (key == Qt::Key_D)
        DebugLabel->setVisible(!DebugLabel->isVisible());
    if (!slideshow_running)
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
// it away from that control. A key press goes first to the focused control, or to the window when none has
// the focus; later deliveries of the same press to the parents are not looked at again.
bool TPuzzleGameForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        QWidget *focus = QApplication::focusWidget();
        QWidget *first = focus && focus->window() == this ? focus : this;
        if (watched == first)
            FormKeyDown(static_cast<QKeyEvent *>(event)->key());
    }
    return false;
}
