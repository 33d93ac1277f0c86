// SPDX-License-Identifier: GPL-3.0-or-later
// An Indicators implementation for tests: remembers what the model showed and in which order, with a fixed clock.
#pragma once

#include "model/indicators.h"

#include <map>
#include <string>
#include <vector>

namespace tessaloop {

// Each override keeps the latest value per view in its map and appends one entry to calls, so a
// test can check both the final state and the order; BringToFront and StopTimer leave only a calls
// entry.
class RecordingIndicators : public Indicators {
public:
    std::map<View, bool> visible;
    std::map<View, std::string> text;
    std::map<View, std::pair<int, int>> place;
    std::vector<std::string> calls;  // every call in order, for tests of the order of steps
    std::vector<std::string> messages;
    int saves = 0;
    // Now returns this value unchanged until a test assigns another, so any date the model shows
    // is fixed.
    LocalDateTime now{2024, 3, 7, 9, 5};

    static std::string Name(View view)
    {
        switch (view) {
        case View::ErrorCircleImage: return "ErrorCircleImage";
        case View::DebugLabel: return "DebugLabel";
        case View::OutputLabel: return "OutputLabel";
        case View::DateLabel: return "DateLabel";
        case View::OutputImage: return "OutputImage";
        }
        // A View outside the listed cases gives an empty name, so its entry in calls ends after
        // "show ", "text " and the like.
        return {};
    }

    void SetVisible(View view, bool shown) override
    {
        // A later call for the same view overwrites this entry; only calls keeps the earlier ones.
        visible[view] = shown;
        calls.push_back((shown ? "show " : "hide ") + Name(view));
    }
    void SetText(View view, const std::string &value) override
    {
        text[view] = value;
        calls.push_back("text " + Name(view));
    }
    void MoveTo(View view, int left, int top) override
    {
        place[view] = {left, top};
        calls.push_back("move " + Name(view));
    }
    void BringToFront(View view) override { calls.push_back("front " + Name(view)); }
    void StopTimer(AnimationTimer timer) override
    {
        // Any timer other than Glide is recorded as "stop turn".
        calls.push_back(timer == AnimationTimer::Glide ? "stop glide" : "stop turn");
    }
    void ShowErrorMessage(const std::string &message) override
    {
        messages.push_back(message);
        calls.push_back("message");
    }
    void SaveSolution() override
    {
        ++saves;
        calls.push_back("save");
    }
    LocalDateTime Now() override { return now; }
};

} // namespace tessaloop
