#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"
#include "prose/page_text.h"

namespace corvane {

struct FeaturePage {
    QString title;
    std::vector<FeatureLine> features;
};

// Five pages of features, the most important page first.
std::vector<FeaturePage> recorderFeaturePages(const Content& content, const Entry& entry, Block block);
// The features of a recorder that shows them on one page.
std::vector<FeatureLine> recorderHighlights(const Content& content, const Entry& entry, Block block);

// What stands under the ordering table, and under the software's requirements, as far as there is room.
std::vector<FeatureLine> recorderOrderingNotes(const Content& content, const Entry& entry, Block block);
std::vector<FeatureLine> softwareRequirementNotes(const Content& content, const Entry& entry, Block block);

} // namespace corvane
