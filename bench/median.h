// SPDX-License-Identifier: GPL-3.0-or-later
// The figure every benchmark reports of its rounds: their median, which a round disturbed by the machine's other
// work does not move.
#pragma once

#include <algorithm>
#include <vector>

namespace bench {

template <typename T>
T Median(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace bench
