#pragma once

#include "scene/clip.h"

namespace corvane {

// A camera and the fan that it sees, on a protractor. The frame is the angle in whole degrees.
class AngleFan final : public Clip {
public:
    enum class View { FromAbove, FromTheSide };

    AngleFan(const QRectF& box, View view);
};

} // namespace corvane
