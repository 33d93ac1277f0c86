// SPDX-License-Identifier: GPL-3.0-or-later
// A full collection of saved solutions for the benchmarks: every distinct line a player can save, one record of
// each solved board in each of its looks, as saving writes them.
#pragma once

#include "model/solver.h"
#include "store/folders.h"
#include "store/solutions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace bench {

// Every distinct canonical record a player can save, in the order of the records' text, each with one board that
// saves as it: each solved board with every piece in each turn and mirror that keeps the board's look.
inline std::map<QString, tessaloop::Solution> EverySavableRecord()
{
    using namespace tessaloop;
    std::map<QString, Solution> records;
    for (Solution board : Solver().AllSolutions()) {
        // Pieces 12 and 13 in the slots the canonical form gives them, so that it keeps every piece's place below.
        if (board.piece_slot_address[13] < board.piece_slot_address[12]) {
            std::swap(board.piece_slot_address[12], board.piece_slot_address[13]);
            std::swap(board.piece_angle[12], board.piece_angle[13]);
            std::swap(board.piece_is_flipped[12], board.piece_is_flipped[13]);
        }
        // The canonical turns and mirrors of each piece that keep its look: the form maps each piece on its own.
        std::array<std::vector<std::pair<int, bool>>, piece_count + 1> looks;
        for (int p = 1; p <= piece_count; ++p)
            for (int angle = 0; angle < 360; angle += 60)
                for (bool flipped : {false, true}) {
                    Solution alike = board;
                    alike.piece_angle[p] = angle;
                    alike.piece_is_flipped[p] = flipped;
                    if (KeyOf(alike) != KeyOf(board))
                        continue;
                    NormalizeSolution(alike);
                    const std::pair<int, bool> look{alike.piece_angle[p], alike.piece_is_flipped[p]};
                    if (std::find(looks[p].begin(), looks[p].end(), look) == looks[p].end())
                        looks[p].push_back(look);
                }
        // Every combination of them.
        std::array<std::size_t, piece_count + 1> choice{};
        for (;;) {
            Solution saved = board;
            for (int p = 1; p <= piece_count; ++p)
                std::tie(saved.piece_angle[p], saved.piece_is_flipped[p]) = looks[p][choice[p]];
            records.emplace(SolutionRecord(saved), saved);
            int p = piece_count;
            while (p >= 1 && ++choice[p] == looks[p].size())
                choice[p--] = 0;
            if (p < 1)
                break;
        }
    }
    return records;
}

// A saved line of the collection.
inline QByteArray SavedLine(const QString &record)
{
    return record.toUtf8() + ";\"2025-01-01   12:00\"\n";
}

// The default player's file of a home holding the whole collection; how many lines it has, or 0 where it cannot be
// written.
inline int WriteFullCollection(const QString &home)
{
    const QString data = tessaloop::DataDirFor(tessaloop::HomeFolderFor(home));
    QDir().mkpath(data);
    QFile file(data + tessaloop::default_player_file_name);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    int lines = 0;
    for (const auto &[record, board] : EverySavableRecord()) {
        file.write(SavedLine(record));
        ++lines;
    }
    return lines;
}

} // namespace bench
