// SPDX-License-Identifier: GPL-3.0-or-later
// The board file: its text written and read back strictly, a damaged file kept aside, and the checked whole write.
#include "board_file.h"

#include <QCoreApplication>

#include "files.h"
#include "folders.h"
#include "game_text.h"
#include "model/moves.h"

#include <algorithm>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct BoardFileWords {
    // Gives this helper a tr() whose translation context is BoardFile, so every message below is
    // looked up under that one name.
    Q_DECLARE_TR_FUNCTIONS(BoardFile)
};
} // namespace

namespace {

// The first line of a board file: the reader accepts all four marks, but BoardFileText writes only
// the first three, choosing by whether anything is pending and whether hints were used.
const QByteArray pending_file_mark = QByteArrayLiteral("Tessaloop board 4");  // with the solves pending
const QByteArray file_mark = QByteArrayLiteral("Tessaloop board 3");          // the moves counted with their hints
const QByteArray unhelped_file_mark = QByteArrayLiteral("Tessaloop board 2");  // written for moves without hints
const QByteArray first_file_mark = QByteArrayLiteral("Tessaloop board 1");  // read too: it has no "played" line
// The largest top-left position that keeps a whole piece view inside the client area; ReadPiece
// refuses any place beyond these.
constexpr int highest_x = client_width - piece_view_size;
constexpr int highest_y = client_height - piece_view_size;
constexpr int widest_angle = 360;

// A seated piece is written at its slot's top-left corner rather than at its stored place;
// ReadPiece demands exactly that point back for a seated piece, so what is written here always
// reads back.
Point PlaceOf(const BoardState &board, int piece)
{
    const int slot = board.piece_slot_address[piece];
    return IsSlot(slot) ? Point{slot_left(slot), slot_top(slot)} : board.piece_place[piece];
}

// ---- Writing ----

void AppendBoard(QByteArray &text, const KeptBoard &kept)
{
    const BoardState &board = kept.board;
    text += "board \"";
    text.append(kept.stamp.data(), qsizetype(kept.stamp.size()));
    LineWriter line;
    line << "\" current " << board.current_piece << " slot " << board.current_slot << " raised " << board.raised
         << " pile";
    for (const int piece : board.stacking)
        line << " " << piece;
    line.EndIn(text);
    for (int p = 1; p <= piece_count; ++p) {
        const Point place = PlaceOf(board, p);
        line << p << " " << board.piece_slot_address[p] << " " << board.piece_angle[p] << " "
             << int(board.piece_is_flipped[p]) << " " << place.x << " " << place.y;
        line.EndIn(text);
    }
}

// One line per save: the stamp, then every piece's slot, then every angle, then every mirror flag,
// grouped by field rather than by piece; ReadPendingSave reads the three groups in this same
// order.
void AppendPendingSave(QByteArray &text, const PendingSave &pending)
{
    text += "save \"";
    text.append(pending.stamp.data(), qsizetype(pending.stamp.size()));
    LineWriter line;
    line << "\"";
    for (int p = 1; p <= piece_count; ++p)
        line << " " << pending.solution.piece_slot_address[p];
    for (int p = 1; p <= piece_count; ++p)
        line << " " << pending.solution.piece_angle[p];
    for (int p = 1; p <= piece_count; ++p)
        line << " " << int(pending.solution.piece_is_flipped[p]);
    line.EndIn(text);
}

// The newest `most_pending` of a list.
template <typename T>
std::size_t FirstWritten(const std::vector<T> &pending)
{
    // Index of the first item to write, so only the newest most_pending are kept: with 10 pending
    // and most_pending at 8 it is 2; with 3 pending it is 0.
    return pending.size() - std::min(pending.size(), std::size_t(most_pending));
}

// ---- Reading ----

bool ReadPendingSave(QByteArrayView line, PendingSave *pending)
{
    LineReader reader(line);
    if (!reader.Take("save ") || !reader.Stamp(&pending->stamp))
        return false;
    Solution &solution = pending->solution;
    // Each piece must name a real slot and no slot may be named twice, so a pending save is always
    // a whole board with no piece off it.
    std::array<bool, slot_count + 1> taken{};
    for (int p = 1; p <= piece_count; ++p) {
        int slot = 0;
        if (!reader.Take(" ") || !reader.Number(1, slot_count, &slot) || taken[slot])
            return false;
        taken[slot] = true;
        solution.piece_slot_address[p] = slot;
    }
    for (int p = 1; p <= piece_count; ++p) {
        int angle = 0;
        // Stored angles are the normalized 0, 60, ... 300.
        if (!reader.Take(" ") || !reader.Number(0, widest_angle - 60, &angle) || angle % 60 != 0)
            return false;
        solution.piece_angle[p] = angle;
    }
    for (int p = 1; p <= piece_count; ++p) {
        int mirrored = 0;
        if (!reader.Take(" ") || !reader.Number(0, 1, &mirrored))
            return false;
        solution.piece_is_flipped[p] = mirrored == 1;
    }
    return reader.AtEnd();
}

bool ReadPending(Lines &lines, KeptPlay *play)
{
    QByteArrayView line;
    // A missing line reads as empty and fails the first check like a malformed one.
    LineReader reader(lines.Next(&line) ? line : QByteArrayView());
    int saves = 0, records = 0;
    // Both counts must lie in 0..most_pending and not both be 0, since the writer emits this block
    // only when something is pending.
    if (!reader.Field("pending", 0, most_pending, &saves) || !reader.Take(" saves ")
        || !reader.Number(0, most_pending, &records) || !reader.Take(" journal") || !reader.AtEnd()
        || saves + records == 0)
        return false;
    // The saves' lines come first, then one journal line per record, as BoardFileText writes them.
    play->pending_saves.resize(std::size_t(saves));
    for (PendingSave &pending : play->pending_saves)
        if (!lines.Next(&line) || !ReadPendingSave(line, &pending))
            return false;
    play->pending_records.reserve(std::size_t(records));
    for (int k = 0; k < records; ++k) {
        std::optional<SolveRecord> record;
        if (!lines.Next(&line) || !(record = ParseJournalLine(line)))
            return false;
        play->pending_records.push_back(*record);
    }
    return true;
}

bool ReadHeader(QByteArrayView line, KeptBoard *kept)
{
    BoardState &board = kept->board;
    LineReader reader(line);
    if (!reader.Take("board ") || !reader.Stamp(&kept->stamp) || !reader.Take(" ")
        || !reader.Field("current", 0, piece_count, &board.current_piece) || !reader.Take(" ")
        || !reader.Field("slot", 0, slot_count, &board.current_slot) || !reader.Take(" ")
        || !reader.Field("raised", 0, piece_count, &board.raised) || !reader.Take(" pile"))
        return false;
    std::array<bool, piece_count + 1> in_pile{};
    // The loop runs over every place of the pile, so the line must fill all of them, each a
    // distinct piece in 1..piece_count.
    for (int8_t &place : board.stacking) {
        int piece = 0;
        if (!reader.Take(" ") || !reader.Number(1, piece_count, &piece) || in_pile[piece])
            return false;
        in_pile[piece] = true;
        place = int8_t(piece);
    }
    return reader.AtEnd();
}

bool ReadPiece(QByteArrayView line, int piece, BoardState *board)
{
    LineReader reader(line);
    int number = 0, slot = 0, angle = 0, mirrored = 0;
    Point place;
    // The leading number must equal `piece`, so the piece lines must come in order 1, 2, ...;
    // angles may be any multiple of 60 from -360 to 360.
    if (!reader.Number(1, piece_count, &number) || number != piece || !reader.Take(" ")
        || !reader.Number(0, slot_count, &slot) || !reader.Take(" ")
        || !reader.Number(-widest_angle, widest_angle, &angle) || angle % 60 != 0 || !reader.Take(" ")
        || !reader.Number(0, 1, &mirrored) || !reader.Take(" ") || !reader.Number(0, highest_x, &place.x)
        || !reader.Take(" ") || !reader.Number(0, highest_y, &place.y) || !reader.AtEnd())
        return false;
    if (IsSlot(slot)) {
        // A seated piece must sit at its slot's own corner and must not share the slot; slot 0 is
        // off the board and is not checked here.
        if (place != Point{slot_left(slot), slot_top(slot)} || board->slot_content[slot] != 0)
            return false;
        board->slot_content[slot] = piece;
    }
    board->piece_slot_address[piece] = slot;
    board->piece_angle[piece] = angle;
    board->piece_is_flipped[piece] = mirrored == 1;
    board->piece_place[piece] = place;
    return true;
}

bool ReadBoard(Lines &lines, KeptBoard *kept)
{
    QByteArrayView line;
    if (!lines.Next(&line) || !ReadHeader(line, kept))
        return false;
    BoardState &board = kept->board;
    // Cleared before the pieces are read, because ReadPiece relies on it to catch two pieces in
    // one slot.
    board.slot_content.fill(0);
    for (int p = 1; p <= piece_count; ++p)
        if (!lines.Next(&line) || !ReadPiece(line, p, &board))
            return false;
    // What the file does not hold is rebuilt, as seating the pieces at rest leaves it.
    board.slot_spikes.clear();
    // Only slot_spikes is rebuilt from the seated pieces; spike_sums stays empty, and operator==
    // does not compare it.
    board.spike_sums.clear();
    for (int p = 1; p <= piece_count; ++p)
        if (const int slot = board.piece_slot_address[p]; IsSlot(slot))
            board.slot_spikes.set_row(slot, PlacedSpikes(board, p));
    return true;
}

} // namespace

namespace {

// What of the play a write checks: the boards `written` does not hold at the same place or one place on, and the
// board in play, with the play's counts.
KeptPlay Unchecked(const KeptPlay &play, const KeptPlay *written)
{
    if (!written)
        return play;
    KeptPlay unchecked = play;
    unchecked.boards.clear();
    // A board counts as already written when it sits at the same index in `written` or one index
    // later.
    const auto known = [&](std::size_t k) {
        for (const std::size_t j : {k, k + 1})
            if (j < written->boards.size() && written->boards[j] == play.boards[k])
                return true;
        return false;
    };
    for (std::size_t k = 0; k < play.boards.size(); ++k) {
        // Set before the push, so `at` names the board in play within the shorter list; that board
        // is always kept, so `at` stays valid. Example: written [A, B, C], play [A, B, D] at 2: A
        // and B are known, D is not, so the result is [D] at 0.
        if (int(k) == play.at)
            unchecked.at = int(unchecked.boards.size());
        if (int(k) == play.at || !known(k))
            unchecked.boards.push_back(play.boards[k]);
    }
    return unchecked;
}

} // namespace

// Compares the stamp and every stored board field; spike_sums is not among them.
bool operator==(const KeptBoard &a, const KeptBoard &b)
{
    const BoardState &x = a.board, &y = b.board;
    return a.stamp == b.stamp && x.piece_angle == y.piece_angle && x.piece_is_flipped == y.piece_is_flipped
           && x.piece_slot_address == y.piece_slot_address && x.slot_content == y.slot_content
           && x.slot_spikes == y.slot_spikes && x.current_piece == y.current_piece && x.current_slot == y.current_slot
           && x.piece_place == y.piece_place && x.stacking == y.stacking && x.raised == y.raised;
}

BoardState FreshBoard()
{
    BoardState board;
    ReturnAllPiecesHome(board);
    return board;
}

KeptPlay FreshPlay()
{
    // One fresh board with an empty stamp, in play at index 0.
    return {{KeptBoard{FreshBoard(), {}}}, 0};
}

QString BoardFilePath(const QString &data_dir, const QString &solutions_file_name)
{
    const QString folder = data_dir.endsWith(u'/') ? data_dir : data_dir + u'/';
    const QString stem = solutions_file_name.endsWith(QStringLiteral(".txt")) ? solutions_file_name.chopped(4)
                                                                                : solutions_file_name;
    // Example: data_dir "/d" and "easy.txt" give "/d/" + board_folder_name + "/easy.board"; a name
    // without ".txt" keeps its whole text as the stem.
    return folder + board_folder_name + u'/' + stem + QStringLiteral(".board");
}

QByteArray BoardFileText(const KeptPlay &play)
{
    // The boards kept: at most kept_boards, the oldest going first, then the redo boards furthest from `at`.
    const int count = int(play.boards.size());
    const int over = std::max(count - kept_boards, 0);
    const int dropped_before = std::clamp(play.at, 0, over);
    // Drops as many of the oldest boards as `at` allows, then trims the far redo end. With
    // kept_boards at 10 and 12 boards: at 1 drops board 0 and board 11; at 7 drops boards 0 and 1.
    const int first = dropped_before, last = count - (over - dropped_before);  // kept: [first, last)
    const std::size_t first_save = FirstWritten(play.pending_saves), first_record = FirstWritten(play.pending_records);
    const bool pending = first_save < play.pending_saves.size() || first_record < play.pending_records.size();
    QByteArray text;
    text.reserve(64 + qsizetype(last - first) * 400);
    // The pending mark wins over the hint marks; ParseBoardFile reads hints under it only when the
    // played line has them.
    text += (pending ? pending_file_mark : play.hints > 0 ? file_mark : unhelped_file_mark) + '\n';
    LineWriter line;
    // `at` is rewritten relative to the first kept board, so it stays below the count written
    // beside it.
    line << "at " << play.at - first << " of " << last - first;
    line.EndIn(text);
    line << "played " << play.moves << " moves " << play.played_ms << " ms";
    if (play.hints > 0)
        line << " " << play.hints << " hints";
    line.EndIn(text);
    // The pending block goes between the played line and the boards, which is where ParseBoardFile
    // looks for it.
    if (pending) {
        line << "pending " << int(play.pending_saves.size() - first_save) << " saves "
             << int(play.pending_records.size() - first_record) << " journal";
        line.EndIn(text);
        for (std::size_t k = first_save; k < play.pending_saves.size(); ++k)
            AppendPendingSave(text, play.pending_saves[k]);
        for (std::size_t k = first_record; k < play.pending_records.size(); ++k)
            text += JournalLine(play.pending_records[k]);
    }
    for (int k = first; k < last; ++k)
        AppendBoard(text, play.boards[std::size_t(k)]);
    return text;
}

std::optional<KeptPlay> ParseBoardFile(QByteArrayView bytes)
{
    // Oversized input is refused before any line is split.
    if (bytes.size() > longest_board_file)
        return std::nullopt;
    Lines lines(bytes);
    QByteArrayView line;
    if (!lines.Next(&line)
        || (line != pending_file_mark && line != file_mark && line != unhelped_file_mark && line != first_file_mark))
        return std::nullopt;
    const bool pending = line == pending_file_mark;
    // Version 1 files have no played line, so moves, time and hints keep their defaults.
    const bool played_line = line != first_file_mark;
    // Version 3 counts its hints always; version 4 where there are some.
    const bool hints = line == file_mark, hints_if_any = pending;
    LineReader reader(lines.Next(&line) ? line : QByteArrayView());
    int at = 0, count = 0;
    // At most kept_boards boards, at least one, and `at` must point at one of them.
    if (!reader.Field("at", 0, kept_boards - 1, &at) || !reader.Take(" ") || !reader.Field("of", 1, kept_boards, &count)
        || !reader.AtEnd() || at >= count)
        return std::nullopt;
    KeptPlay play;
    play.at = at;
    if (played_line) {
        LineReader played(lines.Next(&line) ? line : QByteArrayView());
        if (!played.Field("played", 0, most_moves, &play.moves) || !played.Take(" moves ")
            || !played.Number(0LL, longest_played_ms, &play.played_ms) || !played.Take(" ms"))
            return std::nullopt;
        // Hints, where read, must be 1 to the number of moves, never more hints than moves.
        if ((hints || (hints_if_any && !played.AtEnd()))
            && (!played.Take(" ") || !played.Number(1, play.moves, &play.hints) || !played.Take(" hints")))
            return std::nullopt;
        if (!played.AtEnd())
            return std::nullopt;
    }
    if (pending && !ReadPending(lines, &play))
        return std::nullopt;
    play.boards.resize(std::size_t(count));
    for (KeptBoard &kept : play.boards)
        if (!ReadBoard(lines, &kept))
            return std::nullopt;
    // Any text after the last board makes the whole file unreadable.
    if (!lines.AtEnd())
        return std::nullopt;
    return play;
}

BoardFileRead ReadBoardFile(const QString &path)
{
    BoardFileRead read;
    // A missing file is not damage: the read comes back as default-built, with no message and
    // nothing moved aside.
    if (!FactsAbout(path).exists)
        return read;
    QByteArray bytes;
    QString problem = ReadGameFile(path, longest_board_file, BoardFileWords::tr("a board file"), &bytes);
    if (problem.isEmpty()) {
        if (std::optional<KeptPlay> play = ParseBoardFile(bytes)) {
            read.outcome = BoardFileRead::Outcome::Read;
            read.play = std::move(*play);
            return read;
        }
        problem = BoardFileWords::tr("is not a board file this version of the game can read");
    }
    read.outcome = BoardFileRead::Outcome::Damaged;
    // KeepAside gives the new path, or empty when the file could not be moved, in which case the
    // message names the original path.
    const QString kept = KeepAside(path);
    read.message = kept.isEmpty() ? BoardFileWords::tr("The board you were playing could not be brought back, so a "
                                                      "fresh board is shown. Its file %1; it stays where it was, as %2.")
                                        .arg(problem, path)
                                  : BoardFileWords::tr("The board you were playing could not be brought back, so a "
                                                      "fresh board is shown. Its file %1; it is kept as %2.")
                                        .arg(problem, kept);
    return read;
}

bool WriteBoardFile(const QString &path, const KeptPlay &play, QString *error, const KeptPlay *written)
{
    const auto not_kept = [&](const QString &reason) {
        *error = BoardFileWords::tr("The board in play could not be kept in %1: %2").arg(path, reason);
        return false;
    };
    // The board in play must exist and every stamp must be valid before any text is built.
    if (play.at < 0 || play.at >= int(play.boards.size()))
        return not_kept(BoardFileWords::tr("there is no board in play to keep."));
    for (const KeptBoard &kept : play.boards)
        if (!IsKeptStamp(kept.stamp))
            return not_kept(BoardFileWords::tr("a board's stamp is not one the game makes."));
    const QByteArray text = BoardFileText(play);
    // The text must parse back before anything touches the disk, so a failure leaves the old file
    // as it was. Given `written`, only the boards it lacks plus the board in play are parsed, yet
    // the full `text` is what gets written.
    if (!ParseBoardFile(written ? BoardFileText(Unchecked(play, written)) : text))
        return not_kept(BoardFileWords::tr("a board of its history is not one the game can show."));

    // The hidden folder, made when missing; the data folder itself must be there already.
    if (const QString problem = MakeFolderOf(path); !problem.isEmpty())
        return not_kept(problem);
    QString reason;
    // WriteWholeFile puts its own reason in `reason` on failure.
    if (!WriteWholeFile(path, text, &reason))
        return not_kept(reason);
    return true;
}

} // namespace tessaloop
