#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"
#include "catalogue/product_facts.h"

namespace corvane {

// What the pages say of a camera, composed from its entry, camera_facts.json and the phrases of cameras.json.

// Always four.
std::vector<KeyFigure> cameraKeyFigures(const Content& content, const Entry& entry, Block block);
// Six to eight, the most telling first.
std::vector<FeatureLine> cameraFeatures(const Content& content, const Entry& entry, Block block);
// Both have a row for each part number.
TextTable cameraOrdering(const Content& content, const Entry& entry, Block block);
TextTable cameraComparison(const Content& content, const Entry& entry, Block block);

int highestImagerMegapixels(const Content& content, const Entry& entry);

// The line of the SKU card; empty for a part number that no camera has.
QString partDescription(const Content& content, const QString& partNumber, Block block);

} // namespace corvane
