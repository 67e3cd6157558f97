#pragma once

#include "catalogue/entries.h"
#include "state/shared_state.h"

namespace corvane {

bool hasSpin(const Entry& entry);
// The product on a turntable, for the frame of the page's picture. An entry without a spin gets nothing.
void addSpinView(Node& page, SharedState& state, const Entry& entry, Block block, const QRectF& box);

} // namespace corvane
