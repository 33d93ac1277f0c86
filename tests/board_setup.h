// SPDX-License-Identifier: GPL-3.0-or-later
// Setting a board up for a test: pieces put straight into slots of a board state, the window laid out from the
// changed state as undo would lay it out, or a solved board played piece by piece.
#pragma once

#include "model/puzzle.h"
#include "model/solver.h"
#include "ui/puzzle_game_main_unit.h"

// Puts the piece into the slot of a board state, its view's place and all.
inline void Seat(tessaloop::BoardState &board, int piece, int slot)
{
    board.slot_content[slot] = piece;
    board.piece_slot_address[piece] = slot;
    board.piece_place[piece] = {tessaloop::slot_left(slot), tessaloop::slot_top(slot)};
}

// Every piece of a solution but `left_out` put straight into its slot, turned and mirrored as the solution has it.
inline void SeatSolution(tessaloop::BoardState &board, const tessaloop::Solution &solution, int left_out = 0)
{
    for (int p = 1; p <= tessaloop::piece_count; ++p) {
        const int slot = solution.piece_slot_address[p];
        if (p == left_out || slot == 0)
            continue;
        Seat(board, p, slot);
        board.piece_angle[p] = solution.piece_angle[p];
        board.piece_is_flipped[p] = solution.piece_is_flipped[p];
    }
}

// The first solved board, in the solver's order, that passes the test.
template <typename Test>
tessaloop::Solution FindSolution(Test test)
{
    static const std::vector<tessaloop::Solution> all = tessaloop::Solver().AllSolutions();
    for (const tessaloop::Solution &solution : all)
        if (test(solution))
            return solution;
    qFatal("no solved board passes the test");
}

// The window's board changed as `edit` says, and every view laid out from it.
template <typename Edit>
void ChangeBoard(TPuzzleGameForm &form, Edit edit)
{
    tessaloop::BoardState board = form.board();
    edit(board);
    form.ShowBoard(board);
}

// The picture of a piece drawn afresh, as a view of its size on the screen would first draw it.
inline QImage FreshPicture(TPuzzleGameForm &form, int piece)
{
    DrawnView *view = form.Piece(piece);
    const qreal ratio = view->devicePixelRatioF();
    QImage fresh(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(Qt::transparent);
    form.PieceRedraw(piece, fresh, qreal(view->width()) / tessaloop::piece_view_size);
    return fresh;
}

// A solved board laid out piece by piece, as a player finishes it: each piece placed as a hint places it, its glide
// run to the end.
inline void PlaySolution(TPuzzleGameForm &form, const tessaloop::Solution &solution)
{
    for (int p = 1; p <= tessaloop::piece_count; ++p) {
        form.PlayMove(tessaloop::Place{p, solution.piece_slot_address[p], solution.piece_angle[p],
                                       solution.piece_is_flipped[p]});
        while (form.MoveToNearestSlotAnimationTimer->isActive())
            form.MoveToNearestSlotAnimationTimerTimer();
    }
}
