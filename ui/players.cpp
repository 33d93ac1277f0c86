// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing, adding and deleting players with the selector, the name box and the add/delete button.
#include "puzzle_game_main_unit.h"

#include "store/players.h"

using namespace tessaloop;

void TPuzzleGameForm::ShowGameButtons(bool shown)
{
    FlipButton->setVisible(shown);
    NewGameButton->setVisible(shown);
    ShowSavedSolutionsButton->setVisible(shown);
}

// The name box and its button go; the keys go back to the window rather than to a box no one sees.
void TPuzzleGameForm::HideNameBox()
{
    AddDeletePlayerButton->hide();
    if (!PlayerNameEdit)
        return;
    PlayerNameEdit->hide();
    if (PlayerNameEdit->hasFocus() || focusWidget() == PlayerNameEdit)
        setFocus();
}

void TPuzzleGameForm::PlayerSelectComboBoxChange()
{
    BringToRest();  // the player modes leave no piece in hand or in motion
    const int entry = PlayerSelectComboBox->currentIndex();
    if (entry == 0 || entry == 1) {
        ShowGameButtons(false);
        MakeNameBox();
        PlayerNameEdit->clear();
        PlayerNameEdit->show();
        AddDeletePlayerButton->setText(entry == 0 ? QStringLiteral("Add player") : QStringLiteral("Delete player"));
        AddDeletePlayerButton->show();
        PlayerNameEdit->setFocus();  // ready for the name
        UpdateGameButtons();
        return;
    }
    ShowGameButtons(true);
    HideNameBox();
    UpdateGameButtons();
    QString error;
    if (!RememberSelection(storage_, players_lines_, entry, &error))
        show_message(MessageKind::GeneralError, error + QStringLiteral("\nThe choice of player will not be remembered."));
    ApplySolutionsFileRule(storage_, players_lines_, entry);
    RecountProgress();
    if (!FileExists(storage_.solutions_file_path))
        ShowCenteredMessage(QStringLiteral("Error: file not found:\n") + storage_.solutions_file_path,
                            MessageKind::CenteredError);
}

// Shows what an add or a delete that did not go through has to say; true when it went through.
bool TPuzzleGameForm::ReportPlayerEdit(const PlayerEdit &edit)
{
    switch (edit.outcome) {
    case PlayerEdit::Outcome::Ignored:
        return false;
    case PlayerEdit::Outcome::Refused:
        ShowCenteredMessage(edit.message, MessageKind::CenteredInformation);
        return false;
    case PlayerEdit::Outcome::Failed:
        show_message(MessageKind::GeneralError, edit.message);
        return false;
    case PlayerEdit::Outcome::Done:
        break;
    }
    return true;
}

void TPuzzleGameForm::AddDeletePlayerButtonClick()
{
    const int entry = PlayerSelectComboBox->currentIndex();
    const QString name = PlayerNameEdit ? PlayerNameEdit->text() : QString();
    QString done_message;
    if (entry == 0) {
        if (!ReportPlayerEdit(AddPlayer(storage_, players_lines_, name)))
            return;
        // The list as the file holds it now (another copy of the game may have added to it), the new player last.
        const QSignalBlocker quiet(PlayerSelectComboBox);
        PlayerSelectComboBox->clear();
        PlayerSelectComboBox->addItems(SelectorEntries(players_lines_));
        PlayerSelectComboBox->setCurrentIndex(PlayerSelectComboBox->count() - 1);
    } else if (entry == 1) {
        const PlayerEdit edit = DeletePlayer(storage_, players_lines_, name);
        if (!ReportPlayerEdit(edit))
            return;
        FillPlayerSelector();
        done_message = edit.message;
    } else {
        return;
    }
    HideNameBox();
    ShowGameButtons(true);
    UpdateGameButtons();
    RecountProgress();  // the player now chosen
    if (!done_message.isEmpty())
        ShowCenteredMessage(done_message, MessageKind::CenteredInformation);
}
