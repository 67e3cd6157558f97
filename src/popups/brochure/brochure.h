#pragma once

#include "state/shared_state.h"

namespace corvane {

// Adds the cloud service's brochure, closed, with its own button. Add it last: it opens over the page.
void addBrochure(Node& page, SharedState& state, Block block, const QRectF& buttonBox);

} // namespace corvane
