// SPDX-License-Identifier: GPL-3.0-or-later
// What the model reports through: the labels, the collision marker, the animation timers, saving and the clock.
#pragma once

#include <string>

namespace tessaloop {

// The views the model shows, hides, moves and labels.
enum class View { ErrorCircleImage, DebugLabel, OutputLabel, DateLabel, OutputImage };

// The two animation timers of the play surface.
enum class AnimationTimer { Glide, Turn };

// A local date and time to the minute, as a solve is stamped.
struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// Implemented by the window; tests implement it with a recorder and a fixed clock.
class Indicators {
public:
    virtual ~Indicators() = default;
    virtual void SetVisible(View view, bool visible) = 0;
    virtual void SetText(View view, const std::string &text) = 0;
    virtual void MoveTo(View view, int left, int top) = 0;
    virtual void BringToFront(View view) = 0;
    virtual void StopTimer(AnimationTimer timer) = 0;
    virtual void ShowErrorMessage(const std::string &text) = 0;  // a plain modal message box
    virtual void SaveSolution() = 0;                             // the solved board is handed over for saving
    virtual LocalDateTime Now() = 0;                             // the local clock
};

} // namespace tessaloop
