// SPDX-License-Identifier: GPL-3.0-or-later
// An Indicators implementation for tests and fuzzing that play moves: the model's reports go nowhere, and the
// clock stands still.
#pragma once

#include "model/indicators.h"

namespace tessaloop {

struct QuietIndicators : Indicators {
    void SetVisible(View, bool) override {}
    void SetText(View, const std::string &) override {}
    void MoveTo(View, int, int) override {}
    void BringToFront(View) override {}
    void StopTimer(AnimationTimer) override {}
    void ShowErrorMessage(const std::string &) override {}
    void SaveSolution() override {}
    LocalDateTime Now() override { return {2024, 3, 7, 9, 5}; }
};

} // namespace tessaloop
