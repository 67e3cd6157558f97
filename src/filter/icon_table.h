#pragma once

#include "catalogue/families.h"

#include <optional>

namespace corvane {

struct Icon {
    Feature feature;
    // The plain face is "bt_<key>" and its pressed twin "bt_<key>_on".
    QString key;
    // The word under the drawing.
    QString word;
    // Names the explanation among the captions; the key, unless it is given.
    QString textKey;
    // The handlers' names, where they are not formed from the key.
    QString onHandler;
    QString offHandler;
    // Tells apart the two icons that share the resolution flag.
    int megapixels = 0;
    // The only camera family with the feature, to which a press takes the selection from another.
    std::optional<Family> leadsTo;

    bool isOfferedBy(Family family) const;
};

// In the order of the bar.
const std::vector<Icon>& iconsOf(Kind kind);

} // namespace corvane
