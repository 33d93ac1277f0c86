// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: start-up, from process start to the first painted frame of the main window, and the processor time
// spent until then (every thread's) and the peak memory, against an empty Qt window of the same size. The game and
// the empty window start in turns, and each round's ratio is kept: the goal is a median ratio of at most 1.3 in
// time and 1.4 in processor time. Each start is a fresh process: this program runs itself as the game or as the
// empty window, and notes the moment of its first frame on the clock the parent started on, so that neither
// teardown nor exit is counted. The game starts as a player's game does, with the player's files already there.
#include "game_window.h"
#include "median.h"
#include "ui/puzzle_game_main_unit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;  // one clock for every process on the machine

// Notes the moment the window's first frame has been painted, children and all, then quits the event loop.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [this] {  // runs once the children of this frame are painted too
                painted = Clock::now();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                processor_us = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
                               + usage.ru_stime.tv_usec;
                QCoreApplication::quit();
            });
        }
        return false;
    }

    Clock::time_point painted;
    long long processor_us = 0;  // processor time of every thread until the first frame

private:
    bool seen_ = false;
};

int RunChild(bool game, const char *home, int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstFrame first_frame;
    std::unique_ptr<QWidget> window;
    if (game) {
        auto form = std::make_unique<TPuzzleGameForm>(
            StartupEnvironment{QCoreApplication::applicationFilePath(), QString::fromLocal8Bit(home)});
        form->show_message = [](MessageKind, const QString &) {};
        window = std::move(form);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(1440, 860);
    }
    window->installEventFilter(&first_frame);
    window->show();
    app.exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto painted = std::chrono::duration_cast<std::chrono::nanoseconds>(first_frame.painted.time_since_epoch());
    std::printf("%lld %lld %ld %s\n", static_cast<long long>(painted.count()), first_frame.processor_us,
                usage.ru_maxrss, qPrintable(QGuiApplication::platformName()));  // ns, us, kilobytes
    std::fflush(stdout);
    return 0;
}

struct Start {
    double milliseconds = 0;
    double processor_milliseconds = 0;
    long peak_kilobytes = 0;
    std::string platform;  // the window system the child ran on
};

Start Measure(const char *self, const char *mode, const char *home)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(self, self, mode, home, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char text[128] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long painted = 0, processor = 0;
    long peak = 0;
    char platform[64] = {};
    if (got <= 0 || std::sscanf(text, "%lld %lld %ld %63s", &painted, &processor, &peak, platform) != 4) {
        std::fprintf(stderr, "the %s window did not start\n", mode);
        std::exit(1);
    }
    const Clock::time_point end{std::chrono::nanoseconds(painted)};
    return {std::chrono::duration<double, std::milli>(end - begin).count(), processor / 1000.0, peak, platform};
}

} // namespace

int main(int argc, char **argv)
{
    bench::UseOffscreenWithoutDisplay();
    if (argc == 3 && (std::strcmp(argv[1], "game") == 0 || std::strcmp(argv[1], "empty") == 0))
        return RunChild(std::strcmp(argv[1], "game") == 0, argv[2], argc, argv);

    // The toolkit wants a private runtime folder, and complains at every start without one.
    char runtime[] = "/tmp/tessaloop-bench-XXXXXX";
    const bool own_runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && mkdtemp(runtime) != nullptr;
    if (own_runtime)
        qputenv("XDG_RUNTIME_DIR", runtime);

    // A player starts the game with their files in place: one start, not counted, makes them in a home folder
    // that every counted start then uses.
    QTemporaryDir home;
    const QByteArray home_path = home.path().toLocal8Bit();
    Measure(argv[0], "game", home_path.constData());

    constexpr int rounds = 21;
    std::vector<double> game_time, empty_time, time_ratio, processor_ratio, game_processor, empty_processor;
    std::vector<long> game_memory, empty_memory;
    std::string platform;
    for (int i = 0; i < rounds; ++i) {
        const Start empty = Measure(argv[0], "empty", home_path.constData());
        const Start game = Measure(argv[0], "game", home_path.constData());
        platform = game.platform;
        empty_time.push_back(empty.milliseconds);
        game_time.push_back(game.milliseconds);
        time_ratio.push_back(game.milliseconds / empty.milliseconds);
        game_processor.push_back(game.processor_milliseconds);
        empty_processor.push_back(empty.processor_milliseconds);
        processor_ratio.push_back(game.processor_milliseconds / empty.processor_milliseconds);
        empty_memory.push_back(empty.peak_kilobytes);
        game_memory.push_back(game.peak_kilobytes);
    }
    const double ratio = bench::Median(time_ratio), processor = bench::Median(processor_ratio);
    const long gm = bench::Median(game_memory), em = bench::Median(empty_memory);
    std::printf("start-up to the first frame on %s: game %.1f ms, empty window %.1f ms (medians of %d rounds); "
                "median ratio %.2f\n",
                platform.c_str(), bench::Median(game_time), bench::Median(empty_time), rounds, ratio);
    std::printf("processor time until then on %s: game %.1f ms, empty window %.1f ms; median ratio %.2f\n",
                platform.c_str(), bench::Median(game_processor), bench::Median(empty_processor), processor);
    std::printf("peak memory on %s: game %.1f MB, empty window %.1f MB, %.1f MB more\n", platform.c_str(),
                gm / 1024.0, em / 1024.0, (gm - em) / 1024.0);
    // On X both the time and the processor time are held to their goals; offscreen, where nothing waits for a
    // window system, the time alone.
    if (platform == "xcb")
        std::printf("goal start-up on X: %.2fx (processor time %.2fx) against 1.3x (processor time 1.4x): %s\n",
                    ratio, processor, ratio <= 1.3 && processor <= 1.4 ? "met" : "not met");
    else
        std::printf("goal start-up %s: %.2fx against 1.3x: %s\n",
                    platform == "offscreen" ? "offscreen" : ("on " + platform).c_str(), ratio,
                    ratio <= 1.3 ? "met" : "not met");
    if (own_runtime)
        rmdir(runtime);
    return 0;
}
