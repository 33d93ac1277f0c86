// SPDX-License-Identifier: GPL-3.0-or-later
// Input sent through the X server (XTest) from a child process with its own connection, as a keyboard's or a
// pointer's would come, one fixed-size command at a time over a pipe.
// Include it after Qt's headers: Xlib's macros clash with them.
#pragma once

#include <QEventLoop>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace bench {

// Moves `at` on by `step` nanoseconds and sleeps until then.
inline void SleepUntilNext(timespec &at, long step)
{
    at.tv_nsec += step;
    while (at.tv_nsec >= 1000000000L) {
        at.tv_nsec -= 1000000000L;
        ++at.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

// A child process that carries out each Command (a plain struct whose `what` is 'q' to quit) with its own
// connection to the X server, and answers when it is done. Made before the toolkit starts any thread.
template <typename Command>
class XChild {
public:
    using Carry = void (*)(Display *display, const Command &command);

    explicit XChild(Carry carry)
    {
        int down[2], up[2];
        if (pipe(down) != 0 || pipe(up) != 0)
            std::exit(1);
        if (fork() == 0) {
            close(down[1]);
            close(up[0]);
            Drive(carry, down[0], up[1]);
        }
        close(down[0]);
        close(up[1]);
        to_ = down[1];
        from_ = up[0];
    }
    ~XChild()
    {
        Command quit{};
        quit.what = 'q';
        if (write(to_, &quit, sizeof quit) != sizeof quit)
            return;
    }
    XChild(const XChild &) = delete;
    XChild &operator=(const XChild &) = delete;

    // Sends the command; with `wait`, runs the event loop until the child is done with it.
    void Send(const Command &command, bool wait = true)
    {
        if (write(to_, &command, sizeof command) != sizeof command)
            std::exit(1);
        if (wait)
            WaitUntilDone();
    }
    // Runs the event loop, asleep between events, until the child says the command is done.
    void WaitUntilDone()
    {
        QEventLoop loop;
        QSocketNotifier answer(from_, QSocketNotifier::Read);
        QObject::connect(&answer, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
        char done = 0;
        if (read(from_, &done, 1) != 1)
            std::exit(1);
    }

private:
    [[noreturn]] static void Drive(Carry carry, int from_parent, int to_parent)
    {
        Display *display = XOpenDisplay(nullptr);
        if (!display)
            _exit(1);
        Command command{};
        while (read(from_parent, &command, sizeof command) == sizeof command && command.what != 'q') {
            carry(display, command);
            XSync(display, False);
            const char done = 'd';
            if (write(to_parent, &done, 1) != 1)
                break;
        }
        XCloseDisplay(display);
        _exit(0);
    }
    int to_ = -1, from_ = -1;
};

} // namespace bench
