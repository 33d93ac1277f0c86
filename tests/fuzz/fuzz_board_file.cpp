// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the board file's reader with any bytes. Whatever it reads is a board the game can show (every piece once,
// the slots' contents and spikes agreeing with the pieces, the board in play among the boards, the counts in their
// bounds), the only text of the present version that reads as it is the text the game writes for it, and that text
// reads back as the same play.
#include "store/board_file.h"

#include <cstdlib>

namespace {

// The board's own rules, as seating keeps them.
bool Showable(const tessaloop::BoardState &board)
{
    using namespace tessaloop;
    for (int s = 1; s <= slot_count; ++s) {
        const int piece = board.slot_content[s];
        if (piece != 0 && (!IsPiece(piece) || board.piece_slot_address[piece] != s))
            return false;
        for (int k = 1; k <= corner_count; ++k)
            if (board.slot_spikes.at(s, k) != (piece ? PlacedSpikes(board, piece)[k] : 0) || board.spike_sums.at(s, k))
                return false;
    }
    std::array<bool, piece_count + 1> in_pile{};
    for (const int piece : board.stacking) {
        if (!IsPiece(piece) || in_pile[piece])
            return false;
        in_pile[piece] = true;
    }
    for (int p = 1; p <= piece_count; ++p) {
        const int slot = board.piece_slot_address[p];
        const Point place = board.piece_place[p];
        if (slot != 0
            && (!IsSlot(slot) || board.slot_content[slot] != p || place != Point{slot_left(slot), slot_top(slot)}))
            return false;
        if (place.x < 0 || place.y < 0 || place.x > client_width - piece_view_size
            || place.y > client_height - piece_view_size || board.piece_angle[p] % 60 != 0
            || std::abs(board.piece_angle[p]) > 360)
            return false;
    }
    return board.raised >= 0 && board.raised <= piece_count && board.current_piece >= 0
           && board.current_piece <= piece_count && board.current_slot >= 0 && board.current_slot <= slot_count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaloop;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<KeptPlay> play = ParseBoardFile(bytes);
    if (!play)
        return 0;
    if (play->boards.empty() || play->boards.size() > std::size_t(kept_boards) || play->at < 0
        || std::size_t(play->at) >= play->boards.size())
        std::abort();
    for (const KeptBoard &kept : play->boards)
        if (!Showable(kept.board) || kept.stamp.size() > std::size_t(longest_stamp))
            std::abort();
    if (play->moves < 0 || play->moves > most_moves || play->played_ms < 0 || play->played_ms > longest_played_ms
        || play->hints < 0 || play->hints > play->moves)
        std::abort();
    // A file of the first version counted nothing, and is written again as the present version.
    const bool first_version = bytes.startsWith("Tessaloop board 1\n");
    if (first_version && (play->moves != 0 || play->played_ms != 0 || play->hints != 0))
        std::abort();
    const QByteArray text = BoardFileText(*play);
    if (!first_version && text != bytes)
        std::abort();
    const std::optional<KeptPlay> again = ParseBoardFile(text);
    if (!again || !(*again == *play))
        std::abort();
    return 0;
}
