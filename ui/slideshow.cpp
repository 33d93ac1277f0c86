// SPDX-License-Identifier: GPL-3.0-or-later
// The slideshow of the player's saved solutions: a title, then one solution a second, steered by the keys.
#include "puzzle_game_main_unit.h"

#include "store/players.h"
#include "store/slideshow.h"
#include "store/solutions.h"

using namespace tessaloop;

namespace {
const QColor slideshow_ground(133, 106, 86);
}

void TPuzzleGameForm::ShowSavedSolutionsButtonClick()
{
    if (SlideshowTitlePauseTimer->isActive())
        return;  // the title is still showing
    BringToRest();
    const int entry = PlayerSelectComboBox->currentIndex();
    puzzle_.board.current_piece = 0;
    OutputLabel->SetGround(slideshow_ground);
    DateLabel->SetGround(slideshow_ground);
    if (!slideshow_running_) {
        const QString title = SlideshowTitle(entry, players_lines_);
        if (title.isEmpty())
            return;
        OutputLabel->setText(title);
        DebugLabel->clear();
        ErrorCircleImage->hide();
        puzzle_.board.current_piece = 0;
        ReturnAllPiecesHome();
        BringToFront(OutputImage);
        BringToFront(OutputLabel);
        DateLabel->clear();
        ShowSlideshowScreen(entry, false);
        SlideshowTitlePauseTimer->start();  // the rest follows when the title has been seen
        PossibleLabel->clear();  // the slideshow's boards are the player's own, not a board in play
        UpdateGameButtons();
        return;
    }
    SwitchSlideshow();
}

void TPuzzleGameForm::SlideshowTitlePauseTimerTimer()
{
    SlideshowTitlePauseTimer->stop();
    SwitchSlideshow();
}

// Turns the slideshow on after its title, or off.
void TPuzzleGameForm::SwitchSlideshow()
{
    const int entry = PlayerSelectComboBox->currentIndex();
    slideshow_index_ = -1;
    slideshow_running_ = !slideshow_running_;
    if (!slideshow_running_) {
        ShowSolutionsTimer->stop();
        PlayerSelectComboBox->show();
        FlipButton->show();
        NewGameButton->show();
        ShowSavedSolutionsButton->setText(QStringLiteral("Show saved solutions"));
        OutputImage->hide();
        OutputLabel->hide();
        DateLabel->hide();
        // The board the slideshow leaves is where a fresh history starts.
        gesture_start_.reset();
        History->clear();
        UpdateStillPossible();
        UpdateGameButtons();
        return;
    }
    ApplySolutionsFileRule(storage_, players_lines_, entry);
    if (!FileExists(storage_.solutions_file_path))
        ShowCenteredMessage(QStringLiteral("Error: file not found:\n") + storage_.solutions_file_path,
                            MessageKind::CenteredError);
    ShowSolutionsTimer->start();
    ShowSlideshowScreen(entry, true);
    UpdateGameButtons();
}

// The controls of the slideshow, for its title (no date yet) and while it runs.
void TPuzzleGameForm::ShowSlideshowScreen(int entry, bool with_date)
{
    PlayerSelectComboBox->hide();
    FlipButton->hide();
    NewGameButton->hide();
    ShowSavedSolutionsButton->setText(QStringLiteral("Stop slideshow"));
    if (IsBuiltInPlayer(entry, players_lines_))
        ShowOutputImage();
    OutputLabel->show();
    DateLabel->setVisible(with_date);
}

void TPuzzleGameForm::ShowSolutionsTimerTimer()
{
    StepSlideshow(+1);
}

void TPuzzleGameForm::StepSlideshow(int direction)
{
    const QString path = storage_.solutions_file_path;
    if (!FileExists(path)) {
        ShowSavedSolutionsButtonClick();
        show_message(MessageKind::Plain, QStringLiteral("Error: puzzle saved solutions file not found.\n") + path);
        return;
    }
    QString error;
    if (!solutions_lines_.Refresh(path, &error)) {
        ShowSavedSolutionsButtonClick();
        show_message(MessageKind::GeneralError, QStringLiteral("The saved solutions could not be read:\n%1\n%2").arg(path, error));
        return;
    }
    const LineIndex &lines = solutions_lines_.lines();
    const int count = int(lines.size());
    if (count == 0) {
        ShowSavedSolutionsButtonClick();
        return;
    }
    slideshow_index_ = NextSlideshowIndex(slideshow_index_, direction, count);
    LayOutSavedSolution(lines.Line(slideshow_index_));
    OutputLabel->setText(SlideshowCounter(slideshow_index_, count));
    DateLabel->setText(QString::fromStdString(puzzle_.solved_stamp));
    RefreshAllPieces();
}

void TPuzzleGameForm::LayOutSavedSolution(const QString &line)
{
    const SavedLine saved = ReadSavedLine(line);
    LayOutSavedBoard(puzzle_.board, saved.solution);
    LayOutPieces();
    puzzle_.solved_stamp = saved.has_stamp ? saved.stamp.toStdString() : unknown_date.toStdString();
    ErrorCircleImage->hide();
    // Seating the pieces one by one hides the results and shows them again with every piece: the views take only
    // the state the board ends in, since each time a view under the pointer is shown or hidden, the window system
    // is asked where the pointer is.
    held_visibility_.emplace();
    for (int p = 1; p <= piece_count; ++p)
        PutPieceIntoSlot(p, puzzle_.board.piece_slot_address[p]);
    const std::map<View, bool> held = *std::exchange(held_visibility_, std::nullopt);
    for (const auto &[view, visible] : held)
        ViewWidget(view)->setVisible(visible);
}
