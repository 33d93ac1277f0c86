// SPDX-License-Identifier: GPL-3.0-or-later
// BoardWriter: one thread that takes the kept boards' writes in order, the latest of a file superseding a queued one.
#include "board_writer.h"

BoardWriter::BoardWriter(std::function<void()> done) : done_call_(std::move(done)), thread_([this] { Run(); }) {}

BoardWriter::~BoardWriter()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void BoardWriter::Write(const QString &path, tessaloop::KeptPlay play)
{
    {
        const std::lock_guard lock(mutex_);
        auto same = std::find_if(queued_.begin(), queued_.end(), [&](const auto &job) { return job.first == path; });
        if (same != queued_.end())
            same->second = std::move(play);
        else
            queued_.emplace_back(path, std::move(play));
    }
    wake_.notify_one();
}

void BoardWriter::Wait()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queued_.empty() && !busy_; });
}

std::vector<BoardWriter::Written> BoardWriter::Take()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

// Each write is whole (a temporary synced, then renamed over the file): a kill meanwhile leaves the old file or the
// new one.
void BoardWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queued_.empty(); });
        if (queued_.empty())
            return;
        auto [path, play] = std::move(queued_.front());
        queued_.pop_front();
        busy_ = true;
        lock.unlock();
        Written written{path, std::move(play), false, {}};
        // Only what changed since the last write to the same file is checked again.
        const bool same_file = last_written_ && last_written_->first == written.path;
        written.ok = tessaloop::WriteBoardFile(written.path, written.play, &written.error,
                                               same_file ? &last_written_->second : nullptr);
        if (written.ok)
            last_written_.emplace(written.path, written.play);
        else
            last_written_.reset();
        lock.lock();
        done_.push_back(std::move(written));
        busy_ = false;
        if (queued_.empty())
            idle_.notify_all();
        lock.unlock();
        done_call_();
        lock.lock();
    }
}
