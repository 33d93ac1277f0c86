// SPDX-License-Identifier: GPL-3.0-or-later
// PutPieceIntoSlot and ReleasePieceFromSlot: where a move meets the fit check.
#include "seating.h"

#include <cstdio>

namespace tessaloop {

namespace {

// Before a piece is seated, the board is checked for a slot or a piece named twice: one found is shown in the
// diagnostics line and the seating goes no further.
bool ReportDuplicates(const BoardState &board, Indicators &indicators)
{
    // Ordered pairs are scanned, checking slot contents before addresses. Only the first duplicate
    // is shown. For example, slots 3 and 8 both holding piece 5 names slots 3, 8 and slot_content
    // 5. Empty entries are never duplicates.
    for (int i = 1; i <= 13; ++i) {
        for (int j = 1; j <= 13; ++j) {
            if (j == i)
                continue;
            std::string text;
            if (board.slot_content[i] == board.slot_content[j] && board.slot_content[i] != 0) {
                text = "Error: slot_content duplicates for slots: " + std::to_string(i) + ", " + std::to_string(j)
                    + ", slot_content = " + std::to_string(board.slot_content[i]);
            } else if (board.piece_slot_address[i] == board.piece_slot_address[j]
                       && board.piece_slot_address[i] != 0) {
                text = "Error: piece_slot_address duplicates for pieces: " + std::to_string(i) + ", "
                    + std::to_string(j) + ", piece_slot_address = " + std::to_string(board.piece_slot_address[i]);
            }
            if (!text.empty()) {
                indicators.SetVisible(View::DebugLabel, true);
                indicators.SetText(View::DebugLabel, text);
                return true;
            }
        }
    }
    return false;
}

void ShowSolved(Puzzle &puzzle, Indicators &indicators, bool hand_over_for_saving)
{
    BoardState &board = puzzle.board;
    // The animation timers stop and the current piece is cleared, so no pending glide or turn acts
    // on the solved board.
    indicators.StopTimer(AnimationTimer::Turn);
    indicators.StopTimer(AnimationTimer::Glide);
    board.current_piece = 0;
    board.current_slot = 0;
    // A new stamp is made only when none is held. A board put back by CheckBoard, whose caller has
    // set solved_stamp, keeps that stamp and not the current time.
    if (puzzle.solved_stamp.empty()) {
        puzzle.solved_at = indicators.Now();
        puzzle.solved_stamp = MakeStamp(puzzle.solved_at);
        indicators.SetText(View::DateLabel, puzzle.solved_stamp);
    }
    puzzle.shown_stamp = puzzle.solved_stamp;
    // The output image and label are raised before the label is shown, so the congratulation lies
    // in front.
    indicators.BringToFront(View::OutputImage);
    indicators.BringToFront(View::OutputLabel);
    indicators.SetText(View::OutputLabel, congratulation_text);
    indicators.SetVisible(View::OutputLabel, true);
    indicators.SetVisible(View::DateLabel, true);
    if (hand_over_for_saving)
        indicators.SaveSolution();
}

void HideResults(Puzzle &puzzle, Indicators &indicators)
{
    // shown_stamp is cleared before every judgement; ShowSolved sets it again only if the board
    // turns out solved.
    puzzle.shown_stamp.clear();
    indicators.SetVisible(View::ErrorCircleImage, false);
    indicators.SetVisible(View::DebugLabel, false);
    indicators.SetVisible(View::OutputLabel, false);
    indicators.SetVisible(View::DateLabel, false);
}

// The fit check over the whole board, then the solve when every slot is filled.
void JudgeBoard(Puzzle &puzzle, Indicators &indicators, bool hand_over_for_saving)
{
    BoardState &board = puzzle.board;
    // The sums are worked on a copy, so slot_spikes still holds the pieces' own corner values
    // afterwards. Any pair whose check returns 2 or more stops the judgement, so such a board is
    // never shown solved, even when full.
    board.spike_sums = board.slot_spikes;
    for (const NeighbourPair &pair : neighbour_pairs) {
        if (CheckSpikeCollision(puzzle, indicators, pair.slot_number_1, pair.spike_number_1, pair.slot_number_2,
                                pair.spike_number_2)
            >= 2)
            return;
    }

    int filled = 0;
    // Only a board with every slot occupied that passed every pair is shown solved.
    for (int s = 1; s <= slot_count; ++s)
        filled += board.slot_content[s] != 0;
    if (filled == slot_count)
        ShowSolved(puzzle, indicators, hand_over_for_saving);
}

} // namespace

std::string MakeStamp(const LocalDateTime &when)
{
    char text[64];
    // A precision on %d pads with zeros to that many digits, so month 3 prints as 03. The date and
    // time are joined by three spaces.
    std::snprintf(text, sizeof text, "%.*d-%.*d-%.*d   %.*d:%.*d", 4, when.year, 2, when.month, 2, when.day, 2,
                  when.hour, 2, when.minute);
    return text;
}

void PutPieceIntoSlot(Puzzle &puzzle, Indicators &indicators, int piece, int slot)
{
    // Returning before anything is hidden means a loose piece's flip leaves the labels as they
    // were.
    if (slot == 0)
        return;
    HideResults(puzzle, indicators);
    BoardState &board = puzzle.board;
    // A duplicate stops the seating before the slot's row is written, leaving the diagnostics line
    // shown.
    if (ReportDuplicates(board, indicators))
        return;
    board.slot_spikes.set_row(slot, PlacedSpikes(board, piece));
    JudgeBoard(puzzle, indicators, true);
}

void CheckBoard(Puzzle &puzzle, Indicators &indicators)
{
    HideResults(puzzle, indicators);
    BoardState &board = puzzle.board;
    if (ReportDuplicates(board, indicators))
        return;
    // Every row is rewritten, with empty slots as zeros, so rows a move left unseated, such as
    // after a LayOut, are brought up to date.
    for (int s = 1; s <= slot_count; ++s) {
        const int piece = board.slot_content[s];
        board.slot_spikes.set_row(s, IsPiece(piece) ? PlacedSpikes(board, piece) : Corners{});
    }
    JudgeBoard(puzzle, indicators, false);
    // ShowSolved sets the date label's text only when it makes a new stamp, so the label is set
    // here to the stamp the caller put back.
    if (!puzzle.shown_stamp.empty())
        indicators.SetText(View::DateLabel, puzzle.shown_stamp);  // the stamp the board was solved with
}

void ReleasePieceFromSlot(Puzzle &puzzle, Indicators &indicators, int slot)
{
    BoardState &board = puzzle.board;
    // Only the two result labels are hidden; the collision marker and the diagnostics line are
    // left as they are.
    indicators.SetVisible(View::OutputLabel, false);
    indicators.SetVisible(View::DateLabel, false);
    puzzle.shown_stamp.clear();
    // The address cleared is that of the current piece, not of whichever piece the slot holds. So
    // the caller makes the piece current beforehand.
    if (board.current_piece >= 1)
        board.piece_slot_address[board.current_piece] = 0;
    if (slot >= 1)
        board.slot_content[slot] = 0;
    board.current_slot = 0;
    if (slot >= 1)
        board.slot_spikes.set_row(slot, Corners{});
}

} // namespace tessaloop
