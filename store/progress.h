// SPDX-License-Identifier: GPL-3.0-or-later
// A player's progress: which of the puzzle's solutions and solved boards their saved-solutions file holds, and
// what a new save adds to it.
#pragma once

#include "line_list.h"
#include "model/solved_boards.h"

#include <QString>

#include <optional>
#include <set>

namespace tessaloop {

struct Progress {
    std::set<BoardKey> boards;     // the distinct solved boards saved
    std::set<BoardKey> solutions;  // the same, a board and its mirror images and half turn counting once
};

// The key of a saved board when it is a whole solved board; nothing otherwise.
std::optional<BoardKey> SolvedKey(const Solution &board, const SolvedBoards &solved);

// Reads every line of a saved-solutions file; a line that does not hold a whole solved board is passed over.
Progress CountProgress(const LineIndex &lines, const SolvedBoards &solved);

// What a newly saved solution adds to the player's progress.
enum class News { NewSolution, MirrorImage, HalfTurn, BoardHeld, NotSolved };
News AddToProgress(Progress &progress, const Solution &saved, const SolvedBoards &solved);

// "Found 12 of 1797 solutions (19 of 7188 boards)"
QString ProgressText(const Progress &progress, const SolvedBoards &solved);
// "a new solution", "a new board, the mirror image of one you had" ...; empty for nothing new to say.
QString NewsText(News news);
// "1,204 boards still possible", "1 board still possible" or "No solution contains this board"
QString StillPossibleText(std::size_t boards);

} // namespace tessaloop
