#pragma once

#include "catalogue/entries.h"
#include "scene/text.h"
#include "state/shared_state.h"

namespace corvane {

// Fills a camera page's last tab. The first `fieldCount` accessories are captioned by empty fields, named
// text_accessories1 onward, which are returned for the page to write.
std::vector<Ref<Text>> addAccessoriesTab(Node& page, SharedState& state, const Entry& entry, Block block,
                                         int fieldCount);

} // namespace corvane
