// SPDX-License-Identifier: GPL-3.0-or-later
// BoardWriter: the kept boards written on a thread of its own, in order, so that the window never waits on the disk
// to keep a board.
#pragma once

#include "store/board_file.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class BoardWriter {
public:
    struct Written {
        QString path;
        tessaloop::KeptPlay play;
        bool ok = false;
        QString error;  // why it was not written
    };

    // `done` is called on the writer's thread after each write; what was written waits in Take.
    explicit BoardWriter(std::function<void()> done);
    ~BoardWriter();  // the writes queued are written first
    BoardWriter(const BoardWriter &) = delete;
    BoardWriter &operator=(const BoardWriter &) = delete;

    // Queued after the writes before it; a play still queued for the same file is replaced by this one, the latest.
    void Write(const QString &path, tessaloop::KeptPlay play);
    void Wait();  // until every write queued has been written, or has failed
    std::vector<Written> Take();  // the writes done since the last Take, in order

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<QString, tessaloop::KeptPlay>> queued_;
    std::vector<Written> done_;
    std::optional<std::pair<QString, tessaloop::KeptPlay>> last_written_;  // the writer's own: what it wrote last
    bool busy_ = false;  // a write is on its way to the disk
    bool stop_ = false;
    std::function<void()> done_call_;
    std::thread thread_;  // last: it starts once the rest is made
};
