#pragma once

#include "catalogue/entries.h"
#include "scene/text.h"
#include "state/shared_state.h"

namespace corvane {

// Fills a camera page's last tab. The first accessories are captioned by fields of the page that say these
// captions, named text_accessories1 onward.
void addAccessoriesTab(Node& page, SharedState& state, const Entry& entry, Block block,
                       const QStringList& captions);

} // namespace corvane
