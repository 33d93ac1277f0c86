// The players list: filling the selector and the solutions-file rule.
#include "players.h"

#include <QFileInfo>

namespace tessaloop {

void ApplySolutionsFileRule(Storage &storage, const LineList &players_lines, int entry)
{
    const int line = entry - first_player_entry;
    storage.solutions_file_name = line >= 1 && line < players_lines.lines.size()
                                      ? SolutionsFileNameFor(players_lines.lines[line])
                                      : default_player_file_name;
    storage.solutions_file_path = storage.data_dir + storage.solutions_file_name;
}

PlayerSelector FillPlayerSelector(Storage &storage, LineList &players_lines)
{
    PlayerSelector selector;
    QString error;
    if (storage.players_file_path.isEmpty() || !players_lines.Load(storage.players_file_path, &error)
        || players_lines.lines.isEmpty())
        return selector;

    for (qsizetype k = 1; k < players_lines.lines.size(); ++k) {
        const QString &name = players_lines.lines[k];
        selector.entries << name;
        const QString file_name = SolutionsFileNameFor(name);
        CopyIfNewer(storage.resources_dir + file_name, storage.data_dir + file_name);
    }
    bool number = false;
    const int selection = players_lines.lines[0].trimmed().toInt(&number);
    const int entry = (number ? selection : 0) + first_player_entry;
    selector.selected = entry < selector.entries.size() && entry >= first_player_entry ? entry : first_player_entry;
    ApplySolutionsFileRule(storage, players_lines, selector.selected);
    selector.solutions_file_missing = !QFileInfo::exists(storage.solutions_file_path);
    return selector;
}

} // namespace tessaloop
