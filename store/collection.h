// SPDX-License-Identifier: GPL-3.0-or-later
// A player's collection: every solution of the puzzle by its number, and for each one found the line of the
// player's saved solutions that found it first, with the time and moves their journal has for that solve.
#pragma once

#include "journal.h"
#include "line_list.h"
#include "model/solved_boards.h"
#include "solutions.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessaloop {

struct FoundSolution {
    qsizetype line = -1;  // the first line of the file (from 0) that holds it; -1 while it is still to find
    SavedLine saved;      // that line's board and stamp
    std::optional<SolveRecord> solve;  // the time and moves of the solve with that stamp, where the journal has it
    bool found() const { return line >= 0; }
};

struct Collection {
    std::vector<FoundSolution> solutions;  // solutions[n - 1] is solution n, for every solution of the puzzle
    int found = 0;                         // as many as the progress line counts
};

// Reads every line of a saved-solutions file; a line that does not hold a whole solved board is passed over, as the
// progress count passes it over, and a solution found again on a later line keeps the line that found it first.
Collection ReadCollection(const LineIndex &lines, const SolvedBoards &solved);
Collection EmptyCollection(const SolvedBoards &solved);  // every solution still to find
void ReadCollectionLine(Collection &collection, qsizetype number, QByteArrayView line, const SolvedBoards &solved);
// The collection read from the player's file a part at a time (ReadSavedLines); false, with the reason, and every
// solution still to find, where the file cannot be read.
bool ReadCollectionFrom(const QString &path, const SolvedBoards &solved, Collection *collection, QString *error);

// Gives each found solution the solve of its stamp.
void AddSolves(Collection &collection, const std::map<std::string, SolveRecord> &solves);

// "Solution 412, found 2026-12-14   10:05" ("Solution 412, found" for a line saved without its date) / "Solution
// 413, still to find": a cell's accessible name.
QString SolutionName(int number, const FoundSolution &solution);
// What hovering a found solution says: its stamp, and the time and moves its solve took where they are known.
QString FoundText(int number, const FoundSolution &solution);

} // namespace tessaloop
