#pragma once

#include "catalogue/entries.h"
#include "popups/accessories/part_gallery.h"

#include <optional>

namespace corvane {

// A camera's catalogue of mounts, or a box camera's lenses.
struct MountList {
    enum class Kind { GlowCatalogue, LabelCatalogue, LensTabs };

    Kind kind;
    QString className;
    QStringList cameras;
    // Set where one language's page has a list of its own.
    std::optional<Block> onlyOn;
    std::vector<PartTab> tabs;
};

// Null for a camera that has none.
const MountList* findMountList(const Entry& entry, Block block);

} // namespace corvane
