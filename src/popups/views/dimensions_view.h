#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"
#include "scene/node.h"

namespace corvane {

// The product's drawings, with their dimension lines: on one sheet or, given a pager's class, one at a time.
void addDimensions(Node& page, const Content& content, const Entry& entry, Block block,
                   const QString& pagerClass = {});

} // namespace corvane
