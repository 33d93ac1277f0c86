// SPDX-License-Identifier: GPL-3.0-or-later
// Exact-cover search: every corner point of the board must carry exactly one spike.
//
// The 40 corner points, the 13 slots and the piece kinds are the needs to meet; a piece placed in a slot in one
// of its looks covers the points under its spikes. The search always meets next the need with the fewest ways
// left, and gives up on a branch as soon as a point has no slot left that could put a spike on it.
#include "solver.h"

#include "fit_check.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

// The search counts bits at every step; where the processor can, it does so in one instruction.
#if defined(__x86_64__) && defined(__GNUC__)
#define TESSALOOP_FAST_BIT_COUNT __attribute__((target_clones("popcnt", "default")))
#else
#define TESSALOOP_FAST_BIT_COUNT
#endif

namespace tessaloop {

namespace {

constexpr int kind_count = 12;  // pieces 12 and 13 are one kind
constexpr int no_slot = 13;     // an always-empty slot that pads every meeting of corners to three
constexpr int point_count = 40;
constexpr uint64_t all_points = (uint64_t{1} << point_count) - 1;

// The board's symmetries, in the order of BoardSymmetry: the image of each slot, and of each corner of a piece
// lying in it (index 0..5 for corners 1..6). A mirror of the board mirrors every piece; the half turn turns it.
struct Symmetry {
    std::array<int, 13> slot;
    std::array<int, 6> corner;
};
constexpr std::array<Symmetry, 3> symmetries{{
    {{4, 3, 2, 1, 9, 8, 7, 6, 5, 13, 12, 11, 10}, {1, 6, 5, 4, 3, 2}},  // left to right
    {{10, 11, 12, 13, 5, 6, 7, 8, 9, 1, 2, 3, 4}, {4, 3, 2, 1, 6, 5}},  // top to bottom
    {{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {4, 5, 6, 1, 2, 3}},  // the half turn
}};

// The spiked corners `mask` (bit k - 1 for corner k) as the symmetry leaves them.
int MovedCorners(int mask, const Symmetry &symmetry)
{
    int moved = 0;
    for (int k = 0; k < corner_count; ++k)
        if (mask & (1 << k))
            moved |= 1 << (symmetry.corner[k] - 1);
    return moved;
}

// The pieces that pick one board of each set of images (see AllSolutions): piece 1 is held to a few slots, and
// piece 8, the one piece that no symmetry leaves in the same look, to a few looks.
constexpr int anchor_piece = 1;
constexpr int lopsided_piece = 8;

int MaskOf(const Corners &corners)
{
    int mask = 0;
    for (int k = 1; k <= corner_count; ++k)
        mask |= corners[k] << (k - 1);
    return mask;
}

} // namespace

BoardKey KeyOf(const Solution &solution)
{
    BoardKey key{};
    for (int p = 1; p <= piece_count; ++p) {
        const int slot = solution.piece_slot_address[p];
        if (slot >= 1 && slot <= slot_count)
            key[slot - 1] = static_cast<uint16_t>(
                (KindOfPiece(p) + 1) * 64
                + MaskOf(PlacedSpikes(p, solution.piece_angle[p], solution.piece_is_flipped[p])));
    }
    return key;
}

BoardKey Transformed(const BoardKey &key, BoardSymmetry symmetry)
{
    const Symmetry &moved = symmetries[static_cast<int>(symmetry)];
    BoardKey image{};
    for (int s = 0; s < slot_count; ++s)
        image[moved.slot[s] - 1] = static_cast<uint16_t>((key[s] & ~63) | MovedCorners(key[s] & 63, moved));
    return image;
}

Solver::Solver()
{
    // Corner points: the (slot, corner) pairs joined by the neighbour table.
    std::array<int, 78> parent;
    std::iota(parent.begin(), parent.end(), 0);
    auto find = [&](int i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    for (const NeighbourPair &pair : neighbour_pairs)
        parent[find(SpikeTable::index(pair.slot_number_1, pair.spike_number_1))]
            = find(SpikeTable::index(pair.slot_number_2, pair.spike_number_2));
    std::array<int, 78> number;
    number.fill(-1);
    int points = 0;
    for (int s = 1; s <= slot_count; ++s) {
        for (int k = 1; k <= corner_count; ++k) {
            int &n = number[find(SpikeTable::index(s, k))];
            if (n < 0)
                n = points++;
            point_of_[s - 1][k - 1] = n;
            corners_at_[n].emplace_back(s, k);
            Meeting &meeting = meetings_[n];
            meeting.slot[meeting.count] = static_cast<int8_t>(s - 1);
            meeting.corner[meeting.count] = static_cast<int8_t>(k - 1);
            ++meeting.count;
            slot_points_[s - 1] |= uint64_t{1} << n;
        }
    }

    // The distinct looks of each kind, turned 0..300 and mirrored or not, unmirrored and small angles first.
    for (int kind = 0; kind < kind_count; ++kind) {
        std::set<int> seen;
        for (bool flipped : {false, true}) {
            for (int angle = 0; angle < 360; angle += 60) {
                const int corners = MaskOf(PlacedSpikes(kind + 1, angle, flipped));
                if (!seen.insert(corners).second)
                    continue;
                const uint64_t bit = uint64_t{1} << looks_.size();
                looks_.push_back({kind, angle, flipped, corners});
                kind_looks_[kind] |= bit;
                for (int k = 0; k < corner_count; ++k)
                    if (corners >> k & 1)
                        spike_looks_[k] |= bit;
            }
        }
    }
    assert(looks_.size() <= 64);

    // Each look's image under each symmetry: the look of the same kind with the moved corners.
    for (std::size_t g = 0; g < symmetries.size(); ++g) {
        for (std::size_t l = 0; l < looks_.size(); ++l) {
            const Look &look = looks_[l];
            const int corners = MovedCorners(look.corners, symmetries[g]);
            const auto image = std::find_if(looks_.begin(), looks_.end(), [&](const Look &other) {
                return other.kind == look.kind && other.corners == corners;
            });
            assert(image != looks_.end());
            look_image_[g][l] = static_cast<int8_t>(image - looks_.begin());
            assert(look.kind != KindOfPiece(lopsided_piece) || look_image_[g][l] != static_cast<int8_t>(l));
        }
    }
}

// The search keeps, for every slot, the set of looks still possible there: a look is struck out when its slot
// is filled, when its kind is used up, or when one of its spikes would land on a point that already has one.
struct Solver::Search {
    const Solver &solver;
    const Solution &partial;
    const std::function<void(const Solution &)> &found;
    std::vector<LooksBySlot> *listed = nullptr;  // where set, found boards are kept here as looks, not assembled
    std::size_t count = 0;
    uint64_t covered = 0;                    // points that carry a spike
    std::array<uint64_t, 14> possible{};     // looks still possible in each slot; 0 once filled; [13] stays 0
    std::array<int, kind_count> remaining{}; // pieces of each kind still to place
    LooksBySlot look_in_slot{};              // look placed by the search, -1 for none
    unsigned free_slots = (1u << 13) - 1;    // bit s - 1 set while slot s is empty

    // A piece of `kind` with these spiked corners fills `slot`; strikes out the looks that this rules out.
    // Returns the points around the slots whose possible looks shrank.
    uint64_t Occupy(int slot, int corners, int kind)
    {
        uint64_t changed = solver.slot_points_[slot - 1];
        possible[slot - 1] = 0;
        free_slots &= ~(1u << (slot - 1));
        for (int k = 1; k <= corner_count; ++k) {
            if (!(corners >> (k - 1) & 1))
                continue;
            const int point = solver.point_of_[slot - 1][k - 1];
            covered |= uint64_t{1} << point;
            const Solver::Meeting &meeting = solver.meetings_[point];
            for (int i = 0; i < meeting.count; ++i) {
                uint64_t &looks = possible[meeting.slot[i]];
                const uint64_t kept = looks & ~solver.spike_looks_[meeting.corner[i]];
                if (kept != looks) {
                    looks = kept;
                    changed |= solver.slot_points_[meeting.slot[i]];
                }
            }
        }
        // A kind used up leaves every slot; that alone is not worth a new look at every point.
        if (--remaining[kind] == 0)
            for (uint64_t &looks : possible)
                looks &= ~solver.kind_looks_[kind];
        return changed;
    }

    // Empties the board but for the fixed pieces of `partial`, with only the `allowed` looks in each slot, and
    // makes the moves these force. False when two fixed pieces share a slot or their spikes meet.
    bool Start(const std::array<uint64_t, 13> &allowed)
    {
        look_in_slot.fill(-1);
        remaining.fill(1);
        remaining[kind_count - 1] = 2;
        std::copy(allowed.begin(), allowed.end(), possible.begin());
        possible[no_slot] = 0;

        // Fixed pieces: each in its own slot, spikes not meeting.
        std::array<bool, 13> taken{};
        uint64_t changed = all_points;  // the first look at every point
        for (int p = 1; p <= piece_count; ++p) {
            const int slot = partial.piece_slot_address[p];
            if (slot == 0)
                continue;
            if (!IsSlot(slot) || taken[slot - 1])
                return false;
            taken[slot - 1] = true;
            const int corners = MaskOf(PlacedSpikes(p, partial.piece_angle[p], partial.piece_is_flipped[p]));
            for (int k = 1; k <= corner_count; ++k)
                if ((corners >> (k - 1) & 1) && (covered >> solver.point_of_[slot - 1][k - 1] & 1))
                    return false;
            changed |= Occupy(slot, corners, KindOfPiece(p));
        }
        Propagate(changed);
        return true;
    }

    void Place(int slot, int look)
    {
        look_in_slot[slot - 1] = static_cast<int8_t>(look);
        Propagate(Occupy(slot, solver.looks_[look].corners, solver.looks_[look].kind));
    }

    // An open point that only one empty slot can still put a spike on forces that slot's spike there.
    // `dirty` holds the points around slots whose possible looks have shrunk: only they need a new look.
    void Propagate(uint64_t dirty)
    {
        for (dirty &= ~covered; dirty; dirty &= ~covered) {
            const int point = std::countr_zero(dirty);
            dirty &= dirty - 1;
            const Solver::Meeting &meeting = solver.meetings_[point];
            uint64_t ways[3];
            for (int i = 0; i < 3; ++i)
                ways[i] = possible[meeting.slot[i]] & solver.spike_looks_[meeting.corner[i]];
            for (int i = 0; i < 3; ++i) {
                const int slot = meeting.slot[i];
                const uint64_t spiked = solver.spike_looks_[meeting.corner[i]];
                const uint64_t others = ways[(i + 1) % 3] | ways[(i + 2) % 3];
                if (!others && (possible[slot] & ~spiked)) {
                    possible[slot] &= spiked;
                    ways[i] = possible[slot];
                    dirty |= solver.slot_points_[slot];
                }
            }
        }
    }

    TESSALOOP_FAST_BIT_COUNT void Run()
    {
        if (covered == all_points) {
            ++count;
            if (listed)
                listed->push_back(look_in_slot);
            else if (found)
                found(solver.Assemble(partial, look_in_slot));
            return;
        }
        // Every point needs one spike, every empty slot one piece, every kind its pieces: branch on the need
        // with the fewest ways left to meet it, and end the branch when one has none.
        int fewest = 1 << 30;
        int best_point = -1, best_slot = -1, best_kind = -1;
        for (uint64_t open = ~covered & all_points; open; open &= open - 1) {
            const int point = std::countr_zero(open);
            const Solver::Meeting &meeting = solver.meetings_[point];
            const int ways = std::popcount(possible[meeting.slot[0]] & solver.spike_looks_[meeting.corner[0]])
                             + std::popcount(possible[meeting.slot[1]] & solver.spike_looks_[meeting.corner[1]])
                             + std::popcount(possible[meeting.slot[2]] & solver.spike_looks_[meeting.corner[2]]);
            if (ways < fewest) {
                if (ways == 0)
                    return;
                fewest = ways;
                best_point = point;
            }
        }
        // One way left is a forced move: take it; any dead end behind it shows at the next step.
        for (unsigned open = fewest > 1 ? free_slots : 0; open; open &= open - 1) {
            const int slot = std::countr_zero(open) + 1;
            const int ways = std::popcount(possible[slot - 1]);
            if (ways < fewest) {
                if (ways == 0)
                    return;
                fewest = ways;
                best_slot = slot;
            }
        }
        for (int kind = 0; kind < kind_count && fewest > 1; ++kind) {
            if (remaining[kind] != 1)
                continue;  // branching on one of two alike pieces would find each board twice
            int ways = 0;
            for (unsigned open = free_slots; open; open &= open - 1)
                ways += std::popcount(possible[std::countr_zero(open)] & solver.kind_looks_[kind]);
            if (ways < fewest) {
                if (ways == 0)
                    return;
                fewest = ways;
                best_kind = kind;
            }
        }

        const Search saved = *this;
        auto try_each = [&](int slot, uint64_t looks) {
            for (; looks; looks &= looks - 1) {
                Place(slot, std::countr_zero(looks));
                Run();
                RestoreFrom(saved);
            }
        };
        if (best_kind >= 0) {
            for (unsigned open = free_slots; open; open &= open - 1) {
                const int slot = std::countr_zero(open) + 1;
                try_each(slot, saved.possible[slot - 1] & solver.kind_looks_[best_kind]);
            }
        } else if (best_slot >= 0) {
            try_each(best_slot, saved.possible[best_slot - 1]);
        } else {
            for (auto [slot, corner] : solver.corners_at_[best_point])
                try_each(slot, saved.possible[slot - 1] & solver.spike_looks_[corner - 1]);
        }
    }

    void RestoreFrom(const Search &saved)
    {
        covered = saved.covered;
        possible = saved.possible;
        remaining = saved.remaining;
        look_in_slot = saved.look_in_slot;
        free_slots = saved.free_slots;
    }
};

Solution Solver::Assemble(const Solution &partial, const LooksBySlot &looks) const
{
    Solution board = partial;
    std::array<int, 2> alike_pieces{};  // 12 and 13, whichever the partial board left free, lower slot first
    int free_alike = 0;
    for (int p : {12, 13})
        if (partial.piece_slot_address[p] == 0)
            alike_pieces[free_alike++] = p;
    int next_alike = 0;
    for (int s = 1; s <= slot_count; ++s) {
        if (looks[s - 1] < 0)
            continue;
        const Look &look = looks_[looks[s - 1]];
        const int piece = look.kind == kind_count - 1 ? alike_pieces[next_alike++] : look.kind + 1;
        board.piece_slot_address[piece] = s;
        board.piece_angle[piece] = look.angle;
        board.piece_is_flipped[piece] = look.flipped;
    }
    return board;
}

uint64_t Solver::EveryLook() const
{
    return looks_.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << looks_.size()) - 1;
}

std::size_t Solver::Enumerate(const Solution &partial, const std::function<void(const Solution &)> &found) const
{
    Search search{*this, partial, found};
    std::array<uint64_t, 13> allowed;
    allowed.fill(EveryLook());
    if (!search.Start(allowed))
        return 0;
    search.Run();
    return search.count;
}

std::vector<Solution> Solver::AllSolutions() const
{
    // The empty board is its own image under the board's symmetries, so its solved boards come in fours: a board
    // and its three images. Piece 8 lies in a different look in each of the four, so they are four different
    // boards. The search lists one board of each four and adds its images: the one with piece 1 in the lowest
    // slot of that slot's images (slots 1, 2, 5, 6 and 7). Where symmetries keep that slot, the boards with
    // piece 1 there differ in piece 8's look, and piece 8 is held to the first look of each set of looks those
    // symmetries exchange. The images are assembled as the search assembles a board (each look in its first
    // form, pieces 12 and 13 lower slot first), so the list holds the very solutions a plain search finds.
    const Solution empty;
    std::vector<LooksBySlot> representatives;
    for (int anchor = 1; anchor <= slot_count; ++anchor) {
        bool lowest = true;
        std::vector<std::size_t> keeping;  // the symmetries that keep the slot
        for (std::size_t g = 0; g < symmetries.size(); ++g) {
            lowest = lowest && symmetries[g].slot[anchor - 1] >= anchor;
            if (symmetries[g].slot[anchor - 1] == anchor)
                keeping.push_back(g);
        }
        if (!lowest)
            continue;
        uint64_t lopsided_looks = 0;  // the first of each set of looks that those symmetries exchange
        for (uint64_t looks = kind_looks_[KindOfPiece(lopsided_piece)]; looks; looks &= looks - 1) {
            const int look = std::countr_zero(looks);
            if (std::none_of(keeping.begin(), keeping.end(),
                             [&](std::size_t g) { return lopsided_looks >> look_image_[g][look] & 1; }))
                lopsided_looks |= uint64_t{1} << look;
        }
        std::array<uint64_t, 13> allowed;
        allowed.fill((EveryLook() & ~kind_looks_[KindOfPiece(lopsided_piece)]) | lopsided_looks);
        for (int s = 1; s <= slot_count; ++s)
            if (s != anchor)
                allowed[s - 1] &= ~kind_looks_[KindOfPiece(anchor_piece)];
        Search search{*this, empty, nullptr};
        search.listed = &representatives;
        search.Start(allowed);
        search.Run();
    }

    // Each board, then its three images.
    std::vector<Solution> solutions;
    solutions.reserve(representatives.size() * (symmetries.size() + 1));
    for (const LooksBySlot &looks : representatives) {
        solutions.push_back(Assemble(empty, looks));
        for (std::size_t g = 0; g < symmetries.size(); ++g) {
            LooksBySlot image;
            for (int s = 0; s < slot_count; ++s)
                image[symmetries[g].slot[s] - 1] = looks[s] < 0 ? looks[s] : look_image_[g][looks[s]];
            solutions.push_back(Assemble(empty, image));
        }
    }
    return solutions;
}

std::size_t Solver::CountCompletions(const Solution &partial) const
{
    return Enumerate(partial, nullptr);
}

std::optional<Solution> Solver::FirstCompletion(const Solution &partial) const
{
    std::optional<Solution> first;
    Enumerate(partial, [&](const Solution &board) {
        if (!first)
            first = board;
    });
    return first;
}

BoardKey SolutionClassOf(const BoardKey &key)
{
    return std::min({key, Transformed(key, BoardSymmetry::LeftRight), Transformed(key, BoardSymmetry::TopBottom),
                     Transformed(key, BoardSymmetry::HalfTurn)});
}

SolverCounts CountSolutions(const std::vector<Solution> &solutions)
{
    std::set<BoardKey> classes;
    for (const Solution &solution : solutions) {
        const BoardKey key = KeyOf(solution);
        classes.insert(SolutionClassOf(key));
    }
    return {solutions.size(), classes.size()};
}

} // namespace tessaloop
