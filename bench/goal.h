// SPDX-License-Identifier: GPL-3.0-or-later
// The goal lines every benchmark ends with: a figure against its floor, the least work for the same job measured
// in the same run, in rounds taken in turns, so that a busy machine slows both alike.
#pragma once

#include "median.h"

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// Rounds of a job and its floor, each round's pair measured side by side.
struct Rounds {
    std::vector<double> job, floor;

    void Add(double job_figure, double floor_figure)
    {
        job.push_back(job_figure);
        floor.push_back(floor_figure);
    }
    // The median of the rounds' ratios: a round that the machine disturbed moves neither side alone.
    double Ratio() const
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < job.size(); ++i)
            ratios.push_back(job[i] / floor[i]);
        return Median(ratios);
    }
    double Job() const { return Median(job); }
    double Floor() const { return Median(floor); }
};

// "goal <name>: <ratio>x (<job> <unit>, floor <floor> <unit>) against <limit>x: met"
inline bool Goal(const std::string &name, const Rounds &rounds, const char *unit, double limit)
{
    const double ratio = rounds.Ratio();
    const bool met = ratio <= limit;
    std::printf("goal %s: %.2fx (%.2f %s, floor %.2f %s) against %gx: %s\n", name.c_str(), ratio, rounds.Job(), unit,
                rounds.Floor(), unit, limit, met ? "met" : "not met");
    std::fflush(stdout);
    return met;
}

// A goal on how much more than its floor a figure may be: "goal <name>: +<more> MB (<job> MB, floor <floor> MB)
// against +<limit> MB: met".
inline bool GoalAbove(const std::string &name, double job, double floor, const char *unit, double limit)
{
    const bool met = job - floor <= limit;
    std::printf("goal %s: %+.1f %s (%.1f %s, floor %.1f %s) against +%g %s: %s\n", name.c_str(), job - floor, unit,
                job, unit, floor, unit, limit, unit, met ? "met" : "not met");
    std::fflush(stdout);
    return met;
}

// On X, "on X"; elsewhere "on <platform>".
inline std::string On(const std::string &platform)
{
    return platform == "xcb" ? "on X" : "on " + platform;
}

} // namespace bench
