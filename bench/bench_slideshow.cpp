// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: one step of the slideshow through a full collection of saved solutions (every distinct line a player
// can save, 11,188), with the window's own work: the file looked at, the line read and laid out, the pieces'
// pictures, the labels and the repaint of all that changed, on the window system in use (run it on an X server, as
// a player watches the slideshow). Goal: at most 8 ms.
#include "collection.h"
#include "game_window.h"
#include "median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int steps = 400;

} // namespace

int main(int argc, char **argv)
{
    bench::UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);

    // The default player's file holds the whole collection.
    QTemporaryDir home;
    if (bench::WriteFullCollection(home.path()) == 0)
        return 1;
    TPuzzleGameForm form({QCoreApplication::applicationFilePath(), home.path()});
    bench::ShowReady(form);

    // The slideshow starts, its title is seen, and then each step is one tick of its timer and the repaint.
    form.ShowSavedSolutionsButton->click();
    form.SlideshowTitlePauseTimerTimer();
    form.ShowSolutionsTimer->stop();
    QCoreApplication::processEvents();
    std::vector<double> step;
    QElapsedTimer clock;
    for (int n = 0; n < steps; ++n) {
        clock.start();
        form.ShowSolutionsTimerTimer();
        QCoreApplication::processEvents();  // the repaint of what the step changed, and whatever else it asked for
        step.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double s = bench::Median(step);
    const QString platform = QGuiApplication::platformName();
    std::printf("a slideshow step at %s lines on %s, with the window's repaint: %.2f ms\n",
                qPrintable(form.OutputLabel->text().section(' ', 2, 2)), qPrintable(platform), s);
    std::printf("goal slideshow step at 11,188 lines %s: %.2f ms against 8 ms: %s\n",
                platform == "xcb" ? "on X" : qPrintable("on " + platform), s, s <= 8 ? "met" : "not met");
    return 0;
}
