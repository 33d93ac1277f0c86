// Choosing, adding and deleting players with the selector, the name box and the add/delete button.
#include "puzzle_game_main_unit.h"

#include "store/players.h"

#include <QFileInfo>

using namespace tessaloop;

void TPuzzleGameForm::ShowGameButtons(bool shown)
{
    FlipButton->setVisible(shown);
    NewGameButton->setVisible(shown);
    ShowSavedSolutionsButton->setVisible(shown);
}

void TPuzzleGameForm::PlayerSelectComboBoxChange()
{
    const int entry = PlayerSelectComboBox->currentIndex();
    if (entry == 0 || entry == 1) {
        ShowGameButtons(false);
        PlayerNameEdit->clear();
        PlayerNameEdit->show();
        AddDeletePlayerButton->setText(entry == 0 ? QStringLiteral("Add player") : QStringLiteral("Delete player"));
        AddDeletePlayerButton->show();
        return;
    }
    ShowGameButtons(true);
    PlayerNameEdit->hide();
    AddDeletePlayerButton->hide();
    QString error;
    if (!RememberSelection(storage, players_lines, entry, &error))
        show_message(MessageKind::GeneralError, error + QStringLiteral("\nThe choice of player will not be remembered."));
    ApplySolutionsFileRule(storage, players_lines, entry);
    if (!QFileInfo::exists(storage.solutions_file_path))
        ShowCenteredMessage(QStringLiteral("Error: file not found:\n") + storage.solutions_file_path,
                            MessageKind::CenteredError);
}

void TPuzzleGameForm::AddDeletePlayerButtonClick()
{
    const int entry = PlayerSelectComboBox->currentIndex();
    const QString name = PlayerNameEdit->text();
    if (entry == 0) {
        const PlayerEdit edit = AddPlayer(storage, players_lines, name);
        switch (edit.outcome) {
        case PlayerEdit::Outcome::Ignored:
            return;
        case PlayerEdit::Outcome::Refused:
            ShowCenteredMessage(edit.message, MessageKind::CenteredInformation);
            return;
        case PlayerEdit::Outcome::Failed:
            show_message(MessageKind::GeneralError, edit.message);
            return;
        case PlayerEdit::Outcome::Done:
            break;
        }
        const QSignalBlocker quiet(PlayerSelectComboBox);
        PlayerSelectComboBox->addItem(name);
        PlayerSelectComboBox->setCurrentIndex(PlayerSelectComboBox->count() - 1);
    } else if (entry == 1) {
        const PlayerEdit edit = DeletePlayer(storage, players_lines, name);
        switch (edit.outcome) {
        case PlayerEdit::Outcome::Ignored:
            return;
        case PlayerEdit::Outcome::Refused:
            ShowCenteredMessage(edit.message, MessageKind::CenteredInformation);
            return;
        case PlayerEdit::Outcome::Failed:
            show_message(MessageKind::GeneralError, edit.message);
            return;
        case PlayerEdit::Outcome::Done:
            break;
        }
        FillPlayerSelector();
        AddDeletePlayerButton->hide();
        PlayerNameEdit->hide();
        ShowGameButtons(true);
        ShowCenteredMessage(edit.message, MessageKind::CenteredInformation);
        return;
    } else {
        return;
    }
    AddDeletePlayerButton->hide();
    PlayerNameEdit->hide();
    ShowGameButtons(true);
}
