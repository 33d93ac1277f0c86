// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: a step of the slideshow through a full collection of saved solutions (every distinct line a player
// can save, 11,188), one second apart as the slideshow steps, with everything the game does at a step: the file
// looked at (and read again where it changed), the line read and laid out, the pieces' pictures, the labels, and
// the repaint of all that changed, on the window system in use (run it on an X server, as a player watches). While
// a board rests, the game reads the next and draws what it changes ahead, as in any slideshow: that falls in the
// rest, not in the step. The floor: a plain window as large, whose 13 views of the pieces' size, where the game's
// pieces lie, each show another picture drawn beforehand: the least any program pays to show a new board of 13
// pieces. The two take turns, each step after half a second of rest; the goal is the median ratio.
#include "collection.h"
#include "game_window.h"
#include "goal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 15;

// A view that shows one of two pictures drawn beforehand.
class ShownPicture : public QWidget {
public:
    ShownPicture(QWidget *parent, std::array<QImage, 2> pictures) : QWidget(parent), pictures_(std::move(pictures)) {}
    void Next()
    {
        shown_ = 1 - shown_;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(rect(), pictures_[shown_]); }

private:
    std::array<QImage, 2> pictures_;
    int shown_ = 0;
};

void Rest(int milliseconds)
{
    QEventLoop rest;
    QTimer::singleShot(milliseconds, &rest, &QEventLoop::quit);
    rest.exec();
}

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

    // The floor's window, its views where the game's pieces lie, each with two pictures of its piece: as the
    // artwork is and turned a sixth.
    QWidget plain;
    plain.setGeometry(form.geometry());
    std::vector<ShownPicture *> views;
    for (int p = 1; p <= tessaloop::piece_count; ++p) {
        const QSize size = form.Piece(p)->size() * form.Piece(p)->devicePixelRatioF();
        const QImage artwork = QImage(QStringLiteral(":/PART%1").arg(std::min(p, 12), 2, 10, QLatin1Char('0')), "PNG")
                                   .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage turned(size, QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::transparent);
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(size.width() / 2.0, size.height() / 2.0);
        painter.rotate(60);
        painter.translate(-size.width() / 2.0, -size.height() / 2.0);
        painter.drawImage(0, 0, artwork);
        painter.end();
        auto *view = new ShownPicture(&plain, {artwork, turned});
        view->setGeometry(form.Piece(p)->geometry());
        views.push_back(view);
    }
    plain.show();
    while (!plain.windowHandle() || !plain.windowHandle()->isExposed())
        QCoreApplication::processEvents();

    // The slideshow starts, its title is seen, and then each step is one tick of its timer and the repaint.
    form.ShowSavedSolutionsButton->click();
    form.SlideshowTitlePauseTimerTimer();
    form.ShowSolutionsTimer->stop();
    QCoreApplication::processEvents();
    bench::Rounds steps;
    QElapsedTimer clock;
    for (int n = 0; n < rounds; ++n) {
        Rest(500);
        clock.start();
        form.ShowSolutionsTimerTimer();
        QCoreApplication::processEvents();  // the repaint of what the step changed, and whatever else it asked for
        const double step = clock.nsecsElapsed() / 1e6;
        Rest(500);
        clock.start();
        for (ShownPicture *view : views)
            view->Next();
        QCoreApplication::processEvents();
        steps.Add(step, clock.nsecsElapsed() / 1e6);
    }
    const QString lines = form.OutputLabel->text().section(' ', 2, 2);
    const std::string on = bench::On(QGuiApplication::platformName().toStdString());
    std::printf("a slideshow step at %s lines %s, a second apart, with the window's repaint: %.2f ms; floor (13 "
                "pictures drawn beforehand shown) %.2f ms\n",
                qPrintable(lines), on.c_str(), steps.Job(), steps.Floor());
    bench::Goal("slideshow step at 11,188 lines " + on, steps, "ms", 2);
    return 0;
}
