// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: the memory the game holds at its peak, once its window is complete, after 200 moves, and after 22,000
// steps of the slideshow through a full collection of saved solutions (every distinct line a player can save,
// 11,188), each against the floor of a plain Qt window showing the same text controls (started in a process of
// its own, as the game's peak at start is its process's); and what the slideshow's run adds once it is under way
// (between its 2,000th and its 22,000th step), which must be nothing: a step keeps nothing of the step before.
#include "collection.h"
#include "game_window.h"
#include "goal.h"
#include "megabytes.h"
#include "plain_window.h"
#include "model/moves.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

// The plain window, shown and painted: prints its peak memory.
int RunPlain(const char *shape, int argc, char **argv)
{
    QApplication app(argc, argv);
    auto window = bench::PlainWindow(bench::ReadShape(QString::fromLocal8Bit(shape)));
    window->show();
    QTimer::singleShot(300, &app, &QCoreApplication::quit);  // its first frames painted
    app.exec();
    std::printf("%f\n", bench::Megabytes("VmHWM:"));
    return 0;
}

double PlainPeak(const char *self, const QByteArray &shape)
{
    int out[2];
    if (pipe(out) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(self, self, "plain", shape.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char text[64] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got > 0 ? std::atof(text) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    bench::UseOffscreenWithoutDisplay();
    if (argc == 3 && std::strcmp(argv[1], "plain") == 0)
        return RunPlain(argv[2], argc, argv);

    // The collection is written by a child, so that making it weighs nothing here.
    QTemporaryDir home;
    const pid_t writer = fork();
    if (writer == 0)
        _exit(bench::WriteFullCollection(home.path()) == 0 ? 1 : 0);
    int status = 0;
    waitpid(writer, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;

    QApplication app(argc, argv);
    TPuzzleGameForm form({QCoreApplication::applicationFilePath(), home.path()});
    bench::ShowReady(form);
    while (!form.solved_boards())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double at_start = bench::Megabytes("VmHWM:");
    const QByteArray shape = home.filePath(QStringLiteral("shape")).toLocal8Bit();
    bench::WriteShape(QString::fromLocal8Bit(shape), bench::ShapeOf(form));
    std::vector<double> plain;
    for (int i = 0; i < 5; ++i)
        plain.push_back(PlainPeak(argv[0], shape));
    const double floor = bench::Median(plain);

    // 200 moves of a player: pieces dropped into slots, turned and mirrored, each brought to rest.
    std::mt19937 random(2024);
    const auto pick = [&](int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(random); };
    for (int move = 0; move < 200; ++move) {
        const int piece = pick(1, tessaloop::piece_count), kind = pick(0, 2), slot = pick(1, tessaloop::slot_count);
        if (kind == 0)
            form.PlayMove(tessaloop::Drop{piece, slot, {tessaloop::slot_left(slot), tessaloop::slot_top(slot)}});
        else if (kind == 1)
            form.PlayMove(tessaloop::Turn{piece, 60 * pick(0, 5)});
        else
            form.PlayMove(tessaloop::Flip{piece});
        for (int tick = 0; tick < 20 && form.MoveToNearestSlotAnimationTimer->isActive(); ++tick)
            form.MoveToNearestSlotAnimationTimerTimer();
        for (int tick = 0; tick < 400 && form.RotateToNearest60angleAnimationTimer->isActive(); ++tick)
            form.RotateToNearest60angleAnimationTimerTimer();
        QCoreApplication::processEvents();
    }
    const double after_moves = bench::Megabytes("VmHWM:");

    // The slideshow, step after step, each painted, and the next board read and drawn ahead in between, as while a
    // board rests.
    form.ShowSavedSolutionsButton->click();
    form.SlideshowTitlePauseTimerTimer();
    form.ShowSolutionsTimer->stop();
    double under_way = 0;
    for (int step = 1; step <= 22000; ++step) {
        form.ShowSolutionsTimerTimer();
        QCoreApplication::processEvents();
        form.SlideshowReadAheadTimerTimer();
        if (step == 2000)
            under_way = bench::Megabytes("VmRSS:");
    }
    const double after_slideshow = bench::Megabytes("VmHWM:"), at_end = bench::Megabytes("VmRSS:");
    const std::string on = bench::On(QGuiApplication::platformName().toStdString());
    std::printf("memory %s: plain window's peak %.1f MB; the game's peak at start %.1f MB, after 200 moves %.1f MB, "
                "after 22,000 slideshow steps %.1f MB; held after 2,000 steps %.1f MB, after 22,000 %.1f MB\n",
                on.c_str(), floor, at_start, after_moves, after_slideshow, under_way, at_end);
    bench::GoalAbove("memory at start " + on, at_start, floor, "MB", 20);
    bench::GoalAbove("memory after 200 moves " + on, after_moves, floor, "MB", 20);
    bench::GoalAbove("memory after 22,000 slideshow steps " + on, after_slideshow, floor, "MB", 20);
    bench::GoalAbove("memory the slideshow gains from its 2,000th to its 22,000th step " + on, at_end, under_way,
                     "MB", 1);
    return 0;
}
