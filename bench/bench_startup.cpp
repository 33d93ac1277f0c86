// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: start-up, from process start to the complete window (the players read, the selector filled, the
// captions, the boards still possible and the player's progress drawn, and ready for a press: the last drawing of
// the start), and the processor time spent until then (every thread's), against the floor: a plain Qt window of the
// same size showing as many text controls (the progress lines among them), of the same kinds, places and texts,
// started and painted the same way. The least any window showing those controls pays to
// start. The game in German (its translation and Qt's loaded) is set against the plain window started with the
// same German settings and showing the German texts. The four start in turns, each a fresh process, and each
// round's ratios are kept; the goals are median ratios. The game starts as a player's game does, with the player's
// files already there.
#include "game_window.h"
#include "goal.h"
#include "ui/languages.h"
#include "plain_window.h"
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
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;  // one clock for every process on the machine

long long ProcessorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
           + usage.ru_stime.tv_usec;
}

struct Moment {
    Clock::time_point at;
    long long processor_us = 0;
};

// Notes the moment the window's first frame has been painted, children and all, and the moment of the first frame
// painted once `complete` says the window is complete; then quits the event loop.
class Frames : public QObject {
public:
    Frames(const QWidget *window, std::function<bool()> complete) : window_(window), complete_(std::move(complete)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || waiting_)
            return false;
        const bool complete = complete_();
        if (seen_first_ && !complete)
            return false;
        waiting_ = true;
        QTimer::singleShot(0, qApp, [this, complete] {  // runs once the children of this frame are painted too
            const Moment now{Clock::now(), ProcessorMicroseconds()};
            waiting_ = false;
            if (!seen_first_) {
                seen_first_ = true;
                first = now;
            }
            if (complete) {
                done = now;
                shape = bench::ShapeOf(*window_);
                QCoreApplication::quit();  // which closes the window
            }
        });
        return false;
    }

    Moment first, done;
    bench::WindowShape shape;  // the text controls the complete window shows

private:
    const QWidget *window_;
    std::function<bool()> complete_;
    bool seen_first_ = false;
    bool waiting_ = false;
};

long Nanoseconds(Clock::time_point at)
{
    return long(std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count());
}

// A child: the game (in English or German) or the plain window; prints its moments on the parent's clock, its
// processor time and peak memory, and its window system. The game's "shape" starts write its controls down.
int RunChild(const char *mode, const char *argument, int argc, char **argv)
{
    const std::string_view kind(mode);
    const bool german = kind.ends_with("german");
    if (german) {
        qputenv("LANGUAGE", "de");
        qputenv("LC_ALL", "de_DE.UTF-8");
    } else {
        qputenv("LANGUAGE", "");
        qputenv("LC_ALL", "C.UTF-8");
    }
    QApplication app(argc, argv);
    std::unique_ptr<GameLanguage> language;
    std::unique_ptr<QWidget> window;
    std::function<bool()> complete = [] { return true; };
    const bool plain = kind.starts_with("plain");
    if (plain) {
        window = bench::PlainWindow(bench::ReadShape(QString::fromLocal8Bit(argument)));
    } else {
        language = std::make_unique<GameLanguage>();
        auto form = std::make_unique<TPuzzleGameForm>(
            StartupEnvironment{QCoreApplication::applicationFilePath(), QString::fromLocal8Bit(argument)});
        form->show_message = [](MessageKind, const QString &) {};
        // Complete once the boards still possible and the player's progress are shown too.
        complete = [form = form.get()] {
            return form->ready() && !form->PossibleLabel->text().isEmpty() && !form->ProgressLabel->text().isEmpty();
        };
        window = std::move(form);
    }
    Frames frames(window.get(), complete);
    app.installEventFilter(&frames);
    window->show();
    app.exec();
    if (kind.starts_with("shape"))
        return bench::WriteShape(QString::fromLocal8Bit(argv[3]), frames.shape) ? 0 : 1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld %ld %lld %ld %s\n", Nanoseconds(frames.first.at), Nanoseconds(frames.done.at),
                frames.done.processor_us, usage.ru_maxrss, qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    return 0;
}

struct Start {
    double first_frame_ms = 0, complete_ms = 0, processor_ms = 0, peak_mb = 0;
    std::string platform;  // the window system the child ran on
};

Start Measure(const char *self, const char *mode, const char *argument)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(self, self, mode, argument, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char text[160] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long first = 0, done = 0, peak = 0;
    long long processor = 0;
    char platform[64] = {};
    if (got <= 0 || std::sscanf(text, "%ld %ld %lld %ld %63s", &first, &done, &processor, &peak, platform) != 5) {
        std::fprintf(stderr, "the %s window did not start\n", mode);
        std::exit(1);
    }
    const auto since = [&](long at) {
        return std::chrono::duration<double, std::milli>(Clock::time_point{std::chrono::nanoseconds(at)} - begin)
            .count();
    };
    return {since(first), since(done), processor / 1000.0, peak / 1024.0, platform};
}

} // namespace

int main(int argc, char **argv)
{
    bench::UseOffscreenWithoutDisplay();
    if (argc >= 3 && std::strcmp(argv[1], "bench") != 0)
        return RunChild(argv[1], argv[2], argc, argv);

    // The toolkit wants a private runtime folder, and complains at every start without one.
    char runtime[] = "/tmp/tessaloop-bench-XXXXXX";
    const bool own_runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && mkdtemp(runtime) != nullptr;
    if (own_runtime)
        qputenv("XDG_RUNTIME_DIR", runtime);

    // A player starts the game with their files in place: a start in each language, not counted, makes them in a
    // home folder that every counted start then uses, and writes down the controls its complete window shows.
    QTemporaryDir home;
    const QByteArray home_path = home.path().toLocal8Bit();
    const QByteArray shape_path = home.filePath(QStringLiteral("shape")).toLocal8Bit();
    const QByteArray german_shape_path = home.filePath(QStringLiteral("shape-german")).toLocal8Bit();
    for (const auto &[mode, path] : {std::pair{"shape", &shape_path}, std::pair{"shape-german", &german_shape_path}}) {
        const pid_t child = fork();
        if (child == 0) {
            execl(argv[0], argv[0], mode, home_path.constData(), path->constData(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "the game's controls could not be written down\n");
            return 1;
        }
    }
    const std::size_t controls = bench::ReadShape(QString::fromLocal8Bit(shape_path)).controls.size();

    constexpr int rounds = 21;
    bench::Rounds time, processor, german_time, german_processor, first_frame;
    std::vector<double> game_peak, german_peak, plain_peak;
    std::string platform;
    for (int i = 0; i < rounds; ++i) {
        const Start plain = Measure(argv[0], "plain", shape_path.constData());
        const Start game = Measure(argv[0], "game", home_path.constData());
        const Start german = Measure(argv[0], "german", home_path.constData());
        const Start plain_german = Measure(argv[0], "plain-german", german_shape_path.constData());
        platform = game.platform;
        time.Add(game.complete_ms, plain.complete_ms);
        processor.Add(game.processor_ms, plain.processor_ms);
        german_time.Add(german.complete_ms, plain_german.complete_ms);
        german_processor.Add(german.processor_ms, plain_german.processor_ms);
        first_frame.Add(game.first_frame_ms, plain.first_frame_ms);
        game_peak.push_back(game.peak_mb);
        german_peak.push_back(german.peak_mb);
        plain_peak.push_back(plain.peak_mb);
    }
    const std::string on = bench::On(platform);
    std::printf("start-up %s, %d rounds, against a plain window of %zu text controls: first frame %.1f ms (plain "
                "window %.1f ms, median ratio %.2f); complete window %.1f ms (plain window %.1f ms), in German %.1f "
                "ms (plain window in German %.1f ms); peak memory %.1f MB, in German %.1f MB (plain window %.1f MB)\n",
                on.c_str(), rounds, controls, first_frame.Job(), first_frame.Floor(), first_frame.Ratio(), time.Job(),
                time.Floor(), german_time.Job(), german_time.Floor(), bench::Median(game_peak), bench::Median(german_peak),
                bench::Median(plain_peak));
    if (platform == "offscreen") {
        // The offscreen platform, on which the tests run, is no window a player sees: its figures are shown beside
        // the goals, which judge the start-up on a window system.
        std::printf("ratios on offscreen (not goals): time %.2fx, processor time %.2fx; in German %.2fx, %.2fx\n",
                    time.Ratio(), processor.Ratio(), german_time.Ratio(), german_processor.Ratio());
    } else {
        bench::Goal("start-up to the complete window " + on, time, "ms", 1.3);
        bench::Goal("processor time of start-up " + on, processor, "ms", 1.4);
        bench::Goal("start-up in German " + on, german_time, "ms", 1.3);
        bench::Goal("processor time of start-up in German " + on, german_processor, "ms", 1.4);
    }
    if (own_runtime)
        rmdir(runtime);
    return 0;
}
