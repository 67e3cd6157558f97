#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"
#include "prose/page_text.h"

namespace corvane {

// Every feature that the camera has, the most telling first.
std::vector<FeatureLine> cameraFeatures(const Content& content, const Entry& entry, Block block);

} // namespace corvane
