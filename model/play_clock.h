// SPDX-License-Identifier: GPL-3.0-or-later
// The time a board is played: a stopwatch that runs from the board's first move to its solve, only while the
// window is active. It is told the time at every change, so that it holds no clock of its own.
#pragma once

#include <cstdint>

namespace tessaloop {

class PlayClock {
public:
    using Millis = std::int64_t;

    // The window became active, or stopped being so (another window in front, minimised).
    void SetActive(bool active, Millis now) { Change(active, running_, now); }
    // Runs from `since` (a board's first move began then; the time before the window last became active is not
    // counted), with `played` counted already.
    void Start(Millis played, Millis since)
    {
        played_ = played;
        running_ = true;
        if (since > since_)
            since_ = since;
    }
    void Stop()  // nothing counted, not running
    {
        played_ = 0;
        running_ = false;
    }
    bool running() const { return running_; }
    // The time played until `now`: only the time the clock ran while the window was active.
    Millis Played(Millis now) const { return played_ + (active_ && running_ && now > since_ ? now - since_ : 0); }

private:
    void Change(bool active, bool running, Millis now)
    {
        played_ = Played(now);
        since_ = now;
        active_ = active;
        running_ = running;
    }

    bool active_ = true;
    bool running_ = false;
    Millis played_ = 0;  // counted before `since_`
    Millis since_ = 0;   // when the clock last started, or the window last changed
};

} // namespace tessaloop
