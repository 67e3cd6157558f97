#pragma once

#include "catalogue/entries.h"
#include "state/shared_state.h"

namespace corvane {

// Both fill a tab of the page with a system diagram, and keep their buttons within buttonRow.

// One building, several buildings and the cloud service, with a button each.
void addDiagramTabs(Node& page, const Content& content, const Entry& entry, Block block,
                    const QRectF& buttonRow);
// One building and several buildings, each with a button that shows the other.
void addDiagramToggle(Node& page, const Content& content, const Entry& entry, Block block,
                      const QRectF& buttonRow);

} // namespace corvane
