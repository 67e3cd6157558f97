#pragma once

#include "catalogue/entries.h"
#include "catalogue/shared_state.h"

namespace corvane {

// The product's drawings, with their dimension lines.
void addDimensions(Node& page, SharedState& state, const Entry& entry, Block block, const QRectF& box);

} // namespace corvane
