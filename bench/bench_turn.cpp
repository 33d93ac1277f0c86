// Benchmark: turning a piece with the pointer. One move event, with the rebuilt picture and the repaint of its
// view (on the window system in use: run it on an X server, as a player turns a piece), against the floor of one
// turned QPainter draw of a 200 x 200 picture. Goal: at most 1.5 times the floor.
#include "median.h"
#include "ui/puzzle_game_main_unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int moves = 720;
constexpr int rounds = 9;

void Send(QWidget *view, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    TPuzzleGameForm form({QCoreApplication::applicationFilePath(), home.path()});
    form.show_message = [](MessageKind, const QString &) {};
    form.show();
    while (!form.ready())
        QCoreApplication::processEvents();

    DrawnView *view = form.Piece(5);
    const QPointF centre(107, 107);
    const QImage piece = QImage(QStringLiteral(":/PART05"), "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage target(200, 200, QImage::Format_ARGB32_Premultiplied);
    // Each move is timed right beside one floor draw at the same angle, so that both meet the same state of the
    // machine; the medians of all of them are compared.
    std::vector<double> turning, floor, frame;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        Send(view, QEvent::MouseButtonPress, centre + QPointF(70, 0), Qt::LeftButton, Qt::LeftButton);
        for (int i = 0; i < moves; ++i) {
            const double a = i * M_PI / 180.0;
            clock.start();
            Send(view, QEvent::MouseMove, centre + QPointF(70 * std::cos(a), 70 * std::sin(a)), Qt::NoButton,
                 Qt::LeftButton);
            view->repaint();
            turning.push_back(double(clock.nsecsElapsed()));

            // What showing an unchanged view costs: on X, most of it is the window system's round trip.
            clock.start();
            view->repaint();
            frame.push_back(double(clock.nsecsElapsed()));

            // The floor: the same picture drawn turned into a picture of the same size.
            clock.start();
            target.fill(Qt::transparent);
            QPainter painter(&target);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(99.5, 99.5);
            painter.rotate(i);
            painter.translate(-99.5, -99.5);
            painter.drawImage(0, 0, piece);
            painter.end();
            floor.push_back(double(clock.nsecsElapsed()));
        }
        Send(view, QEvent::MouseButtonRelease, centre + QPointF(70, 0), Qt::LeftButton, Qt::NoButton);
        form.RotateToNearest60angleAnimationTimer->stop();
    }
    const double t = bench::Median(turning), f = bench::Median(floor), r = bench::Median(frame);
    const QString platform = QGuiApplication::platformName();
    std::printf("turning a piece on %s: %.1f us per move event with its repaint; floor (one turned draw) %.1f us; "
                "ratio %.2f; of the move, showing an unchanged view costs %.1f us\n",
                qPrintable(platform), t / 1000, f / 1000, t / f, r / 1000);
    std::printf("goal turning %s: %.2fx against 1.5x: %s\n",
                platform == "xcb" ? "on X" : qPrintable("on " + platform), t / f, t / f <= 1.5 ? "met" : "not met");
    return 0;
}
