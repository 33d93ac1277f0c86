// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the players list as read from a hand-edited file: the selector's entries follow the lines, the
// selection is a player, and every file the game would use stays directly inside the data folder.
#include "store/players.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir root;
    static const QString home = root.filePath("home");
    tessaloop::LineList players;
    tessaloop::Storage storage = tessaloop::StartStorage(root.filePath("app/bin/tessaloop"), home, players);
    QString error;
    if (!tessaloop::WriteWholeFile(storage.players_file_path,
                                   QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &error))
        std::abort();
    const tessaloop::PlayerSelector selector = tessaloop::FillPlayerSelector(storage, players);
    if (selector.selected < 2 || selector.selected >= selector.entries.size())
        std::abort();
    if (!players.lines.isEmpty() && selector.entries.size() != players.lines.size() + 2)
        std::abort();
    if (!storage.solutions_file_path.startsWith(storage.data_dir)
        || storage.solutions_file_path.mid(storage.data_dir.size()).contains(u'/'))
        std::abort();
    for (qsizetype k = 1; k < players.lines.size(); ++k)
        if (tessaloop::SolutionsFileNameFor(players.lines[k]).contains(u'/'))
            std::abort();
    return 0;
}
