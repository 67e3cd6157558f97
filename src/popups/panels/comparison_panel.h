#pragma once

#include "catalogue/entries.h"
#include "state/shared_state.h"

namespace corvane {

// Adds the folded panel with its own button, for the entries that have one.
void addComparisonPanel(Node& page, SharedState& state, const Entry& entry, Block block,
                        const QRectF& buttonBox);

} // namespace corvane
