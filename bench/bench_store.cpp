// Benchmark: saving a solution and one slideshow step with files of 1,000, 10,000 and 100,000 saved lines,
// against the floor of reading the file whole. A save grows linearly, on top of a fixed wait for the disk (the
// data folder's lock and the sync of the new file, a few milliseconds each on a plain disk); a step reuses the
// file read by the step before it, so it stays the same whatever the file's size (only the first step after a
// change reads the file, at about the floor). At 100,000 lines a save takes at most 50 ms and a step at most 20 ms.
#include "model/moves.h"
#include "model/solver.h"
#include "store/slideshow.h"
#include "store/solutions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tessaloop;

namespace {

struct QuietIndicators : Indicators {
    void SetVisible(View, bool) override {}
    void SetText(View, const std::string &) override {}
    void MoveTo(View, int, int) override {}
    void BringToFront(View) override {}
    void StopTimer(AnimationTimer) override {}
    void ShowErrorMessage(const std::string &) override {}
    void SaveSolution() override {}
    LocalDateTime Now() override { return {2024, 3, 7, 9, 5}; }
};

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    constexpr int runs = 15;
    for (int lines : {1000, 10000, 100000}) {
        // A file of saved lines, every one different; the board to save is not among them.
        QByteArray file;
        for (int n = 0; n < lines; ++n) {
            Solution s = all[std::size_t(n) % (all.size() - 1)];
            NormalizeSolution(s);
            s.piece_angle[1] = n / int(all.size() - 1);  // keeps lines apart past the number of boards
            file += SolutionRecord(s).toUtf8() + ";\"2025-01-01   12:00\"\n";
        }
        std::vector<double> save, step, floor;
        for (int run = 0; run < runs; ++run) {
            QString error;
            WriteWholeFile(path, file, &error);
            QElapsedTimer clock;
            clock.start();
            const SaveResult saved = SaveSolution(all.back(), "2025-02-02   10:00", path, false);
            save.push_back(clock.nsecsElapsed() / 1e6);
            if (saved.outcome != SaveResult::Outcome::Saved) {
                std::printf("the benchmark's save did not save: %s\n", qPrintable(saved.message));
                return 1;
            }

            // A slideshow step: the file as the step before read it, one line laid out and seated.
            SlideshowFile solutions_lines;
            solutions_lines.Refresh(path, &error);  // the step before
            clock.restart();
            solutions_lines.Refresh(path, &error);
            const LineIndex &shown = solutions_lines.lines();
            Puzzle puzzle;
            QuietIndicators indicators;
            LayOutSavedBoard(puzzle.board, ReadSavedLine(shown.Line(run * 997 % shown.size())).solution);
            for (int p = 1; p <= piece_count; ++p)
                PutPieceIntoSlot(puzzle, indicators, p, puzzle.board.piece_slot_address[p]);
            step.push_back(clock.nsecsElapsed() / 1e6);

            clock.restart();
            QFile whole(path);
            whole.open(QIODevice::ReadOnly);
            const QByteArray bytes = whole.readAll();
            floor.push_back(clock.nsecsElapsed() / 1e6);
            Q_UNUSED(bytes);
        }
        const double sv = Median(save), st = Median(step), fl = Median(floor);
        std::printf("%6d lines: save %.2f ms (%.2f us a line), slideshow step %.2f ms (%.2f us a line), "
                    "floor (reading the file) %.2f ms; ratios %.1f and %.1f\n",
                    lines, sv, sv * 1000 / lines, st, st * 1000 / lines, fl, sv / fl, st / fl);
    }
    std::printf("goals at 100,000 lines: a save at most 50 ms, a step at most 20 ms\n");
    return 0;
}
