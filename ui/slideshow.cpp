// The slideshow of the player's saved solutions: a title, then one solution a second, steered by the keys.
#include "puzzle_game_main_unit.h"

#include "store/players.h"
#include "store/slideshow.h"
#include "store/solutions.h"

#include <QFileInfo>

using namespace tessaloop;

namespace {
const QColor slideshow_ground(133, 106, 86);
}

void TPuzzleGameForm::ShowSavedSolutionsButtonClick()
{
    if (SlideshowTitlePauseTimer->isActive())
        return;  // the title is still showing
    const int entry = PlayerSelectComboBox->currentIndex();
    board().current_piece = 0;
    OutputLabel->SetGround(slideshow_ground);
    DateLabel->SetGround(slideshow_ground);
    if (!slideshow_running) {
        const QString title = SlideshowTitle(entry, players_lines);
        if (title.isEmpty())
            return;
        OutputLabel->setText(title);
        DebugLabel->clear();
        ErrorCircleImage->hide();
        board().current_piece = 0;
        ReturnAllPiecesHome();
        BringToFront(OutputImage);
        BringToFront(OutputLabel);
        DateLabel->clear();
        ShowSlideshowScreen(entry, false);
        SlideshowTitlePauseTimer->start();  // the rest follows when the title has been seen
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
    slideshow_index = -1;
    slideshow_running = !slideshow_running;
    if (!slideshow_running) {
        ShowSolutionsTimer->stop();
        PlayerSelectComboBox->show();
        FlipButton->show();
        NewGameButton->show();
        ShowSavedSolutionsButton->setText(QStringLiteral("Show saved solutions"));
        OutputImage->hide();
        OutputLabel->hide();
        DateLabel->hide();
        return;
    }
    ApplySolutionsFileRule(storage, players_lines, entry);
    if (!QFileInfo::exists(storage.solutions_file_path))
        ShowCenteredMessage(QStringLiteral("Error: file not found:\n") + storage.solutions_file_path,
                            MessageKind::CenteredError);
    ShowSolutionsTimer->start();
    ShowSlideshowScreen(entry, true);
}

// The controls of the slideshow, for its title (no date yet) and while it runs.
void TPuzzleGameForm::ShowSlideshowScreen(int entry, bool with_date)
{
    PlayerSelectComboBox->hide();
    FlipButton->hide();
    NewGameButton->hide();
    ShowSavedSolutionsButton->setText(QStringLiteral("Stop slideshow"));
    if (IsBuiltInPlayer(entry, players_lines))
        OutputImage->show();
    OutputLabel->show();
    DateLabel->setVisible(with_date);
}

void TPuzzleGameForm::ShowSolutionsTimerTimer()
{
    StepSlideshow(+1);
}

void TPuzzleGameForm::StepSlideshow(int direction)
{
    const QString path = storage.solutions_file_path;
    if (!QFileInfo::exists(path)) {
        ShowSavedSolutionsButtonClick();
        show_message(MessageKind::Plain, QStringLiteral("Error: puzzle saved solutions file not found.\n") + path);
        return;
    }
    QString error;
    if (!solutions_lines.Refresh(path, &error)) {
        ShowSavedSolutionsButtonClick();
        show_message(MessageKind::GeneralError, QStringLiteral("The saved solutions could not be read:\n%1\n%2").arg(path, error));
        return;
    }
    const LineIndex &lines = solutions_lines.lines();
    const int count = int(lines.size());
    if (count == 0) {
        ShowSavedSolutionsButtonClick();
        return;
    }
    slideshow_index = NextSlideshowIndex(slideshow_index, direction, count);
    LayOutSavedSolution(lines.Line(slideshow_index));
    OutputLabel->setText(SlideshowCounter(slideshow_index, count));
    DateLabel->setText(QString::fromStdString(puzzle.solved_stamp));
    RedrawAllPieces();
}

void TPuzzleGameForm::LayOutSavedSolution(const QString &line)
{
    const SavedLine saved = ReadSavedLine(line);
    LayOutSavedBoard(board(), saved.solution);
    for (int p = 1; p <= piece_count; ++p) {
        const int s = board().piece_slot_address[p];
        const Point place = s ? Point{slot_left(s), slot_top(s)} : home_place(p);
        Piece(p)->move(place.x, place.y);
    }
    puzzle.solved_stamp = saved.has_stamp ? saved.stamp.toStdString() : unknown_date.toStdString();
    ErrorCircleImage->hide();
    for (int p = 1; p <= piece_count; ++p)
        PutPieceIntoSlot(p, board().piece_slot_address[p]);
}
