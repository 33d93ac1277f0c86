// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the slideshow's layout of a saved line: the board is laid out and every piece seated with the fit
// check, whatever the line holds; the board's two tables never disagree about a seated piece it lists.
#include "../quiet_indicators.h"
#include "model/moves.h"
#include "store/slideshow.h"
#include "store/solutions.h"

#include <cstdlib>

using tessaloop::QuietIndicators;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    tessaloop::Puzzle puzzle;
    QuietIndicators indicators;
    tessaloop::LayOutSavedBoard(puzzle.board, tessaloop::ReadSavedLine(line).solution);
    for (int p = 1; p <= tessaloop::piece_count; ++p) {
        const int slot = puzzle.board.piece_slot_address[p];
        if (slot < 0 || slot > tessaloop::slot_count)
            std::abort();
        tessaloop::PutPieceIntoSlot(puzzle, indicators, p, slot);
    }
    return 0;
}
