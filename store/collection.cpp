// SPDX-License-Identifier: GPL-3.0-or-later
// A player's collection read from their saved solutions and their journal, and the texts that name its solutions.
#include "collection.h"

#include <QCoreApplication>

#include "progress.h"
#include "slideshow.h"

namespace tessaloop {

namespace {
// The sentences of this file, as the translators find them.
struct CollectionWords {
    Q_DECLARE_TR_FUNCTIONS(Collection)
};
} // namespace

Collection EmptyCollection(const SolvedBoards &solved)
{
    Collection collection;
    collection.solutions.resize(solved.solution_count());
    return collection;
}

void ReadCollectionLine(Collection &collection, qsizetype number, QByteArrayView line, const SolvedBoards &solved)
{
    SavedLine saved = ReadSavedLine(DecodeLine(line));
    const std::optional<BoardKey> key = SolvedKey(saved.solution, solved);
    const int solution = key ? solved.SolutionNumber(*key) : 0;
    if (solution == 0 || collection.solutions[std::size_t(solution - 1)].found())
        return;
    collection.solutions[std::size_t(solution - 1)] = {number, std::move(saved), std::nullopt};
    ++collection.found;
}

Collection ReadCollection(const LineIndex &lines, const SolvedBoards &solved)
{
    Collection collection = EmptyCollection(solved);
    // Empty lines are skipped before any decoding. The number handed on is the line's index,
    // counted from 0.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!lines.Bytes(i).isEmpty())
            ReadCollectionLine(collection, i, lines.Bytes(i), solved);
    return collection;
}

bool ReadCollectionFrom(const QString &path, const SolvedBoards &solved, Collection *collection, QString *error)
{
    *collection = EmptyCollection(solved);
    const auto each = [&](qsizetype number, QByteArrayView line) { ReadCollectionLine(*collection, number, line, solved); };
    // Lines read before a failure may already have filled some solutions, so the collection is
    // emptied again so that every solution is still to find.
    if (ReadSavedLines(path, each, error))
        return true;
    *collection = EmptyCollection(solved);
    return false;
}

void AddSolves(Collection &collection, const std::map<std::string, SolveRecord> &solves)
{
    // A solution saved without a stamp cannot be matched. A stamp the map lacks leaves solve as it
    // was, so a second call only adds records.
    for (FoundSolution &solution : collection.solutions) {
        if (!solution.found() || !solution.saved.has_stamp)
            continue;
        const auto solve = solves.find(solution.saved.stamp.toStdString());
        if (solve != solves.end())
            solution.solve = solve->second;
    }
}

QString SolutionName(int number, const FoundSolution &solution)
{
    if (!solution.found())
        return CollectionWords::tr("Solution %1, still to find").arg(number);
    // An empty stamp is named the same way as a missing one, so no empty date is shown.
    if (!solution.saved.has_stamp || solution.saved.stamp.isEmpty())
        return CollectionWords::tr("Solution %1, found").arg(number);  // a line saved without its date
    return CollectionWords::tr("Solution %1, found %2")
        .arg(QString::number(number), StampText(solution.saved.stamp.toStdString()));
}

QString FoundText(int number, const FoundSolution &solution)
{
    QString text = SolutionName(number, solution);
    // The solve's time and moves go on a second line, and only where AddSolves found its record.
    if (solution.solve)
        text += u'\n' + SolveText(*solution.solve, std::nullopt);
    return text;
}

} // namespace tessaloop
