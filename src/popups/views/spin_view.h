#pragma once

#include "catalogue/entries.h"
#include "catalogue/shared_state.h"

namespace corvane {

bool hasSpin(const Entry& entry);
// The product on a turntable, on an opaque backing that hides the page's own picture.
void addSpinView(Node& page, SharedState& state, const Entry& entry, Block block, const QRectF& box);

} // namespace corvane
