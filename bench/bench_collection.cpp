// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: the collection window over a full collection of saved solutions (every distinct line a player can
// save, 11,188): opening it, from the key to its first frame painted with the grid's cells drawn (the player's
// file read, every solution counted, the pictures of the cells in view drawn), and scrolling it a row at a time
// through every cell, the worst frame of each round. Run it on an X server, as a player opens the window. Goals:
// open at most 150 ms, no frame of the scroll over 16 ms; each the median of several rounds.
#include "collection.h"
#include "game_window.h"
#include "median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 7;

double Millis(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    bench::UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);

    // The default player's file holds the whole collection.
    QTemporaryDir home;
    const int lines = bench::WriteFullCollection(home.path());
    if (lines == 0)
        return 1;
    TPuzzleGameForm form({QCoreApplication::applicationFilePath(), home.path()});
    bench::ShowReady(form);
    while (!form.solved_boards())
        QCoreApplication::processEvents();

    std::vector<double> open, worst_frame;
    int found = 0;
    for (int round = 0; round < rounds; ++round) {
        delete form.collection();  // each round opens a window made afresh, as the first opening does
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        form.CollectionButtonClick();
        CollectionWindow *collection = form.collection();
        collection->repaint();  // its first frame, the cells in view drawn
        QCoreApplication::processEvents();
        open.push_back(Millis(clock));
        found = collection->model().collection().found;

        // Down the whole grid a row at a time, each step one frame.
        QScrollBar *bar = collection->grid()->verticalScrollBar();
        double worst = 0;
        for (int at = 0; at <= bar->maximum(); at += bar->singleStep()) {
            clock.start();
            bar->setValue(at);
            collection->grid()->viewport()->repaint();
            QCoreApplication::processEvents();
            worst = std::max(worst, Millis(clock));
        }
        worst_frame.push_back(worst);
        collection->close();
    }
    const double o = bench::Median(open), w = bench::Median(worst_frame);
    const QString platform = QGuiApplication::platformName();
    const QString on = platform == "xcb" ? QStringLiteral("on X") : "on " + platform;
    std::printf("the collection of %d lines (%d of 1797 found) %s: opened in %.1f ms, worst scrolling frame %.1f ms\n",
                lines, found, qPrintable(on), o, w);
    std::printf("goal collection open %s: %.1f ms against 150 ms: %s\n", qPrintable(on), o, o <= 150 ? "met" : "not met");
    std::printf("goal collection scroll frame %s: %.1f ms against 16 ms: %s\n", qPrintable(on), w,
                w <= 16 ? "met" : "not met");
    return 0;
}
