// SPDX-License-Identifier: GPL-3.0-or-later
// Every solved board of the puzzle, known once: how many there are, which boards a partly filled board can still
// become, and the hint that takes a board one step toward the nearest of them.
#pragma once

#include "moves.h"
#include "solver.h"

#include <optional>
#include <vector>

namespace tessaloop {

// The look of the pieces seated on a board, slot by slot, as `KeyOf` gives it (0 for an empty slot); loose and
// tray pieces are not on the board.
BoardKey SeatedKey(const BoardState &board);

class SolvedBoards {
public:
    explicit SolvedBoards(std::vector<Solution> boards);
    static SolvedBoards Find();  // every solved board, as the solver finds them

    // What the list is made of, worked out from the boards: each board's key in the boards' order, the keys
    // sorted, and every solution's class key in order. Built into the game (built_solved_boards.h) whole, so that
    // the game starts with them at once.
    struct Tables {
        std::vector<Solution> boards;
        std::vector<BoardKey> keys, sorted_keys, classes;
        bool operator==(const Tables &) const = default;
    };
    explicit SolvedBoards(Tables tables);
    Tables tables() const { return {boards_, keys_, sorted_keys_, classes_}; }

    std::size_t board_count() const { return boards_.size(); }       // distinct solved boards
    std::size_t solution_count() const { return classes_.size(); }   // solved boards up to the board's symmetries

    // The number of a solved board's solution, 1 to solution_count(), the same for the board, its mirror images and
    // its half turn: the solutions are numbered in the order of their class keys. 0 for a board not solved.
    int SolutionNumber(const BoardKey &key) const;

    // The key of a whole solved board: every slot filled and every corner point fitting.
    bool Contains(const BoardKey &key) const;

    // How many solved boards keep every seated piece of `seated` as it lies (same slot, same look).
    std::size_t CountContaining(const BoardKey &seated) const;

    // One step of a hint toward the solved board nearest to `board`, the one that keeps the most of its seated
    // pieces as they lie (the first such in the solver's order): a seated piece that board does not have where it
    // lies goes home, the first in slot order; otherwise the lowest-numbered piece that board still needs goes into
    // its slot, turned and mirrored as the board has it there. None when the board is solved.
    std::optional<Move> Hint(const BoardState &board) const;

private:
    std::vector<Solution> boards_;
    std::vector<BoardKey> keys_;         // keys_[i] is the key of boards_[i]
    std::vector<BoardKey> sorted_keys_;  // for Contains
    std::vector<BoardKey> classes_;      // every solution's class key (SolutionClassOf), in order
};

} // namespace tessaloop
