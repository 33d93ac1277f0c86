// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: turning a piece with the pointer. One move event, with the rebuilt picture and the repaint of its
// view (on the window system in use: run it on an X server, as a player turns a piece), against the floor of one
// turned QPainter draw of the piece's picture at the size its view has on the screen (200 x 200 where the window
// fits at its own size). Goal: at most 1.5 times the floor. Beside it, what the window system alone asks for
// showing a change of that size: a bare window repainting a view of that size.
#include "game_window.h"
#include "median.h"
#include "ui/puzzle_game_main_unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int moves = 720;
constexpr int rounds = 9;

// A view that only composites a picture of its size: the least any program pays to show such a change.
class BareView : public QWidget {
public:
    BareView(QWidget *parent, QSize size, qreal ratio)
        : QWidget(parent), picture_(size * ratio, QImage::Format_ARGB32_Premultiplied)
    {
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(QColor(120, 90, 60, 200));
        setGeometry(QRect(QPoint(0, 0), size));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

void Send(QWidget *view, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

} // namespace

int main(int argc, char **argv)
{
    bench::UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    QTemporaryDir home;
    TPuzzleGameForm form({QCoreApplication::applicationFilePath(), home.path()});
    bench::ShowReady(form);

    DrawnView *view = form.Piece(5);
    const QPointF centre = QRectF(view->rect()).center();
    const double radius = 0.35 * view->width();
    const QImage piece = QImage(QStringLiteral(":/PART05"), "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int side = qRound(view->width() * view->devicePixelRatioF());
    const double shrink = double(side) / piece.width();
    QImage target(side, side, QImage::Format_ARGB32_Premultiplied);

    QWidget bare_window;
    bare_window.resize(view->width() * 2, view->height() * 3 / 2);
    BareView bare_view(&bare_window, view->size(), view->devicePixelRatioF());
    bare_window.show();
    while (!bare_window.windowHandle() || !bare_window.windowHandle()->isExposed())
        QCoreApplication::processEvents();

    // Each move is timed right beside one floor draw at the same angle, so that both meet the same state of the
    // machine; the medians of all of them are compared.
    std::vector<double> turning, floor, frame, bare;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        Send(view, QEvent::MouseButtonPress, centre + QPointF(radius, 0), Qt::LeftButton, Qt::LeftButton);
        for (int i = 0; i < moves; ++i) {
            const double a = i * M_PI / 180.0;
            clock.start();
            Send(view, QEvent::MouseMove, centre + radius * QPointF(std::cos(a), std::sin(a)), Qt::NoButton,
                 Qt::LeftButton);
            view->repaint();
            turning.push_back(double(clock.nsecsElapsed()));

            // What showing an unchanged view costs: on X, most of it is the window system's round trip.
            clock.start();
            view->repaint();
            frame.push_back(double(clock.nsecsElapsed()));

            // The floor: the same picture drawn turned into a picture of the view's size.
            clock.start();
            target.fill(Qt::transparent);
            QPainter painter(&target);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(shrink, shrink);
            painter.translate(99.5, 99.5);
            painter.rotate(i);
            painter.translate(-99.5, -99.5);
            painter.drawImage(0, 0, piece);
            painter.end();
            floor.push_back(double(clock.nsecsElapsed()));

            clock.start();
            bare_view.repaint();
            bare.push_back(double(clock.nsecsElapsed()));
        }
        Send(view, QEvent::MouseButtonRelease, centre + QPointF(radius, 0), Qt::LeftButton, Qt::NoButton);
        form.RotateToNearest60angleAnimationTimer->stop();
    }
    const double t = bench::Median(turning), f = bench::Median(floor), r = bench::Median(frame),
                 b = bench::Median(bare);
    const QString platform = QGuiApplication::platformName();
    std::printf("turning a piece shown %d x %d on %s: %.1f us per move event with its repaint; floor (one turned "
                "draw) %.1f us; ratio %.2f; of the move, showing an unchanged view costs %.1f us\n",
                side, side, qPrintable(platform), t / 1000, f / 1000, t / f, r / 1000);
    std::printf("showing a change of that size in a bare window costs %.1f us: drawing the turned piece once and "
                "showing it asks for at least %.2f times the floor here\n",
                b / 1000, (f + b) / f);
    std::printf("goal turning %s: %.2fx against 1.5x: %s\n",
                platform == "xcb" ? "on X" : qPrintable("on " + platform), t / f, t / f <= 1.5 ? "met" : "not met");
    return 0;
}
