// SPDX-License-Identifier: GPL-3.0-or-later
// SlideshowScreen: the title, starting and ending, stepping through the file, and the keys.
#include "slideshow_screen.h"

#include "store/files.h"
#include "store/solutions.h"

using namespace tessaloop;

namespace {
const QColor slideshow_ground(133, 106, 86);
constexpr int read_ahead_ms = 100;  // after a step: its frame is on the screen long before
}

SlideshowScreen::SlideshowScreen(PlaySession &session, PlayersPanel &players, MessageQueue &messages,
                                 Controls controls, QTimer *step_timer, QTimer *title_timer, QObject *parent)
    : QObject(parent), session_(session), players_(players), messages_(messages), controls_(controls),
      step_timer_(step_timer), title_timer_(title_timer)
{
    ahead_timer_.setSingleShot(true);
    ahead_timer_.setInterval(read_ahead_ms);
    connect(&ahead_timer_, &QTimer::timeout, this, &SlideshowScreen::ReadAhead);
}

void SlideshowScreen::ButtonClick()
{
    if (title_showing())
        return;  // the title is still showing
    const int entry = chosen_entry();
    const QString title = running_ ? QString() : SlideshowTitle(entry, players_.players_lines());
    if (!title.isEmpty())
        session_.LendBoard();  // the board in play as it lies, given back when the slideshow ends
    session_.ClearCurrentPiece();
    controls_.output->SetGround(slideshow_ground);
    controls_.date->SetGround(slideshow_ground);
    if (!running_) {
        if (title.isEmpty())
            return;
        controls_.output->setText(title);
        controls_.debug->clear();
        controls_.marker->hide();
        session_.ReturnAllPiecesHome();
        bring_to_front(controls_.image);
        bring_to_front(controls_.output);
        controls_.date->clear();
        ShowScreen(entry, false);
        title_timer_->start();  // the rest follows when the title has been seen
        emit modeChanged();
        return;
    }
    Switch();
}

void SlideshowScreen::TitleShown()
{
    title_timer_->stop();
    Switch();
}

// Turns the slideshow on after its title, or off.
void SlideshowScreen::Switch()
{
    const int entry = chosen_entry();
    index_ = -1;
    running_ = !running_;
    session_.SetSaving(!running_);
    if (!running_) {
        step_timer_->stop();
        ahead_timer_.stop();
        controls_.output->ForgetAhead();
        controls_.date->ForgetAhead();
        emit gameControlsShown(true);
        controls_.button->setText(tr("Show saved solutions"));
        controls_.image->hide();
        controls_.output->hide();
        controls_.date->hide();
        session_.TakeBoardBack();  // its last board stays, as a step from the board in play before it
        emit modeChanged();
        return;
    }
    players_.UseFileOf(entry);
    step_timer_->start();
    ShowScreen(entry, true);
    emit modeChanged();
}

// The controls of the slideshow, for its title (no date yet) and while it runs.
void SlideshowScreen::ShowScreen(int entry, bool with_date)
{
    emit gameControlsShown(false);
    controls_.button->setText(tr("Stop slideshow"));
    if (IsBuiltInPlayer(entry, players_.players_lines()))
        show_picture();
    controls_.output->show();
    controls_.date->setVisible(with_date);
}

void SlideshowScreen::Step(int direction)
{
    const QString path = players_.solutions_file_path();
    if (!FileExists(path)) {
        ButtonClick();
        messages_.show(MessageKind::Plain, tr("Error: puzzle saved solutions file not found.\n%1").arg(path));
        return;
    }
    QString error;
    if (!file_.Refresh(path, &error)) {
        ButtonClick();
        messages_.show(MessageKind::GeneralError,
                       tr("The saved solutions could not be read:\n%1\n%2").arg(path, error));
        return;
    }
    const LineIndex &lines = file_.lines();
    const int count = int(lines.size());
    if (count == 0) {
        ButtonClick();
        return;
    }
    index_ = NextSlideshowIndex(index_, direction, count);
    LayOutSavedSolution(lines.Line(index_));
    controls_.output->setText(SlideshowCounter(index_, count));
    controls_.date->setText(StampText(session_.puzzle().solved_stamp));
    ahead_timer_.start();
}

// The next step's board, counter and date are drawn ahead: the step then only shows them, unless the file has
// changed meanwhile or the player steps back.
void SlideshowScreen::ReadAhead()
{
    const LineIndex &lines = file_.lines();
    if (!running_ || lines.size() == 0)
        return;
    const int count = int(lines.size());
    const int next = NextSlideshowIndex(index_, +1, count);
    const SavedLine saved = ReadSavedLine(lines.Line(next));
    emit upcoming(saved.solution);
    controls_.output->DrawAhead(SlideshowCounter(next, count));
    controls_.date->DrawAhead(StampText((saved.has_stamp ? saved.stamp : unknown_date).toStdString()));
}

void SlideshowScreen::LayOutSavedSolution(const QString &line)
{
    session_.LayOutSavedSolution(ReadSavedLine(line));
}

bool SlideshowScreen::Key(int key)
{
    if (!running_)
        return false;
    switch (key) {
    case Qt::Key_Escape:
        step_timer_->stop();
        return true;
    case Qt::Key_Space:
        if (step_timer_->isActive())
            step_timer_->stop();
        else
            step_timer_->start();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        Step(-1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        Step(+1);
        return true;
    default:
        return false;
    }
}
