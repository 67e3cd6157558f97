#pragma once

#include "catalogue/content.h"

namespace corvane {

// The line of the SKU card; empty for a part number that no camera has.
QString partDescription(const Content& content, const QString& partNumber, Block block);

} // namespace corvane
