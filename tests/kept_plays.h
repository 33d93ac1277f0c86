// SPDX-License-Identifier: GPL-3.0-or-later
// Plays to keep in a board file, made as a player makes them: moves applied to the board and seated at rest, each
// board at rest one step of the history, a solve stamped by a fixed clock.
#pragma once

#include "model/moves.h"
#include "quiet_indicators.h"
#include "store/board_file.h"

#include <random>

namespace kept {

using tessaloop::QuietIndicators;

// A game in progress: each move is applied and its piece brought to rest, as the window's motion does.
class Game {
public:
    Game() { puzzle_.board = tessaloop::FreshBoard(); }
    void Play(const tessaloop::Move &move)
    {
        const tessaloop::MoveOutcome outcome = tessaloop::ApplyMove(puzzle_, indicators_, move);
        tessaloop::SeatAtRest(puzzle_, indicators_, outcome);
    }
    tessaloop::KeptBoard Board() const { return {puzzle_.board, puzzle_.shown_stamp}; }

private:
    tessaloop::Puzzle puzzle_;
    QuietIndicators indicators_;
};

// One of the moves a player makes, at random: a piece dropped into a slot, let go loose somewhere on the window
// (where it comes to rest past an edge or the controls), turned, mirrored, or sent home.
inline tessaloop::Move RandomMove(std::mt19937 &random)
{
    using namespace tessaloop;
    const auto pick = [&](int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random);
    };
    const int piece = pick(1, piece_count);
    switch (pick(0, 5)) {
    case 0:
    case 1: return Drop{piece, pick(1, slot_count), {}};
    case 2: return Drop{piece, 0, ReturnPlace({pick(-300, client_width), pick(-300, client_height)})};
    case 3: return Turn{piece, 60 * pick(0, 5)};
    case 4: return Flip{piece};
    default: return SendHome{piece};
    }
}

// A history of `steps` random moves from a fresh board, `at` the board in play.
inline tessaloop::KeptPlay RandomPlay(int steps, int at, unsigned seed)
{
    std::mt19937 random(seed);
    Game game;
    tessaloop::KeptPlay play;
    play.boards.push_back(game.Board());
    for (int step = 0; step < steps; ++step) {
        game.Play(RandomMove(random));
        play.boards.push_back(game.Board());
    }
    play.at = at;
    return play;
}

// A solved board played piece by piece from a fresh one, as a hint places each piece: its history has every piece
// seated in turn, the last board shown solved with its stamp.
inline tessaloop::KeptPlay SolvedPlay(const tessaloop::Solution &solution)
{
    Game game;
    tessaloop::KeptPlay play;
    play.boards.push_back(game.Board());
    for (int p = 1; p <= tessaloop::piece_count; ++p) {
        game.Play(tessaloop::Place{p, solution.piece_slot_address[p], solution.piece_angle[p],
                                   solution.piece_is_flipped[p]});
        play.boards.push_back(game.Board());
    }
    play.at = int(play.boards.size()) - 1;
    return play;
}

// The plays the crash-safety test's board_loop keeps in turn: a short one and a whole kept history with redo, so
// that the file's size changes at every write.
inline std::vector<tessaloop::KeptPlay> LoopPlays()
{
    return {RandomPlay(3, 1, 7), RandomPlay(tessaloop::kept_steps, 150, 8)};
}

} // namespace kept
