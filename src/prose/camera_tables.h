#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"
#include "prose/page_text.h"

namespace corvane {

// The figures and tables of a camera's pages, composed from its facts and the phrases of cameras.json.

// Always four.
std::vector<KeyFigure> cameraKeyFigures(const Content& content, const Entry& entry, Block block);
// Both have a row for each part number.
TextTable cameraOrdering(const Content& content, const Entry& entry, Block block);
TextTable cameraComparison(const Content& content, const Entry& entry, Block block);

} // namespace corvane
