#pragma once

#include "popups/demos/topic.h"
#include "scene/node.h"

// The brochure's pages that have no buttons of their own.
namespace corvane::cloud_pages {

inline constexpr QRectF area{0, 0, 700, 276};

void cover(Node& page, const Topic& words);
void principle(Node& page, const Topic& words);
void everyday(Node& page, const Topic& words);

} // namespace corvane::cloud_pages
