// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: a long play's history never slows the game nor fills its memory. Moves are played with the keys
// through the X server (XTest, from a child process with its own connection, as a keyboard's would come): the
// processor time of one move at a history of 10,000 steps against the same move at an empty history, rounds in
// turns; and the memory the game holds after 20,000 moves against its memory after 200.
#include "game_window.h"
#include "goal.h"
#include "megabytes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include "x_child.h"  // after Qt's headers: Xlib's macros clash with them

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

constexpr int rounds = 5;
constexpr int measured_moves = 100;

// ---- The keyboard: a child process that presses keys ----

struct Command {
    char what;  // 'k' press a key `count` times at `rate` a second, 'q' quit
    KeySym key;
    int count, rate;
};

// Presses the key `count` times at `rate` a second.
void Carry(Display *display, const Command &command)
{
    const KeyCode code = XKeysymToKeycode(display, command.key);
    timespec at{};
    clock_gettime(CLOCK_MONOTONIC, &at);
    for (int i = 0; i < command.count; ++i) {
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
        XFlush(display);
        bench::SleepUntilNext(at, 1000000000L / command.rate);
    }
}

class Keyboard {
public:
    // Presses the key `count` times, running the event loop (asleep between events) until the child is done.
    void Press(KeySym key, int count, int rate) { child_.Send({'k', key, count, rate}); }

private:
    bench::XChild<Command> child_{Carry};
};

// ---- Measuring ----

long long ProcessorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
           + usage.ru_stime.tv_usec;
}

// Every step the history takes, counted (its index stops at the undo limit).
class StepCount : public QObject {
public:
    explicit StepCount(QUndoStack *history)
    {
        connect(history, &QUndoStack::indexChanged, this, [this] { ++steps; });
    }
    long long steps = 0;
};

// F pressed `count` times, each a flip of the chosen piece, and waited for until every one is a step.
void Flips(Keyboard &keyboard, StepCount &count, int moves, int rate)
{
    const long long until = count.steps + moves;
    keyboard.Press(XK_f, moves, rate);
    while (count.steps < until)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The processor time of one move by the keys, in microseconds.
double MoveCost(Keyboard &keyboard, StepCount &count)
{
    const long long before = ProcessorMicroseconds();
    Flips(keyboard, count, measured_moves, 200);
    return double(ProcessorMicroseconds() - before) / measured_moves;
}

// The history grown by `moves` steps, played as the keys play them but without the X server, for speed.
void Grow(TPuzzleGameForm &form, long long moves)
{
    for (long long move = 0; move < moves; ++move)
        form.PlayMove(tessaloop::Flip{int(move % tessaloop::piece_count) + 1});
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("moves by the keys are measured on an X server: none is set in DISPLAY\n");
        return 1;
    }
    Keyboard keyboard;  // before the toolkit starts any thread
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTemporaryDir home;
    TPuzzleGameForm form({QCoreApplication::applicationFilePath(), home.path()});
    bench::ShowReady(form);
    form.activateWindow();
    while (!form.isActiveWindow())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    StepCount count(form.History);
    keyboard.Press(XK_Tab, 1, 100);  // a piece chosen: F flips it
    QCoreApplication::processEvents();

    // Memory: after 200 moves and after 20,000, all by the keys.
    Flips(keyboard, count, 200, 1000);
    const double after_200 = bench::Megabytes("VmRSS:");
    Flips(keyboard, count, 19800, 1000);
    const double after_20000 = bench::Megabytes("VmRSS:");

    // The cost of a move at an empty history, and at one of 10,000 steps.
    bench::Rounds per_move;
    for (int round = 0; round < rounds; ++round) {
        form.History->clear();
        const double empty = MoveCost(keyboard, count);
        form.History->clear();
        Grow(form, 10000);
        const double long_history = MoveCost(keyboard, count);
        per_move.Add(long_history, empty);
    }
    std::printf("moves by the keys on X: memory after 200 moves %.1f MB, after 20,000 %.1f MB; one move's "
                "processor time at an empty history %.0f us, at 10,000 steps %.0f us\n",
                after_200, after_20000, per_move.Floor(), per_move.Job());
    bench::Goal("a move at a history of 10,000 steps on X, against one at an empty history", per_move, "us", 1.2);
    bench::GoalAbove("memory after 20,000 moves on X, against after 200", after_20000, after_200, "MB", 10);
    return 0;
}
