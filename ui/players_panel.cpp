// SPDX-License-Identifier: GPL-3.0-or-later
// PlayersPanel: the storage start-up, and choosing, adding and deleting players, each with what it has to say.
#include "players_panel.h"

#include "store/files.h"

using namespace tessaloop;

PlayersPanel::PlayersPanel(QObject *parent) : QObject(parent) {}

void PlayersPanel::Start(const QString &executable_path, const QString &home)
{
    // StartStorage hands back the storage and fills players_lines_ in place; a non-empty problem
    // is emitted as a centred error.
    storage_ = StartStorage(executable_path, home, players_lines_);
    if (!storage_.problem.isEmpty())
        emit centredMessage(storage_.problem, MessageKind::CenteredError);
}

PlayerSelector PlayersPanel::Fill()
{
    const PlayerSelector selector = FillPlayerSelector(storage_, players_lines_);
    if (selector.solutions_file_missing)
        SayWhenFileIsMissing();
    // Emitted on every fill, even when the file is missing, so listeners always take up the path
    // now in storage_.
    emit playerChanged(storage_.solutions_file_path);
    return selector;
}

void PlayersPanel::Choose(int entry)
{
    QString error;
    // A failure to remember is only reported: the file rule is still applied and playerChanged
    // still emitted.
    if (!RememberSelection(storage_, players_lines_, entry, &error))
        emit message(MessageKind::GeneralError, tr("%1\nThe choice of player will not be remembered.").arg(error));
    ApplySolutionsFileRule(storage_, players_lines_, entry);
    emit playerChanged(storage_.solutions_file_path);
    SayWhenFileIsMissing();
}

// Unlike Choose, nothing is remembered in the list and no playerChanged is emitted.
void PlayersPanel::UseFileOf(int entry)
{
    ApplySolutionsFileRule(storage_, players_lines_, entry);
    SayWhenFileIsMissing();
}

void PlayersPanel::SayWhenFileIsMissing()
{
    // Checks the path left by the last ApplySolutionsFileRule or StartStorage.
    if (!FileExists(storage_.solutions_file_path))
        emit centredMessage(tr("Error: file not found:\n%1").arg(storage_.solutions_file_path),
                            MessageKind::CenteredError);
}

bool PlayersPanel::Add(const QString &name)
{
    if (!Report(AddPlayer(storage_, players_lines_, name)))
        return false;
    // Only Add announces the change; Delete leaves the follow-up to its caller.
    emit playerChanged(storage_.solutions_file_path);  // the new player, chosen
    return true;
}

bool PlayersPanel::Delete(const QString &name, QString *done_message)
{
    const PlayerEdit edit = DeletePlayer(storage_, players_lines_, name);
    if (!Report(edit))
        return false;
    *done_message = edit.message;
    return true;
}

// Says what an add or a delete that did not go through has to say; true when it went through.
bool PlayersPanel::Report(const PlayerEdit &edit)
{
    // Ignored stays silent; Refused is a centred note; Failed is a general error.
    switch (edit.outcome) {
    case PlayerEdit::Outcome::Ignored:
        return false;
    case PlayerEdit::Outcome::Refused:
        emit centredMessage(edit.message, MessageKind::CenteredInformation);
        return false;
    case PlayerEdit::Outcome::Failed:
        emit message(MessageKind::GeneralError, edit.message);
        return false;
    case PlayerEdit::Outcome::Done:
        break;
    }
    return true;
}
