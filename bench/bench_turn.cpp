// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: turning a piece by its rim with the pointer, as a player does: real pointer motions sent through the X
// server (XTest) round the piece, at 125 and at 1000 a second, and the processor time the game spends for each
// frame it shows of the turning piece. The floor: a bare Qt widget, driven the same way in the same run, that
// shows the same picture turned to the pointer once a frame: the least any Qt program pays to show a turning
// picture. The game and the widget take turns, round after round; the goal is the median ratio per shown frame.
// The motions come from a child process with its own connection to the X server, as a pointer's would.
#include "game_window.h"
#include "goal.h"
#include "ui/puzzle_game_main_unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "x_child.h"  // after Qt's headers: Xlib's macros clash with them

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr int rounds = 7;

// ---- The pointer: a child process that moves it ----

struct Command {
    char what;  // 'm' move, 'p' press, 'r' release, 'c' circle, 'q' quit
    double x, y, radius;
    int rate, motions;
};

// 'c': whole turns round (x, y), starting and ending at its right.
void Carry(Display *display, const Command &command)
{
    switch (command.what) {
    case 'm':
        XTestFakeMotionEvent(display, -1, int(command.x), int(command.y), 0);
        break;
    case 'p':
    case 'r':
        XTestFakeButtonEvent(display, 1, command.what == 'p', 0);
        break;
    case 'c': {
        timespec at{};
        clock_gettime(CLOCK_MONOTONIC, &at);
        for (int i = 1; i <= command.motions; ++i) {
            bench::SleepUntilNext(at, 1000000000L / command.rate);
            const double a = 2 * M_PI * i / command.motions * 2;
            XTestFakeMotionEvent(display, -1, int(std::lround(command.x + command.radius * std::cos(a))),
                                 int(std::lround(command.y + command.radius * std::sin(a))), 0);
            XFlush(display);
        }
        break;
    }
    }
}

class Pointer {
public:
    void MoveTo(QPoint at) { child_.Send({'m', double(at.x()), double(at.y()), 0, 0, 0}); }
    void Press() { child_.Send({'p', 0, 0, 0, 0, 0}); }
    void Release() { child_.Send({'r', 0, 0, 0, 0, 0}); }
    // Starts the circle and returns: the caller's event loop runs meanwhile, until WaitUntilDone().
    void StartCircle(QPoint centre, double radius, int rate, int motions)
    {
        child_.Send({'c', double(centre.x()), double(centre.y()), radius, rate, motions}, false);
    }
    void WaitUntilDone() { child_.WaitUntilDone(); }

private:
    bench::XChild<Command> child_{Carry};
};

// ---- The floor ----

// A widget that shows a picture turned to the pointer, once a frame: a move handled starts a frame, and the latest
// move that comes within it is taken at its end.
class BareTurn : public QWidget {
public:
    BareTurn(QWidget *parent, const QImage &picture, QSize size) : QWidget(parent), picture_(picture)
    {
        resize(size);
        frame_.setSingleShot(true);
        frame_.setTimerType(Qt::PreciseTimer);
        connect(&frame_, &QTimer::timeout, this, [this] {
            if (std::exchange(pending_, false))
                Take();
        });
    }
    bool held = false;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        held = true;
        grab_ = Direction(event->position()) - angle_;
    }
    void mouseReleaseEvent(QMouseEvent *) override { held = false; }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        at_ = event->position();
        if (frame_.isActive())
            pending_ = true;
        else
            Take();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.rotate(angle_);
        painter.translate(-centre);
        painter.drawImage(rect(), picture_);
    }

private:
    double Direction(QPointF at) const
    {
        const QPointF d = at - QRectF(rect()).center();
        return std::atan2(d.y(), d.x()) * 180 / M_PI;
    }
    void Take()
    {
        angle_ = std::lround(Direction(at_) - grab_);
        update();
        frame_.start(qMax(1, qFloor(1000 / screen()->refreshRate())));
    }
    QImage picture_;
    QTimer frame_;
    bool pending_ = false;
    QPointF at_;
    double grab_ = 0, angle_ = 0;
};

// ---- Measuring ----

long long ProcessorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
           + usage.ru_stime.tv_usec;
}

class PaintCount : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

struct Figure {
    double microseconds_per_frame = 0;
    int frames = 0;
};

template <typename Condition>
void WaitFor(Condition condition, const char *what)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 10000) {
            std::printf("%s did not reach the window\n", what);
            std::exit(1);
        }
        QEventLoop a_while;
        QTimer::singleShot(1, &a_while, &QEventLoop::quit);
        a_while.exec();
    }
}

// Presses `view` at the right of `centre` (in the screen's pixels), turns round twice at `rate`, and lets go.
template <typename Pressed, typename Rested>
Figure Turn(Pointer &pointer, QWidget *view, QPoint centre, double radius, int rate, Pressed pressed, Rested rested)
{
    PaintCount count;
    pointer.MoveTo(centre + QPoint(int(radius), 0));
    pointer.Press();
    WaitFor(pressed, "the press");
    view->installEventFilter(&count);
    const long long before = ProcessorMicroseconds();
    pointer.StartCircle(centre, radius, rate, rate * 3 / 2);
    pointer.WaitUntilDone();
    {
        QEventLoop settle;  // until the last frame has ended
        QTimer::singleShot(40, &settle, &QEventLoop::quit);
        settle.exec();
    }
    const long long spent = ProcessorMicroseconds() - before;
    view->removeEventFilter(&count);
    pointer.Release();
    WaitFor(rested, "the release");
    return {double(spent) / std::max(1, count.paints), count.paints};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("turning a piece with the pointer is measured on an X server: none is set in DISPLAY\n");
        return 1;
    }
    Pointer pointer;  // before the toolkit starts any thread
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTemporaryDir home;
    TPuzzleGameForm form({QCoreApplication::applicationFilePath(), home.path()});
    bench::ShowReady(form);

    // The piece lies in the middle slot of the board, where a player turns pieces most.
    constexpr int piece = 5;
    form.PlayMove(tessaloop::Drop{piece, 7, {tessaloop::slot_left(7), tessaloop::slot_top(7)}});
    WaitFor([&] { return !form.MoveToNearestSlotAnimationTimer->isActive(); }, "the piece's glide to its slot");
    DrawnView *view = form.Piece(piece);
    const QPoint game_centre = view->mapToGlobal(view->rect().center());
    const double radius = 0.3 * view->width();  // on the piece's body, out of its centre's disc

    QWidget bare_window;
    // In a corner of the screen, clear of the piece turned in the game's window.
    const QRect screen = view->screen()->geometry();
    bare_window.setGeometry(screen.right() - view->width() * 2, screen.bottom() - view->height() * 2,
                            view->width() * 2, view->height() * 2);
    BareTurn bare(&bare_window, QImage(QStringLiteral(":/PART05"), "PNG"), view->size());
    bare.move(view->width() / 2, view->height() / 2);
    bare_window.show();
    while (!bare_window.windowHandle() || !bare_window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    const QPoint bare_centre = bare.mapToGlobal(bare.rect().center());

    const auto game_pressed = [&] { return form.drag().held_piece == piece; };
    const auto game_rested = [&] {
        return form.drag().held_piece == 0 && !form.RotateToNearest60angleAnimationTimer->isActive();
    };
    const auto bare_pressed = [&] { return bare.held; };
    const auto bare_rested = [&] { return !bare.held; };
    for (int rate : {125, 1000}) {
        bench::Rounds per_frame;
        std::vector<double> game_frames, bare_frames;
        for (int round = 0; round < rounds; ++round) {
            const Figure game = Turn(pointer, view, game_centre, radius, rate, game_pressed, game_rested);
            const Figure floor = Turn(pointer, &bare, bare_centre, radius, rate, bare_pressed, bare_rested);
            per_frame.Add(game.microseconds_per_frame, floor.microseconds_per_frame);
            game_frames.push_back(game.frames);
            bare_frames.push_back(floor.frames);
        }
        std::printf("turning a piece shown %d x %d on X, pointer motions at %d a second for 1.5 s: the game shows "
                    "%.0f frames, the bare widget %.0f (screen at %.0f Hz)\n",
                    view->width(), view->height(), rate, bench::Median(game_frames), bench::Median(bare_frames),
                    view->screen()->refreshRate());
        bench::Goal("turning at " + std::to_string(rate) + " motions a second on X, per shown frame", per_frame,
                    "us", 1.15);
    }
    return 0;
}
