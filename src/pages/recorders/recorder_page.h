#pragma once

#include "catalogue/entries.h"
#include "catalogue/shared_state.h"

namespace corvane {

// Adds the page of a recorder in one language.
void addRecorderPage(Clip& root, SharedState& state, const Entry& entry, Block block);

} // namespace corvane
