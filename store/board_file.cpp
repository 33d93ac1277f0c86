// SPDX-License-Identifier: GPL-3.0-or-later
// The board file: its text written and read back strictly, a damaged file kept aside, and the checked whole write.
#include "board_file.h"

#include "files.h"
#include "folders.h"
#include "model/moves.h"

#include <QDateTime>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>  // renameat2
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaloop {

namespace {

const QByteArray file_mark = QByteArrayLiteral("Tessaloop board 1");
constexpr int highest_x = client_width - piece_view_size;
constexpr int highest_y = client_height - piece_view_size;
constexpr int widest_angle = 360;
constexpr int longest_number = 4;  // digits: no number of the file is above 1440
constexpr int kept_names_tried = 100;  // names for files kept aside in one second

bool IsStampCharacter(char c) { return c >= 0x20 && c <= 0x7E && c != '"'; }

bool IsKeptStamp(const std::string &stamp)
{
    return stamp.size() <= std::size_t(longest_stamp) && std::all_of(stamp.begin(), stamp.end(), IsStampCharacter);
}

Point PlaceOf(const BoardState &board, int piece)
{
    const int slot = board.piece_slot_address[piece];
    return IsSlot(slot) ? Point{slot_left(slot), slot_top(slot)} : board.piece_place[piece];
}

// ---- Writing ----

// One line of the file, put together in place and then added to the text whole: a whole history is some 2,600
// lines, and adding each number to the text by itself takes as long as writing the file to the disk.
class LineWriter {
public:
    LineWriter &operator<<(std::string_view text)
    {
        const std::size_t length = std::min(text.size(), room - length_);
        std::memcpy(line_ + length_, text.data(), length);
        length_ += length;
        return *this;
    }
    LineWriter &operator<<(int value)
    {
        const std::to_chars_result written = std::to_chars(line_ + length_, line_ + room, value);
        if (written.ec == std::errc())
            length_ = std::size_t(written.ptr - line_);
        return *this;
    }
    void EndIn(QByteArray &text)
    {
        line_[length_] = '\n';
        text.append(line_, qsizetype(length_ + 1));
        length_ = 0;
    }

private:
    // More than the longest line (a header of 16 numbers of at most 11 characters each and its words), and
    // the line break.
    static constexpr std::size_t room = 255;
    char line_[room + 1];
    std::size_t length_ = 0;
};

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

// ---- Reading ----

// One line of the file, taken apart from its start: each call takes what it expects, or answers false.
class LineReader {
public:
    explicit LineReader(QByteArrayView line) : rest_(line) {}

    bool Take(QByteArrayView text)
    {
        if (!rest_.startsWith(text))
            return false;
        rest_ = rest_.sliced(text.size());
        return true;
    }

    // A number from `lowest` to `highest` in plain decimal: a minus sign only where `lowest` is negative, at least
    // one digit and no more than longest_number, no leading zero, no "-0". Bounded, so nothing overflows.
    bool Number(int lowest, int highest, int *value)
    {
        const bool negative = lowest < 0 && Take("-");
        qsizetype digits = 0;
        int magnitude = 0;
        while (digits < rest_.size() && rest_[digits] >= '0' && rest_[digits] <= '9') {
            if (digits == longest_number)
                return false;
            magnitude = magnitude * 10 + (rest_[digits] - '0');
            ++digits;
        }
        if (digits == 0 || (digits > 1 && rest_[0] == '0') || (negative && magnitude == 0))
            return false;
        rest_ = rest_.sliced(digits);
        *value = negative ? -magnitude : magnitude;
        return *value >= lowest && *value <= highest;
    }

    // A word, then one space and a number.
    bool Field(QByteArrayView word, int lowest, int highest, int *value)
    {
        return Take(word) && Take(" ") && Number(lowest, highest, value);
    }

    // A quoted stamp: printable ASCII without a quote, at most longest_stamp characters.
    bool Stamp(std::string *stamp)
    {
        if (!Take("\""))
            return false;
        qsizetype length = 0;
        while (length < rest_.size() && length <= longest_stamp && IsStampCharacter(rest_[length]))
            ++length;
        if (length > longest_stamp)
            return false;
        stamp->assign(rest_.data(), std::size_t(length));
        rest_ = rest_.sliced(length);
        return Take("\"");
    }

    bool AtEnd() const { return rest_.isEmpty(); }

private:
    QByteArrayView rest_;
};

// The file's lines, one at a time; each must end with a line feed.
class Lines {
public:
    explicit Lines(QByteArrayView bytes) : bytes_(bytes) {}

    bool Next(QByteArrayView *line)
    {
        const qsizetype end = bytes_.indexOf('\n', position_);
        if (end < 0)
            return false;
        *line = bytes_.sliced(position_, end - position_);
        position_ = end + 1;
        return true;
    }
    bool AtEnd() const { return position_ == bytes_.size(); }

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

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
    if (!reader.Number(1, piece_count, &number) || number != piece || !reader.Take(" ")
        || !reader.Number(0, slot_count, &slot) || !reader.Take(" ")
        || !reader.Number(-widest_angle, widest_angle, &angle) || angle % 60 != 0 || !reader.Take(" ")
        || !reader.Number(0, 1, &mirrored) || !reader.Take(" ") || !reader.Number(0, highest_x, &place.x)
        || !reader.Take(" ") || !reader.Number(0, highest_y, &place.y) || !reader.AtEnd())
        return false;
    if (IsSlot(slot)) {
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
    board.slot_content.fill(0);
    for (int p = 1; p <= piece_count; ++p)
        if (!lines.Next(&line) || !ReadPiece(line, p, &board))
            return false;
    // What the file does not hold is rebuilt, as seating the pieces at rest leaves it.
    board.slot_spikes.clear();
    board.spike_sums.clear();
    for (int p = 1; p <= piece_count; ++p)
        if (const int slot = board.piece_slot_address[p]; IsSlot(slot))
            board.slot_spikes.set_row(slot, PlacedSpikes(board, p));
    return true;
}

// ---- Keeping a damaged file aside ----

// Renames `from` to `to` unless something is there already; a file system that cannot say so atomically is asked
// first. False, with errno set, when it is not renamed.
bool RenameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    struct stat status {};
    if (::lstat(to.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

// Renames whatever is at `path` beside itself to "<file>.damaged-<yyyyMMdd-HHmmss>" (a long name shortened so that
// the new one fits). The new path, or the empty one when it cannot be renamed.
QString KeepAside(const QString &path)
{
    const QByteArray from = EncodeName(path);
    const qsizetype slash = from.lastIndexOf('/');
    const QByteArray folder = from.left(slash + 1);
    QString stem = DecodeName(from.mid(slash + 1));
    const QByteArray ending =
        ".damaged-" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toUtf8();
    constexpr int room_for_number = 4;  // "-100"
    while (!stem.isEmpty() && EncodeName(stem).size() + ending.size() + room_for_number > longest_file_name)
        stem.chop(1);
    const QByteArray kept = folder + EncodeName(stem) + ending;
    for (int n = 1; n <= kept_names_tried; ++n) {
        const QByteArray candidate = n == 1 ? kept : kept + '-' + QByteArray::number(n);
        if (RenameWithoutReplacing(from, candidate))
            return DecodeName(candidate);
        if (errno != EEXIST && errno != ENOTEMPTY)
            return {};
    }
    return {};
}

// What is in a file's place when it is not a plain file, as the message says it.
QString NotPlain(const FileFacts &facts)
{
    const uint type = facts.mode;
    return S_ISFIFO(type)                   ? QStringLiteral("is a pipe, not a plain file")
           : S_ISDIR(type)                  ? QStringLiteral("is a folder, not a plain file")
           : S_ISCHR(type) || S_ISBLK(type) ? QStringLiteral("is a device, not a plain file")
           : S_ISSOCK(type)                 ? QStringLiteral("is a socket, not a plain file")
                                            : QStringLiteral("is not a plain file");
}

// Why the file at `path` cannot be brought back; empty when `bytes` now hold it.
QString ReadBytes(const QString &path, QByteArray *bytes)
{
    const auto why = [](const FileFacts &facts, const QString &reason) {
        if (facts.exists && !facts.plain)
            return NotPlain(facts);
        if (facts.size > longest_board_file)
            return QStringLiteral("is longer than a board file can be (%1 bytes)").arg(facts.size);
        return QStringLiteral("could not be read (%1)").arg(reason);
    };
    const FileFacts facts = FactsAbout(path);
    if (!facts.plain || facts.size > longest_board_file)
        return why(facts, QString());
    QString reason;
    if (!ReadWholeFile(path, bytes, &reason, longest_board_file))
        return why(FactsAbout(path), reason);  // looked at again: it may have changed meanwhile
    return {};
}

} // namespace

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
    return {{KeptBoard{FreshBoard(), {}}}, 0};
}

QString BoardFilePath(const QString &data_dir, const QString &solutions_file_name)
{
    const QString folder = data_dir.endsWith(u'/') ? data_dir : data_dir + u'/';
    const QString stem = solutions_file_name.endsWith(QStringLiteral(".txt")) ? solutions_file_name.chopped(4)
                                                                                : solutions_file_name;
    return folder + board_folder_name + u'/' + stem + QStringLiteral(".board");
}

QByteArray BoardFileText(const KeptPlay &play)
{
    // The boards kept: at most kept_boards, the oldest going first, then the redo boards furthest from `at`.
    const int count = int(play.boards.size());
    const int over = std::max(count - kept_boards, 0);
    const int dropped_before = std::clamp(play.at, 0, over);
    const int first = dropped_before, last = count - (over - dropped_before);  // kept: [first, last)
    QByteArray text;
    text.reserve(64 + qsizetype(last - first) * 400);
    text += file_mark + '\n';
    LineWriter line;
    line << "at " << play.at - first << " of " << last - first;
    line.EndIn(text);
    for (int k = first; k < last; ++k)
        AppendBoard(text, play.boards[std::size_t(k)]);
    return text;
}

std::optional<KeptPlay> ParseBoardFile(QByteArrayView bytes)
{
    if (bytes.size() > longest_board_file)
        return std::nullopt;
    Lines lines(bytes);
    QByteArrayView line;
    if (!lines.Next(&line) || line != file_mark || !lines.Next(&line))
        return std::nullopt;
    LineReader reader(line);
    int at = 0, count = 0;
    if (!reader.Field("at", 0, kept_boards - 1, &at) || !reader.Take(" ") || !reader.Field("of", 1, kept_boards, &count)
        || !reader.AtEnd() || at >= count)
        return std::nullopt;
    KeptPlay play;
    play.at = at;
    play.boards.resize(std::size_t(count));
    for (KeptBoard &kept : play.boards)
        if (!ReadBoard(lines, &kept))
            return std::nullopt;
    if (!lines.AtEnd())
        return std::nullopt;
    return play;
}

BoardFileRead ReadBoardFile(const QString &path)
{
    BoardFileRead read;
    if (!FactsAbout(path).exists)
        return read;
    QByteArray bytes;
    QString problem = ReadBytes(path, &bytes);
    if (problem.isEmpty()) {
        if (std::optional<KeptPlay> play = ParseBoardFile(bytes)) {
            read.outcome = BoardFileRead::Outcome::Read;
            read.play = std::move(*play);
            return read;
        }
        problem = QStringLiteral("is not a board file this version of the game can read");
    }
    read.outcome = BoardFileRead::Outcome::Damaged;
    const QString kept = KeepAside(path);
    read.message = QStringLiteral("The board you were playing could not be brought back, so a fresh board is shown. "
                                  "Its file %1; ")
                       .arg(problem)
                   + (kept.isEmpty() ? QStringLiteral("it stays where it was, as %1.").arg(path)
                                     : QStringLiteral("it is kept as %1.").arg(kept));
    return read;
}

bool WriteBoardFile(const QString &path, const KeptPlay &play, QString *error)
{
    const auto not_kept = [&](const QString &reason) {
        *error = QStringLiteral("The board in play could not be kept in %1: %2").arg(path, reason);
        return false;
    };
    if (play.at < 0 || play.at >= int(play.boards.size()))
        return not_kept(QStringLiteral("there is no board in play to keep."));
    for (const KeptBoard &kept : play.boards)
        if (!IsKeptStamp(kept.stamp))
            return not_kept(QStringLiteral("a board's stamp is not one the game makes."));
    const QByteArray text = BoardFileText(play);
    if (!ParseBoardFile(text))
        return not_kept(QStringLiteral("a board of its history is not one the game can show."));

    // The hidden folder, made when missing; the data folder itself must be there already.
    const QByteArray folder = path.contains(u'/') ? EncodeName(path.left(path.lastIndexOf(u'/'))) : ".";
    if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
        return not_kept(SystemReason(errno));
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0)
        return not_kept(SystemReason(errno));
    if (!S_ISDIR(status.st_mode))
        return not_kept(QStringLiteral("%1 is not a folder.").arg(DecodeName(folder)));
    QString reason;
    if (!WriteWholeFile(path, text, &reason))
        return not_kept(reason);
    return true;
}

} // namespace tessaloop
