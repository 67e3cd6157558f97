#pragma once

#include "harness/harness.h"

#include <algorithm>

namespace corvane {

// Opens each of the 298 pages by taps and goes through its tabs. `atView` is called on each tab.
void tourPages(Harness& app, const std::function<void()>& atView);
// From tap or tick to the painted picture, in this process.
void measureResponse(double scale);
// build/corvane itself on the X display: launch, rest, memory and size.
void measureLaunch();
void measureRestAndMemory();

inline double percentile(std::vector<double> values, double rank)
{
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(rank / 100 * static_cast<double>(values.size() - 1)));
}

} // namespace corvane
