// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes saving into a player's file of any content. The first 39 bytes make the solution (slots, angles, mirror
// flags), the rest is the file as it was. The file keeps its old bytes, the new line reads back as the canonical
// solution with its stamp, and saving the same solution again finds it and changes nothing.
#include "store/line_list.h"
#include "store/solutions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

constexpr int solution_bytes = 39;
const QString stamp = QStringLiteral("2024-03-07   09:05");

QByteArray Read(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!tessaloop::ReadWholeFile(path, &bytes, &error))
        std::abort();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaloop;
    // A folder in memory where there is one, so that the syncs of every save cost nothing.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                                           : QDir::tempPath() + "/fuzz-XXXXXX");
    static const QString path = dir.filePath(QStringLiteral("Player.txt"));
    if (size < solution_bytes)
        return 0;
    Solution solution;
    for (int p = 1; p <= piece_count; ++p) {
        solution.piece_slot_address[p] = data[p - 1] % (slot_count + 1);
        solution.piece_angle[p] = (int(data[13 + p - 1]) - 128) * 15;
        solution.piece_is_flipped[p] = data[26 + p - 1] & 1;
    }
    const QByteArray old(reinterpret_cast<const char *>(data) + solution_bytes, qsizetype(size) - solution_bytes);
    QString error;
    if (!WriteWholeFile(path, old, &error))
        std::abort();

    const SaveResult first = SaveSolution(solution, stamp, path, false);
    const QString record = SolutionRecord(first.canonical);
    const QByteArray after = Read(path);
    switch (first.outcome) {
    case SaveResult::Outcome::AlreadySaved:
        if (after != old || !FindSavedDuplicate(old, record).number)
            std::abort();
        break;
    case SaveResult::Outcome::Saved: {
        const LineIndex lines(after);
        const QByteArray added = (LineIndex(old).ended_with_break ? QByteArray() : QByteArray("\n"))
                                 + (record + QStringLiteral(";\"") + stamp + u'"').toUtf8() + '\n';
        if (after != old + added)
            std::abort();
        const SavedLine saved = ReadSavedLine(lines.Line(lines.size() - 1));
        if (!(saved.solution == first.canonical) || !saved.has_stamp || saved.stamp != stamp)
            std::abort();
        if (FindSavedDuplicate(after, record).number != lines.size())
            std::abort();
        break;
    }
    default:
        std::abort();
    }

    const SaveResult again = SaveSolution(solution, QStringLiteral("2025-01-01   10:00"), path, false);
    if (again.outcome != SaveResult::Outcome::AlreadySaved || Read(path) != after)
        std::abort();
    return 0;
}
