// SPDX-License-Identifier: GPL-3.0-or-later
// Counting a player's saved solutions against the puzzle's, and the texts that say so.
#include "progress.h"

#include <QCoreApplication>

#include "game_text.h"
#include "solutions.h"

#include <QLocale>

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct ProgressWords {
    Q_DECLARE_TR_FUNCTIONS(Progress)
};
} // namespace

std::optional<BoardKey> SolvedKey(const Solution &board, const SolvedBoards &solved)
{
    for (int p = 1; p <= piece_count; ++p)
        if (!IsSlot(board.piece_slot_address[p]))
            return std::nullopt;
    const BoardKey key = KeyOf(board);
    if (!solved.Contains(key))
        return std::nullopt;
    return key;
}

void CountSavedLine(Progress &progress, QByteArrayView line, const SolvedBoards &solved)
{
    if (const auto key = SolvedKey(ReadSavedLine(DecodeLine(line)).solution, solved)) {
        progress.boards.insert(*key);
        progress.solutions.insert(SolutionClassOf(*key));
    }
}

Progress CountProgress(const LineIndex &lines, const SolvedBoards &solved)
{
    Progress progress;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!lines.Bytes(i).isEmpty())
            CountSavedLine(progress, lines.Bytes(i), solved);
    return progress;
}

// ---- Reading a file a part at a time ----

namespace {

// The part of a line its board is read from, when the rest cannot change it: the fields before `;"`, when there
// are at least 39 of them and none is blank or quoted (the reading rule then gives exactly those fields, whatever
// follows). The whole line otherwise.
QByteArrayView BoardPart(QByteArrayView line)
{
    const qsizetype quote = line.indexOf('"');
    if (quote < 1 || line[quote - 1] != ';')
        return line;
    int separators = 0;
    for (qsizetype i = 0; i < quote; ++i) {
        if (uchar(line[i]) <= 32)
            return line;
        separators += line[i] == ';';
    }
    return separators > 39 - 1 ? line.first(quote) : line;
}

} // namespace

qsizetype SavedLinesReader::Look(QByteArrayView text, bool file_end)
{
    LineScanner scanner(text, file_start_, file_end);
    for (QByteArrayView line; scanner.Next(&line); ++lines_) {
        if (line.isEmpty())
            continue;
        const QByteArrayView part = BoardPart(line);
        const QByteArray bytes = QByteArray::fromRawData(part.data(), part.size());
        if (told_.contains(bytes))
            continue;
        if (told_.size() < most_remembered)
            told_.insert(part.toByteArray());
        each_(lines_, line);
    }
    // Until a line has been looked through, the text still begins at the file's start, where a mark may be.
    file_start_ = file_start_ && scanner.at() == 0;
    return scanner.at();
}

bool ReadSavedLines(const QString &path, const SavedLinesReader::Each &each, QString *error)
{
    SavedLinesReader reader(each);
    QByteArray buffer;
    const auto look = [&](QByteArrayView text, bool file_end) { return reader.Look(text, file_end); };
    return ReadInParts(path, &buffer, look, error, longest_player_file);
}

bool CountProgressIn(const QString &path, const SolvedBoards &solved, Progress *progress, QString *error)
{
    Progress counted;
    if (!ReadSavedLines(path, [&](qsizetype, QByteArrayView line) { CountSavedLine(counted, line, solved); }, error))
        return false;
    *progress = std::move(counted);
    return true;
}

News AddToProgress(Progress &progress, const Solution &saved, const SolvedBoards &solved)
{
    const auto key = SolvedKey(saved, solved);
    if (!key)
        return News::NotSolved;
    const bool new_board = progress.boards.insert(*key).second;
    const bool new_solution = progress.solutions.insert(SolutionClassOf(*key)).second;
    if (new_solution)
        return News::NewSolution;
    if (!new_board)
        return News::BoardHeld;
    const bool mirrored = progress.boards.count(Transformed(*key, BoardSymmetry::LeftRight))
                          || progress.boards.count(Transformed(*key, BoardSymmetry::TopBottom));
    return mirrored ? News::MirrorImage : News::HalfTurn;
}

QString ProgressText(const Progress &progress, const SolvedBoards &solved)
{
    return ProgressWords::tr("Found %1 of %2 solutions (%3 of %4 boards)")
        .arg(progress.solutions.size())
        .arg(solved.solution_count())
        .arg(progress.boards.size())
        .arg(solved.board_count());
}

QString NewsText(News news)
{
    switch (news) {
    //: What a solve added, after "Just saved: "
    case News::NewSolution: return ProgressWords::tr("a new solution");
    case News::MirrorImage: return ProgressWords::tr("a new board, the mirror image of one you had");
    case News::HalfTurn: return ProgressWords::tr("a new board, the half turn of one you had");
    case News::BoardHeld: return ProgressWords::tr("a board you had, written another way");
    case News::NotSolved: break;
    }
    return {};
}

QString StillPossibleText(std::size_t boards)
{
    if (boards == 0)
        return ProgressWords::tr("No solution contains this board");
    if (boards == 1)
        return ProgressWords::tr("1 board still possible");
    return ProgressWords::tr("%1 boards still possible", nullptr, int(boards)).arg(TextLocale().toString(qulonglong(boards)));
}

} // namespace tessaloop
