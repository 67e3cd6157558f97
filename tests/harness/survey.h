#pragma once

#include "harness/harness.h"

namespace corvane {

// Taps through all that the shown product page can show (tabs, pop-ups, pagers, panels), and calls `look`
// once for each view, after its animation has ended.
void surveyPage(Harness& app, const std::function<void()>& look);

} // namespace corvane
