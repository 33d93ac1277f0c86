// SPDX-License-Identifier: GPL-3.0-or-later
// The solved boards as a list to look things up in: a partly filled board against all 7188 takes a few thousand
// comparisons of 13 small numbers, far less than searching anew.
#include "solved_boards.h"

#include <algorithm>
#include <set>

namespace tessaloop {

namespace {

// How many of the seated slots the solved board keeps as they are.
int Kept(const BoardKey &seated, const BoardKey &solved)
{
    int kept = 0;
    for (int s = 0; s < slot_count; ++s)
        kept += seated[s] != 0 && seated[s] == solved[s];
    return kept;
}

} // namespace

BoardKey SeatedKey(const BoardState &board)
{
    Solution seated;
    for (int p = 1; p <= piece_count; ++p) {
        const int slot = board.piece_slot_address[p];
        if (IsSlot(slot) && board.slot_content[slot] == p) {
            seated.piece_slot_address[p] = slot;
            seated.piece_angle[p] = board.piece_angle[p];
            seated.piece_is_flipped[p] = board.piece_is_flipped[p];
        }
    }
    return KeyOf(seated);
}

SolvedBoards::SolvedBoards(std::vector<Solution> boards) : boards_(std::move(boards))
{
    keys_.reserve(boards_.size());
    std::set<BoardKey> classes;
    for (const Solution &board : boards_) {
        keys_.push_back(KeyOf(board));
        classes.insert(SolutionClassOf(keys_.back()));
    }
    sorted_keys_ = keys_;
    std::sort(sorted_keys_.begin(), sorted_keys_.end());
    classes_.assign(classes.begin(), classes.end());
}

SolvedBoards::SolvedBoards(Tables tables)
    : boards_(std::move(tables.boards)), keys_(std::move(tables.keys)), sorted_keys_(std::move(tables.sorted_keys)),
      classes_(std::move(tables.classes))
{
}

int SolvedBoards::SolutionNumber(const BoardKey &key) const
{
    if (!Contains(key))
        return 0;
    const BoardKey solution = SolutionClassOf(key);
    return int(std::lower_bound(classes_.begin(), classes_.end(), solution) - classes_.begin()) + 1;
}

SolvedBoards SolvedBoards::Find()
{
    return SolvedBoards(Solver().AllSolutions());
}

bool SolvedBoards::Contains(const BoardKey &key) const
{
    return std::binary_search(sorted_keys_.begin(), sorted_keys_.end(), key);
}

std::size_t SolvedBoards::CountContaining(const BoardKey &seated) const
{
    return std::count_if(keys_.begin(), keys_.end(), [&](const BoardKey &solved) {
        for (int s = 0; s < slot_count; ++s)
            if (seated[s] != 0 && seated[s] != solved[s])
                return false;
        return true;
    });
}

std::optional<Move> SolvedBoards::Hint(const BoardState &board) const
{
    if (keys_.empty())
        return std::nullopt;
    const BoardKey seated = SeatedKey(board);
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < keys_.size(); ++i)
        if (Kept(seated, keys_[i]) > Kept(seated, keys_[nearest]))
            nearest = i;
    const BoardKey &target = keys_[nearest];

    // First clear what the nearest board does not have.
    for (int s = 1; s <= slot_count; ++s)
        if (seated[s - 1] != 0 && seated[s - 1] != target[s - 1])
            return SendHome{board.slot_content[s]};

    // Then bring in the lowest-numbered piece the board still needs, as the board has it.
    const Solution &solved = boards_[nearest];
    for (int p = 1; p <= piece_count; ++p) {
        if (IsSlot(board.piece_slot_address[p]) && board.slot_content[board.piece_slot_address[p]] == p)
            continue;
        for (int s = 1; s <= slot_count; ++s) {
            if (seated[s - 1] != 0 || KindOfLook(target[s - 1]) != KindOfPiece(p))
                continue;
            for (int q = 1; q <= piece_count; ++q)
                if (solved.piece_slot_address[q] == s)
                    return Place{p, s, solved.piece_angle[q], solved.piece_is_flipped[q]};
        }
    }
    return std::nullopt;
}

} // namespace tessaloop
