// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: the collection window over a full collection of saved solutions (every distinct line a player can
// save, 11,188): opening it, from the key to its first frame painted with the grid's cells drawn (the player's
// file read, every solution counted, the pictures of the cells in view drawn), and scrolling it a row at a time
// through every cell, the worst frame of each round. Run it on an X server, as a player opens the window. The
// floor: a plain window as large with Qt's own grid of as many cells of the same size, each a picture drawn
// beforehand with its caption, opened and scrolled the same way in the same rounds: the least any program pays to
// show such a grid. Goals: opening at most 6 times the floor (before its grid, the game reads the player's whole
// file and counts every solution in it, which no plain grid does), no scrolling frame over twice the floor's worst.
#include "collection.h"
#include "game_window.h"
#include "goal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QVBoxLayout>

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

    // The floor's cells: one picture drawn beforehand, of the size of a cell's picture.
    form.CollectionButtonClick();
    const QSize cell = form.collection()->grid()->gridSize().isValid()
                           ? form.collection()->grid()->gridSize()
                           : form.collection()->grid()->sizeHintForIndex(form.collection()->grid()->model()->index(0, 0));
    const QSize window_size = form.collection()->size();
    const int cells = form.collection()->grid()->model()->rowCount();
    form.collection()->close();
    QPixmap picture(cell - QSize(12, 30));
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(133, 106, 86));
        painter.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    }
    QStandardItemModel plain_model;
    for (int i = 0; i < cells; ++i)
        plain_model.appendRow(new QStandardItem(QIcon(picture), QString::number(i + 1)));

    // Scrolls a grid down a row at a time; its worst frame.
    const auto scroll = [](QListView *grid) {
        QScrollBar *bar = grid->verticalScrollBar();
        double worst = 0;
        QElapsedTimer clock;
        for (int at = 0; at <= bar->maximum(); at += bar->singleStep()) {
            clock.start();
            bar->setValue(at);
            grid->viewport()->repaint();
            QCoreApplication::processEvents();
            worst = std::max(worst, Millis(clock));
        }
        return worst;
    };

    bench::Rounds open, worst_frame;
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
        const double opened = Millis(clock);
        found = collection->model().collection().found;
        const double worst = scroll(collection->grid());
        collection->close();

        clock.start();
        auto plain = std::make_unique<QWidget>();
        plain->resize(window_size);
        auto *grid = new QListView(plain.get());
        grid->setViewMode(QListView::IconMode);
        grid->setMovement(QListView::Static);
        grid->setResizeMode(QListView::Adjust);
        grid->setUniformItemSizes(true);
        grid->setGridSize(cell);
        grid->setIconSize(picture.size());
        grid->setModel(&plain_model);
        (new QVBoxLayout(plain.get()))->addWidget(grid);
        plain->show();
        plain->repaint();
        QCoreApplication::processEvents();
        open.Add(opened, Millis(clock));
        worst_frame.Add(worst, scroll(grid));
    }
    const QString platform = QGuiApplication::platformName();
    const std::string on = bench::On(platform.toStdString());
    std::printf("the collection of %d lines (%d of 1797 found, %d cells) %s: opened in %.1f ms (floor %.1f ms), worst "
                "scrolling frame %.1f ms (floor %.1f ms)\n",
                lines, found, cells, on.c_str(), open.Job(), open.Floor(), worst_frame.Job(), worst_frame.Floor());
    bench::Goal("collection open " + on, open, "ms", 6);
    bench::Goal("collection scroll frame " + on, worst_frame, "ms", 2);
    return 0;
}
