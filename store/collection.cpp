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

Collection ReadCollection(const LineIndex &lines, const SolvedBoards &solved)
{
    Collection collection;
    collection.solutions.resize(solved.solution_count());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.Bytes(i).isEmpty())
            continue;
        SavedLine saved = ReadSavedLine(lines.Line(i));
        const std::optional<BoardKey> key = SolvedKey(saved.solution, solved);
        const int number = key ? solved.SolutionNumber(*key) : 0;
        if (number == 0 || collection.solutions[std::size_t(number - 1)].found())
            continue;
        collection.solutions[std::size_t(number - 1)] = {i, std::move(saved), std::nullopt};
        ++collection.found;
    }
    return collection;
}

void AddSolves(Collection &collection, const std::map<std::string, SolveRecord> &solves)
{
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
    if (!solution.saved.has_stamp || solution.saved.stamp.isEmpty())
        return CollectionWords::tr("Solution %1, found").arg(number);  // a line saved without its date
    return CollectionWords::tr("Solution %1, found %2")
        .arg(QString::number(number), StampText(solution.saved.stamp.toStdString()));
}

QString FoundText(int number, const FoundSolution &solution)
{
    QString text = SolutionName(number, solution);
    if (solution.solve)
        text += u'\n' + SolveText(*solution.solve, std::nullopt);
    return text;
}

} // namespace tessaloop
