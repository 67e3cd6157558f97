#pragma once

#include "catalogue/families.h"

namespace corvane {

// What the selection screen asks of the two icon bars that stand beside it.
class FeatureIcons {
public:
    virtual ~FeatureIcons() = default;

    // Shows one bar and hides the other.
    virtual void showBar(Kind kind) = 0;
    // Shows the current face of each camera icon that the family offers, and hides all other faces.
    virtual void offerCameraIcons(Family family) = 0;
    // Writes the text of this content key over the camera icons. An empty key clears it.
    virtual void explainCameraFeature(const QString& key) = 0;
};

} // namespace corvane
